// The owner of the services: what it makes when, the links the game keeps to
// them, and the end of every one of them, those made on first use too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Game.h"
#include "island/CollectableSpawner.h"
#include "island/IslandServices.h"
#include "island/SceneryLayer.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "tests/support/HeadlessTest.h"

namespace {

class IslandServicesTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    game_ = Game::Instance();
  }
  void TearDown() override {
    IslandServices::DestroyAll();
    Game::Destroy();
    HeadlessTest::TearDown();
  }
  Game& game() { return *game_; }

 private:
  Game* game_ = nullptr;
};

TEST_F(IslandServicesTest, TheIslandWaitsForItsStageAndEveryServiceEndsWithTheOwnerLinksAndAll) {
  std::vector<std::string> ended;
  {
    IslandServices services(game());
    services.SetTearDownObserver([&](const char* name) { ended.push_back(name); });
    EXPECT_EQ(game().village, nullptr) << "the village's pictures wait for the loading frames";
    EXPECT_EQ(game().scenery, nullptr);

    services.MakeIsland();
    EXPECT_EQ(game().village, &services.village());
    EXPECT_EQ(game().scenery, &services.scenery());
    EXPECT_EQ(game().collectables, &services.finds());
    EXPECT_EQ(&services.village(), Village::Instance()) << "the accessor answers the one the owner made";
  }
  EXPECT_EQ(ended, IslandServices::TearDownOrder());
  EXPECT_EQ(ended.front(), "LifeSimulation");
  EXPECT_EQ(ended.back(), "TextManager");
  // Nothing in the game points at what is gone.
  EXPECT_EQ(game().village, nullptr);
  EXPECT_EQ(game().scenery, nullptr);
  EXPECT_EQ(game().collectables, nullptr);
}

TEST_F(IslandServicesTest, TheOwnerKeepsWhatWasMadeOnFirstUseAndEndsItLikeItsOwn) {
  Village* early = Village::Instance();
  WalkGrid* grid = WalkGrid::Instance();
  {
    IslandServices services(game());
    services.MakeIsland();
    EXPECT_EQ(&services.village(), early) << "no second village";
    EXPECT_EQ(&services.walkGrid(), grid);
  }
  EXPECT_EQ(game().village, nullptr);

  // A test's own first-use services end the same way, and ending twice is harmless.
  Village::Instance();
  EXPECT_NE(game().village, nullptr);
  IslandServices::DestroyAll();
  IslandServices::DestroyAll();
  EXPECT_EQ(game().village, nullptr);
}

}  // namespace
