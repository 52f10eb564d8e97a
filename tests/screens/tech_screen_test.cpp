// The technologies screen: buying levels, the hover captions, the explanation
// boxes, the points label's timing, the pictures' fade, the welcome and the
// ways out; levels from a damaged record read as 1 to 3.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/TextField.h"
#include "game/TextIds.h"
#include "screens/TechScreen.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using testing_support::DrawLog;
using testing_support::ScreenTest;

// Where each area's Buy and '?' buttons stand, a few pixels inside.
struct AreaButtons {
  // Click points in screen coordinates: the buy pair for the purchase, the info pair for the '?'
  // button.
  TechArea area;
  int buyX, buyY, infoX, infoY;
};
// The areas stand in two columns of three. Rows are 137 pixels apart (147, 284, 421), and in both
// columns the '?' point lies 43 pixels left of the Buy point.
constexpr AreaButtons kButtons[] = {
    {TechArea::Farming, 330, 147, 287, 147},     {TechArea::Medicine, 330, 284, 287, 284},
    {TechArea::Exploration, 330, 421, 287, 421}, {TechArea::Engineering, 648, 147, 605, 147},
    {TechArea::Science, 648, 284, 605, 284},     {TechArea::Culture, 648, 421, 605, 421},
};
const AreaButtons& ButtonsOf(TechArea area) {
  for (const AreaButtons& b : kButtons)
    if (b.area == area) return b;
  // All six areas used here have a row, so this line just gives the function a value on every
  // path. The reference stays valid because the table is static.
  return kButtons[0];
}

// Every test starts with an active tech screen and all areas at level 1. The record is changed
// directly, which lets a test store levels that the screen itself would not produce.
class TechTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    clock().AdvanceSeconds(100);  // the game clock well past the label's first rewrite
    game->SetState(ScreenState::Tech);
    game->messageShowing = 1;  // queued messages wait: no popup runs in these tests
    // The levels are set before the screen is built, and the purchase test relies on the areas it
    // does not click still being at 1.
    for (auto& entry : game->record.techLevels) entry.level = 1;
    screen = std::make_unique<TechScreen>();
    screen->SetActive(true);
  }
  void TearDown() override {
    // The screen goes first, while everything that the base fixture set up is still there for its
    // destructor.
    screen.reset();
    ScreenTest::TearDown();
  }
  static std::string Text(const TextField* field) {
    char buffer[256];
    field->GetText(buffer, sizeof buffer);
    return buffer;
  }
  std::string Points() const { return Text(screen->GetPointsLabel()); }
  // Returns a reference into the record, so a test can both read the stored level and overwrite
  // it, damaged values included.
  int32_t& Level(TechArea area) { return game->record.techLevels[area].level; }

  std::unique_ptr<TechScreen> screen;
};

