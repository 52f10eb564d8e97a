// The statistics dialog: which ranks it shows when it opens, the tribe's
// figures, the refresh over three frames and what each outcome of the upload
// leaves in the tribe's record. The upload goes to a scripted transport.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "screens/NoticeBanner.h"
#include "screens/StatisticsDialog.h"
#include "screens/TribeNames.h"
#include "screens/score/ScoreUploader.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/ScriptedHttp.h"

namespace {

using testing_support::ScriptedHttp;

// A name and fourteen integers, the shape of each score line here. This tribe's line comes first
// in the reply and its numbers differ from ours, so reading the wrong line shows up in the ranks.
const std::string kOther = "Other,1,3,10,4,2,7,1,5,9,2,6,8,1,4";
const std::string kOurs = "Reef,1,12,40,7,3,9,2,5,8,1,4,6,2,3";
// The integers of kOurs without the first: 1 is dropped and 12 becomes rank 0.
constexpr std::array<int32_t, 13> kOurRanks = {12, 40, 7, 3, 9, 2, 5, 8, 1, 4, 6, 2, 3};
// Built from the two strings above when the program starts. Globals of one source file are
// initialised from top to bottom, so this must stay below them.
const std::string kReply = ";highscores\n" + kOther + "\n" + kOurs + "\n;success\n";

class StatisticsTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game->SetState(ScreenState::Puzzles);
    tribe_names::Store(game->record.tribeName, "Reef");
    // The figures test goes back almost three hours from now, and a start time of 0 means never
    // started, so the clock has to be well past zero.
    clock().AdvanceSeconds(100000);
  }
  void TearDown() override {
    dialog.reset();
    NoticeBanner::Destroy();
    ScreenTest::TearDown();
  }
  void Open() {
    // The dialog calls this factory once for each upload, and handles counts the calls. The handle
    // gets http by pointer, so http has to outlive the dialog.
    dialog = std::make_unique<StatisticsDialog>(0, [this] {
      ++handles;
      ScoreServerSettings settings;
      settings.address = "http://scores.example/scoresKH2.php";
      return std::make_unique<ScoreUploaderHandle>(settings, &http);
    });
    dialog->SetActive(true);
  }
  // One pass of the dialog's loop: its update, then its drawing.
  void Frame() {
    dialog->Update();
    dialog->Draw();
  }
  // Ten frames are enough for the dialog to fade, and the key test uses the same run to let it
  // fade out and close.
  void FadeIn() {
    for (int i = 0; i < 10; ++i) Frame();
  }
  // A press only asks for an upload, which the dialog's later updates carry out. Calling
  // RefreshRanks directly uploads at once.
  void Refresh() { dialog->OnNotify(ControlClicked, StatisticsDialog::kRefreshId); }
  std::vector<std::string> RankTexts() {
    std::vector<std::string> out;
    for (int r = 0; r < StatisticsDialog::kRows; ++r) out.push_back(dialog->RankText(r));
    return out;
  }
  std::vector<std::string> TextsOf(const std::array<int32_t, 13>& ranks) {
    std::vector<std::string> out;
    for (int32_t rank : ranks) out.push_back(std::to_string(rank));
    return out;
  }
  std::array<int32_t, 13> StoredRanks() {
    std::array<int32_t, 13> out;
    // The record's array is longer than 13, and the entry after these is checked on its own.
    std::copy_n(game->record.netRanks, 13, out.begin());
    return out;
  }
  int32_t Banner() { return NoticeBanner::Instance()->Panel().GetTextId(); }

  ScriptedHttp http;
  int handles = 0;
  std::unique_ptr<StatisticsDialog> dialog;
};

