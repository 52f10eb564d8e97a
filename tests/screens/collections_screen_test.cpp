// The collections screen: the counts and pictures of what was found, the
// hover line by row, the welcome on the first visit and the ways out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "engine/TextField.h"
#include "game/TextIds.h"
#include "screens/CollectionsScreen.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using testing_support::DrawLog;
using testing_support::ScreenTest;

class CollectionsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game->SetState(ScreenState::Collections);
    game->messageShowing = 1;  // queued messages wait: no popup runs in these tests
    screen = std::make_unique<CollectionsScreen>();
    screen->SetActive(true);
  }
  void TearDown() override {
    // The screen goes before the base's TearDown, which destroys the font and the graphics it was
    // made over.
    screen.reset();
    ScreenTest::TearDown();
  }
  static std::string Text(const TextField* field) {
    char buffer[128];
    field->GetText(buffer, sizeof buffer);
    return buffer;
  }
  std::vector<std::string> Counts() {
    std::vector<std::string> out;
    // Runs up to and including kSets: after the labels of the four sets comes the one for the gong
    // pieces, out of 4 rather than 12.
    for (int i = 0; i <= CollectionsScreen::kSets; ++i) out.push_back(Text(screen->GetCountLabel(i)));
    return out;
  }

  std::unique_ptr<CollectionsScreen> screen;
};

TEST_F(CollectionsTest, ANewTribeFindsNothingAndTheFirstVisitQueuesTheWelcomeOnce) {
  // 1 means that the welcome is still due. The first frame queues it and clears the flag, and the
  // second is there to show that it is not queued again, so entry 1 stays unused.
  game->record.messageFlags[TextId::CollectionsWelcome] = 1;
  Frames(*screen, 2);
  EXPECT_EQ(Counts(), (std::vector<std::string>{"0 of 12", "0 of 12", "0 of 12", "0 of 12", "0 of 4"}));
  EXPECT_EQ(game->record.messageFlags[TextId::CollectionsWelcome], 0);
  EXPECT_EQ(game->messageQueue[0].textId, TextId::CollectionsWelcome);
  EXPECT_EQ(game->messageQueue[0].screenState, ScreenState::Collections);
  EXPECT_EQ(game->messageQueue[1].screenState, 0) << "once";
}

TEST_F(CollectionsTest, TheCountsAndPicturesFollowTheFindsAndTheGongPiecesEveryFrame) {
  Frames(*screen, 1);
  // Each set takes twelve kinds in a row: butterflies from 0, shells from 12, beetles from 24,
  // pebbles from 36. So 30 is beetle 30 - 24 = 6, and 47 is pebble 47 - 36 = 11.
  for (int kind : {0, 11, 12, 13, 30, 47}) game->record.collected[kind] = 1;
  game->record.projects[WorkTarget::SunkenGongPiece].done = 1;
  game->record.projects[WorkTarget::Briars].done = 1;
  game->record.projects[WorkTarget::RestoredGong].done = 1;  // not a piece
  Frames(*screen, 1);
  EXPECT_EQ(Counts(), (std::vector<std::string>{"2 of 12", "2 of 12", "1 of 12", "1 of 12", "2 of 4"}));

  DrawLog log(graphics);
  screen->DrawBackground();
  // Position and cell index of each picture, compared in drawing order. A kind not found adds no
  // entry, so the list is the background and eight pictures.
  std::vector<std::tuple<int, int, int>> cells;
  for (const DrawCall& c : log.calls)
    if (c.kind == DrawCall::CellIndex) cells.emplace_back(c.x, c.y, c.index);
  EXPECT_EQ(cells, (std::vector<std::tuple<int, int, int>>{{0, 0, 0},   // the background
                                                           {7, 95, 0},  // butterflies 0 and 11
                                                           {184, 202, 11},
                                                           {554, 95, 0},  // shells 0 and 1
                                                           {614, 95, 1},
                                                           {126, 401, 6},     // beetle 6
                                                           {728, 457, 11},    // pebble 11
                                                           {277, 153, 0},     // the sunken piece
                                                           {396, 279, 3}}));  // the briars' piece
}

TEST_F(CollectionsTest, TheHoverLineCountsTheFirstRowInTableOrderThatHoldsThePointer) {
  // A row is four kinds of a set. 0 and 2 give 2 common butterflies, 4 gives 1 uncommon one, and
  // 40 and 41 give 2 uncommon pebbles, as 36 + 4 = 40 starts that set's second row.
  for (int kind : {0, 2, 4, 36, 40, 41, 44, 24}) game->record.collected[kind] = 1;
  struct Case {
    int x, y;
    const char* text;
  };
  // The edges are pinned to the pixel: at y 148 the upper row still answers and at 149 the next
  // one does, while x 248 is inside a row and 249 outside. Outside the rows the line is empty.
  const Case cases[] = {
      {100, 120, "2 of 4 common butterflies found."},
      {13, 146, "2 of 4 common butterflies found."},  // on the shared edge: the upper row
      {248, 148, "2 of 4 common butterflies found."},
      {100, 149, "1 of 4 uncommon butterflies found."},
      {700, 180, "0 of 4 uncommon shells found."},
      {600, 380, "1 of 4 common pebbles found."},
      {600, 455, "2 of 4 uncommon pebbles found."},  // the pebbles come before the beetles
      {600, 500, "1 of 4 rare pebbles found."},
      {100, 380, "1 of 4 common beetles found."},
      {248, 506, "0 of 4 rare beetles found."},
      {8, 420, ""},
      {249, 506, ""},
      {400, 300, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_FALSE(screen->OnMouse(MouseMove, c.x, c.y));
    EXPECT_EQ(Text(screen->GetHoverLine()), c.text);
  }
  // A move to (8, 420) empties the line in the table above, so a press there would show if it were
  // handled like a move.
  screen->OnMouse(MouseMove, 100, 120);
  screen->OnMouse(MouseDown, 8, 420);
  EXPECT_EQ(Text(screen->GetHoverLine()), "2 of 4 common butterflies found.") << "only moves count";
}

TEST_F(CollectionsTest, DoneAndEscapeLeaveWithASoundAndF1LeavesSilently) {
  // F1 leaves although the key is reported as not consumed, while Escape is consumed. The helper
  // shows the screen again before each way, so each exit starts from the open screen.
  ExpectWaysOut(*screen, ScreenState::Collections, {DoneButton(77), EscapeKey(77), SilentF1()});
}

}  // namespace