TEST_F(TechTest, BuyPaysForTheNextLevelOrIsRefusedWithoutChangingTheGame) {
  // Holds the level and the balance before and after the click, so a refusal is written as a case
  // in which neither changes.
  struct Case {
    const char* what;
    TechArea area;
    int32_t level, points;
    int32_t levelAfter, pointsAfter;
    int sound;
    const char* label;
  };
  // A purchase subtracts the exact cost: 65001 - 65000 leaves 1. A stored level 0 counts as 1, so
  // buying takes it straight to 2. A stored 7 is refused and stays 7: reading a damaged level does
  // not repair it.
  const Case cases[] = {
      {"exactly the cost", TechArea::Farming, 1, 1500, 2, 0, 72, "Tech Points Available: 0"},
      {"one point short", TechArea::Farming, 1, 1499, 1, 1499, 74, "You don`t have enough tech points!"},
      {"a negative balance", TechArea::Medicine, 1, -5, 1, -5, 74, "You don`t have enough tech points!"},
      {"farming's third level", TechArea::Farming, 2, 90000, 3, 0, 72, "Tech Points Available: 0"},
      {"medicine", TechArea::Medicine, 2, 65001, 3, 1, 72, "Tech Points Available: 1"},
      {"exploration", TechArea::Exploration, 1, 10000, 2, 0, 72, "Tech Points Available: 0"},
      {"exploration's third", TechArea::Exploration, 2, 159999, 2, 159999, 74,
       "You don`t have enough tech points!"},
      {"engineering", TechArea::Engineering, 2, 75000, 3, 0, 72, "Tech Points Available: 0"},
      {"science", TechArea::Science, 1, 16000, 2, 0, 72, "Tech Points Available: 0"},
      {"culture", TechArea::Culture, 2, 85000, 3, 0, 72, "Tech Points Available: 0"},
      {"fully researched", TechArea::Culture, 3, 999999, 3, 999999, 74, "This is fully researched!"},
      // A damaged record: below 1 reads as level 1, above 3 as fully researched.
      {"a stored level 0", TechArea::Science, 0, 16000, 2, 0, 72, "Tech Points Available: 0"},
      {"a stored level 7", TechArea::Farming, 7, 999999, 7, 999999, 74, "This is fully researched!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level(c.area) = c.level;
    game->record.techPoints = c.points;
    // Drops the sounds heard so far, so that the comparison below sees just this click.
    Played();
    // No frame runs between the click and the checks, so the label must already hold the text that
    // the click itself wrote.
    ClickAt(ButtonsOf(c.area).buyX, ButtonsOf(c.area).buyY);
    EXPECT_EQ(Level(c.area), c.levelAfter);
    EXPECT_EQ(game->record.techPoints, c.pointsAfter);
    EXPECT_EQ(Played(), std::vector<int>{c.sound});
    EXPECT_EQ(Points(), c.label);
    for (const AreaButtons& other : kButtons) {
      if (other.area == c.area) continue;
      EXPECT_EQ(Level(other.area), 1) << "only the area clicked";
    }
    // Puts the area back to level 1, since all cases share one screen and the next one expects the
    // other areas untouched.
    Level(c.area) = 1;
  }
}

TEST_F(TechTest, TheAreaUnderThePointerShowsItsNextCostAndEveryOtherCaptionItsName) {
  Level(TechArea::Medicine) = 2;
  Level(TechArea::Culture) = 3;
  Level(TechArea::Science) = 9;  // damaged: reads as fully researched
  // In the order of the caption indexes, which is also what the hovered field below refers to.
  const std::vector<std::string> names = {"Farming",     "Medicine", "Exploration",
                                          "Engineering", "Science",  "Culture"};
  struct Case {
    int x, y;
    int hovered;  // caption index, -1 none
    const char* caption;
  };
  // The price follows the stored level: medicine at level 2 asks 65000, exploration at level 1
  // asks 10000. The first area reaches from x 95 to 390 inclusive, so 391 is already outside it.
  const Case cases[] = {
      {200, 90, 0, "Cost: 1500 pts"},
      {95, 48, 0, "Cost: 1500 pts"},  // the rects' edges are inside
      {390, 138, 0, "Cost: 1500 pts"},
      {200, 250, 1, "Cost: 65000 pts"},
      {95, 410, 2, "Cost: 10000 pts"},
      {707, 48, 3, "Cost: 5000 pts"},
      {500, 200, 4, "Fully Researched"},
      {412, 320, 5, "Fully Researched"},
      {330, 147, -1, ""},  // a Buy button lies below its area
      {391, 90, -1, ""},
      {50, 50, -1, ""},
  };
  // The moves run one after another on the same screen, so each also proves that the caption
  // changed by the previous move got its name back.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    // The move is reported as not handled, even when it changes a caption.
    EXPECT_FALSE(screen->OnMouse(MouseMove, c.x, c.y));
    for (int i = 0; i < TechScreen::kAreas; ++i)
      EXPECT_EQ(Text(screen->GetCaption(i)), i == c.hovered ? c.caption : names[i]) << i;
  }
}

