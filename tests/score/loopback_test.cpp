// The upload over the real HTTP transport against a server on the loopback
// address: what goes over the wire, and how the exchange fails.
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/curl/CurlHttpClient.h"
#include "tests/score/ScoreTest.h"
#include "tests/support/LoopbackServer.h"

namespace score_test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing_support::LoopbackScript;
using testing_support::LoopbackServer;

// Two rows, with the submitted tribe second, so a record taken by position instead of by name
// would carry Alpha's ranks and fail the comparison.
const std::string kReply =
    ";highscores\nAlpha,1,3,10,4,2,7,1,5,9,2,6,8,1,4\nSun & Sea,1,12,40,7,3,9,2,5,8,1,4,6,2,3\n;success\n";
// The thirteen numbers after "Sun & Sea,1," in kReply, in the same order.
constexpr std::array<int32_t, 13> kSunSeaRanks = {12, 40, 7, 3, 9, 2, 5, 8, 1, 4, 6, 2, 3};

// Undoes percent encoding, so that "Sun%20%26%20Sea" becomes "Sun & Sea". A percent sign with
// fewer than two characters after it is copied as it stands, and so is a plus sign; std::stoi
// throws if the two characters do not start with a hex digit.
std::string Decode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Runs each upload through libcurl to a LoopbackServer the test starts itself. The limits set here
// are short, so that a hanging exchange ends a test within seconds.
class LoopbackTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    setenv("no_proxy", "127.0.0.1,localhost", 1);  // a proxy of the machine must not see these
    settings.limits.connectTimeoutSeconds = 2;
    settings.limits.totalTimeoutSeconds = 3;
  }

  // Submits the usual tribe through libcurl; the seconds it took.
  double SubmitTo(const std::string& address, bool& success, std::optional<HighScoreRecord>& record) {
    // The handle is built anew on each call, after the address is set, so a test changes settings
    // before calling this. Both results are overwritten each time, and nothing is left over from
    // an earlier exchange.
    settings.address = address;
    ScoreUploaderHandle handle(settings, &curl);
    auto start = std::chrono::steady_clock::now();
    success = handle.Submit(Tribe());
    record = handle.GetRecord();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  // The handle in SubmitTo is given a pointer to this client, which as a member outlives it.
  platform::curl::CurlHttpClient curl;
  bool success = false;
  std::optional<HighScoreRecord> record;
};

TEST_F(LoopbackTest, TheRequestOnTheWire) {
  LoopbackServer server({LoopbackScript::Ending::Reply, LoopbackScript().head, kReply, 0});
  SubmitTo(server.Address(), success, record);
  // The server must be done before its request is read below.
  ASSERT_TRUE(server.WaitDone(5s));
  EXPECT_TRUE(success);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Ranks(), kSunSeaRanks);

  const std::string request = server.Request();
  const size_t lineEnd = request.find("\r\n");
  ASSERT_NE(lineEnd, std::string::npos) << request;
  const std::string line = request.substr(0, lineEnd);
  const std::string prefix = "GET /scoresKH2.php?", suffix = " HTTP/1.0";
  // Searching backwards from position 0 matches only at the start of the line. Both checks are
  // assertions because the length of the query is worked out by subtracting the prefix and the
  // suffix.
  ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
  ASSERT_EQ(line.substr(line.size() - suffix.size()), suffix) << line;
  const std::string query = line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());

  std::vector<std::pair<std::string, std::string>> fields;
  // For "a=1&b=2" the first field ends at 3 and the second at the query's size, 7; the next start,
  // 8, ends the loop. Because the start may equal the size, a trailing "&" would show up as an
  // extra empty field.
  for (size_t at = 0; at <= query.size();) {
    size_t end = std::min(query.find('&', at), query.size());
    std::string field = query.substr(at, end - at);
    size_t eq = field.find('=');
    fields.emplace_back(field.substr(0, eq), Decode(field.substr(eq + 1)));
    at = end + 1;
  }
  // A vector and not a map, so order and repeated fields count too. The eleven figures 101 to 111
  // all differ, which exposes any two that are swapped. The digest is taken over the plain name,
  // not the encoded one.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"game", "0"},
      {"name", "Sun & Sea"},
      {"score", "888"},
      {"hours_played", "5"},
      {"techpoints_earned", "101"},
      {"babies_made", "102"},
      {"food_gathered", "103"},
      {"people_cured", "104"},
      {"crabs_found", "105"},
      {"peak_population", "106"},
      {"deaths", "107"},
      {"oldest_villager", "108"},
      {"number_events", "109"},
      {"twins_birthed", "110"},
      {"triplets_birthed", "111"},
      {"version", "1015"},
      {"digest", ScoreDigest(kDefaultScoreDigestKey, "Sun & Sea", 888, 0)},
      {"game_starttime", "86400"},
      {"puzzles_solved", "2"},
  };
  EXPECT_EQ(fields, expected);
  // Decoding hides how the name was written, so the raw query is checked for the exact form.
  EXPECT_NE(query.find("name=Sun%20%26%20Sea&"), std::string::npos);

  EXPECT_NE(request.find("\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n"), std::string::npos);
  EXPECT_NE(request.find("\r\nUser-Agent: GameWebBrowser\r\n"), std::string::npos);
  EXPECT_NE(request.find("\r\nPragma: no-cache\r\n"), std::string::npos);
  EXPECT_EQ(request.find("Accept:"), std::string::npos) << "no accepted types";
  EXPECT_EQ(request.find("Cookie"), std::string::npos);
  EXPECT_EQ(request.substr(request.size() - 4), "\r\n\r\n") << "no body";
}

