/*
 * Runs the tribe's rules against a fake village: stews, population, hours played, tech points,
 * birds and collections. Each GameRules test gets a new Game with its tech levels at 1, sets the
 * fields a rule reads, calls the rule and looks at the record, the message queue and the calls the
 * village logged. The stew puzzle and the birds announce themselves once: their message flag is 1
 * while the news is due and drops to 0 when it is queued, so a full queue postpones it. A virtual
 * clock and scripted draws make exact results possible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/App.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "game/VillageLink.h"
#include "tests/game/FakeVillage.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

// The smallest village: facts set per slot, and a record of the calls. The
// rules never save, load or found a tribe.
class FakeVillage : public testing_support::FakeVillageBase {
 public:
  void ClearActions(int villager) override { calls.push_back({'C', villager}); }
  void EatAtFeast(int villager) override { calls.push_back({'E', villager}); }

  // Wipes the slot before filling it, so nothing stays from an earlier use. The returned reference
  // points into `slots` and lets a test set one more fact on the same line.
  VillagerFacts& Add(int slot, int health, int age) {
    slots[slot] = VillagerFacts{};
    slots[slot].inUse = true;
    slots[slot].health = health;
    slots[slot].age = age;
    return slots[slot];
  }
  // The villagers sent to the stew, each after dropping what it did.
  std::vector<int> Fed() const {
    std::vector<int> fed;
    // Only a 'C' directly followed by an 'E' for the same villager counts: C0 E0 C2 E2 gives {0,
    // 2}, while E0 C0 gives nothing. Comparing i + 1 with the size keeps an empty log from
    // wrapping the unsigned bound.
    for (size_t i = 0; i + 1 < calls.size(); ++i) {
      if (calls[i].first == 'C' && calls[i + 1].first == 'E' && calls[i].second == calls[i + 1].second) {
        fed.push_back(calls[i].second);
      }
    }
    return fed;
  }

  std::vector<std::pair<char, int>> calls;
};

class GameRules : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    game = std::make_unique<Game>();
    game->village = &village;
    for (TechLevelEntry& t : game->record.techLevels) t.level = 1;
  }
  void TearDown() override {
    // A scripted source is local to its test body, so the random source is reset here before the
    // next test can draw from it.
    SetRandomSource(nullptr);
    game.reset();
    HeadlessTest::TearDown();
  }
  // CookStew empties the pot and clears the three marks, so every stew has to set them all again.
  void Cook(std::array<int32_t, 3> pot) {
    std::copy(pot.begin(), pot.end(), game->potIngredients);
    game->cauldronPlaced = game->stewFoodAdded = game->stewWaterAdded = 1;
    game->CookStew();
  }
  // An entry counts only while its screenState is nonzero, so a textId left in a free entry is
  // ignored. Tests free an entry by assigning {}.
  int Queued(int textId) const {
    return static_cast<int>(
        std::count_if(std::begin(game->messageQueue), std::end(game->messageQueue),
                      [&](const QueuedMessage& m) { return m.screenState != 0 && m.textId == textId; }));
  }

  FakeVillage village;
  std::unique_ptr<Game> game;
};

constexpr int32_t H48 = 48, H49 = 49, H50 = 50, H51 = 51, H52 = 52, H53 = 53;

TEST(StewRecipes, TheFirstMatchingRuleGivesTheRecipe) {
  struct Case {
    std::array<int32_t, 3> pot;
    int32_t recipe;
  } cases[] = {
      // One pot per rule, in rule order (both halves of the two-part rules).
      {{H48, H48, H48}, 11},
      {{H48, H48, H51}, 11},  // 1
      {{H48, H48, H49}, 12},
      {{H48, H49, H50}, 12},  // 2
      {{H48, H49, H52}, 3},
      {{H48, H50, H52}, 3},  // 3
      {{H48, H50, H53}, 8},  // 4
      {{H51, H51, H51}, 14},
      {{H51, H52, H53}, 14},  // 5
      {{H51, H51, H49}, 5},   // 6
      {{H51, H51, H53}, 15},  // 7
      {{H51, H49, H53}, 16},  // 8
      {{H51, H50, H53}, 9},
      {{H50, H53, H53}, 9},   // 9
      {{H49, H49, H49}, 18},  // 10
      {{H50, H50, H53}, 13},
      {{H50, H52, H53}, 13},  // 11
      {{H52, H52, H52}, 10},
      {{H52, H52, H53}, 10},  // 12
      {{H51, H52, H52}, 17},  // 13
      {{H53, H53, H53}, 6},
      {{H51, H53, H53}, 6},  // 14
      {{H48, H53, H53}, 7},  // 15
      {{H49, H49, H50}, 2},  // 16
      {{H49, H50, H52}, 4},  // 17
      {{H50, H50, H50}, 1},
      {{H52, H50, H50}, 1},  // 18
      // Mixed pots that only the last rules catch.
      {{H48, H51, H53}, 1},
      {{H48, H49, H53}, 4},
  };
  for (const Case& c : cases) {
    std::array<int32_t, 3> pot = c.pot;
    // next_permutation reaches every order only when it starts from the sorted one. A pot of three
    // different herbs is tried in 6 orders, a pot with a pair in 3, and a pot of a single herb
    // once.
    std::sort(pot.begin(), pot.end());
    do {  // the order the herbs went in does not matter
      int32_t places[3] = {pot[0], pot[1], pot[2]};
      EXPECT_EQ(Game::ChooseStewRecipe(places), c.recipe) << pot[0] << " " << pot[1] << " " << pot[2];
    } while (std::next_permutation(pot.begin(), pot.end()));
  }
}

TEST_F(GameRules, CookingSetsTheStewAndEmptiesThePot) {
  clock().AdvanceSeconds(5000);
  int64_t now = App::ElapsedSeconds();
  Cook({H50, H50, H50});
  EXPECT_EQ(game->stewRecipe, 1);
  EXPECT_EQ(game->stewTimeout, now + 900);
  for (int32_t place : game->potIngredients) EXPECT_EQ(place, 0);
  EXPECT_EQ(game->cauldronPlaced, 0);
  EXPECT_EQ(game->stewFoodAdded, 0);
  EXPECT_EQ(game->stewWaterAdded, 0);

  game->ResetStewPot();
  EXPECT_EQ(game->stewRecipe, 0);
  EXPECT_EQ(game->stewTimeout, 0);
}

// One tribe cooking its way through the stews, step by step.
TEST_F(GameRules, StewDiscoverySequence) {
  game->record.messageFlags[TextId::StewPuzzleMessage] = 1;
  game->record.gameStartTime = static_cast<int32_t>(App::ElapsedSeconds());
  // The numbers are running totals, because the steps share one game and build on each other.
  // Recipe 4 comes up twice: in the first step the puzzle is open and nothing is counted, while in
  // the sixth it is solved, so the same stew raises `specials` from 1 to 2 and queues the first
  // recipe message.
  struct Step {
    std::array<int32_t, 3> pot;
    int32_t recipe;
    bool solved;    // the stew puzzle after this stew
    int specials;   // special stews found so far
    int queuedPuzzle;  // messages in the queue so far
    int queuedRecipe;
    bool found;  // the recipe is marked found
  } steps[] = {
      {{H49, H50, H52}, 4, false, 0, 0, 0, false},  // 4, 2 and 18 never solve it...
      {{H49, H49, H50}, 2, false, 0, 0, 0, false}, {{H49, H49, H49}, 18, false, 0, 0, 0, false},
      {{H48, H48, H51}, 11, true, 1, 1, 0, true},  // ...the first other stew does, once
      {{H48, H48, H51}, 11, true, 1, 1, 0, true},  // a known recipe changes nothing
      {{H49, H50, H52}, 4, true, 2, 1, 1, true},   // now every new recipe counts, 4 too
      {{H48, H48, H49}, 12, true, 3, 1, 2, true},  {{H48, H48, H49}, 12, true, 3, 1, 2, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.recipe);
    Cook(s.pot);
    EXPECT_EQ(game->stewRecipe, s.recipe);
    EXPECT_EQ(game->record.projects[WorkTarget::StewPuzzle].done, s.solved ? 1 : 0);
    EXPECT_EQ(game->record.stats[StatIndex::SpecialStewsFound], s.specials);
    EXPECT_EQ(Queued(TextId::StewPuzzleMessage), s.queuedPuzzle);
    EXPECT_EQ(Queued(TextId::NewRecipeMessage), s.queuedRecipe);
    EXPECT_EQ(game->record.recipesFound[s.recipe], s.found ? 1 : 0);
  }
  EXPECT_EQ(game->record.messageFlags[TextId::StewPuzzleMessage], 0);
  EXPECT_EQ(game->record.solveHours[WorkTarget::StewPuzzle], 1) << "at least one hour";
}

TEST_F(GameRules, TheStewPuzzleRecordsTheHoursPlayed) {
  game->record.messageFlags[TextId::StewPuzzleMessage] = 1;
  // Moves the start away from 0, which GetHoursPlayed takes for a game that never began. The 18059
  // seconds added below are then cut down to 5 whole hours.
  clock().AdvanceSeconds(60);
  game->record.gameStartTime = static_cast<int32_t>(App::ElapsedSeconds());
  clock().AdvanceSeconds(5 * 3600 + 59);
  Cook({H53, H53, H53});
  EXPECT_EQ(game->record.solveHours[WorkTarget::StewPuzzle], 5);
}

TEST_F(GameRules, WithoutItsMessageTheStewPuzzleStaysOpen) {
  game->record.messageFlags[TextId::StewPuzzleMessage] = 0;  // already shown: stews no longer solve it
  Cook({H48, H48, H48});
  EXPECT_EQ(game->record.projects[WorkTarget::StewPuzzle].done, 0);
  EXPECT_EQ(game->record.recipesFound[11], 0);
  EXPECT_EQ(game->record.stats[StatIndex::SpecialStewsFound], 0);
}

TEST_F(GameRules, AFullQueueDefersTheStewPuzzleToTheNextStew) {
  game->record.messageFlags[TextId::StewPuzzleMessage] = 1;
  for (int i = 0; i < kMessageQueueSize; ++i) ASSERT_TRUE(game->QueueMessage(100 + i, ScreenState::MainGame));
  Cook({H48, H48, H48});
  EXPECT_EQ(game->record.projects[WorkTarget::StewPuzzle].done, 0)
      << "nothing recorded while the news is lost";
  EXPECT_EQ(game->record.messageFlags[TextId::StewPuzzleMessage], 1);
  EXPECT_EQ(game->record.stats[StatIndex::SpecialStewsFound], 0);

  // One free place is enough: the next stew puts its message into entry 3, and the puzzle and the
  // count of special stews change with it.
  game->messageQueue[3] = {};
  Cook({H48, H48, H48});
  EXPECT_EQ(game->record.projects[WorkTarget::StewPuzzle].done, 1);
  EXPECT_EQ(game->messageQueue[3].textId, TextId::StewPuzzleMessage);
  EXPECT_EQ(game->record.stats[StatIndex::SpecialStewsFound], 1);
}

TEST_F(GameRules, TwoStewsCallEmptyHandedVillagersToEat) {
  village.Add(0, 80, 100);                // a child
  village.Add(1, 80, 100).heldItem = 35;  // a child carrying a find
  village.Add(2, 80, 400);                // an adult
  village.Add(3, 0, 100);                 // a dead child
  village.Add(4, 80, 279);                // the oldest child
  village.slots[5].heldItem = 60;         // a free slot
  village.Add(6, 80, 100).heldItem = 3;   // carrying a baby

  testing_support::ScriptedRandom draws;
  // Draws are handed out in slot order. Villagers 0 and 4 are the only living children with empty
  // hands, so 89 goes to 0 and 90 to 4. Remaining() at 0 shows that each of them took one draw.
  draws.Then(100, 89).Then(100, 90);  // one draw for each child that may come: below 90 comes, 90 does not
  Cook({H51, H51, H51});              // stew 14: the children
  EXPECT_EQ(game->stewRecipe, 14);
  EXPECT_EQ(village.Fed(), (std::vector<int>{0}));
  EXPECT_EQ(draws.Remaining(), 0u);

  village.calls.clear();
  // Now 0, 2 and 4 qualify and the limit is 20: the two draws of 19 come to eat, the 20 stays
  // away.
  draws.Then(100, 19).Then(100, 19).Then(100, 20);
  Cook({H50, H50, H50});  // stew 1: anyone
  EXPECT_EQ(game->stewRecipe, 1);
  EXPECT_EQ(village.Fed(), (std::vector<int>{0, 2}));
  EXPECT_EQ(draws.Remaining(), 0u);

  village.calls.clear();
  Cook({H48, H48, H48});  // any other stew calls nobody
  EXPECT_TRUE(village.calls.empty());
}

TEST_F(GameRules, PopulationCountsTheLivingAndTheirBabies) {
  // A living villager counts as 1, and a nonzero babySince adds the babies, one if babyCount was
  // left alone. Corpses, totems and free slots add nothing, which makes 10 in all.
  village.Add(0, 100, 400);                 // 1
  village.Add(1, 50, 400).babySince = 300;  // 1 + 1
  village.Add(2, 50, 400).babySince = 310;  // 1 + 2 (twins)
  village.slots[2].babyCount = 2;
  village.Add(3, 50, 400).babySince = 320;  // 1 + 3 (triplets)
  village.slots[3].babyCount = 3;
  village.Add(4, 0, 400).babySince = 330;    // a corpse, even one marked as nursing: 0
  village.Add(5, -10, 400);                  // 0
  village.Add(6, 100, 1200).isTotem = true;  // an Elder Totem: 0
  // The totem has no health and must still be found by CountTotems, so that count can't skip
  // villagers with health 0.
  village.slots[6].health = 0;
  village.slots[7].health = 100;  // a free slot: 0
  EXPECT_EQ(game->GetPopulation(), 1 + 2 + 3 + 4);
  EXPECT_EQ(game->CountTotems(), 1);

  game->village = nullptr;
  EXPECT_EQ(game->GetPopulation(), 0) << "no village yet";
  EXPECT_EQ(game->CountTotems(), 0);
}

TEST_F(GameRules, HoursPlayedNeverRunBackwards) {
  // The epoch lies 10 hours back, so 36000 seconds have elapsed. Less the start at 3600, that
  // leaves 32400 seconds, or 9 hours.
  App::SetEpoch(platform::headless::VirtualClock::kDefaultNow - 10 * 3600);
  game->record.gameStartTime = 3600;
  EXPECT_EQ(game->GetHoursPlayed(), 9);
  // The epoch moved past the start (a clock set back, a foreign file): no time
  // played, rather than a wrapped count of a million hours.
  App::SetEpoch(platform::headless::VirtualClock::kDefaultNow);
  EXPECT_EQ(game->GetHoursPlayed(), 0);
  // A game that never started (the intro left by F1) counts no hours, not
  // those since the clock's epoch.
  App::SetEpoch(platform::headless::VirtualClock::kDefaultNow - 10 * 3600);
  game->record.gameStartTime = 0;
  EXPECT_EQ(game->GetHoursPlayed(), 0);
}

TEST_F(GameRules, TechPointsNeverGoBelowZeroNorWrap) {
  GameRecord& r = game->record;
  // `change` is 64 bits wide and the points are 32, so a sum can pass the int32_t range: INT32_MAX
  // - 5 plus 10 has to stop at INT32_MAX and not wrap to a negative number.
  struct Case {
    int32_t points;
    int64_t change;
    int32_t after;
  } cases[] = {
      {1000, -400, 600}, {1000, -1000, 0}, {1000, -5000, 0}, {0, -1, 0}, {INT32_MAX - 5, 10, INT32_MAX}, {7, 3, 10},
  };
  for (const Case& c : cases) {
    r.techPoints = c.points;
    game->ChangeTechPoints(c.change);
    EXPECT_EQ(r.techPoints, c.after) << c.points << " changed by " << c.change;
  }
  r.techPoints = 5;
  r.stats[StatIndex::PointsEarned] = INT32_MAX - 1;
  // Earning raises both the points and PointsEarned, each with its own ceiling: 5 becomes 9, while
  // PointsEarned has room for just 1 of the 4 and stops at INT32_MAX.
  game->EarnTechPoints(4);
  EXPECT_EQ(r.techPoints, 9);
  EXPECT_EQ(r.stats[StatIndex::PointsEarned], INT32_MAX);
}

TEST_F(GameRules, TechRequirements) {
  // Target 7 needs culture and science at 2 or more. Target 11 needs culture 3 and the cutting
  // tool, and passes with science at 1. Targets 5, 0 and -1 fail even with both levels at 3 and
  // the tool done, so an id without a requirement of its own counts as not met.
  struct Case {
    int32_t target, culture, science;
    bool toolDone, met;
  } cases[] = {
      {7, 2, 2, false, true}, {7, 2, 1, false, false},  {7, 1, 3, false, false}, {7, 3, 3, false, true},
      {11, 3, 1, true, true}, {11, 3, 3, false, false}, {11, 2, 3, true, false}, {5, 3, 3, true, false},
      {0, 3, 3, true, false}, {-1, 3, 3, true, false},
  };
  for (const Case& c : cases) {
    game->record.techLevels[TechArea::Culture].level = c.culture;
    game->record.techLevels[TechArea::Science].level = c.science;
    game->record.projects[WorkTarget::CuttingTool].done = c.toolDone ? 1 : 0;
    EXPECT_EQ(game->CheckTechRequirement(c.target), c.met)
        << c.target << " culture " << c.culture << " science " << c.science;
  }
  game->record.techLevels[TechArea::Culture].level = 3;
  EXPECT_EQ(game->GetCultureActivityChance(), 9);
}

TEST_F(GameRules, BirdsComeOnceTheDamWatersAnUnguardedField) {
  // The birds need a finished dam, no scarecrow and no bird-free harvest left; the three later
  // checks each take one of these away. The result doesn't depend on the warning, so the second
  // call is true as well although it queues nothing.
  GameRecord& r = game->record;
  r.messageFlags[TextId::BirdsMessage] = 1;
  r.projects[WorkTarget::Dam].done = 1;
  r.birdFreeHarvests = 0;
  EXPECT_TRUE(game->CheckBirdsEatCrops());
  EXPECT_TRUE(game->CheckBirdsEatCrops());
  EXPECT_EQ(Queued(TextId::BirdsMessage), 1) << "the warning comes once";
  EXPECT_EQ(r.messageFlags[TextId::BirdsMessage], 0);

  r.birdFreeHarvests = 1;
  EXPECT_FALSE(game->CheckBirdsEatCrops());
  r.birdFreeHarvests = -5;
  r.projects[WorkTarget::Scarecrow].done = 1;
  EXPECT_FALSE(game->CheckBirdsEatCrops());
  r.projects[WorkTarget::Scarecrow].done = 0;
  r.projects[WorkTarget::Dam].done = 0;
  EXPECT_FALSE(game->CheckBirdsEatCrops());
}

TEST_F(GameRules, TheBirdsWarningWaitsForRoomInTheQueue) {
  GameRecord& r = game->record;
  r.messageFlags[TextId::BirdsMessage] = 1;
  r.projects[WorkTarget::Dam].done = 1;
  for (int i = 0; i < kMessageQueueSize; ++i) game->QueueMessage(1, ScreenState::MainGame);
  // The crops are eaten even when the warning finds no room. Only the message is put off, and its
  // flag stays 1 so that a later call tries again.
  EXPECT_TRUE(game->CheckBirdsEatCrops());
  EXPECT_EQ(r.messageFlags[TextId::BirdsMessage], 1) << "kept for later";
  game->messageQueue[0] = {};
  EXPECT_TRUE(game->CheckBirdsEatCrops());
  EXPECT_EQ(game->messageQueue[0].textId, TextId::BirdsMessage);
  EXPECT_EQ(r.messageFlags[TextId::BirdsMessage], 0);
}

TEST_F(GameRules, StocksGravesCollectionsAndPuzzles) {
  GameRecord& r = game->record;
  r.fishStock = 0;
  EXPECT_TRUE(game->IsFishStockExhausted());
  r.projects[WorkTarget::AlgaeEatingFish].done = 1;
  EXPECT_FALSE(game->IsFishStockExhausted());
  r.projects[WorkTarget::AlgaeEatingFish].done = 0;
  r.fishStock = 1;
  EXPECT_FALSE(game->IsFishStockExhausted());

  EXPECT_FALSE(game->AnyGraveUsed());
  r.graves[49].name[0] = 'X';  // names alone make no grave
  EXPECT_FALSE(game->AnyGraveUsed());
  r.graves[49].deathAge = 1;
  EXPECT_TRUE(game->AnyGraveUsed());

  // A collection is named by its first item. Items 12 to 23 make up the second of the four, so 12
  // is complete while 0 isn't, and losing item 23 alone undoes it. From 40 a run of twelve would
  // reach item 51, past the last one at 47.
  std::fill_n(r.collected + 12, 12, 1);
  EXPECT_FALSE(game->IsCollectionComplete(0));
  EXPECT_TRUE(game->IsCollectionComplete(12));
  r.collected[23] = 0;
  EXPECT_FALSE(game->IsCollectionComplete(12));
  EXPECT_FALSE(game->IsCollectionComplete(-12)) << "outside the four collections";
  EXPECT_FALSE(game->IsCollectionComplete(40));

  // Marks just the targets in kPuzzleTargets, so project 15 staying open shows that it isn't
  // required. Target 17 is, since undoing it makes the check fail.
  for (int32_t target : kPuzzleTargets) r.projects[target].done = 1;
  EXPECT_TRUE(game->AllPuzzlesSolved());
  EXPECT_EQ(r.projects[15].done, 0) << "the crate is no puzzle";
  r.projects[17].done = 0;
  EXPECT_FALSE(game->AllPuzzlesSolved());

  game->potIngredients[0] = H49;
  game->potIngredients[2] = H49;
  EXPECT_EQ(game->CountIngredient(H49), 2);
  EXPECT_EQ(game->CountIngredient(H50), 0);
  EXPECT_EQ(game->GetKarma(), 0);
}

}  // namespace
