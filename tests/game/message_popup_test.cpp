// Message popups on the headless display over the real generated pictures:
// where they sit, which keep the screen below live, and what closes them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Clock.h"
#include "engine/Font.h"
#include "engine/Image.h"
#include "game/ImageFiles.h"
#include "game/MessagePopup.h"
#include "game/TextIds.h"
#include "tests/game/MessageFixture.h"

namespace {

using testing_support::kOtherPlainMessage;
using testing_support::kPlainMessage;
using testing_support::kTutorialHint;
using testing_support::MessageTest;

// The popup's frame cells and button, as the generated pictures make them.
struct Pictures {
  Pictures()
      : cells(Images::GreenDialogFrame.name, Images::GreenDialogFrame.columns, Images::GreenDialogFrame.rows),
        button(Images::PopupButton.name, Images::PopupButton.columns) {}
  // A frame of at least that size: whole cells, two at the least.
  int FrameWidth(int requested) { return WholeCells(requested, cells.GetCellWidth()); }
  int FrameHeight(int requested) { return WholeCells(requested, cells.GetCellHeight()); }
  // The same rounding the popup's frame follows. With cells of 50, a request for 610 gives 13
  // cells, so 650.
  static int WholeCells(int size, int cell) { return std::max(2, (size + cell - 1) / cell) * cell; }
  GridImage cells;
  StripImage button;
};

class MessagePopupTest : public MessageTest {
 protected:
  void SetUp() override {
    MessageTest::SetUp();
    OpenDisplay();
  }
  // The middle of the OK button of the popup the message would show.
  Point OkButtonOf(int textId) {
    // A second popup built just to be measured. Its place depends on the text and on the game's
    // state, so the state must be set before this is called.
    MessagePopup probe(textId, ArrowDirection::None, 0, 0, false);
    Rect r;
    probe.GetRect(r);
    Pictures p;
    const int w = p.button.GetFrameWidth(), h = p.button.GetHeight();
    // The button is centred and ends half its height above the frame's bottom. With h 40 its top
    // lies 60 above that edge and its middle 40.
    return {r.left + (r.Width() - w) / 2 + w / 2, r.top + r.Height() - (h / 2 + h) + h / 2};
  }
  // Time on the test clock, as a fraction of a second. The start must not lie ahead of now, or the
  // unsigned difference wraps round.
  double SecondsSince(uint64_t startMicros) { return (clock().MonotonicMicros() - startMicros) / 1e6; }
};

TEST_F(MessagePopupTest, PlainMessagesSitMidScreenAndTutorialTextsAtTheTop) {
  Pictures p;
  Font* font = TextManager::Instance()->GetFont();
  const int lineHeight = font->TextHeight("");
  const int buttonHeight = p.button.GetHeight();
  struct Case {
    int state, textId;
    bool tutorial;
  };
  for (const Case& c :
       {Case{ScreenState::Title, kPlainMessage, false}, Case{ScreenState::Title, kTutorialHint, true},
        Case{ScreenState::MainGame, kPlainMessage, false},
        Case{ScreenState::MainGame, kTutorialHint, true}}) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << ", text " << c.textId);
    game->SetState(c.state);
    MessagePopup popup(c.textId, ArrowDirection::None, 0, 0, false);
    // The layout follows from the text alone: the same answer is expected on the title screen and
    // in the main game.
    EXPECT_EQ(popup.IsTutorialLayout(), c.tutorial);
    EXPECT_EQ(popup.GetArrow(), nullptr);
    Rect r;
    popup.GetRect(r);
    const char* text = TextManager::Instance()->GetString(c.textId);
    if (c.tutorial && c.state == ScreenState::MainGame) {
      // Over the island view, its text wrapped to the view's width.
      int wrapped = font->WrappedHeight(text, 570);
      // More than three lines take one line off the height, fewer count as two. With a line height
      // of 20, five lines (100) give 80 and three lines (60) give 40.
      int textHeight = wrapped / lineHeight > 3 ? wrapped - lineHeight : 2 * lineHeight;
      int fw = p.FrameWidth(610), fh = p.FrameHeight(textHeight + 2 * buttonHeight + 36 - 26);
      // Centred on x 500 and not on the middle of the 800-pixel screen, and flush with the top.
      EXPECT_EQ(r, Rect(500 - fw / 2, 0, 500 - fw / 2 + fw, fh));
    } else {
      int fw = p.FrameWidth(font->TextWidth(text) + 72);
      int fh = p.FrameHeight(font->TextHeight(text) + 2 * buttonHeight + 36);
      // Outside the main game a tutorial text is sized like any other message and differs just in
      // its top edge.
      int top = c.tutorial ? 0 : (600 - fh) / 2;
      EXPECT_EQ(r, Rect((800 - fw) / 2, top, (800 - fw) / 2 + fw, top + fh));
    }
  }
}

