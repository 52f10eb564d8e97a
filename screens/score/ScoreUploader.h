#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/HttpClient.h"
#include "screens/score/ScoreSettings.h"
#include "screens/score/WebClient.h"

// One counting line of the server's table: a name and fourteen integers in reply
// order. Integers 2 to 14 are the ranks of the thirteen statistics; integer 1
// only has to be non-zero.
struct HighScoreRecord {
  std::string name;
  std::array<int32_t, 14> integers{};

  // Integers 2 to 14: the ranks in the order of the statistics dialog's rows.
  std::array<int32_t, 13> Ranks() const;
};

// What one upload sends.
struct ScoreSubmission {
  std::string name;  // the tribe name as stored
  int32_t score = 0;
  int32_t hoursPlayed = 0;
  std::array<int32_t, 11> stats{};  // the tribe's statistics counters in save order
  int32_t gameStartTime = 0;
  int32_t version = 0;
  int32_t puzzlesSolved = 0;
};

// The 32 lowercase hexadecimal characters of the first 16 bytes of
// HMAC-SHA-256(key, name bytes, 0, decimal score, 0, decimal game).
std::string ScoreDigest(const ScoreDigestKey& key, std::string_view name, int32_t score, int32_t game);

// The name as one query value: letters, digits and "-._~" as they are, every
// other byte as "%" and two uppercase hexadecimal digits.
std::string PercentEncode(std::string_view text);

// The upload's query, its nineteen keys in the server's order.
std::string ScoreQuery(const ScoreSubmission& s, int32_t game, std::string_view digest);

// Sends one tribe's statistics and reads back its ranks. One upload per object:
// the statistics dialog makes a fresh one for every refresh.
class ScoreUploader : public WebClient {
 public:
  static constexpr size_t kLineSize = 4096;
  static constexpr size_t kReadSize = 256;

  ScoreUploader(ScoreServerSettings settings, platform::HttpClient* transport);

  // True when the reply's result text holds "success" as a word. Sends nothing
  // when the digest cannot be made or no server address is set.
  bool Submit(const ScoreSubmission& submission);

  // False, digest untouched, for an empty name, a score of 0 or an unusable key.
  bool ComputeDigest(std::string_view name, int32_t score, std::string& digest) const;
  // Reads the whole reply and hands each line to ParseLine: a line ends at a line
  // feed or a zero byte, a carriage return stays in it, a last line without an
  // end counts, and a line of kLineSize characters or more is dropped.
  void ReadReply();
  // A header line (";...") that mentions "highscores" opens the table, any other
  // replaces the result text; inside the table a line of a name and at least
  // fourteen integers, the first non-zero, becomes the record.
  void ParseLine(std::string_view line);

  const std::string& GetResultText() const { return resultText_; }
  void SetResultText(std::string_view text);
  const std::optional<HighScoreRecord>& GetRecord() const { return record_; }

 private:
  ScoreServerSettings settings_;
  std::optional<HighScoreRecord> record_;
  std::string resultText_;
  bool inTable_ = false;
  int32_t game_ = 0;
};

// The statistics dialog's way in: owns one uploader for one upload.
class ScoreUploaderHandle {
 public:
  // The settings from zov.ini and the installed backend's transport.
  ScoreUploaderHandle();
  ScoreUploaderHandle(ScoreServerSettings settings, platform::HttpClient* transport);
  ~ScoreUploaderHandle();

  bool Submit(const ScoreSubmission& submission);
  // A copy of the last counting table line, so it outlives the handle; nothing
  // when the reply held none.
  std::optional<HighScoreRecord> GetRecord() const;

 private:
  std::unique_ptr<ScoreUploader> uploader_;
};

// Forgets that this run already logged the missing server address (tests).
void ResetScoreServerNotice();