TEST_F(TechTest, TheExplanationNamesTheLevelAndTheNextCostOrThatTheAreaIsMastered) {
  // The descriptions are read from the text table, so this test fixes only what the screen appends
  // to them.
  const std::string farming = TextManager::Instance()->GetString(TextId::FarmingInfo);
  const std::string medicine = TextManager::Instance()->GetString(TextId::MedicineInfo);
  const std::string culture = TextManager::Instance()->GetString(TextId::CultureInfo);
  const std::string mastered = "Your villagers have fully mastered\nthis technology!";
  struct Case {
    TechArea area;
    int32_t level;
    std::string text;
  };
  // At level 3 and above the mastered sentence replaces both the level line and the price. A level
  // of -3 is described as level 1, with the price of 1500 that belongs to it.
  const Case cases[] = {
      {TechArea::Farming, 1, farming + "Your villagers have Level 1.\nThe next level costs: 1500 points."},
      {TechArea::Medicine, 2, medicine + "Your villagers have Level 2.\nThe next level costs: 65000 points."},
      {TechArea::Culture, 3, culture + mastered},
      {TechArea::Farming, -3, farming + "Your villagers have Level 1.\nThe next level costs: 1500 points."},
      {TechArea::Culture, 4, culture + mastered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << int(c.area) << " at " << c.level);
    Level(c.area) = c.level;
    // The text is built from the record alone, so it can be checked without opening a box.
    EXPECT_EQ(TechScreen::InfoText(c.area), c.text);
  }
}

TEST_F(TechTest, TheExplanationOpensWithItsSoundOverTheScreenAndTheLabelIsRefreshedAfter) {
  // Forty points are far below the 1500 that farming costs, so the Buy click is sure to be refused
  // and to leave its notice in the label.
  game->record.techPoints = 40;
  Frames(*screen, 1);
  ClickAt(ButtonsOf(TechArea::Farming).buyX, ButtonsOf(TechArea::Farming).buyY);  // refused: a notice
  ASSERT_EQ(Points(), "You don`t have enough tech points!");
  Played();
  // Both events are queued before the click, because the click opens the box and does not return
  // until it has closed.
  backend().events.Push(platform::Msg::KeyDown, 13, 500);  // Enter, once the box has faded in
  backend().events.Push(platform::Msg::SysCommand, platform::SysClose, 60000);  // a box that hangs
  ClickAt(ButtonsOf(TechArea::Science).infoX, ButtonsOf(TechArea::Science).infoY);
  // Had Enter not closed the box, the close event queued for later would have done so and left the
  // quit flag set.
  EXPECT_FALSE(graphics->IsQuitRequested()) << "Enter closed the box";
  std::vector<int> sounds = Played();
  ASSERT_FALSE(sounds.empty());
  // Just the first sound is compared, since the box may add others before it closes.
  EXPECT_EQ(sounds.front(), 78);
  EXPECT_EQ(Points(), "Tech Points Available: 40") << "the notice is cut short";
  EXPECT_EQ(game->screenState, ScreenState::Tech);
}

TEST_F(TechTest, ARefusalStaysInThePointsLabelForFiveSecondsOrUntilTheFadeEnds) {
  game->record.techPoints = 250;
  // No frame has run yet, so this is still the constructor's text, without a number.
  EXPECT_EQ(Points(), "Tech Points:") << "as built";
  Frames(*screen, 1);
  EXPECT_EQ(Points(), "Tech Points Available: 250") << "the first frame already counts";

  ClickAt(ButtonsOf(TechArea::Culture).buyX, ButtonsOf(TechArea::Culture).buyY);
  // The balance is changed behind the notice, so a refreshed label can be told from an old one by
  // its 260.
  game->record.techPoints = 260;
  // Exactly five seconds are not enough: the notice goes only once more than five have passed,
  // here in the sixth.
  clock().AdvanceSeconds(5);
  Frames(*screen, 1);
  EXPECT_EQ(Points(), "You don`t have enough tech points!") << "five seconds on";
  clock().AdvanceSeconds(1);
  Frames(*screen, 1);
  EXPECT_EQ(Points(), "Tech Points Available: 260");

  // The end of the fade rewrites the label on the frame after it.
  screen->SetActive(true);
  Frames(*screen, 10);
  ClickAt(ButtonsOf(TechArea::Culture).buyX, ButtonsOf(TechArea::Culture).buyY);
  // These 40 frames and the 10 before the click make 50, the length of the fade. The notice
  // survives frame 50 and is replaced on frame 51, although the test has not moved the clock on.
  Frames(*screen, 40);
  EXPECT_EQ(Points(), "You don`t have enough tech points!");
  Frames(*screen, 1);
  EXPECT_EQ(Points(), "Tech Points Available: 260");
}