TEST_F(MessagePopupTest, TutorialTextsKeepTheScreenLiveAndEveryOtherMessageStopsIt) {
  game->SetState(ScreenState::Title);
  for (int textId : {kTutorialHint, kPlainMessage}) {
    SCOPED_TRACE(textId);
    const bool live = textId == kTutorialHint;
    // Both rounds share one screen object, so its counters start again here.
    screen.updates = 0;
    screen.presses = 0;
    screen.keys.clear();
    // Measured before the message is shown, since ShowMessage blocks until the popup is gone.
    Point ok = OkButtonOf(textId);
    PushKey(27, kAfterFadeIn);  // Escape: no key closes a message
    // The bottom left corner, clear of the popup. This press reaches the screen below if that is
    // live and is swallowed otherwise.
    queue().PushMouse(platform::Msg::LButtonDown, 5, 595, true);
    queue().PushMouse(platform::Msg::LButtonUp, 5, 595, false);
    // OK comes last because it ends the message; the time before it lets a live screen run well
    // over 20 updates.
    PushClick(ok, kAfterFadeIn + 300);

    // False means closed by OK; a popup that closes in another way gives true.
    EXPECT_FALSE(game->ShowMessage(textId, &screen)) << "OK closed it";
    EXPECT_EQ(screen.keys, live ? std::vector<int>{Escape} : std::vector<int>{});
    EXPECT_EQ(screen.presses, live ? 1 : 0) << "the click beside the popup";
    if (live)
      EXPECT_GT(screen.updates, 20);
    else
      EXPECT_EQ(screen.updates, 0);
    EXPECT_GT(screen.draws, 20) << "drawn below in both cases";
    EXPECT_FALSE(game->IsMessageShowing());
  }
}

TEST_F(MessagePopupTest, AMessageClosesItselfWhenTheScreenChangesUnderIt) {
  game->SetState(ScreenState::Title);
  // Runs inside the popup's loop and is given the number of the update, so the state changes while
  // the message is up.
  screen.onUpdate = [&](int update) {
    if (update == 20) game->SetState(ScreenState::Help);
  };
  EXPECT_TRUE(game->ShowMessage(kTutorialHint, &screen)) << "closed, not by OK";
  // Exactly 20: the popup sees the new state before it would update the old screen again, and its
  // fade-out adds no update either.
  EXPECT_EQ(screen.updates, 20) << "on the first frame that sees the change";
}

TEST_F(MessagePopupTest, AWaitingInstructionGivesWayToAMessageForItsScreen) {
  game->SetState(ScreenState::MainGame);
  // Waiting from the start: the step closes once 3 whole seconds have gone by.
  ASSERT_TRUE(game->QueueMessage(kPlainMessage, ScreenState::MainGame));
  uint64_t start = clock().MonotonicMicros();
  EXPECT_TRUE(game->ShowMessage(TextId::TechScreenStep, &screen));
  EXPECT_GT(SecondsSince(start), 3.0);
  EXPECT_LT(SecondsSince(start), 4.6);

  // Arriving after 6 seconds: the step closes at the next check.
  game->messageQueue[0] = QueuedMessage{};
  // The callback counts from this reset. At 30 updates a second, update 180 is the sixth second.
  screen.updates = 0;
  int postedAt = 0;
  screen.onUpdate = [&](int update) {
    if (update == 180) {
      game->QueueMessage(kPlainMessage, ScreenState::MainGame);
      postedAt = update;
    }
  };
  EXPECT_TRUE(game->ShowMessage(TextId::TechScreenStep, &screen));
  // Shows that the instruction was still up at update 180, with nothing waiting to end it earlier.
  EXPECT_EQ(postedAt, 180);
  // 60 updates for the next check and 12 for the fade: with the message posted at 180, the popup
  // must be gone before update 252.
  EXPECT_LT(screen.updates - postedAt, 2 * 30 + 12) << "within two seconds and the fade-out";
}

