// The frame activity scripts share: bad villagers get nothing, and walk
// targets the walker cannot enter are moved where it can.
#include <gtest/gtest.h>

#include <string>

#include "engine/Types.h"
#include "tests/island/support/IslandTest.h"

namespace {

using island_testing::IslandTest;

TEST_F(IslandTest, AScriptForASlotWithoutALivingVillagerQueuesNothing) {
  const int corpse = AddCorpse(900, 700, 400);
  const int totem = village().MakeElderTotem(AddVillager(1000, 760, 1, 400));
  const int freeSlot = 200;
  for (int slot : {-1, 256, freeSlot, corpse, totem}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    village().RunAway(slot);
    village().ShakeHead(slot);
    if (const Villager* v = village().Get(slot)) {
      EXPECT_TRUE(Queue(slot).empty() || v->isTotem != 0);
    }
  }
  EXPECT_NE(LogText().find("RunAway: slot 256 holds no living villager"), std::string::npos);
  EXPECT_NE(LogText().find("ShakeHead: slot 200 holds no living villager"), std::string::npos);
}

TEST_F(IslandTest, AWalkTargetInACellTheWalkerCannotEnterMovesToTheNearestItCan) {
  const int adult = AddVillager(1000, 760, 1, 400);
  const int child = AddVillager(1000, 760, 1, 100);
  // Open ground with a wall and a pond in it, each six cells square.
  grid().FillRect(Rect(450, 450, 920, 620), PlaceCode::Free);
  grid().FillRect(Rect(500, 500, 560, 560), PlaceCode::Blocked);
  grid().FillRect(Rect(800, 500, 860, 560), PlaceCode::Water);
  struct Case {
    int villager;
    Point target, expected;
  } cases[] = {
      {adult, {700, 700}, {700, 700}},  // open ground stays as it is
      {adult, {532, 541}, {535, 565}},  // the cell below the wall is nearest
      {adult, {832, 541}, {832, 541}},  // an adult wades
      {child, {832, 541}, {835, 565}},  // a child does not
  };
  for (const Case& c : cases) {
    const Point got = village().ReachableTarget(c.villager, c.target.x, c.target.y);
    EXPECT_EQ(got.x, c.expected.x) << c.target.x << ", " << c.target.y;
    EXPECT_EQ(got.y, c.expected.y) << c.target.x << ", " << c.target.y;
  }
  // A target off the island comes onto the grid, where the walker can stand.
  const Point in = village().ReachableTarget(adult, -50, 2000);
  EXPECT_FALSE(IsBlockedCode(grid().GetCell(in.x, in.y)));
  EXPECT_NE(grid().GetCell(in.x, in.y), PlaceCode::Outside);
}

}  // namespace
