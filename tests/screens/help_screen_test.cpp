// The help pages and the credits: the arrows each page shows, the way back
// from the credits, two clicks in one batch of events, and the ways out.
#include <gtest/gtest.h>

#include "screens/HelpScreen.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using testing_support::ScreenTest;

// Drives one help screen with real clicks at fixed points and checks the page number, the sounds
// and which buttons exist. A button that does not apply is absent from the screen's children
// rather than merely drawn differently, so looking it up by id tells whether it is shown. The
// screen object is kept across leaving and re-entering, which lets the last test see what it
// remembers.
class HelpTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game->SetState(ScreenState::Help);
    help = std::make_unique<HelpScreen>();
    help->SetActive(true);
    Frames(*help, 2);
  }
  void TearDown() override {
    help.reset();
    ScreenTest::TearDown();
  }
  // The middle of each button on the screen.
  void Press(int id) {
    // The click goes to the button's place whether or not the button is there now, which the tests
    // of vanished arrows depend on. An unknown id clicks nothing.
    switch (id) {
      case HelpScreen::kMenuId:
        return ClickAt(60, 575);
      case HelpScreen::kCreditsId:
        return ClickAt(193, 575);
      case HelpScreen::kLeftId:
        return ClickAt(385, 570);
      case HelpScreen::kRightId:
        return ClickAt(428, 570);
    }
  }
  bool Shown(int id) const { return help->FindChild(id) != nullptr; }

  std::unique_ptr<HelpScreen> help;
};

TEST_F(HelpTest, EachPageShowsTheArrowsThatLeadSomewhereAndTheCreditsLeadBackToTheirPage) {
  struct Step {
    int press;  // 0: none
    int sound;
    int page;
    bool left, right, credits;
  };
  // Pages 0 to 3 are the help and 4 is the credits. The left arrow on 4 returns to the page the
  // credits were opened from, here 3, then 1, then 0, and not simply to 3.
  const Step steps[] = {
      {0, 0, 0, false, true, true},
      {HelpScreen::kRightId, 76, 1, true, true, true},
      {HelpScreen::kRightId, 76, 2, true, true, true},
      {HelpScreen::kRightId, 76, 3, true, false, true},
      {HelpScreen::kCreditsId, 74, 4, true, false, false},
      {HelpScreen::kLeftId, 75, 3, true, false, true},
      {HelpScreen::kLeftId, 75, 2, true, true, true},
      {HelpScreen::kLeftId, 75, 1, true, true, true},
      {HelpScreen::kCreditsId, 74, 4, true, false, false},
      {HelpScreen::kLeftId, 75, 1, true, true, true},
      {HelpScreen::kLeftId, 75, 0, false, true, true},
      {HelpScreen::kCreditsId, 74, 4, true, false, false},
      {HelpScreen::kLeftId, 75, 0, false, true, true},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "step " << n++);
    if (s.press) Press(s.press);
    // Played hands over the sounds since it was last asked, so each step sees only its own.
    EXPECT_EQ(Played(), s.press ? std::vector<int>{s.sound} : std::vector<int>{});
    // The first round checks straight after the click with no frame run, the second after one
    // frame: the buttons must be right at once and stay so.
    for (int frames = 0; frames < 2; ++frames) {
      EXPECT_EQ(help->GetPage(), s.page);
      EXPECT_EQ(Shown(HelpScreen::kLeftId), s.left);
      EXPECT_EQ(Shown(HelpScreen::kRightId), s.right);
      EXPECT_EQ(Shown(HelpScreen::kCreditsId), s.credits);
      Frames(*help, 1);  // and the same on the frames after
    }
  }
}

TEST_F(HelpTest, ASecondClickInTheSameBatchNeverMeetsAnArrowThatShouldBeGone) {
  Press(HelpScreen::kCreditsId);
  Press(HelpScreen::kRightId);  // no frame between: the arrow has gone at once
  EXPECT_EQ(help->GetPage(), HelpScreen::kCreditsPage);
  EXPECT_EQ(Played(), std::vector<int>{74});
  Press(HelpScreen::kLeftId);
  EXPECT_EQ(help->GetPage(), 0);
  EXPECT_TRUE(Shown(HelpScreen::kCreditsId)) << "the Credits button is back for good";

  for (int i = 0; i < 3; ++i) Press(HelpScreen::kRightId);
  Press(HelpScreen::kRightId);
  EXPECT_EQ(help->GetPage(), 3) << "no fourth step right";
}

TEST_F(HelpTest, LeavingOnTheCreditsAndComingBackShowsThemAgainAndF1GoesToTheGame) {
  Press(HelpScreen::kRightId);
  Press(HelpScreen::kCreditsId);
  // Drops the sounds of the two presses above, so that the next check sees the Menu button's
  // alone.
  Played();
  Press(HelpScreen::kMenuId);
  EXPECT_EQ(Played(), std::vector<int>{77});
  EXPECT_EQ(game->screenState, ScreenState::Title);
  EXPECT_FALSE(help->IsActive());

  game->SetState(ScreenState::Help);
  help->SetActive(true);
  Frames(*help, 1);
  EXPECT_EQ(help->GetPage(), HelpScreen::kCreditsPage);
  EXPECT_FALSE(Shown(HelpScreen::kCreditsId));
  Press(HelpScreen::kLeftId);
  EXPECT_EQ(help->GetPage(), 1);
  Played();

  for (int32_t start : {0, 86400}) {
    game->record.gameStartTime = start;
    game->SetState(ScreenState::Help);
    help->SetActive(true);
    // Key returns false although the screen does change, so its result does not tell whether F1
    // had an effect.
    EXPECT_FALSE(Key(KeyDown, F1));
    EXPECT_EQ(game->screenState, ScreenState::MainGame) << "whether or not the game has started";
    EXPECT_TRUE(Played().empty());
  }
}

}  // namespace
