// The puzzles screen: which puzzle a press lands on, the pictures over and
// under the background, the boxes a press opens, the welcome of the first
// visit, the statistics dialog and the ways out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/EventSource.h"
#include "game/TextManager.h"
#include "screens/NoticeBanner.h"
#include "screens/PuzzleScreen.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using testing_support::DrawLog;

// Records the texts drawn while a modal box runs, and closes the box by
// moving the screen state away for a frame once a text holding `until` shows.
struct ModalTexts : DrawObserver {
  ModalTexts(Graphics* g, Game* game, std::string until) : graphics(g), game(game), until(std::move(until)) {
    graphics->SetDrawObserver(this);
  }
  ~ModalTexts() override { graphics->SetDrawObserver(nullptr); }
  void OnDraw(const DrawCall& call) override {
    if (call.kind != DrawCall::Picture && call.kind != DrawCall::CellIndex && call.kind != DrawCall::Fill &&
        !call.text.empty()) {
      texts.push_back(call.text);
      if (call.text.find(until) != std::string::npos) game->SetState(ScreenState::MainGame);
    }
  }
  bool Saw(const std::string& part) const {
    for (const std::string& t : texts)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
  Graphics* graphics;
  Game* game;
  std::string until;
  std::vector<std::string> texts;
};

class PuzzleTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A box that nothing closes would hang the test: a minute of the virtual
    // clock closes the window.
    backend().events.Push(platform::Msg::SysCommand, platform::SysClose, 60000);
    game->SetState(ScreenState::Puzzles);
    screen = std::make_unique<PuzzleScreen>();
    screen->SetActive(true);
  }
  void TearDown() override {
    screen.reset();
    NoticeBanner::Destroy();
    ScreenTest::TearDown();
  }
  // A press at the point with the texts any box it opens draws; the box is
  // closed once a text holding `until` shows, and the screen's state comes back.
  std::unique_ptr<ModalTexts> PressAt(int x, int y, const std::string& until) {
    auto texts = std::make_unique<ModalTexts>(graphics, game, until);
    ClickAt(x, y);
    if (game->screenState == ScreenState::MainGame) game->SetState(ScreenState::Puzzles);
    return texts;
  }
  void Solve(int puzzle, int32_t hours) {
    game->record.projects[kPuzzleTargets[puzzle]].done = 1;
    game->record.solveHours[kPuzzleTargets[puzzle]] = hours;
  }
  // What the screen draws, in order: "background", or a cell as "picture"
  // before the background and "cover" after it, with its place and cell.
  std::vector<std::tuple<std::string, int, int, int>> Drawn() {
    DrawLog log(graphics);
    screen->DrawBackground();
    std::vector<std::tuple<std::string, int, int, int>> out;
    bool afterBackground = false;
    for (const DrawCall& c : log.calls) {
      if (c.kind == DrawCall::Picture) {
        out.emplace_back("background", c.x, c.y, -1);
        afterBackground = true;
      } else if (c.kind == DrawCall::CellIndex) {
        out.emplace_back(afterBackground ? "cover" : "picture", c.x, c.y, c.index);
      }
    }
    return out;
  }

  std::unique_ptr<PuzzleScreen> screen;
};

TEST_F(PuzzleTest, APressNamesTheFirstPuzzleWhoseRectangleHoldsItEdgesIncluded) {
  struct Case {
    int x, y;
    int puzzle;
  };
  const Case cases[] = {
      {120, 75, 0},   {200, 134, 0},  {201, 100, -1},  // the fire's corners, and just past it
      {210, 100, -1},                                  // the gap between two pictures
      {480, 350, 10}, {480, 356, 10}, {480, 360, -1},  // the hospital's rectangle ends at 356
      {300, 360, 9},                                   // its neighbour's reaches 365
      {690, 492, 15}, {600, 430, 15}, {691, 492, -1}, {400, 20, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PuzzleScreen::PuzzleAt(c.x, c.y), c.puzzle) << "(" << c.x << ", " << c.y << ")";
}

TEST_F(PuzzleTest, SolvedPicturesLieUnderTheBackgroundAndCoversOverItForUnsolvedOnes) {
  using Cell = std::tuple<std::string, int, int, int>;
  // A new tribe: sixteen covers over the background, cell p at column p % 4, row p / 4.
  auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 17u);
  EXPECT_EQ(drawn[0], Cell("background", 0, 0, -1));
  EXPECT_EQ(drawn[1], Cell("cover", 80, 50, 0));
  EXPECT_EQ(drawn[7], Cell("cover", 400, 168, 6));
  EXPECT_EQ(drawn[16], Cell("cover", 560, 404, 15));

  Solve(0, 3);
  Solve(10, 1);
  game->record.projects[WorkTarget::Crate].done = 1;  // no puzzle's
  drawn = Drawn();
  ASSERT_EQ(drawn.size(), 17u);
  EXPECT_EQ(drawn[0], Cell("picture", 80, 50, 0));
  EXPECT_EQ(drawn[1], Cell("picture", 400, 286, 10));
  EXPECT_EQ(drawn[2], Cell("background", 0, 0, -1));
  std::vector<int> covered;
  for (size_t i = 3; i < drawn.size(); ++i) covered.push_back(std::get<3>(drawn[i]));
  EXPECT_EQ(covered, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15}));
}

