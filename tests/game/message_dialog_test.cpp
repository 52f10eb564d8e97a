// The message box: its answers by button, key and every other way of closing,
// and its size and frame over the real generated pictures.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Font.h"
#include "engine/Image.h"
#include "game/ImageFiles.h"
#include "game/MessageDialog.h"
#include "tests/game/MessageFixture.h"
#include "tests/support/SurfaceProbe.h"

namespace {

using testing_support::MessageTest;

// Sees the focus notification, which passes every modal stop, and acts on it.
class FocusWatcher : public EventHandler {
 public:
  // An empty std::function throws when called, so a watcher without a callback has to be caught
  // here.
  bool OnNotify(NotifyCode code, int) override {
    if (code == FocusChanged && onFocus) onFocus();
    return false;
  }
  std::function<void()> onFocus;
};

class MessageDialogTest : public MessageTest {
 protected:
  // The display is opened before a test builds a dialog. Title is the state that the screen-change
  // case later leaves.
  void SetUp() override {
    MessageTest::SetUp();
    OpenDisplay();
    game->SetState(ScreenState::Title);
  }
  // Where the OK (0) and Cancel (1) buttons of this dialog lie.
  static Point ButtonOf(MessageDialog& dialog, bool hasCancel, int which) {
    // Works out the button row from the picture's own size, so new art needs no change here. Two
    // buttons with half a button between them take 5 * bw / 2. With bw 100 in a box 400 wide the
    // row starts at 75, Cancel at 225, and the point returned is 275 from the left edge.
    StripImage button(Images::PopupButton.name, Images::PopupButton.columns);
    const int bw = button.GetFrameWidth(), bh = button.GetHeight();
    Rect r;
    dialog.GetRect(r);
    int x0 = hasCancel ? (r.Width() - 5 * bw / 2) / 2 : (r.Width() - bw) / 2;
    int x = x0 + (which == 1 ? 3 * bw / 2 : 0);
    return {r.left + x + bw / 2, r.top + r.Height() - (bh + 20) + bh / 2};
  }
};

TEST_F(MessageDialogTest, OkAnswersZeroAndEveryOtherWayOfClosingACancelBoxAnswersCancel) {
  enum Action { ClickOk, ClickCancel, PressEscape, PressEnter, CloseWindow, ScreenChanges };
  struct Case {
    const char* what;
    bool hasCancel;
    Action action;
    int answer;
  };
  // Escape answers -1 even without a Cancel button, but a screen change answers -1 just where
  // there is one and 0 for a plain notice.
  const Case cases[] = {
      {"OK", true, ClickOk, 0},
      {"Cancel", true, ClickCancel, -1},
      {"Escape", true, PressEscape, -1},
      {"Escape without a Cancel button", false, PressEscape, -1},
      {"Enter", true, PressEnter, 0},
      {"the window's close command", true, CloseWindow, -1},
      {"the screen changing under it", true, ScreenChanges, -1},
      {"a notice closed by the screen changing", false, ScreenChanges, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh display each time: the close command ends the run for good.
    Graphics::Destroy();
    InputDispatcher::Destroy();
    OpenDisplay();
    game->SetState(ScreenState::Title);
    FocusWatcher watcher;
    InputDispatcher::Instance()->Register(&watcher, EventMaskNotify, false);
    // The KillFocus message arrives here as FocusChanged and moves the game from Title to Help
    // while the box is up.
    watcher.onFocus = [&] { game->SetState(ScreenState::Help); };

    MessageDialog dialog(93, 0, c.hasCancel);
    // The input is queued beforehand, because DoModal does not return until the box has closed.
    switch (c.action) {
      case ClickOk: PushClick(ButtonOf(dialog, c.hasCancel, 0), kAfterFadeIn); break;
      case ClickCancel: PushClick(ButtonOf(dialog, c.hasCancel, 1), kAfterFadeIn); break;
      case PressEscape: PushKey(27, kAfterFadeIn); break;
      case PressEnter: PushKey(13, kAfterFadeIn); break;
      case CloseWindow: PushCloseCommand(kAfterFadeIn); break;
      case ScreenChanges: queue().Push(platform::Msg::KillFocus, 0, kAfterFadeIn); break;
    }
    // Reset right before the modal loop, so the count afterwards belongs to this box alone.
    screen.updates = 0;
    EXPECT_EQ(dialog.DoModal(&screen, false), c.answer);
    EXPECT_EQ(screen.updates, 0) << "the screen below is frozen";
    EXPECT_TRUE(screen.keys.empty()) << "and hears no key";
    // The watcher is local to this round and must leave the dispatcher before it goes out of
    // scope.
    InputDispatcher::Instance()->Unregister(&watcher);
  }
}

TEST_F(MessageDialogTest, OtherKeysLeaveTheQuestionOpen) {
  MessageDialog dialog("Leave?", 0, true);
  EXPECT_FALSE(dialog.OnKey(KeyDown, F1, 0));
  // Escape answers when pressed; its release is ignored.
  EXPECT_FALSE(dialog.OnKey(KeyUp, Escape, 0));
  EXPECT_FALSE(dialog.OnKey(Char, 0, 'y'));
  EXPECT_FALSE(dialog.IsFadingOut());
  // A box with Cancel holds -1 before any answer, which is why closing it from outside counts as
  // Cancel.
  EXPECT_EQ(dialog.GetResult(), -1);
}

TEST_F(MessageDialogTest, TheBoxIsSizedToItsTextOrToItsButtons) {
  GridImage cells(Images::GreenDialogFrame.name, Images::GreenDialogFrame.columns,
                  Images::GreenDialogFrame.rows);
  StripImage button(Images::PopupButton.name, Images::PopupButton.columns);
  const int cw = cells.GetCellWidth(), ch = cells.GetCellHeight(), bw = button.GetFrameWidth(),
            bh = button.GetHeight();
  // Rounds up to whole cells, two at the least: with cells of 32, a size of 100 becomes 128 and a
  // size of 20 becomes 64.
  auto whole = [](int size, int cell) { return std::max(2, (size + cell - 1) / cell) * cell; };
  Font* font = TextManager::Instance()->GetFont();
  const std::string wide(60, 'W');
  struct Case {
    const char* text;
    bool hasCancel;
  };
  for (const Case& c : {Case{"Hi", false}, Case{"Hi", true}, Case{wide.c_str(), true}}) {
    SCOPED_TRACE(testing::Message() << c.text << (c.hasCancel ? " with Cancel" : ""));
    MessageDialog dialog(c.text, 1, c.hasCancel);
    const int lw = font->TextWidth(c.text), lh = font->TextHeight(c.text);
    const int row = c.hasCancel ? 5 * bw / 2 + 60 : bw + 60;
    // The wider of button row and text decides, both with 60 pixels of margin. With bw 100 the row
    // asks for 160, or 310 with Cancel, so a short text leaves the width to the buttons.
    const int fw = whole(std::max(row, lw + 60), cw), fh = whole(lh + bh + 60, ch);
    Rect r;
    dialog.GetRect(r);
    EXPECT_EQ(r, Rect((800 - fw) / 2, (600 - fh) / 2, (800 - fw) / 2 + fw, (600 - fh) / 2 + fh));
  }
}

TEST_F(MessageDialogTest, StyleTwoAloneHasTheOrangeFrame) {
  auto frameOf = [&](int style) {
    MessageDialog dialog("Hi", style, false);
    // Wipes what the previous style drew; a pixel other than 0 then comes from this dialog.
    testing_support::FillSurface(*graphics->BackBuffer(), 0);
    dialog.SetActive(true);
    for (int i = 0; i < 12; ++i) dialog.Update();  // the fade-in
    dialog.Draw();
    dialog.SetActive(false);
    Rect r;
    dialog.GetRect(r);
    // Three pixels in from the left edge at half height, which is on the frame and left of the
    // text.
    return graphics->BackBuffer()->GetPixel(r.left + 3, r.top + r.Height() / 2);
  };
  const uint16_t green = frameOf(0);
  EXPECT_NE(green, 0) << "a frame is drawn";
  EXPECT_EQ(frameOf(1), green);
  EXPECT_NE(frameOf(2), green);
}

}  // namespace
