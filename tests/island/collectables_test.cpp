// The finds lying on the island: what they are, where they lie, how rare they
// are, their marks in the walk grid and how they go again.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "island/CollectableSpawner.h"
#include "tests/island/support/IslandTest.h"
#include "tests/support/PrintTypes.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using testing_support::ScriptedRandom;

class Finds : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    StartNewGame();
    finds = CollectableSpawner::Instance();
  }

  void SetExploration(int level) { record().techLevels[TechArea::Exploration].level = level; }

  // Every cell of the grid, to compare a grid before and after a find.
  using Cells = std::array<std::array<int32_t, WalkGrid::kRows>, WalkGrid::kColumns>;
  Cells Snapshot() {
    Cells cells{};
    for (int c = 0; c < WalkGrid::kColumns; ++c)
      for (int r = 0; r < WalkGrid::kRows; ++r) cells[c][r] = grid().GetCell(c * 10, r * 10);
    return cells;
  }

  // The find's cells took its code where a walker may stand and kept every
  // other code; no cell outside its rectangle changed.
  void ExpectMarkedOver(const Cells& before, int32_t code) {
    const Rect& area = finds->hitRect;
    int marked = 0;
    for (int c = 0; c < WalkGrid::kColumns; ++c) {
      for (int r = 0; r < WalkGrid::kRows; ++r) {
        const int32_t old = before[c][r], now = grid().GetCell(c * 10, r * 10);
        const bool inside =
            c * 10 + 9 >= area.left && c * 10 < area.right && r * 10 + 9 >= area.top && r * 10 < area.bottom;
        const bool walkable = old == 0 || (old >= 25 && old <= 74);
        const int32_t expected = inside && walkable ? code : old;
        ASSERT_EQ(now, expected) << "cell (" << c << ", " << r << ") was " << old;
        marked += now == code && old != code;
      }
    }
    EXPECT_GT(marked, 0);
  }

  CollectableSpawner* finds = nullptr;
};

// The draws of one spawn in the village area's first spot at (1168, 105).
ScriptedRandom& SpawnInVillage(ScriptedRandom& draws, int mushroomDraw) {
  return draws.Then(100, mushroomDraw).Then(4, 1).Then(10, 0).Then(382, 0).Then(256, 0);
}

TEST_F(Finds, WhatIsFoundFollowsTheLevelsBands) {
  struct Case {
    int level, mushroomDraw, kindDraw;  // kindDraw: the rarity draw, or the big mushroom's
    int32_t kind;
  } cases[] = {
      // A mushroom below 50, 35 or 20 percent; one in ten is big.
      {1, 49, 10, CollectableKind::Mushroom},
      {1, 49, 9, CollectableKind::BigMushroom},
      {2, 34, 50, CollectableKind::Mushroom},
      {3, 19, 50, CollectableKind::Mushroom},
      // Then an item of the village's collection (kinds 0 to 11): rare below
      // 2 x level + 2, uncommon below 2 x level + 14, common otherwise; the
      // last draw picks one of the band's four (here the second).
      {1, 50, 3, 8 + 1},
      {1, 50, 4, 4 + 1},
      {1, 50, 15, 4 + 1},
      {1, 50, 16, 0 + 1},
      {2, 35, 5, 8 + 1},
      {2, 35, 6, 4 + 1},
      {3, 20, 7, 8 + 1},
      {3, 20, 8, 4 + 1},
      {3, 20, 19, 4 + 1},
      {3, 20, 20, 0 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", draws " << c.mushroomDraw << " "
                                    << c.kindDraw);
    SetExploration(c.level);
    {
      ScriptedRandom draws;
      SpawnInVillage(draws, c.mushroomDraw).Then(100, c.kindDraw);
      if (c.kind < CollectableKind::Mushroom) draws.Then(4, 1);
      finds->Spawn(0);
      EXPECT_EQ(draws.Remaining(), 0u);
    }
    EXPECT_EQ(finds->kind, c.kind);
    EXPECT_EQ(finds->x, 1168);
    EXPECT_EQ(finds->y, 105);
    finds->Remove(0);
  }
}

TEST_F(Finds, ClosedAreasAreDrawnAgainUntilTheyOpen) {
  {
    // Untouched briars and dam: the gong's and the ruins' areas are refused.
    ScriptedRandom draws;
    draws.Then(100, 60).Then(4, 2).Then(4, 3).Then(4, 0).Then(8, 7).Then(49, 48).Then(90, 89);
    draws.Then(100, 99).Then(4, 3);
    finds->Spawn(0);
    EXPECT_EQ(finds->kind, 12 + 3) << "a common shell of the meadow";
    EXPECT_EQ(finds->x, 30 + 48);
    EXPECT_EQ(finds->y, 1038 + 89);
  }
  record().projects[WorkTarget::Briars].done = 1;
  {
    ScriptedRandom draws;
    draws.Then(100, 60).Then(4, 2).Then(3, 2).Then(134, 0).Then(42, 0).Then(100, 99).Then(4, 0);
    finds->Spawn(0);
    EXPECT_EQ(finds->kind, 24) << "a beetle by the gong";
  }
  record().projects[WorkTarget::Dam].done = 1;
  {
    // The ruins' first spot is narrower for a mushroom.
    ScriptedRandom draws;
    draws.Then(100, 0).Then(4, 3).Then(4, 0).Then(323, 322).Then(256, 0).Then(100, 50);
    finds->Spawn(0);
    EXPECT_EQ(finds->kind, CollectableKind::Mushroom);
    EXPECT_EQ(finds->x, 1278 + 322);
  }
  {
    ScriptedRandom draws;
    draws.Then(100, 99).Then(4, 3).Then(4, 0).Then(353, 352).Then(256, 0).Then(100, 0).Then(4, 3);
    finds->Spawn(0);
    EXPECT_EQ(finds->kind, 36 + 8 + 3) << "a rare pebble of the ruins";
  }
}

