// The main screen of a new tribe as the player sees it, against a stored
// frame. When the art or the drawing changes on purpose:
//   ZOV_UPDATE_GOLDEN=1 ctest --test-dir build/dev -R Golden
// then look at tests/play/fixtures/golden/main_screen.png before committing it.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/Graphics.h"
#include "game/TextIds.h"
#include "island/BirdFlock.h"
#include "tests/play/support/PlayTest.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/ScriptedRandom.h"

namespace {

class MainScreenGolden : public play_testing::PlayTest {
 public:
  MainScreenGolden() { withGameArt = true; }
};

TEST_F(MainScreenGolden, ANewTribesVillageWithTheHudAndAFounderSelected) {
  StartNewGame();
  for (int id = TextId::FirstOneShot; id <= TextId::LastOneShot; ++id) record().messageFlags[id] = 0;
  record().cameraX = 850;
  record().cameraY = 420;
  record().fireUntil = static_cast<int32_t>(GameClock() + 3600);
  village().SelectVillager(0);
  std::strcpy(villager(0).statusText, "Building small hut");
  {
    testing_support::ScriptedRandom draws;
    draws.Then(6, 1).ThenAnything();  // the birds perched north of the village
    BirdFlock::Instance()->InitPerched(false);
  }
  Show();
  Update(3);
  screen().ShowStatusText(TextId::FoodAvailable);
  screen().Draw();
  Graphics* graphics = Graphics::Instance();
  EXPECT_TRUE(testing_support::MatchesGolden(testing_support::FrameOf(*graphics->BackBuffer()),
                                             testing_support::GoldenPath("play", "main_screen")));
}

}  // namespace
