/*
 * Sends a tribe's statistics in a GET request with a keyed digest and reads the server's reply.
 * Submit computes the digest, builds the query and sends it; ReadReply then cuts the incoming
 * bytes into lines for ParseLine. A line starting with a semicolon either opens the score table or
 * becomes the result text, and lines after the opening are read as table records. Only the result
 * text decides success, so a failed connection and a reply without the success word end alike.
 */
#include "screens/score/ScoreUploader.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/Backend.h"
#include "screens/score/Sha256.h"

namespace {

constexpr const char* kUserAgent = "GameWebBrowser";
constexpr std::string_view kSuccessWord = "success";
constexpr std::string_view kTableMark = "highscores";

// Shared by all uploaders, so the missing address is logged once and not at each upload, until
// ResetScoreServerNotice clears it.
bool g_unsetAddressLogged = false;

Log& Logger() { return *Log::Instance(); }

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// True when the word stands in the text with no letter or digit touching it, so
// that ";unsuccessful" is no success.
bool ContainsWord(std::string_view text, std::string_view word) {
  // A hit inside a longer word does not end the search: in ";unsuccessful, success" the second hit
  // counts.
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !IsWordChar(text[at - 1])) && (end == text.size() || !IsWordChar(text[end]))) return true;
  }
  return false;
}

// The C library's atoi (leading blanks, a sign, digits, the rest ignored), but
// held to the 32-bit range instead of overflowing.
int32_t ReadInteger(std::string_view field) {
  size_t i = 0;
  while (i < field.size() && std::isspace(static_cast<unsigned char>(field[i]))) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  // One more than the largest int32_t, so that -2147483648 can still be reached; without a minus
  // sign the final clamp brings it down to 2147483647. Capping at each digit keeps long numbers
  // from overflowing 64 bits.
  constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  int64_t value = 0;
  while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]))) {
    value = std::min<int64_t>(value * 10 + (field[i++] - '0'), kLimit);
  }
  if (negative) value = -value;
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Up to `most` fields of a table line; commas and line feeds separate them, and
// runs of separators (leading ones too) count as one.
std::vector<std::string_view> SplitFields(std::string_view line, size_t most) {
  // The views point into the line and are valid only as long as its text. An empty field
  // disappears and later ones move up: "Ada,,7" gives "Ada" and "7".
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (fields.size() < most) {
    while (i < line.size() && (line[i] == ',' || line[i] == '\n')) ++i;
    if (i == line.size()) break;
    size_t end = std::min(line.find_first_of(",\n", i), line.size());
    fields.push_back(line.substr(i, end - i));
    i = end;
  }
  return fields;
}

std::string HostOf(const std::string& address) {
  std::optional<ServerAddress> split = WebClient::SplitAddress(address);
  return split ? split->HostAndPort() : std::string("the score server");
}

}  // namespace

// Leaves out integers[0], the number ParseLine requires to be nonzero.
std::array<int32_t, 13> HighScoreRecord::Ranks() const {
  std::array<int32_t, 13> ranks;
  std::copy(integers.begin() + 1, integers.end(), ranks.begin());
  return ranks;
}

std::string ScoreDigest(const ScoreDigestKey& key, std::string_view name, int32_t score, int32_t game) {
  std::vector<uint8_t> message(name.begin(), name.end());
  // The zero bytes keep the parts apart: without them name "A1" with score 2 and name "A" with
  // score 12 would give the same message.
  message.push_back(0);
  for (char c : std::to_string(score)) message.push_back(static_cast<uint8_t>(c));
  message.push_back(0);
  for (char c : std::to_string(game)) message.push_back(static_cast<uint8_t>(c));
  Sha256Digest mac = HmacSha256(key, message);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string digest;
  // Only the first 16 bytes of the MAC are used, giving 32 lowercase hex digits.
  for (size_t i = 0; i < 16; ++i) {
    digest += kHex[mac[i] >> 4];
    digest += kHex[mac[i] & 15];
  }
  return digest;
}

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    // Bytes from 128 up may be negative as char, which isalnum does not accept and which would
    // spoil the shift below. A space, 0x20, becomes %20.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string ScoreQuery(const ScoreSubmission& s, int32_t game, std::string_view digest) {
  auto n = [](int32_t v) { return std::to_string(v); };
  const auto& st = s.stats;
  // Only the name needs encoding; the rest are decimal numbers and hex digits. The statistics go
  // by position, so their order in stats must match these parameter names.
  return "game=" + n(game) + "&name=" + PercentEncode(s.name) + "&score=" + n(s.score) +
         "&hours_played=" + n(s.hoursPlayed) + "&techpoints_earned=" + n(st[0]) + "&babies_made=" + n(st[1]) +
         "&food_gathered=" + n(st[2]) + "&people_cured=" + n(st[3]) + "&crabs_found=" + n(st[4]) +
         "&peak_population=" + n(st[5]) + "&deaths=" + n(st[6]) + "&oldest_villager=" + n(st[7]) +
         "&number_events=" + n(st[8]) + "&twins_birthed=" + n(st[9]) + "&triplets_birthed=" + n(st[10]) +
         "&version=" + n(s.version) + "&digest=" + std::string(digest) +
         "&game_starttime=" + n(s.gameStartTime) + "&puzzles_solved=" + n(s.puzzlesSolved);
}

