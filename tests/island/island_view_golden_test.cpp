// The island view of a new tribe drawn from the game's own art, in the main
// screen's order, against a stored picture. When the art changes on purpose:
//   ZOV_UPDATE_GOLDEN=1 ctest --test-dir build/dev -R Golden
// then look at tests/island/fixtures/golden/island_view.png before committing it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Graphics.h"
#include "game/EffectSprites.h"
#include "island/BirdFlock.h"
#include "island/CollectableSpawner.h"
#include "island/SceneryLayer.h"
#include "island/WorldMapPicture.h"
#include "tests/island/support/IslandTest.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;

class IslandViewGolden : public IslandTest {
 public:
  IslandViewGolden() { withGraphics = true; }

 protected:
  void PrepareProgramFolder() override {
    std::filesystem::create_directory_symlink(std::filesystem::path(ZOV_BINARY_DIR) / "images",
                                              programFolder / "images");
  }
};

TEST_F(IslandViewGolden, ANewTribesVillageAsTheMainScreenShowsIt) {
  StartNewGame();
  record().cameraX = 850;
  record().cameraY = 420;
  // Someone to see in each way: the builder selected, a founder lifted, one
  // swimming in the pond, a child crouching over a find.
  villager(0).selected = 1;
  villager(1).dragged = 1;
  villager(1).x += 30;
  villager(2).x = 1420;
  villager(2).y = 620;
  villager(3).animState = AnimState::Crouch;
  villager(3).heldItem = HeldItem::FirstCollectable + 5;
  village().SortDrawOrder();

  SceneryLayer* scenery = SceneryLayer::Instance();
  CollectableSpawner* finds = CollectableSpawner::Instance();
  finds->PlaceFixed();
  finds->x = 1250, finds->y = 760;  // a shell by the village
  scenery->Rebuild();
  BirdFlock* birds = BirdFlock::Instance();
  {
    testing_support::ScriptedRandom draws;
    draws.Then(6, 1).ThenAnything();  // perched north of the village
    birds->InitPerched(false);
  }
  WorldMapPicture map;
  map.Load();

  Graphics* graphics = drawing()->graphics;
  graphics->SetClipRect(205, 5, 795, 480);
  map.Draw(record().cameraX, record().cameraY);
  scenery->DrawWaves();
  scenery->Draw();
  EffectSprites::Instance()->DrawLayer(1);
  birds->Draw(1);
  village().DrawWorld();
  EffectSprites::Instance()->DrawLayer(0);
  birds->Draw(0);
  graphics->ResetClipRect();

  EXPECT_TRUE(testing_support::MatchesGolden(testing_support::FrameOf(*graphics->BackBuffer()),
                                             testing_support::GoldenPath("island", "island_view")));
}

}  // namespace
