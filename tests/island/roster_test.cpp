// Roster queries: random picks, the first corpse, the selection, the status
// slots and the draw order.
#include <gtest/gtest.h>

#include "tests/island/support/IslandTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using testing_support::ScriptedRandom;

// Adds nothing to IslandTest. Where a test needs particular villagers it adds them with
// AddVillager or AddCorpse and keeps the returned slot index, which is also what the queries
// return and what the draw order holds.
class Roster : public IslandTest {};

TEST_F(Roster, RandomPicksChooseAmongTheMatchingLiving) {
  StartNewGame();  // free slots keep a stale health of 100
  // Clearing inUse is enough to free the seven starting slots. Their other fields stay as they
  // were, so a pick that went by health would still find them.
  for (int i = 0; i < 7; ++i) villager(i).inUse = 0;
  EXPECT_EQ(village().PickRandomVillager(false), -1) << "free slots are never picked";
  const int child = AddVillager(900, 800, 2, 100);
  // The only villager is a girl of age 100, so the adult pick has no candidate and gives -1 while
  // the child pick finds her.
  EXPECT_EQ(village().PickRandomVillager(true), -1);
  EXPECT_EQ(village().PickRandomChild(), child);
  const int man = AddVillager(900, 800, 1, 400);
  const int woman = AddVillager(900, 800, 2, 1200);
  // Neither the corpse nor the totem made next appears in a list of matches below, so each pick
  // has to pass over both.
  AddCorpse(900, 800, 400);
  village().MakeElderTotem(woman);

  struct Case {
    const char* what;
    std::function<int()> pick;
    std::vector<int> matches;  // in slot order
  } cases[] = {
      {"anyone", [&] { return village().PickRandomVillager(false); }, {child, man, woman}},
      {"adults", [&] { return village().PickRandomVillager(true); }, {man, woman}},
      {"women", [&] { return village().PickRandomVillagerOfSex(false, 2); }, {child, woman}},
      {"grown women", [&] { return village().PickRandomVillagerOfSex(true, 2); }, {woman}},
      {"men aged 500", [&] { return village().PickRandomVillagerOfSexAged(500, 1); }, {}},
      {"women aged 1200", [&] { return village().PickRandomVillagerOfSexAged(1200, 2); }, {woman}},
      {"children", [&] { return village().PickRandomChild(); }, {child}},
  };
  for (const Case& c : cases) {
    // One run for each possible draw: with n matches, a draw of k must give the k-th match in slot
    // order. For "women" that is Then(2, 0) for the child and Then(2, 1) for the woman.
    for (size_t k = 0; k < c.matches.size(); ++k) {
      ScriptedRandom script;
      script.Then(static_cast<int>(c.matches.size()), static_cast<int>(k));
      EXPECT_EQ(c.pick(), c.matches[k]) << c.what;
    }
    // Reached by "men aged 500", since the one living man is 400.
    if (c.matches.empty()) {
      ScriptedRandom script;  // no draw at all
      EXPECT_EQ(c.pick(), -1) << c.what;
    }
  }
}

TEST_F(Roster, TheFirstCorpseIsNeverATotem) {
  const int v = AddVillager(900, 800, 1, 400);
  // The totem is in place before there is a corpse, so the -1 below shows that it doesn't count as
  // one.
  village().MakeElderTotem(v);
  EXPECT_EQ(village().FindFirstCorpse(), -1);
  const int dead = AddCorpse(900, 800, 400);
  const int later = AddCorpse(900, 800, 400);
  EXPECT_EQ(village().FindFirstCorpse(), dead);
  // Freeing the first corpse's slot makes the query move on to the next one in slot order.
  villager(dead).inUse = 0;
  EXPECT_EQ(village().FindFirstCorpse(), later);
}