TEST_F(LoopbackTest, AReplyInOneBytePiecesWithZeroBytesAndNoLastLineFeed) {
  // The s suffix keeps the whole body: as a plain C string it would end at the zero byte. That
  // byte stands where the line feed after ";highscores" would be, and the tribe's row must still
  // be found.
  const std::string body = ";highscores\0Sun & Sea,1,12,40,7,3,9,2,5,8,1,4,6,2,3\r\n;success"s;
  LoopbackServer server({LoopbackScript::Ending::Reply, LoopbackScript().head, body, 1});
  SubmitTo(server.Address(), success, record);
  EXPECT_TRUE(server.WaitDone(5s));
  EXPECT_TRUE(success);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->name, "Sun & Sea");
  EXPECT_EQ(record->Ranks(), kSunSeaRanks);
}

TEST_F(LoopbackTest, AnUnsetServerMakesNoConnection) {
  LoopbackServer server({LoopbackScript::Ending::Reply, LoopbackScript().head, kReply, 0}, 500ms);
  SubmitTo("", success, record);
  EXPECT_FALSE(success);
  // Only once the server is done does the lack of a connection mean that none was made.
  ASSERT_TRUE(server.WaitDone(5s));
  EXPECT_FALSE(server.Connected());
  EXPECT_EQ(CountOf(LogText(), "no score server is set"), 1);
}

TEST_F(LoopbackTest, ExchangesThatFail) {
  // Where a redirect would lead; it must see no connection.
  LoopbackServer elsewhere({LoopbackScript::Ending::Reply, LoopbackScript().head, kReply, 0}, 1s);
  struct Case {
    const char* what;
    LoopbackScript::Ending ending;
    std::string head;
    const char* logged;
  };
  // Each logged text fits its own case only, since the log grows over the whole loop and each text
  // must be counted exactly once.
  const std::vector<Case> cases = {
      {"closed without a reply", LoopbackScript::Ending::CloseAtOnce, "", "no answer from 127.0.0.1:"},
      {"a server error", LoopbackScript::Ending::Reply, "HTTP/1.0 500 Oops\r\n\r\n",
       "answered with status 500"},
      {"a redirect", LoopbackScript::Ending::Reply,
       "HTTP/1.0 302 Found\r\nLocation: " + elsewhere.Address() + "\r\n\r\n", "answered with status 302"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The error replies carry the same valid body as a good one, so a record would turn up if the
    // status were ignored.
    LoopbackServer server({c.ending, c.head, kReply, 0});
    SubmitTo(server.Address(), success, record);
    EXPECT_TRUE(server.WaitDone(5s));
    EXPECT_TRUE(server.Connected());
    EXPECT_FALSE(success);
    EXPECT_FALSE(record) << "the body of a failed exchange is not read";
    EXPECT_EQ(CountOf(LogText(), c.logged), 1);
  }
  EXPECT_TRUE(elsewhere.WaitDone(5s));
  EXPECT_FALSE(elsewhere.Connected()) << "redirects are not followed";
}

TEST_F(LoopbackTest, ARefusedConnectionFails) {
  const int port = LoopbackServer::RefusingPort();
  double seconds = SubmitTo("http://127.0.0.1:" + std::to_string(port) + "/scoresKH2.php", success, record);
  EXPECT_FALSE(success);
  EXPECT_FALSE(record);
  // Less than the connect limit of 2 seconds, so the refusal itself ended the attempt and not a
  // time-out.
  EXPECT_LT(seconds, 2.0);
  EXPECT_EQ(CountOf(LogText(), "no answer from 127.0.0.1:" + std::to_string(port)), 1);
}

TEST_F(LoopbackTest, AStalledServerTimesOut) {
  LoopbackServer server({LoopbackScript::Ending::Stall, "", "", 0});
  // Replaces the 3 seconds from SetUp; the lower bound of 0.9 below leaves a little slack under
  // this limit.
  settings.limits.totalTimeoutSeconds = 1;
  double seconds = SubmitTo(server.Address(), success, record);
  EXPECT_FALSE(success);
  EXPECT_GE(seconds, 0.9);
  EXPECT_LT(seconds, 4.0) << "the time-out bounds the wait";
  EXPECT_TRUE(server.WaitDone(5s)) << "the server sees the client leave";
  // This is libcurl's own text for a timed-out operation.
  EXPECT_EQ(CountOf(LogText(), "Timeout was reached"), 1);
}

}  // namespace
}  // namespace score_test
