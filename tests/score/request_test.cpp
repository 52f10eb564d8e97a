// What an upload sends: the digest, the name's encoding, the query, the address,
// and when it sends nothing at all.
#include <cstring>
#include <string>
#include <vector>

#include "screens/score/Sha256.h"
#include "tests/score/ScoreTest.h"

namespace score_test {
namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Writes the high half of each byte first, in lower case: 0xE3 gives 'e' then '3'. The expected
// strings below are lower case too, as the comparison is exact.
std::string Hex(const Sha256Digest& d) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (uint8_t b : d) out += {kHex[b >> 4], kHex[b & 15]};
  return out;
}

// Padding adds one byte and an 8-byte length to the message. 55 + 9 = 64 just fills a block, 56
// spills into a second, and 64 leaves a full block that needs another for the padding alone. 1000
// bytes are 15 full blocks and 40 bytes over.
TEST(DigestTest, HashAndMacVectors) {
  // Messages that end just before, at and after the padding's block boundaries.
  struct Case {
    size_t length;
    const char* sha256;
  };
  for (Case c :
       std::vector<Case>{{0, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                         {55, "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
                         {56, "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
                         {64, "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
                         {1000, "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"}}) {
    EXPECT_EQ(Hex(Sha256(Bytes(std::string(c.length, 'a')))), c.sha256) << c.length << " bytes";
  }
  // RFC 4231 test cases 2 (a short key) and 6 (a key longer than a block).
  EXPECT_EQ(Hex(HmacSha256(Bytes("Jefe"), Bytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(Hex(HmacSha256(std::vector<uint8_t>(131, 0xaa),
                           Bytes("Test Using Larger Than Block-Size Key - Hash Key First"))),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(DigestTest, TheProtocolVectorsStayPinned) {
  // Any server that shares the key must compute these; docs/score-protocol.md
  // gives the same ones.
  EXPECT_EQ(ScoreDigest(kDefaultScoreDigestKey, "Sun & Sea", 888, 0), "8c299d7198c695cd7dcc7bedc329bca9");
  // The escape \xE4 ends at 'r', which is no hex digit, so the name starts with the single byte
  // 0xE4. Turned from Latin-1 into UTF-8 it would be C3 A4, and the digest would differ.
  EXPECT_EQ(ScoreDigest(kDefaultScoreDigestKey, "\xE4rger", 888, 0), "4c63c1f793e44f671ee4341ec34e8454")
      << "the name's bytes as stored, not re-encoded";
  EXPECT_NE(ScoreDigest(kDefaultScoreDigestKey, "Sun & Sea", 889, 0),
            ScoreDigest(kDefaultScoreDigestKey, "Sun & Sea", 888, 0));
}

TEST(EncodingTest, EveryByteOutsideTheUnreservedSetIsEscaped) {
  struct Case {
    std::string name;
    const char* encoded;
  };
  // An escape is a percent sign and two upper-case hex digits, with a space as %20 and not '+'.
  // The percent sign is escaped too, or "100%" could not be read back. The name with a zero byte
  // is built with an explicit length of 3, since a plain literal would end after 'a'.
  for (const Case& c : std::vector<Case>{{"Sun & Sea", "Sun%20%26%20Sea"},
                                         {"a=b", "a%3Db"},
                                         {"100%", "100%25"},
                                         {"1+1", "1%2B1"},
                                         {"az-AZ_09.~", "az-AZ_09.~"},
                                         {"\xE4\xFF\x80", "%E4%FF%80"},
                                         {"\r\n\t", "%0D%0A%09"},
                                         {"/?#;", "%2F%3F%23%3B"},
                                         {std::string("a\0b", 3), "a%00b"},
                                         {"", ""}}) {
    EXPECT_EQ(PercentEncode(c.name), c.encoded) << c.name;
  }
}

TEST(QueryTest, NineteenKeysInTheServersOrder) {
  // The name and every figure differ, so each key shows which one it carries.
  const ScoreSubmission s = Tribe();
  // The whole string is compared, so a key that is missing, moved or fed from another field shows.
  // ScoreQuery encodes the name itself: without %26 the '&' in it would start a new key. The
  // digest goes in as given.
  EXPECT_EQ(ScoreQuery(s, 0, "0123456789abcdef0123456789abcdef"),
            "game=0&name=Sun%20%26%20Sea&score=888&hours_played=5&techpoints_earned=101&babies_made=102"
            "&food_gathered=103&people_cured=104&crabs_found=105&peak_population=106&deaths=107"
            "&oldest_villager=108&number_events=109&twins_birthed=110&triplets_birthed=111&version=1015"
            "&digest=0123456789abcdef0123456789abcdef&game_starttime=86400&puzzles_solved=2");
}

TEST(AddressTest, SplitTable) {
  struct Case {
    const char* address;
    bool secure;
    const char* host;
    // 0 means that the address names no port. An address that asks for port 0 outright is among
    // the refused ones below.
    int port;
    const char* path;
  };
  // Without a scheme the address is plain HTTP, and the scheme's case does not matter. The
  // brackets stay on an IPv6 host. A line feed ends the address wherever it stands, so in the last
  // row "/s.php" is lost and the path falls back to "/".
  for (Case c : std::vector<Case>{
           {"http://scores.example.org/scoresKH2.php", false, "scores.example.org", 0, "/scoresKH2.php"},
           {"scores.example.org/scoresKH2.php", false, "scores.example.org", 0, "/scoresKH2.php"},
           {"HTTPS://scores.example.org/a/b.php", true, "scores.example.org", 0, "/a/b.php"},
           {"http://127.0.0.1:8080/scoresKH2.php", false, "127.0.0.1", 8080, "/scoresKH2.php"},
           {"http://[::1]:65535/s", false, "[::1]", 65535, "/s"},
           {"http://host", false, "host", 0, "/"},
           {"http://host/s.php\nignored", false, "host", 0, "/s.php"},
           {"http://host\n/s.php", false, "host", 0, "/"},
       }) {
    SCOPED_TRACE(c.address);
    std::optional<ServerAddress> split = WebClient::SplitAddress(c.address);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->secure, c.secure);
    EXPECT_EQ(split->host, c.host);
    EXPECT_EQ(split->port, c.port);
    EXPECT_EQ(split->path, c.path);
  }
  // Refusal is an empty optional, not a repaired address. A port must be 1 to 65535 in digits
  // alone: 65535 passes above, 65536 fails here. A '?' or '#' is refused after the path, to which
  // the request adds its own '?' and query.
  for (const char* refused :
       {"http:///scoresKH2.php", "", "http://host:/s", "http://host:0/s", "http://host:65536/s",
        "http://host:80a/s", "ftp://host/s", "http://user@host/s", "http://ho st/s", "http://[::1/s",
        "http://[]/s", "http://host/a b", "http://host/a\rb", "http://host/s?x=1", "http://host/s#top"}) {
    EXPECT_FALSE(WebClient::SplitAddress(refused)) << refused;
  }
}

class RequestTest : public ScoreTest {};

TEST_F(RequestTest, OneGetWithTheQueryAndTheAgent) {
  http.responses = {testing_support::ScriptedHttp::Reply(";success\n")};
  settings.address = "https://scores.example.org:8443/scoresKH2.php";
  // Connect time-out, total time-out and body limit, all different so that a swap shows in the
  // checks below. The settings are changed before the handle is made from them.
  settings.limits = {3, 7, 1000};
  ScoreUploaderHandle handle(settings, &http);
  ASSERT_TRUE(handle.Submit(Tribe()));
  ASSERT_EQ(http.requests.size(), 1u);
  const platform::HttpRequest& r = http.requests[0];
  EXPECT_TRUE(r.secure);
  EXPECT_EQ(r.host, "scores.example.org");
  EXPECT_EQ(r.port, 8443);
  EXPECT_EQ(r.target, "/scoresKH2.php?" +
                          ScoreQuery(Tribe(), 0, ScoreDigest(kDefaultScoreDigestKey, "Sun & Sea", 888, 0)));
  EXPECT_EQ(r.userAgent, "GameWebBrowser");
  EXPECT_EQ(r.connectTimeoutSeconds, 3);
  EXPECT_EQ(r.totalTimeoutSeconds, 7);
  EXPECT_EQ(r.maxBodyBytes, 1000u);
  const std::string log = LogText();
  EXPECT_EQ(CountOf(log, "Score upload to scores.example.org:8443: the statistics were taken"), 1);
  EXPECT_EQ(CountOf(log, "digest="), 0) << "the query stays out of the log";
  // Looks for the digest's value as well, which would show even if it were logged without its key.
  EXPECT_EQ(CountOf(log, ScoreDigest(kDefaultScoreDigestKey, "Sun & Sea", 888, 0)), 0);
  EXPECT_EQ(CountOf(log, "scoresKH2.php"), 0) << "nor the path";
}

TEST_F(RequestTest, NothingIsSentWithoutADigest) {
  ScoreServerSettings badKey = settings;
  // Only the flag changes and the key's bytes stay as they were, so it is the flag that must stop
  // the upload.
  badKey.digestKeyValid = false;
  struct Case {
    const char* what;
    ScoreSubmission submission;
    ScoreServerSettings settings;
  };
  ScoreSubmission noName = Tribe("");
  ScoreSubmission noScore = Tribe();
  noScore.score = 0;
  for (const Case& c : std::vector<Case>{{"no name", noName, settings},
                                         {"a score of 0", noScore, settings},
                                         {"an unusable key", Tribe(), badKey}}) {
    SCOPED_TRACE(c.what);
    // A success is scripted although no request should be made: if one went out, Submit would
    // return true and the test would fail.
    http.responses = {testing_support::ScriptedHttp::Reply(";success\n")};
    ScoreUploaderHandle handle(c.settings, &http);
    EXPECT_FALSE(handle.Submit(c.submission));
    EXPECT_TRUE(http.requests.empty());
  }
  EXPECT_EQ(CountOf(LogText(), "nothing sent"), 3);
}

TEST_F(RequestTest, AnUnsetServerIsNeverAskedAndLoggedOnce) {
  settings.address.clear();
  http.responses = {testing_support::ScriptedHttp::Reply(";success\n")};
  // Two handles, one log line: what remembers that the line was written must outlast a single
  // handle.
  for (int i = 0; i < 2; ++i) {
    ScoreUploaderHandle handle(settings, &http);
    EXPECT_FALSE(handle.Submit(Tribe()));
  }
  EXPECT_TRUE(http.requests.empty());
  EXPECT_EQ(CountOf(LogText(), "no score server is set"), 1);
}

TEST_F(RequestTest, AnAddressThatDoesNotSplitSendsNothing) {
  settings.address = "http://user@host/scoresKH2.php";
  ScoreUploaderHandle handle(settings, &http);
  EXPECT_FALSE(handle.Submit(Tribe()));
  EXPECT_TRUE(http.requests.empty());
  EXPECT_EQ(CountOf(LogText(), "not of the form"), 1);
}

TEST_F(RequestTest, WithoutATransportNothingIsSent) {
  ScoreUploaderHandle handle(settings, nullptr);
  EXPECT_FALSE(handle.Submit(Tribe()));
  EXPECT_EQ(CountOf(LogText(), "no network"), 1);
}

TEST_F(RequestTest, SettingsComeFromTheIniFile) {
  // The stream is a temporary that closes at the end of the statement, so the text is written out
  // before Load reads it. Opening the file again empties it, so the second write replaces the
  // first.
  auto write = [this](const std::string& text) { std::ofstream(programFolder / "zov.ini") << text; };
  write("[zov]\nForceWindowed=1\n");
  ScoreServerSettings none = ScoreServerSettings::Load();
  EXPECT_EQ(none.address, "") << "no server comes with the game";
  EXPECT_EQ(none.digestKey, kDefaultScoreDigestKey);
  EXPECT_TRUE(none.digestKeyValid);
  EXPECT_EQ(none.limits.connectTimeoutSeconds, 5);
  EXPECT_EQ(none.limits.totalTimeoutSeconds, 15);

  // Spaces around '=' are accepted in the ScoreServer line. The key is 1 to 30 and then 255, which
  // makes 31 numbers, with 255 at index 30.
  write(
      "[zov]\nScoreServer = scores.example.org:8080\nScoreDigestKey="
      "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,255\n"
      "ScoreConnectTimeout=2\nScoreTimeout=0\n");
  ScoreServerSettings set = ScoreServerSettings::Load();
  EXPECT_EQ(set.address, "scores.example.org:8080/scoresKH2.php") << "a bare host gets the script";
  EXPECT_TRUE(set.digestKeyValid);
  EXPECT_EQ(set.digestKey[0], 1);
  EXPECT_EQ(set.digestKey[30], 255);
  EXPECT_EQ(set.limits.connectTimeoutSeconds, 2);
  EXPECT_EQ(set.limits.totalTimeoutSeconds, 15) << "0 seconds is no time-out";
  // A lone "/" already counts as a path and is kept, while an address with none gets the script.
  EXPECT_EQ(ScoreServerSettings::CompleteAddress("http://h/"), "http://h/");
  EXPECT_EQ(ScoreServerSettings::CompleteAddress("https://h"), "https://h/scoresKH2.php");
}

TEST(DigestKeyTest, OnlyThirtyOneNumbersFromOneTo255) {
  // Gives count sevens, each with a space after it, and then last: numbers(30, "9") is a text of
  // 31 numbers.
  auto numbers = [](int count, const char* last) {
    std::string s;
    for (int i = 0; i < count; ++i) s += "7 ";
    return s + last;
  };
  struct Case {
    std::string text;
    bool ok;
  };
  for (const Case& c : std::vector<Case>{{numbers(30, "9"), true},
                                         {numbers(30, "9,"), true},
                                         {numbers(29, "9"), false},
                                         {numbers(31, "9"), false},
                                         {numbers(30, "0"), false},
                                         {numbers(30, "256"), false},
                                         {numbers(30, "1000"), false},
                                         {numbers(30, "-1"), false},
                                         {numbers(30, "9x"), false},
                                         {"", false}}) {
    // The key starts from the default so that a partial write can be seen. In numbers(30, "256")
    // thirty good numbers come before the bad one, and none of them may reach the key.
    ScoreDigestKey key = kDefaultScoreDigestKey;
    EXPECT_EQ(ScoreServerSettings::ParseDigestKey(c.text, key), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_EQ(key, kDefaultScoreDigestKey) << "a refused key changes nothing";
    }
  }
}

}  // namespace
}  // namespace score_test
