// Each screen of the picture stories, the help and the collections as the
// player sees it, against its stored frame (ZOV_UPDATE_GOLDEN=1 stores anew).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "screens/CollectionsScreen.h"
#include "screens/GameWonScreen.h"
#include "screens/HelpScreen.h"
#include "screens/IntroScreens.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/GoldenFrame.h"

namespace {

using testing_support::GoldenPath;
using testing_support::MatchesGolden;
using testing_support::PresentFrame;
using testing_support::ScreenTest;

class ScreensGolden : public ScreenTest {};

TEST_F(ScreensGolden, EachScreenLooksAsStored) {
  struct Case {
    const char* name;
    int state;
    std::function<std::unique_ptr<Window>()> make;
    int frames;
    std::function<void(Window&)> then;  // input after the frames; may be empty
  };
  auto click = [this](int x, int y) { return [this, x, y](Window&) { ClickAt(x, y); }; };
  const Case cases[] = {
      {"intro_page1", ScreenState::Intro1, [] { return std::make_unique<IntroScreen1>(); }, 50, nullptr},
      {"intro_page2_half_faded", ScreenState::Intro2, [] { return std::make_unique<IntroScreen2>(); }, 25,
       nullptr},
      {"intro_page3_question", ScreenState::Intro3, [] { return std::make_unique<IntroScreen3>(); }, 50,
       nullptr},
      {"game_won", ScreenState::GameWon, [] { return std::make_unique<GameWonScreen>(); }, 50, nullptr},
      {"help_page2", ScreenState::Help, [] { return std::make_unique<HelpScreen>(); }, 1, click(428, 570)},
      {"help_credits", ScreenState::Help, [] { return std::make_unique<HelpScreen>(); }, 1, click(193, 575)},
      {"collections", ScreenState::Collections, [] { return std::make_unique<CollectionsScreen>(); }, 1,
       [](Window& w) { w.OnMouse(MouseMove, 100, 120); }},
  };
  for (int kind : {0, 1, 5, 10, 12, 19, 23, 26, 33, 36, 38, 45}) game->record.collected[kind] = 1;
  game->record.projects[WorkTarget::SunkenGongPiece].done = 1;
  game->record.projects[WorkTarget::BoxedGongPiece].done = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->SetState(c.state);
    std::unique_ptr<Window> screen = c.make();
    screen->SetActive(true);
    Frames(*screen, c.frames);
    if (c.then) c.then(*screen);
    screen->Draw();
    EXPECT_TRUE(MatchesGolden(PresentFrame(), GoldenPath("screens", c.name)));
    screen->SetActive(false);
  }
}

}  // namespace