TEST_F(Finds, AFindMarksOnlyGroundAWalkerMayStandOn) {
  // At the east end of the meadow's first spot a find reaches into the coconut trees.
  const Cells before = Snapshot();
  {
    ScriptedRandom draws;
    draws.Then(100, 99).Then(4, 0).Then(8, 0).Then(85, 84).Then(57, 0).Then(100, 99).Then(4, 0);
    finds->Spawn(0);
  }
  ExpectMarkedOver(before, PlaceCode::Collectable);
  EXPECT_TRUE(finds->IsActive());

  // A mushroom marks 47; after a rebuild (a celebration) its mark is written again.
  finds->Remove(0);
  {
    ScriptedRandom draws;
    draws.Then(100, 0).Then(4, 1).Then(10, 3).Then(146, 70).Then(373, 200).Then(100, 50);
    finds->Spawn(0);
  }
  grid().Build();
  EXPECT_TRUE(finds->MarkGrid());
  ExpectMarkedOver(before, PlaceCode::Mushroom);
}

TEST_F(Finds, AFindLivesItsSecondsAndGoesWithItsMark) {
  // Seeded finds at Exploration 1 with nothing opened: only the meadow's and
  // the village's collections, or mushrooms.
  const Cells before = Snapshot();
  std::set<int32_t> seen;
  for (int round = 0; round < 60; ++round) {
    const uint32_t start = GameClock();
    finds->MaybeSpawn(0);
    while (!finds->IsActive()) finds->MaybeSpawn(0);
    seen.insert(finds->kind);
    ASSERT_TRUE(finds->kind < 24 || finds->kind == CollectableKind::Mushroom ||
                finds->kind == CollectableKind::BigMushroom)
        << finds->kind;
    const Rect& r = finds->hitRect;
    EXPECT_EQ(r.right - r.left, 60);
    EXPECT_EQ(r.bottom - r.top, 60);
    EXPECT_EQ(finds->despawnTime, start + 75);

    AdvanceGameClock(75);
    finds->CheckExpiry(0);
    ASSERT_TRUE(finds->IsActive()) << "still there at its last second";
    AdvanceGameClock(1);
    finds->CheckExpiry(0);
    ASSERT_FALSE(finds->IsActive());
    EXPECT_EQ(finds->despawnTime, 0u);
    ASSERT_EQ(Snapshot(), before) << "the grid is rebuilt without the mark";
  }
  EXPECT_GT(seen.size(), 10u);
}

TEST_F(Finds, OnlyTheTwoReasonsTakeAFindAway) {
  finds->PlaceFixed();
  finds->Remove(2);
  EXPECT_TRUE(finds->IsActive());
  finds->Remove(1);
  EXPECT_FALSE(finds->IsActive());

  // Reset forgets the find and leaves its mark to the next rebuild.
  finds->PlaceFixed();
  const Cells marked = Snapshot();
  finds->Reset();
  EXPECT_FALSE(finds->IsActive());
  EXPECT_EQ(finds->despawnTime, 0u);
  EXPECT_EQ(Snapshot(), marked);
}

TEST_F(Finds, TheSlowTicksChanceIsTheLevelPlusFour) {
  for (int level : {1, 3}) {
    SetExploration(level);
    ScriptedRandom draws;
    draws.Then(100, level + 4);
    finds->MaybeSpawn(0);
    EXPECT_FALSE(finds->IsActive());
    draws.Then(100, level + 3).ThenAnything();
    finds->MaybeSpawn(0);
    EXPECT_TRUE(finds->IsActive());
    finds->Remove(0);
  }
  finds->MaybeSpawn(1);
  finds->Spawn(1);
  EXPECT_FALSE(finds->IsActive()) << "other modes do nothing";
}

TEST_F(Finds, RarityNamesTheLiveFindsBand) {
  struct Case {
    int32_t kind;
    bool collected;
    int32_t rarity;
  } cases[] = {
      {20, false, Rarity::Rare},
      {40, false, Rarity::Uncommon},
      {12, false, Rarity::Common},
      {20, true, Rarity::AlreadyCollected},
      {CollectableKind::BigMushroom, false, Rarity::Common},
  };
  EXPECT_EQ(finds->GetRarity(), Rarity::Common) << "no find";
  for (const Case& c : cases) {
    finds->PlaceFixed();
    finds->kind = c.kind;
    record().collected[20] = c.collected ? 1 : 0;
    EXPECT_EQ(finds->GetRarity(), c.rarity) << "kind " << c.kind;
  }
}

TEST_F(Finds, TheTutorialsShellReplacesALiveFind) {
  const Cells before = Snapshot();
  {
    ScriptedRandom draws;
    draws.Then(100, 0).Then(4, 0).Then(8, 0).Then(85, 20).Then(57, 30).Then(100, 50);
    finds->Spawn(0);
  }
  ASSERT_EQ(finds->kind, CollectableKind::Mushroom);
  AdvanceGameClock(40);
  {
    ScriptedRandom draws;
    draws.Then(4, 2);
    EXPECT_TRUE(finds->PlaceFixed());
  }
  EXPECT_EQ(finds->kind, 14);
  EXPECT_EQ(finds->x, 259);
  EXPECT_EQ(finds->y, 275);
  EXPECT_EQ(finds->hitRect, Rect(249, 255, 309, 315));
  EXPECT_EQ(finds->despawnTime, GameClock() + 75);
  ExpectMarkedOver(before, PlaceCode::Collectable);  // no 47 is left
  EXPECT_EQ(game().collectables, finds) << "the tutorial reaches it through the game";
}

}  // namespace