TEST_F(MessagePopupTest, OnlyAnotherKindOfMessageForTheSameScreenEndsAnInstruction) {
  game->SetState(ScreenState::MainGame);
  ASSERT_TRUE(game->QueueMessage(TextId::FirewoodStep, ScreenState::MainGame));  // another instruction
  ASSERT_TRUE(game->QueueMessage(kPlainMessage, ScreenState::Tech));             // for another screen
  // Neither of the two waiting messages ends the instruction, so without this command at 8 seconds
  // the call would not return.
  PushCloseCommand(8000);
  uint64_t start = clock().MonotonicMicros();
  EXPECT_TRUE(game->ShowMessage(TextId::TechScreenStep, &screen)) << "ended by the close command";
  EXPECT_GT(SecondsSince(start), 7.9);
  // A message that is no instruction stays up whatever waits.
  ASSERT_TRUE(game->QueueMessage(kOtherPlainMessage, ScreenState::MainGame));
  // Built directly and drawn once after ten seconds. Through ShowMessage it would block, as no
  // input is queued to close it.
  MessagePopup plain(kPlainMessage, ArrowDirection::None, 0, 0, false);
  clock().AdvanceSeconds(10);
  plain.DrawContents();
  EXPECT_FALSE(plain.IsFadingOut());
}

TEST_F(MessagePopupTest, TheArrowBouncesAwayFromItsTipOnTheIslandOrOnTheScreen) {
  game->SetState(ScreenState::MainGame);
  Image left(Images::ArrowLeft.name);
  // With an unloaded picture the amplitude would be 0 and the range checks below would say nothing
  // about the bounce.
  ASSERT_GT(left.GetWidth(), 0);
  const int amplitude = left.GetWidth() / 4;

  // Fishing: a Left arrow with its tip at world (51, 500), drawn by the scenery.
  PushCloseCommand(1500);
  game->ShowMessage(TextId::FishingStep, &screen);
  // The loop and front() below need at least one recorded place.
  ASSERT_FALSE(scenery.placed.empty());
  for (Point at : scenery.placed) {
    // The tip is at half the picture's height, so the top edge lies that much above 500.
    EXPECT_EQ(at.y, 500 - left.GetHeight() / 2);
    // The offset is the amplitude times a cosine that runs between cos(1) and 1. With an amplitude
    // of 10, x stays within 56 and 61, so the arrow swings on its own side of the tip and does not
    // cross it.
    EXPECT_GE(at.x, 51 + static_cast<int>(amplitude * std::cos(1.0)));
    EXPECT_LE(at.x, 51 + amplitude);
  }
  bool moved = false;
  for (Point at : scenery.placed) moved |= at.x != scenery.placed.front().x;
  // Below an amplitude of 3 the swing may vanish in the rounding to whole pixels.
  EXPECT_TRUE(moved || amplitude < 3) << "it bounces";
  EXPECT_EQ(scenery.overlay, nullptr) << "taken away with the popup";
  EXPECT_EQ(scenery.clears, 1);

  // A screen arrow on the popup's own layer, Up at (505, 157): the welcome.
  Image up(Images::ArrowUp.name);
  MessagePopup welcome(TextId::Welcome, ArrowDirection::Up, 505, 157, false);
  // An Up arrow has its tip at the middle of its top edge, so just x is shifted. Vertical arrows
  // bounce by a quarter of their height, horizontal ones by a quarter of their width.
  EXPECT_EQ(welcome.GetArrowX(), 505 - up.GetWidth() / 2);
  EXPECT_EQ(welcome.GetArrowY(), 157);
  EXPECT_EQ(welcome.GetBounce(), up.GetHeight() / 4);
  MessagePopup down(TextId::DetailScreenStep, ArrowDirection::Down, 740, 510, false);
  Image downPicture(Images::ArrowDown.name);
  // The tip of a Down arrow is its bottom edge, so the whole picture lies above 510.
  EXPECT_EQ(down.GetArrowY(), 510 - downPicture.GetHeight());
  MessagePopup right(TextId::TechScreenStep, ArrowDirection::Right, 140, 470, false);
  Image rightPicture(Images::ArrowRight.name);
  // The tip of a Right arrow is its right edge, so the picture ends at 140.
  EXPECT_EQ(right.GetArrowX(), 140 - rightPicture.GetWidth());
  EXPECT_EQ(right.GetBounce(), rightPicture.GetWidth() / 4);
  EXPECT_EQ(scenery.clears, 1) << "popups with a screen arrow leave the scenery alone";
}

}  // namespace
