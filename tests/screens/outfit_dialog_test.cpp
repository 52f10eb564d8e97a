// The outfit dialog: the arrows' stepping from "none picked yet", the caption
// and the figure, the modal run for the game's request and a request for
// nobody, which is dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "game/ImageFiles.h"
#include "screens/OutfitDialog.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using testing_support::DrawLog;
using testing_support::VillageScreenTest;

// Tests the outfit dialog in two ways: by sending button notices straight to it, which checks the
// stepping, and by queueing mouse and key events for the modal run that the game's request starts.
// The click points are worked out from the dialog's own rectangle, so they follow it if it moves.
// The villager is number 4, dressed in outfit 12 at the start. The outcome is read from the
// villager's clothes, the sounds played and the request field.
class OutfitTest : public VillageScreenTest {
 protected:
  void SetUp() override {
    VillageScreenTest::SetUp();
    game->SetState(ScreenState::MainGame);
    Living(4).bodyVariant = 12;
  }
  // Where to click the dialog's buttons on the screen.
  static Point OkButton(OutfitDialog& d) {
    // The strip is loaded only for its height: the button's lower edge lies 50 above the dialog's,
    // and half the height more reaches its middle.
    StripImage ok(Images::PopupButton.name, Images::PopupButton.columns);
    Rect r;
    d.GetRect(r);
    return {r.left + r.Width() / 2, r.bottom - 50 - ok.GetHeight() / 2};
  }
  static Point Arrow(OutfitDialog& d, bool left) {
    Rect r;
    d.GetRect(r);
    // Each arrow is set 125 in from its side; the 8 moves the point from the arrow's corner to
    // inside it.
    return {left ? r.left + 125 + 8 : r.right - 125 - 8, r.bottom - 177 + 8};
  }
  void PushClick(Point at, uint32_t ms) {
    // The pointer moves to the button before it is pressed. The three events take ms to ms + 2, so
    // clicks 100 apart never overlap.
    backend().events.PushMouse(platform::Msg::MouseMove, at.x, at.y, false, ms);
    backend().events.PushMouse(platform::Msg::LButtonDown, at.x, at.y, true, ms + 1);
    backend().events.PushMouse(platform::Msg::LButtonUp, at.x, at.y, false, ms + 2);
  }
};

TEST_F(OutfitTest, TheLeftArrowCountsUpAndTheRightDownFromNoneWrappingRoundTheThirty) {
  struct Case {
    std::string presses;  // L and R
    int32_t outfit;
  };
  // The first step from none goes to 0 on the left and to 29 on the right. LR goes 0, then wraps
  // down to 29; thirty L end on 29 and one more wraps to 0.
  const Case cases[] = {
      {"", 12},  // OK at once: the clothes stay
      {"L", 0},
      {"R", 29},
      {"LLL", 2},
      {"RR", 28},
      {"LR", 29},
      {"RL", 0},
      {std::string(30, 'L'), 29},
      {std::string(31, 'L'), 0},
      {std::string(30, 'R'), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses);
    // The cases share one villager, so the clothes are put back before each dialog is built.
    village->Get(4)->bodyVariant = 12;
    OutfitDialog dialog(4);
    Played();
    std::vector<int> sounds;
    for (char press : c.presses) {
      EXPECT_TRUE(
          dialog.OnNotify(ControlClicked, press == 'L' ? OutfitDialog::kLeftId : OutfitDialog::kRightId));
      sounds.push_back(press == 'L' ? 73 : 74);
    }
    EXPECT_TRUE(dialog.OnNotify(ControlClicked, OutfitDialog::kOkId));
    sounds.push_back(71);
    EXPECT_EQ(village->Get(4)->bodyVariant, c.outfit);
    EXPECT_EQ(Played(), sounds);
    EXPECT_TRUE(dialog.CycleOutfit(0));
    EXPECT_EQ(village->Get(4)->bodyVariant, c.outfit) << "a step of 0 changes nothing";
  }
}