// The base class is initialised before settings_, so the limits are read before the settings are
// moved from.
ScoreUploader::ScoreUploader(ScoreServerSettings settings, platform::HttpClient* transport)
    : WebClient(transport, settings.limits), settings_(std::move(settings)) {}

bool ScoreUploader::ComputeDigest(std::string_view name, int32_t score, std::string& digest) const {
  // A score of 0 counts as no score. On false the digest is left as it was.
  if (name.empty() || score == 0 || !settings_.digestKeyValid) return false;
  digest = ScoreDigest(settings_.digestKey, name, score, game_);
  return true;
}

bool ScoreUploader::Submit(const ScoreSubmission& submission) {
  std::string digest;
  if (!ComputeDigest(submission.name, submission.score, digest)) {
    Logger().Printf(
        "Score upload: no digest for this tribe (no name, no score or no usable key); nothing sent");
    return false;
  }
  const std::string query = ScoreQuery(submission, game_, digest);
  // Cleared so that the success word from an earlier upload cannot count for this one if no reply
  // comes.
  resultText_.clear();
  if (settings_.address.empty()) {
    if (!g_unsetAddressLogged) {
      Logger().Printf("Score upload: no score server is set (ScoreServer in zov.ini); nothing sent");
      g_unsetAddressLogged = true;
    }
    return false;
  }
  // Each step runs only if the one before it succeeded; Close follows in every case.
  if (Open(kUserAgent) && SendGet(settings_.address, query)) ReadReply();
  Close();
  const bool success = ContainsWord(resultText_, kSuccessWord);
  Logger().Printf("Score upload to %s: %s", HostOf(settings_.address).c_str(),
                  success ? "the statistics were taken" : "failed");
  return success;
}

void ScoreUploader::ReadReply() {
  uint8_t buffer[kReadSize];
  // Kept outside the read loop because a line may be spread over several blocks.
  std::string line;
  bool overlong = false;
  auto endLine = [&] {
    if (overlong) {
      Logger().Printf("Score upload: a reply line of %zu characters or more was dropped", kLineSize);
    } else {
      ParseLine(line);
    }
    line.clear();
    overlong = false;
  };
  while (size_t n = Read(buffer, sizeof buffer)) {
    for (size_t i = 0; i < n; ++i) {
      const char c = static_cast<char>(buffer[i]);
      if (c == '\n' || c == '\0') {
        endLine();
      } else if (line.size() + 1 < kLineSize) {
        line += c;
      } else {
        // A line holds at most kLineSize - 1 characters. One that grows longer is dropped whole at
        // its end, not parsed in part.
        overlong = true;
      }
    }
  }
  // The last line may come without a line feed.
  if (!line.empty() || overlong) endLine();
}

void ScoreUploader::ParseLine(std::string_view line) {
  if (line.empty()) return;
  if (line.front() == ';') {
    if (line.find(kTableMark) != std::string_view::npos) {
      inTable_ = true;
    } else {
      // Each such line replaces the one before, so the last decides the result.
      SetResultText(line);
    }
    return;
  }
  if (!inTable_) return;
  std::vector<std::string_view> fields = SplitFields(line, 15);
  // A name and 14 numbers are needed; shorter lines are skipped.
  if (fields.size() < 15) return;
  HighScoreRecord record;
  record.name = fields[0];
  for (size_t i = 0; i < record.integers.size(); ++i) record.integers[i] = ReadInteger(fields[i + 1]);
  if (record.integers[0] == 0) return;
  // A later valid line replaces an earlier one, so the last record in the table is kept.
  record_ = std::move(record);
}

void ScoreUploader::SetResultText(std::string_view text) { resultText_ = text.substr(0, kLineSize - 1); }

// With no platform installed the uploader gets a null transport.
ScoreUploaderHandle::ScoreUploaderHandle()
    : ScoreUploaderHandle(ScoreServerSettings::Load(),
                          platform::IsInstalled() ? platform::Get().http : nullptr) {}

ScoreUploaderHandle::ScoreUploaderHandle(ScoreServerSettings settings, platform::HttpClient* transport)
    : uploader_(std::make_unique<ScoreUploader>(std::move(settings), transport)) {}

ScoreUploaderHandle::~ScoreUploaderHandle() = default;

bool ScoreUploaderHandle::Submit(const ScoreSubmission& submission) { return uploader_->Submit(submission); }

std::optional<HighScoreRecord> ScoreUploaderHandle::GetRecord() const { return uploader_->GetRecord(); }

void ResetScoreServerNotice() { g_unsetAddressLogged = false; }