TEST_F(PuzzleTest, TheFirstVisitQueuesTheWelcomeOnce) {
  game->record.messageFlags[TextId::PuzzlesWelcome] = 1;
  game->messageShowing = 1;  // the welcome waits: no popup runs here
  Frames(*screen, 3);
  EXPECT_EQ(game->record.messageFlags[TextId::PuzzlesWelcome], 0);
  EXPECT_EQ(game->messageQueue[0].textId, TextId::PuzzlesWelcome);
  EXPECT_EQ(game->messageQueue[0].screenState, ScreenState::Puzzles);
  EXPECT_EQ(game->messageQueue[1].screenState, 0);
}

TEST_F(PuzzleTest, ASolvedPuzzleTellsItsStoryAndHoursAndAnUnsolvedOneThatItIsNotDone) {
  struct Case {
    const char* what;
    int x, y;
    int puzzle;
    int32_t hours;  // -1: unsolved
    int story;
    std::string shown;
  };
  const Case cases[] = {
      {"the hospital, an hour in", 480, 350, 10, 1, 462, "\n\nCompleted in 1 hours."},
      {"the fire", 150, 100, 0, 27, 459, "\n\nCompleted in 27 hours."},
      {"the dam, unsolved", 300, 100, 1, -1, 0, "This milestone has not been completed!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.hours >= 0) Solve(c.puzzle, c.hours);
    Played();
    auto box = PressAt(c.x, c.y, c.shown);
    ASSERT_TRUE(box->Saw(c.shown));
    if (c.hours >= 0) {
      EXPECT_EQ(PuzzleScreen::StoryText(c.puzzle).find(TextManager::Instance()->GetString(c.story)), 0u)
          << "the story as the table holds it comes first";
      EXPECT_TRUE(box->Saw(PuzzleScreen::StoryText(c.puzzle)));
    }
    EXPECT_EQ(Played(), std::vector<int>{}) << "no sound for either box";
    EXPECT_TRUE(screen->IsActive());
  }
  // Outside every rectangle nothing opens.
  auto none = PressAt(480, 360, "Completed");
  EXPECT_TRUE(none->texts.empty());
}

TEST_F(PuzzleTest, StatisticsOpensItsDialogOverTheScreenWhichStaysWhenItCloses) {
  Played();
  auto dialog = PressAt(190, 575, "YOUR STATISTICS");
  EXPECT_TRUE(dialog->Saw("INTERNET STATISTICS"));
  EXPECT_EQ(Played(), std::vector<int>{77});
  EXPECT_TRUE(screen->IsActive());
  EXPECT_EQ(game->screenState, ScreenState::Puzzles);
}

TEST_F(PuzzleTest, DoneAndEscapeLeaveWithTheirSoundF1LeavesSilentlyAndF3SwitchesTheCursor) {
  ExpectWaysOut(
      *screen, ScreenState::Puzzles,
      {ClickWay("Done", 60, 575, {77}, ScreenState::MainGame),
       KeyWay("Escape", Escape, true, {77}, ScreenState::MainGame),
       KeyWay("F1", F1, false, {}, ScreenState::MainGame), KeyWay("F3", F3, false, {}, ScreenState::Puzzles),
       KeyWay("no other key", Enter, false, {}, ScreenState::Puzzles)});
}

}  // namespace
