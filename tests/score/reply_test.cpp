// The server's reply: lines, headers, the table and the verdict, read through a
// scripted transport so no network is needed.
#include <optional>
#include <string>
#include <vector>

#include "tests/score/ScoreTest.h"

namespace score_test {
namespace {

using namespace std::string_literals;

// After the name come fourteen integers. The first decides whether the line counts and the other
// thirteen are the ranks, so the leading 1 here is missing from kAlphaRanks, which starts at 3.
const std::string kAlpha = "Alpha,1,3,10,4,2,7,1,5,9,2,6,8,1,4";
const std::string kSunSea = "Sun & Sea,1,12,40,7,3,9,2,5,8,1,4,6,2,3";
constexpr std::array<int32_t, 13> kAlphaRanks = {3, 10, 4, 2, 7, 1, 5, 9, 2, 6, 8, 1, 4};
constexpr std::array<int32_t, 13> kSunSeaRanks = {12, 40, 7, 3, 9, 2, 5, 8, 1, 4, 6, 2, 3};

struct ReplyCase {
  const char* what;
  std::string body;
  // Handed to the scripted reply with the body. The case with 1 splits names, numbers and line
  // ends over many pieces, yet must give the same record as the same body with 0.
  size_t pieceSize;
  bool success;
  std::optional<std::string> recordName;  // nothing: no record
  std::array<int32_t, 13> ranks;
};

class ReplyTest : public ScoreTest {};

// Verdict and record are independent: a failed verdict can still come with a record, and a success
// with none.
TEST_F(ReplyTest, RepliesGiveTheirVerdictAndRecord) {
  const std::string over(5000, 'x');
  // A line needs a name and at least fourteen integers once empty fields are skipped. Numbers are
  // clamped, so 2147483648 gives 2147483647, and are read up to the first character that does not
  // fit, so "4x" gives 4 and "x" gives 0. A first integer of 7 passes just as 1 does. Later
  // headers replace earlier ones, highscores excepted, which is why ";success" followed by a bare
  // ";" fails.
  const std::vector<ReplyCase> cases = {
      {"the usual reply", ";highscores\n" + kAlpha + "\n" + kSunSea + "\n;success\n", 0, true, "Sun & Sea",
       kSunSeaRanks},
      {"a table line outside the table", ";success\n" + kSunSea + "\n", 0, true, std::nullopt, {}},
      {"integer 1 of 0 is dropped",
       ";highscores\n" + kAlpha + "\nSun,0,1,1,1,1,1,1,1,1,1,1,1,1,1\n;success\n", 0, true, "Alpha",
       kAlphaRanks},
      {"thirteen integers are too few",
       ";highscores\nSun,1,1,1,1,1,1,1,1,1,1,1,1,1\n;success\n",
       0,
       true,
       std::nullopt,
       {}},
      {"an empty field after the name does not count",
       ";highscores\nSun & Sea,,1,12,40,7,3,9,2,5,8,1,4,6,2,3\n;success\n", 0, true, "Sun & Sea",
       kSunSeaRanks},
      {"leading separators are skipped and extra fields ignored",
       ";highscores\n,,Sun & Sea,1,12,40,7,3,9,2,5,8,1,4,6,2,3,99,98\n;success\n", 0, true, "Sun & Sea",
       kSunSeaRanks},
      {"the last valid line wins", ";highscores\n" + kSunSea + "\n" + kAlpha + "\n;success\n", 0, true,
       "Alpha", kAlphaRanks},
      {"a last line without a line feed counts", ";success\n;highscores\n" + kSunSea, 0, true, "Sun & Sea",
       kSunSeaRanks},
      {"one-byte pieces", ";highscores\n" + kAlpha + "\n" + kSunSea + "\n;success\n", 1, true, "Sun & Sea",
       kSunSeaRanks},
      {"carriage returns before the line feeds", ";highscores\r\n" + kSunSea + "\r\n;success\r\n", 0, true,
       "Sun & Sea", kSunSeaRanks},
      {"zero bytes end lines", ";highscores\0"s + kSunSea + "\0;success\0"s, 0, true, "Sun & Sea",
       kSunSeaRanks},
      {"an over-long line is dropped, the lines around it count",
       ";highscores\n" + kAlpha + "\n" + over + "," + kSunSea + "\n;success\n", 0, true, "Alpha",
       kAlphaRanks},
      {"an over-long last header is dropped", ";success\n;" + over, 0, true, std::nullopt, {}},
      {"integers beyond 32 bits are held at its ends",
       ";highscores\nBig,1,99999999999,-99999999999,2147483648,-2147483649,1,1,1,1,1,1,1,1,1\n;success\n",
       0,
       true,
       "Big",
       {2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"fields read as atoi does",
       ";highscores\nOdd, 7,+3,-2,4x,x,1,1,1,1,1,1,1,1,1\n;success\n",
       0,
       true,
       "Odd",
       {3, -2, 4, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"the last header other than highscores is the result",
       ";success\n;highscores\n" + kSunSea + "\n;failed\n", 0, false, "Sun & Sea", kSunSeaRanks},
      {"a bare ';' replaces the result too", ";success\n;\n", 0, false, std::nullopt, {}},
      {"success must be a word", ";unsuccessful\n", 0, false, std::nullopt, {}},
      {"success anywhere in the header", ";upload success, thanks\n", 0, true, std::nullopt, {}},
      {"success is case-sensitive", ";SUCCESS\n", 0, false, std::nullopt, {}},
      {"an empty reply", "", 0, false, std::nullopt, {}},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    http.responses = {testing_support::ScriptedHttp::Reply(c.body, c.pieceSize)};
    ScoreUploaderHandle handle(settings, &http);
    EXPECT_EQ(handle.Submit(Tribe()), c.success);
    std::optional<HighScoreRecord> record = handle.GetRecord();
    // Stops the test on a mismatch, because the lines below dereference both optionals after
    // testing only the record.
    ASSERT_EQ(record.has_value(), c.recordName.has_value());
    if (record) {
      EXPECT_EQ(record->name, *c.recordName);
      EXPECT_EQ(record->Ranks(), c.ranks);
    }
  }
}

TEST_F(ReplyTest, AnOverLongLineIsLoggedWhenDropped) {
  // The long line has exactly 4096 characters before its line feed, the shortest length that is
  // dropped. The header before it has already been read, so the verdict stays a success.
  http.responses = {testing_support::ScriptedHttp::Reply(";success\n" + std::string(4096, 'y') + "\n")};
  ScoreUploaderHandle handle(settings, &http);
  EXPECT_TRUE(handle.Submit(Tribe()));
  EXPECT_EQ(CountOf(LogText(), "a reply line of 4096 characters or more was dropped"), 1);
}

// The other side of the limit: ";success " is 9 characters, and 9 + 4086 = 4095, one below the
// length that is dropped. The result text keeps the ';', so its size is that of the whole line.
TEST_F(ReplyTest, ALineOfTheLongestKeptLengthCounts) {
  ScoreUploader uploader(settings, &http);
  http.responses = {testing_support::ScriptedHttp::Reply(";success " + std::string(4086, 'z') + "\n")};
  // The steps that lead to the result text run by hand here, in their order: open, send, then
  // read. The && keeps SendGet from running after a failed Open.
  ASSERT_TRUE(uploader.Open("agent") && uploader.SendGet(settings.address, ""));
  uploader.ReadReply();
  EXPECT_EQ(uploader.GetResultText().size(), 4095u);
}

TEST_F(ReplyTest, FailuresOfTheExchangeKeepTheResultEmpty) {
  struct Case {
    const char* what;
    platform::HttpResponse response;
    bool success;
    const char* logged;
  };
  // The last table line has no line feed and the exchange ends in an error, yet both the verdict
  // and the record must come through.
  platform::HttpResponse cutShort = testing_support::ScriptedHttp::Reply(";success\n;highscores\n" + kSunSea);
  cutShort.error = "Timeout was reached";
  const std::vector<Case> cases = {
      {"no answer", testing_support::ScriptedHttp::NoAnswer(), false, "no answer from scores.example.org"},
      {"a status of 404", testing_support::ScriptedHttp::Reply(";success\n", 0, 404), false, "status 404"},
      {"a status of 500", testing_support::ScriptedHttp::Reply(";success\n", 0, 500), false, "status 500"},
      {"a reply cut short keeps the lines read", cutShort, true, "ended early (Timeout was reached)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    http.responses = {c.response};
    ScoreUploaderHandle handle(settings, &http);
    EXPECT_EQ(handle.Submit(Tribe()), c.success);
    // c.success serves for the record too, since the one case that succeeds is also the one whose
    // body has a table line.
    EXPECT_EQ(handle.GetRecord().has_value(), c.success);
    EXPECT_EQ(CountOf(LogText(), c.logged), 1);
  }
}

TEST_F(ReplyTest, TheRecordOutlivesItsHandle) {
  http.responses = {testing_support::ScriptedHttp::Reply(";highscores\n" + kSunSea + "\n;success\n")};
  // Declared outside the block so that it can be read after the handle is destroyed. The record
  // must hold its own data rather than refer to the handle's.
  std::optional<HighScoreRecord> kept;
  {
    ScoreUploaderHandle handle(settings, &http);
    ASSERT_TRUE(handle.Submit(Tribe()));
    kept = handle.GetRecord();
  }
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Ranks(), kSunSeaRanks);
}

}  // namespace
}  // namespace score_test