TEST_F(OutfitTest, TheCaptionAndTheFigureInItsPresentClothesShowBeforeAnyPress) {
  OutfitDialog dialog(4);
  dialog.SetActive(true);
  Frames(dialog, 10);  // faded in
  // The log starts after the fade-in, so it holds the calls of a single Draw.
  DrawLog log(graphics);
  dialog.Draw();
  Rect r;
  dialog.GetRect(r);
  bool caption = false, shadow = false, body = false;
  for (const DrawCall& c : log.calls) {
    if (c.kind == DrawCall::TextCentred && c.text == "Choose an outfit for your villager!")
      caption = c.x == r.left + r.Width() / 2 && c.y == r.top + 60;
    if (c.kind == DrawCall::Picture && c.x == 365 && c.y == r.top + 150) shadow = true;
    if (c.kind == DrawCall::Cell && c.row == 12 && c.x == 385) body = true;
  }
  EXPECT_TRUE(caption);
  EXPECT_TRUE(shadow) << "the figure stands at x 365, 90 below the caption";
  EXPECT_TRUE(body) << "in outfit 12";
  dialog.SetActive(false);
}

TEST_F(OutfitTest, TheRequestRunsTheDialogModallyWhereKeysDoNothingAndIsClearedAfter) {
  Point ok, left, right;
  {
    // This dialog serves only to measure the click points and is gone before the modal one runs.
    OutfitDialog geometry(4);
    ok = OkButton(geometry), left = Arrow(geometry, true), right = Arrow(geometry, false);
  }
  // RunRequested does not return until the dialog closes, so all input must be queued beforehand,
  // in order of time.
  PushClick(left, 500);
  PushClick(left, 600);
  for (int i = 0; i < 3; ++i) PushClick(right, 700 + 100 * i);
  backend().events.Push(platform::Msg::KeyDown, 13, 1100);  // Enter
  backend().events.Push(platform::Msg::KeyDown, 27, 1150);  // Escape
  PushClick(ok, 1300);
  // If OK failed to close the dialog, this close command would end the run, and the quit check
  // below would report it.
  backend().events.Push(platform::Msg::SysCommand, platform::SysClose, 60000);  // a dialog that hangs

  game->outfitRequestVillager = 4;
  Played();
  EXPECT_TRUE(OutfitDialog::RunRequested(nullptr));
  EXPECT_FALSE(graphics->IsQuitRequested()) << "OK closed it";
  EXPECT_EQ(village->Get(4)->bodyVariant, 28) << "0, 1, then 0, 29, 28";
  EXPECT_EQ(Played(), (std::vector<int>{73, 73, 74, 74, 74, 71}));
  EXPECT_EQ(game->outfitRequestVillager, -1);
}

TEST_F(OutfitTest, ARequestForNobodyInTheVillageShowsNothingAndIsCleared) {
  village->Get(9)->inUse = 0;  // a freed slot
  for (int request : {9, 256, 300, -7, 1 << 30}) {
    SCOPED_TRACE(request);
    game->outfitRequestVillager = request;
    // Counts flips afresh for each request, so a frame shown for one cannot be blamed on another.
    backend().display.flips = 0;
    EXPECT_FALSE(OutfitDialog::RunRequested(nullptr));
    EXPECT_EQ(backend().display.flips, 0) << "no frame shown";
    EXPECT_EQ(game->outfitRequestVillager, -1);
  }
  game->outfitRequestVillager = -1;
  EXPECT_FALSE(OutfitDialog::RunRequested(nullptr)) << "no request";

  OutfitDialog stray(300);  // built for nobody all the same: steps dress no one
  EXPECT_EQ(stray.GetVillager(), -1);
  EXPECT_TRUE(stray.CycleOutfit(+1));
  // The counter still steps from none to 0, even though there is no villager to dress.
  EXPECT_EQ(stray.GetOutfitCounter(), 0);
}

}  // namespace
