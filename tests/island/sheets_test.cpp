// The village's pictures: loaded in their order with their grids, and a
// village without them that works on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "tests/island/support/IslandPictures.h"
#include "tests/island/support/IslandTest.h"

namespace {

using island_testing::IslandTest;

class WithPictures : public IslandTest {
 public:
  WithPictures() { withPictures = true; }
};

TEST_F(WithPictures, EverySheetLoadsWithItsGridInOrder) {
  const VillagerSheets& s = village().sheets;
  struct Grid {
    const GridImage* grid;
    int columns, rows;
  } grids[] = {
      {s.femaleBodies.get(), 32, 30},  {s.maleBodies.get(), 32, 30},  {s.femaleActions.get(), 9, 30},
      {s.maleActions.get(), 9, 30},    {s.femaleHeads.get(), 7, 30},  {s.maleHeads.get(), 7, 30},
      {s.oldFemaleHeads.get(), 7, 30}, {s.oldMaleHeads.get(), 7, 30}, {s.carriedItems.get(), 13, 2},
      {s.collectables.get(), 6, 9},    {s.skeleton.get(), 4, 1},      {s.ripple.get(), 4, 1},
      {s.totems.get(), 8, 1},
  };
  for (const Grid& g : grids) {
    ASSERT_NE(g.grid, nullptr);
    EXPECT_EQ(g.grid->GetColumns(), g.columns);
    EXPECT_EQ(g.grid->GetRows(), g.rows);
    EXPECT_EQ(g.grid->GetCellWidth(), island_testing::kTestCellWidth);
    EXPECT_EQ(g.grid->GetCellHeight(), island_testing::kTestCellHeight);
  }
  EXPECT_GT(s.shadow->GetWidth(), 0);
  EXPECT_GT(s.focusCircle->GetWidth(), 0);

  // The log names them in loading order, each loaded.
  const std::string log = LogText();
  const std::vector<std::string> order = {
      "female_heads.png",        "female_heads_old.png", "female_bodies00.png",
      "female_actions00.png",    "male_heads.png",       "male_heads_old.png",
      "male_bodies00.png",       "male_actions00.png",   "totems.png",
      "peep_shadow1.png",        "focus_circle.png",     "carrying.png",
      "collectables_images.png", "skelly.png",           "ripple.png"};
  size_t at = 0;
  for (const std::string& name : order) {
    const size_t found = log.find("Loading Graphic -> " + name, at);
    ASSERT_NE(found, std::string::npos) << name << " not loaded after the one before";
    at = found;
  }
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

TEST_F(IslandTest, WithoutPicturesTheVillageIsLoggedAndWorksOn) {
  const std::string log = LogText();
  EXPECT_NE(log.find("Loading Graphic -> female_heads.png"), std::string::npos);
  EXPECT_NE(log.find("BITMAPNOTFOUND"), std::string::npos);
  EXPECT_EQ(village().sheets.femaleHeads->GetWidth(), 0);
  const int v = village().CreateVillager(-1, 0, 0, 0, -1);
  EXPECT_GE(v, 0);
  Seconds(3);
  EXPECT_EQ(villager(v).inUse, 1);
}

}  // namespace
