// The village's pictures: loaded in their order with their grids, and a
// village without them that works on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "game/ImageFiles.h"
#include "tests/island/support/IslandPictures.h"
#include "tests/island/support/IslandTest.h"

namespace {

using island_testing::IslandTest;

// Switches the island fixture to one with pictures. The tests in this file that use plain
// IslandTest run without them.
class WithPictures : public IslandTest {
 public:
  // Set in the constructor because GoogleTest calls SetUp after it and before the test body;
  // setting it in the body would be too late for a village made in SetUp.
  WithPictures() { withPictures = true; }
};

TEST_F(WithPictures, EverySheetLoadsWithItsGridInOrder) {
  const VillagerSheets& s = village().sheets;
  using namespace Images;
  // Pairs a loaded sheet with the columns and rows its Images entry declares. The pointers are
  // borrowed from the village's sheets, which keep ownership.
  struct Grid {
    const GridImage* grid;
    int columns, rows;
  } grids[] = {
      {s.femaleBodies.get(), FemaleBodies.columns, FemaleBodies.rows},
      {s.maleBodies.get(), MaleBodies.columns, MaleBodies.rows},
      {s.femaleActions.get(), FemaleActions.columns, FemaleActions.rows},
      {s.maleActions.get(), MaleActions.columns, MaleActions.rows},
      {s.femaleHeads.get(), FemaleHeads.columns, FemaleHeads.rows},
      {s.maleHeads.get(), MaleHeads.columns, MaleHeads.rows},
      {s.oldFemaleHeads.get(), OldFemaleHeads.columns, OldFemaleHeads.rows},
      {s.oldMaleHeads.get(), OldMaleHeads.columns, OldMaleHeads.rows},
      {s.carriedItems.get(), CarriedItems.columns, CarriedItems.rows},
      {s.collectables.get(), Collectables.columns, Collectables.rows},
      {s.skeleton.get(), Skeleton.columns, Skeleton.rows},
      {s.ripple.get(), Ripple.columns, Ripple.rows},
      {s.totems.get(), Totems.columns, Totems.rows},
  };
  for (const Grid& g : grids) {
    // An ASSERT, since the lines below go through the pointer.
    ASSERT_NE(g.grid, nullptr);
    EXPECT_EQ(g.grid->GetColumns(), g.columns);
    EXPECT_EQ(g.grid->GetRows(), g.rows);
    // The test pictures share one cell size whatever their grid, so the same two constants serve
    // every row.
    EXPECT_EQ(g.grid->GetCellWidth(), island_testing::kTestCellWidth);
    EXPECT_EQ(g.grid->GetCellHeight(), island_testing::kTestCellHeight);
  }
  // These two are single pictures without a grid, so only their width is checked.
  EXPECT_GT(s.shadow->GetWidth(), 0);
  EXPECT_GT(s.focusCircle->GetWidth(), 0);

  // The log names them in loading order, each loaded.
  const std::string log = LogText();
  // This is loading order, not the order of the table above. The body and action sheets come as
  // tiles, so the first tile stands for the whole sheet.
  const std::vector<std::string> order = {FemaleHeads.name,
                                          OldFemaleHeads.name,
                                          FemaleBodies.TileName(0, 0),
                                          FemaleActions.TileName(0, 0),
                                          MaleHeads.name,
                                          OldMaleHeads.name,
                                          MaleBodies.TileName(0, 0),
                                          MaleActions.TileName(0, 0),
                                          Totems.name,
                                          Shadow.name,
                                          FocusCircle.name,
                                          CarriedItems.name,
                                          Collectables.name,
                                          Skeleton.name,
                                          Ripple.name};
  // Each search starts where the last name was found, so a picture logged too early is missed and
  // fails the test. Other log lines may lie in between.
  size_t at = 0;
  for (const std::string& name : order) {
    const size_t found = log.find("Loading Graphic -> " + name, at);
    // Stops at the first gap, because searching on from npos would make every later name fail too.
    ASSERT_NE(found, std::string::npos) << name << " not loaded after the one before";
    at = found;
  }
  // The services the village links to load their own pictures before it.
  const std::string villageLines = log.substr(log.find("Loading Graphic -> female_heads.png"));
  // Only the log from the first village sheet on must be free of errors; what was logged before it
  // is left out.
  EXPECT_EQ(villageLines.find("Error"), std::string::npos) << villageLines;
}

TEST_F(IslandTest, WithoutPicturesTheVillageIsLoggedAndWorksOn) {
  const std::string log = LogText();
  EXPECT_NE(log.find("Loading Graphic -> female_heads.png"), std::string::npos);
  EXPECT_NE(log.find("BITMAPNOTFOUND"), std::string::npos);
  // The sheet object is still there without its picture and answers a width of 0, so callers can
  // ask it without a null check.
  EXPECT_EQ(village().sheets.femaleHeads->GetWidth(), 0);
  const int v = village().CreateVillager(-1, 0, 0, 0, -1);
  EXPECT_GE(v, 0);
  Seconds(3);
  // The villager made without pictures must still hold its slot after three seconds.
  EXPECT_EQ(villager(v).inUse, 1);
}

}  // namespace