TEST_F(StatisticsTest, StoredRanksShowOnlyWhenTheFirstOrTheNinthIsRanked) {
  struct Case {
    const char* what;
    int32_t first, ninth;
    bool shown;
  };
  const Case cases[] = {
      {"neither, though the others are held", 0, 0, false},
      {"the first", 7, 0, true},
      {"the ninth", 0, 3, true},
      {"below zero counts as unranked", -1, -4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<int32_t, 13> ranks;
    // The other ranks are 101 to 112 without 108, all above zero, so the rows that hide them prove
    // that only the first and the ninth decide.
    for (int r = 0; r < 13; ++r) ranks[r] = 100 + r;
    ranks[0] = c.first;
    ranks[8] = c.ninth;
    std::copy(ranks.begin(), ranks.end(), game->record.netRanks);
    Open();
    // It is all or nothing: with 7 and 0 every row shows its stored number, the ninth as a plain
    // 0, and otherwise all thirteen ask for a refresh.
    EXPECT_EQ(RankTexts(), c.shown ? TextsOf(ranks) : std::vector<std::string>(13, "Press Refresh"));
  }
}

TEST_F(StatisticsTest, TheFiguresAndWhatARefreshSendsCountNoHoursBeforeAStartAndEachSolvedPuzzleOnce) {
  for (int i = 0; i < 11; ++i) game->record.stats[i] = 10 * (i + 1);
  game->record.projects[WorkTarget::LightFire].done = 2;  // a damaged byte still counts once
  game->record.projects[WorkTarget::Briars].done = 1;
  game->record.projects[WorkTarget::Crate].done = 1;  // no puzzle
  struct Case {
    const char* what;
    int32_t startTime;
    const char* hours;
  };
  const int64_t now = App::ElapsedSeconds();
  // The first row is 2 * 3600 + 59 * 60 = 10740 seconds in, which is 2.98 hours and shows as 2, so
  // hours are cut and not rounded. A start in the future gives 0 and not a negative number.
  const Case cases[] = {
      {"two hours and 59 minutes in", static_cast<int32_t>(now - 2 * 3600 - 59 * 60), "2"},
      {"a game never started", 0, "0"},
      {"a start after the clock", static_cast<int32_t>(now + 7200), "0"},
  };
  http.responses = {ScriptedHttp::Reply(kReply)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game->record.gameStartTime = c.startTime;
    Open();
    std::vector<std::string> values;
    for (int r = 0; r < StatisticsDialog::kRows; ++r) values.push_back(dialog->ValueText(r));
    EXPECT_EQ(values, (std::vector<std::string>{c.hours, "10", "20", "30", "40", "50", "60", "70", "80", "90",
                                                "100", "110", "2 of 16"}));
    dialog->RefreshRanks();
    ASSERT_FALSE(http.requests.empty());
    // Requests pile up over the rows, so the last one is this row's.
    const std::string& target = http.requests.back().target;
    // The closing & keeps an expected 2 from matching a longer number such as 20.
    EXPECT_NE(target.find(std::string("&hours_played=") + c.hours + "&"), std::string::npos) << target;
    EXPECT_NE(target.find("&puzzles_solved=2"), std::string::npos) << target;
    // The start time goes out as stored, even when it lies after the clock and the hours sent with
    // it are 0.
    EXPECT_NE(target.find("&game_starttime=" + std::to_string(c.startTime) + "&"), std::string::npos);
  }
  // The crate stays done, so the 0 below also shows that it does not count as a puzzle.
  for (int32_t target : kPuzzleTargets) game->record.projects[target].done = 0;
  Open();
  EXPECT_EQ(dialog->ValueText(12), "0 of 16");
}

TEST_F(StatisticsTest, ARefreshShowsItsNoticeOnTheNextFrameAndUploadsOnTheOneAfter) {
  http.responses = {ScriptedHttp::Reply(kReply)};
  Open();
  FadeIn();
  Refresh();
  Refresh();  // two presses in one frame
  dialog->Update();
  EXPECT_EQ(http.requests.size(), 0u) << "nothing is sent before the notice is on screen";
  dialog->Draw();
  EXPECT_EQ(Banner(), TextId::SendingStats);
  EXPECT_EQ(http.requests.size(), 0u);
  // The whole upload runs inside this one update: the request, the reply, the stored ranks and the
  // final notice are all in place when it returns. A notice not yet drawn would have no chance to
  // appear meanwhile.
  dialog->Update();
  EXPECT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(Banner(), TextId::StatsUpdated);
  EXPECT_EQ(StoredRanks(), kOurRanks);
  EXPECT_EQ(RankTexts(), TextsOf(kOurRanks));
  // Two more frames give a second upload time to start, had the presses been counted one by one.
  Frame();
  Frame();
  EXPECT_EQ(http.requests.size(), 1u) << "one upload for both presses";

  // A press once the waiting notice was drawn asks for a second upload right after the first.
  Refresh();
  Frame();
  // This press comes after the waiting notice was drawn and before its upload. The next update
  // sends request 2 for the earlier press, the draw puts the waiting notice up again, and the
  // update after it sends request 3.
  Refresh();
  dialog->Update();
  EXPECT_EQ(http.requests.size(), 2u);
  dialog->Draw();
  EXPECT_EQ(Banner(), TextId::SendingStats);
  dialog->Update();
  EXPECT_EQ(http.requests.size(), 3u);
  EXPECT_EQ(handles, 3) << "each upload has a handle of its own";
}

TEST_F(StatisticsTest, ASuccessStoresRanksTwoToFourteenOfTheLastLineAndLeavesTheRestOfTheRecord) {
  // A marker just behind the thirteen ranks. Storing all fourteen integers of the line would
  // overwrite it.
  game->record.netRanks[13] = 77;
  http.responses = {ScriptedHttp::Reply(kReply)};
  Open();
  dialog->RefreshRanks();
  EXPECT_EQ(StoredRanks(), kOurRanks) << "integer 1 is not stored";
  EXPECT_EQ(game->record.netRanks[13], 77);
  EXPECT_EQ(Banner(), TextId::StatsUpdated);
}

TEST_F(StatisticsTest, EveryFailureShowsItsNoticeAndKeepsTheRanksTheRecordHeld) {
  struct Case {
    const char* what;
    const char* name;
    platform::HttpResponse response;
    size_t requests;
  };
  // The first row expects no request, so the name is checked before anything is sent. The last one
  // carries a body that would count as a success, so the 500 alone has to make it fail.
  const Case cases[] = {
      {"no tribe name", "", ScriptedHttp::Reply(kReply), 0},
      {"no answer", "Reef", ScriptedHttp::NoAnswer(), 1},
      {"no success in the reply", "Reef", ScriptedHttp::Reply(";highscores\n" + kOurs + "\n;failed\n"), 1},
      {"a success without the tribe's line", "Reef", ScriptedHttp::Reply(";success\n;highscores\n"), 1},
      {"a server error", "Reef", ScriptedHttp::Reply(kReply, 0, 500), 1},
  };
  constexpr std::array<int32_t, 13> kOld = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::copy(kOld.begin(), kOld.end(), game->record.netRanks);
    tribe_names::Store(game->record.tribeName, c.name);
    http.requests.clear();
    http.responses = {c.response};
    // The row before left UpdateFailed on the banner, which would pass this row's check even if no
    // notice was shown.
    NoticeBanner::Destroy();
    Open();
    dialog->RefreshRanks();
    EXPECT_EQ(http.requests.size(), c.requests);
    EXPECT_EQ(Banner(), TextId::UpdateFailed);
    EXPECT_EQ(StoredRanks(), kOld);
    EXPECT_EQ(RankTexts(), TextsOf(kOld));
  }
}