TEST_F(TechTest, ThePicturesShowOneCellPerLevelAndFadeInOverFiftyFramesOnEveryVisit) {
  Level(TechArea::Medicine) = 2;
  Level(TechArea::Culture) = 3;
  Level(TechArea::Engineering) = 0;  // damaged: one cell
  Level(TechArea::Science) = 5;      // damaged: three
  // Draws the background once under a log and keeps the indexed cells in drawing order, as
  // position, cell index and opacity. Other kinds of draw calls are left out.
  auto cells = [this] {
    DrawLog log(graphics);
    screen->DrawBackground();
    std::vector<std::tuple<int, int, int, float>> out;
    for (const DrawCall& c : log.calls)
      if (c.kind == DrawCall::CellIndex) out.emplace_back(c.x, c.y, c.index, c.opacity);
    return out;
  };
  struct Case {
    int frames;
    float opacity;
  };
  // The opacity grows by a fiftieth a frame: 1/50 = 0.02, 25/50 = 0.5, 49/50 = 0.98. It stops at
  // 1, so frame 200 looks like frame 50.
  for (const Case& c : {Case{1, 0.02f}, Case{25, 0.5f}, Case{49, 0.98f}, Case{50, 1.0f}, Case{200, 1.0f}}) {
    SCOPED_TRACE(c.frames);
    // Activating the screen again restarts the fade. Without it the frames of the cases would add
    // up, and the second one would be at frame 26 instead of 25.
    screen->SetActive(true);
    Frames(*screen, c.frames);
    const float o = c.opacity;
    // A level draws the cells 0 to level - 1, each 96 pixels right of the last: 416, 512, 608. The
    // background is always opaque; only the pictures fade.
    const std::vector<std::tuple<int, int, int, float>> expected = {
        {0, 0, 0, 1.0f},                                       // the background
        {98, 54, 0, o},                                        // farming
        {98, 191, 0, o},  {194, 191, 1, o},                    // medicine
        {98, 328, 0, o},                                       // exploration
        {416, 54, 0, o},                                       // engineering
        {416, 191, 0, o}, {512, 191, 1, o}, {608, 191, 2, o},  // science
        {416, 328, 0, o}, {512, 328, 1, o}, {608, 328, 2, o},  // culture
    };
    const auto drawn = cells();
    // Stops here when the counts differ, since the loop below indexes both lists with one counter.
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(std::get<0>(drawn[i]), std::get<0>(expected[i])) << i;
      EXPECT_EQ(std::get<1>(drawn[i]), std::get<1>(expected[i])) << i;
      EXPECT_EQ(std::get<2>(drawn[i]), std::get<2>(expected[i])) << i;
      // The opacity is a float and gets a small tolerance, while the positions and cell indexes
      // must match exactly.
      EXPECT_NEAR(std::get<3>(drawn[i]), std::get<3>(expected[i]), 1e-5) << i;
    }
  }
}

TEST_F(TechTest, TheFirstVisitQueuesTheWelcomeOnce) {
  // A flag of 1 means that the message is still to be shown; queuing it sets the flag to 0, which
  // is what stops the second visit from repeating it.
  game->record.messageFlags[TextId::TechWelcome] = 1;
  Frames(*screen, 2);
  screen->SetActive(true);
  Frames(*screen, 2);
  EXPECT_EQ(game->record.messageFlags[TextId::TechWelcome], 0);
  EXPECT_EQ(game->messageQueue[0].textId, TextId::TechWelcome);
  EXPECT_EQ(game->messageQueue[0].screenState, ScreenState::Tech);
  // A second welcome would fill the next queue entry; a screen state of 0 shows that it was left
  // empty.
  EXPECT_EQ(game->messageQueue[1].screenState, 0) << "once";
}

TEST_F(TechTest, DoneAndEscapeLeaveWithASoundAndF1LeavesSilently) {
  // Done and Escape are expected to give the same sound, 75.
  ExpectWaysOut(*screen, ScreenState::Tech, {DoneButton(75), EscapeKey(75), SilentF1()});
}

}  // namespace