TEST_F(Roster, SelectingOneDeselectsTheRest) {
  for (int i = 0; i < 9; ++i) AddVillager(900, 800, 1, 400);
  village().SelectVillager(3);
  village().SelectVillager(7);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(villager(i).selected, i == 7 ? 1 : 0);
  EXPECT_EQ(game().selectedVillager, 7);
  // -1 means no selection: it clears the flag of the villager selected before as well as the
  // game's index.
  village().SelectVillager(-1);
  EXPECT_EQ(villager(7).selected, 0);
  EXPECT_EQ(game().selectedVillager, -1);
  // An index of 256 must leave the selection empty instead of being stored.
  village().SelectVillager(256);
  EXPECT_EQ(game().selectedVillager, -1);
}

TEST_F(Roster, AnEleventhStatusMessageIsLost) {
  // Posts 101 to 111. The ten slots take 101 to 110 in order, and 111 is dropped without pushing
  // an older message out.
  for (int id = 1; id <= 11; ++id) village().PostStatusMessage(100 + id);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(game().statusMessages[i], 101 + i);
  // A 0 marks a slot as free, so the next message goes here and not to the end.
  game().statusMessages[4] = 0;
  village().PostStatusMessage(300);
  EXPECT_EQ(game().statusMessages[4], 300) << "into the first free slot";
}

TEST_F(Roster, TheDrawOrderSortsByDepthWithTheRulesForTheDeadAndTheCarried) {
  StartNewGame();
  for (int i = 0; i < 7; ++i) villager(i).inUse = 0;
  const int low = AddVillager(900, 900, 1, 400);
  const int high = AddVillager(900, 500, 1, 400);
  const int sameA = AddVillager(900, 700, 1, 400);
  const int sameB = AddVillager(900, 700, 1, 400);
  const int carried = AddVillager(900, 100, 1, 400);
  const int corpse = AddCorpse(900, 1000, 400);
  const int totemOf = AddVillager(900, 600, 2, 400);
  const int totem = village().MakeElderTotem(totemOf);
  villager(totem).y = 650;  // sorted at 685: between sameB (700) and totemOf (600)
  // With y 100 the carried villager would sort before the others by depth, so its last place below
  // can come only from being carried.
  village().BeginDrag(carried);
  // Fills the order backwards: entry 0 gets kSlots - 1 and the last entry gets 0. The start
  // matters, because the corpse and equal depths keep places that depend on it.
  for (int& d : village().drawOrder) d = Village::kSlots - 1 - (&d - village().drawOrder.data());
  village().SortDrawOrder();

  // Collects the occupied slots in drawing order. The corpse splits the living in two: high (y
  // 500) comes after totemOf (y 600) because it started on the other side of the corpse, and depth
  // sorts within each side.
  std::vector<int> used;
  const auto& order = village().drawOrder;
  bool seenUsed = false;
  for (int i : order) {
    if (villager(i).inUse) {
      used.push_back(i);
      seenUsed = true;
    } else {
      EXPECT_FALSE(seenUsed) << "free slot " << i << " behind a villager";
    }
  }
  // From the reversed start: the corpse never moves behind a living villager
  // by its depth, so those that started behind it stay there; equal depths
  // keep their order (sameB started first); the totem sorts 35 deeper.
  EXPECT_EQ(used, (std::vector<int>{totemOf, totem, corpse, high, sameB, sameA, low, carried}));
  EXPECT_EQ(order[Village::kSlots - 1], carried) << "the carried villager is drawn last";
}

TEST_F(Roster, AFreeSlotsStaleHealthDoesNotMoveItAmongTheLiving) {
  // New-game free slots keep health 100: they must still gather at the front.
  StartNewGame();
  village().SortDrawOrder();
  // A new game has seven villagers, so the first kSlots - 7 entries must be free slots and the
  // last seven occupied ones.
  for (int k = 0; k < Village::kSlots - 7; ++k) EXPECT_EQ(villager(village().drawOrder[k]).inUse, 0) << k;
  for (int k = Village::kSlots - 7; k < Village::kSlots; ++k)
    EXPECT_EQ(villager(village().drawOrder[k]).inUse, 1);
}

}  // namespace