TEST_F(StatisticsTest, RanksCopiedFromOneUploadOutliveItsHandleAndNeverComeFromAnEarlierOne) {
  // The second reply reports success but holds no line. Were the first upload's ranks still within
  // reach, it would wrongly pass as an update.
  http.responses = {ScriptedHttp::Reply(kReply), ScriptedHttp::Reply(";success\n")};
  Open();
  dialog->RefreshRanks();
  ASSERT_EQ(handles, 1);
  EXPECT_EQ(RankTexts(), TextsOf(kOurRanks)) << "read after the handle went";
  dialog->RefreshRanks();
  EXPECT_EQ(handles, 2);
  EXPECT_EQ(Banner(), TextId::UpdateFailed) << "the second reply's own verdict: it held no line";
  EXPECT_EQ(StoredRanks(), kOurRanks);
}

TEST_F(StatisticsTest, EscapeAndEnterAreOkAndOtherKeysPassThrough) {
  struct Case {
    int key;
    bool consumed;
    int result;
  };
  const Case cases[] = {{Escape, true, 0}, {Enter, true, 0}, {F1, false, -1}, {Tab, false, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Open();
    FadeIn();
    EXPECT_EQ(Key(KeyDown, c.key), c.consumed);
    EXPECT_FALSE(Key(KeyUp, c.key));
    // The result is set by the key press itself, while the dialog closes only after the frames
    // that follow.
    EXPECT_EQ(dialog->GetResult(), c.result);
    FadeIn();
    EXPECT_EQ(dialog->IsClosed(), c.consumed);
  }
  Open();
  // A change of screen closes the dialog within one frame. The result stays -1, so the caller can
  // tell this from OK, which gives 0.
  game->SetState(ScreenState::MainGame);
  Frame();
  EXPECT_TRUE(dialog->IsClosed()) << "the screen changed under it";
  EXPECT_EQ(dialog->GetResult(), -1);
}

}  // namespace
