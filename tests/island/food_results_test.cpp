// Units of work that feed the village: harvests by speed, research points,
// the strange plants, mushrooms and collectables, and eating at the bin.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/CollectableSpawner.h"
#include "tests/island/support/WorkResultTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::WorkResultTest;
using testing_support::ScriptedRandom;

using FoodResults = WorkResultTest;

// The first draw out of 100 in a research unit decides on an injury. A 99 leaves the worker
// unhurt, while the injury test below scripts a 1 to cause one.
constexpr int kNoInjury = 99;

// The yield depends on the speed: coconuts give 8, 4 or 2 at fast, normal and slow, crops 10, 7 or
// 4, fish 11, 8 or 5. A raw speed such as 1003 or 1006 gives the normal yield. So does catch-up
// mode, whatever the speed: fast coconuts fall from 8 to 4 and slow crops rise from 4 to 7.
TEST_F(FoodResults, HarvestsYieldByTheSpeedAndOneColumnInTheCatchUp) {
  struct Case {
    int32_t target;
    int32_t speed;
    bool catchUp;
    int32_t food;
  } cases[] = {
      {WorkTarget::Coconuts, GameSpeed::Fast, false, 8},   {WorkTarget::Coconuts, GameSpeed::Slow, false, 2},
      {WorkTarget::Coconuts, GameSpeed::Normal, false, 4}, {WorkTarget::Coconuts, 1003, false, 4},
      {WorkTarget::Coconuts, GameSpeed::Fast, true, 4},    {WorkTarget::Crops, GameSpeed::Fast, false, 10},
      {WorkTarget::Crops, GameSpeed::Slow, false, 4},      {WorkTarget::Crops, GameSpeed::Normal, false, 7},
      {WorkTarget::Crops, GameSpeed::Slow, true, 7},       {WorkTarget::Fish, GameSpeed::Fast, false, 11},
      {WorkTarget::Fish, GameSpeed::Slow, false, 5},       {WorkTarget::Fish, 1006, false, 8},
      {WorkTarget::Fish, GameSpeed::Slow, true, 8},
  };
  const int worker = Worker();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + " speed " + std::to_string(c.speed) +
                 (c.catchUp ? " catch-up" : ""));
    record().gameSpeed = c.speed;
    game().catchUpMode = c.catchUp ? 1 : 0;
    record().food = 100;
    record().stats[StatIndex::FoodGathered] = 1000;
    // The four stocks start at 50, above the largest yield of 11, so no harvest reaches a floor
    // and the loss can be read off exactly.
    record().coconuts = record().crops = record().fishStock = record().birdFreeHarvests = 50;
    Unit(worker, c.target);
    EXPECT_EQ(record().food, 100 + c.food);
    EXPECT_EQ(record().stats[StatIndex::FoodGathered], 1000 + c.food);
    // Holds what is left in the harvested stock, for example 50 - 11 = 39 for fish at fast speed.
    const int32_t taken = 50 - c.food;
    EXPECT_EQ(record().coconuts, c.target == WorkTarget::Coconuts ? taken : 50);
    EXPECT_EQ(record().crops, c.target == WorkTarget::Crops ? taken : 50);
    // The bird-free count falls by the food gathered, not by one per harvest: a fast crops unit
    // takes it from 50 to 40.
    EXPECT_EQ(record().birdFreeHarvests, c.target == WorkTarget::Crops ? taken : 50);
    EXPECT_EQ(record().fishStock, c.target == WorkTarget::Fish ? taken : 50);
  }
  // The last row leaves catch-up on, so it is switched off before the test ends.
  game().catchUpMode = 0;
}

TEST_F(FoodResults, StocksRunOutAsEachHarvestSays) {
  const int worker = Worker();
  villager(worker).taughtTask = 3;
  record().gameSpeed = GameSpeed::Fast;
  record().coconuts = 5;
  Unit(worker, WorkTarget::Coconuts);
  EXPECT_EQ(record().food, 8) << "the full yield, however few were left";
  EXPECT_EQ(record().coconuts, 0);
  EXPECT_EQ(villager(worker).taughtTask, 0) << "too few coconuts left to go on";

  villager(worker).taughtTask = 3;
  // 18 - 8 leaves 10 coconuts, still enough for the worker to keep its task.
  record().coconuts = 18;
  Unit(worker, WorkTarget::Coconuts);
  EXPECT_EQ(record().coconuts, 10);
  EXPECT_EQ(villager(worker).taughtTask, 3);

  // At normal speed the crops unit takes 7 and the fish unit 8. So 3 crops go to -4 and are then
  // raised to 0, while 2 bird-free harvests and 3 fish both end at -5, having no floor.
  record().gameSpeed = GameSpeed::Normal;
  record().crops = 3;
  record().birdFreeHarvests = 2;
  record().fishStock = 3;
  Unit(worker, WorkTarget::Crops);
  Unit(worker, WorkTarget::Fish);
  EXPECT_EQ(record().crops, 0);
  EXPECT_EQ(record().birdFreeHarvests, -5);
  EXPECT_EQ(record().fishStock, -5) << "the sea is not floored";
  // The log line is written between the subtraction and the floor. Moving the floor ahead of the
  // log would make it report 0.
  EXPECT_NE(LogText().find("collected some crops. Crops remaining: -4"), std::string::npos)
      << "the log shows the crops before the floor";
}

// A mushroom adds 6 food, so 594 becomes 600 and then 606, which passes the limit and queues the
// message. The crab's 55 makes 661, above the limit again, yet no second message comes. The
// gathered total counts the yields alone: 6 + 6 + 55 = 67.
TEST_F(FoodResults, PlentyOfFoodIsPraisedOncePerTribe) {
  const int worker = Worker();
  record().food = 594;
  Unit(worker, WorkTarget::Mushroom);
  EXPECT_TRUE(Queued().empty()) << "600 is not above 600";
  Unit(worker, WorkTarget::Mushroom);
  EXPECT_EQ(Queued(), std::vector<int32_t>{TextId::FoodSecureMessage});
  Unit(worker, WorkTarget::Crab);
  EXPECT_EQ(Queued().size(), 1u);
  EXPECT_EQ(record().food, 661);
  EXPECT_EQ(record().stats[StatIndex::FoodGathered], 67);
}

// The village starts with no food: 6 for the mushroom and 35 for the big one make 41, and two
// crabs at 55 each bring it to 151.
TEST_F(FoodResults, MushroomsAndTheCrabFeedTheVillage) {
  const int worker = Worker();
  Unit(worker, WorkTarget::Mushroom);
  Unit(worker, WorkTarget::BigMushroom);
  EXPECT_EQ(record().food, 41);
  EXPECT_EQ(record().stats[StatIndex::MushroomsFound], 2);
  Unit(worker, WorkTarget::Crab);
  EXPECT_TRUE(StatusLine().empty()) << "only the selected worker tells of its crab";
  game().selectedVillager = worker;
  Unit(worker, WorkTarget::Crab);
  EXPECT_EQ(StatusLine(), std::vector<int32_t>{TextId::FoundCrab});
  EXPECT_EQ(record().food, 151);
}

// At skill 50 and normal speed, science level 1 gives 4 points, level 2 gives 5 and level 3 gives
// 10; level 7 gives no more than level 3. Catch-up has higher yields of its own, 7, 8 and 12 for
// the first three levels. A low skill can earn nothing, as 5 does at level 1.
TEST_F(FoodResults, ResearchPointsFollowTheSkillTheScienceLevelAndTheSpeed) {
  struct Case {
    int32_t skill, level, speed;
    bool catchUp;
    int32_t points;
  } cases[] = {
      {50, 1, GameSpeed::Normal, false, 4}, {50, 1, GameSpeed::Fast, false, 8},
      {50, 1, GameSpeed::Slow, false, 2},   {50, 1, 1003, false, 4},
      {50, 1, GameSpeed::Fast, true, 7},    {15, 1, GameSpeed::Slow, false, 1},
      {5, 1, GameSpeed::Normal, false, 0},  {50, 2, GameSpeed::Normal, false, 5},
      {50, 2, GameSpeed::Slow, true, 8},    {50, 3, GameSpeed::Normal, false, 10},
      {50, 3, GameSpeed::Normal, true, 12}, {50, 7, GameSpeed::Normal, false, 10},
  };
  const int worker = Worker();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skill) + " at level " + std::to_string(c.level) + ", speed " +
                 std::to_string(c.speed) + (c.catchUp ? " catch-up" : ""));
    villager(worker).research = c.skill;
    record().techLevels[TechArea::Science].level = c.level;
    record().gameSpeed = c.speed;
    game().catchUpMode = c.catchUp ? 1 : 0;
    // Both counters start above zero and at different values, so the checks show that points are
    // added to each and do not overwrite it.
    record().techPoints = 10;
    record().stats[StatIndex::PointsEarned] = 20;
    ScriptedRandom draws;
    draws.Then(100, kNoInjury);  // no fire: no bonus draw
    Unit(worker, WorkTarget::Research);
    EXPECT_EQ(record().techPoints, 10 + c.points);
    EXPECT_EQ(record().stats[StatIndex::PointsEarned], 20 + c.points);
  }
  game().catchUpMode = 0;
}

// With a fire burning, research makes a second draw out of 100: a 9 adds one point to the 4
// earned, a 10 does not. Without a fire that draw is not made.
TEST_F(FoodResults, ABurningFireNowAndThenInspiresAPointMore) {
  struct Case {
    int64_t fireLeft;  // seconds until the fire goes out; 0 and below: none burns
    bool draws;
    int bonusDraw;
    int32_t points;
  } cases[] = {{100, true, 9, 5}, {100, true, 10, 4}, {0, false, 0, 4}};
  const int worker = Worker();
  villager(worker).research = 44;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fireLeft);
    // The end of the fire is an absolute time on the game clock, so 0 seconds left means fireUntil
    // equals the present moment, which already counts as out.
    record().fireUntil = static_cast<int32_t>(GameClock() + c.fireLeft);
    record().techPoints = 0;
    ScriptedRandom draws;
    draws.Then(100, kNoInjury);
    if (c.draws) draws.Then(100, c.bonusDraw);
    Unit(worker, WorkTarget::Research);
    EXPECT_EQ(record().techPoints, c.points);
    // The points cannot tell a failed bonus draw from one never made, since both give 4. The
    // emptied script shows that the draw took place.
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  record().fireUntil = 0;
  ScriptedRandom draws;
  draws.Then(100, kNoInjury);
  Unit(worker, WorkTarget::Research);
  EXPECT_EQ(draws.Asked().size(), 1u) << "no fire at all";
}

TEST_F(FoodResults, ResearchHurtsNowAndThenWithoutTelling) {
  const int worker = Worker();
  // The worker is selected so that an empty status line means the injury is kept quiet, not that
  // nobody is watching this villager.
  game().selectedVillager = worker;
  ScriptedRandom draws;
  // The 1 causes the injury, which then asks for a second draw out of 10. An unhurt unit without a
  // fire stops after the first draw.
  draws.Then(100, 1).Then(10, 9);
  Unit(worker, WorkTarget::Research);
  EXPECT_EQ(villager(worker).health, 81);
  EXPECT_TRUE(StatusLine().empty());
  EXPECT_NE(LogText().find(" was injured while researching. Remaining health: 81"), std::string::npos);
}

TEST_F(FoodResults, EachHerbIsLearntOnceAndAllSixMasterTheHerbs) {
  const int worker = Worker();
  villager(worker).healing = 92;
  // The herbs are studied in order, so the mastery project has to stay open through the first five
  // and be done in the same unit as the sixth.
  for (int32_t herb = WorkTarget::Herb1; herb <= WorkTarget::Herb6; ++herb) {
    SCOPED_TRACE(herb);
    Unit(worker, herb);
    EXPECT_EQ(Project(herb).done, 1);
    EXPECT_EQ(Project(WorkTarget::HerbMasteryPuzzle).done, herb == WorkTarget::Herb6 ? 1 : 0);
  }
  EXPECT_EQ(villager(worker).healing, 100);
  EXPECT_EQ(StatusLine(), std::vector<int32_t>(6, TextId::HerbUnderstood));
  EXPECT_EQ(Queued(), std::vector<int32_t>{TextId::HerbMasteryMessage});
  EXPECT_EQ(record().solveHours[WorkTarget::HerbMasteryPuzzle], 2);

  // Healing is put well below the 100 reached before, so an unchanged value means that no lesson
  // was given, not that the skill was already full.
  villager(worker).healing = 40;
  ClearQueue();
  Unit(worker, WorkTarget::Herb3);
  EXPECT_EQ(villager(worker).healing, 40) << "a herb studied again teaches nothing";
  EXPECT_EQ(StatusLine().size(), 6u);
  EXPECT_TRUE(Queued().empty());
}

// The rows sit at the edges of the rarity groups: a duplicate of kind 3 pays 100 and of kind 4
// pays 250, kind 7 pays 250 and kind 8 pays 1500. The pay does not simply rise with the number, as
// kind 40 is back at 250.
TEST_F(FoodResults, AFindIsCollectedOnceAndADuplicateBecomesTechPointsByRarity) {
  struct Case {
    int32_t kind;
    int32_t points;
  } cases[] = {{0, 100}, {3, 100}, {4, 250}, {7, 250}, {8, 1500}, {20, 1500}, {40, 250}, {47, 1500}};
  const int child = AddVillager(780, 650, 2, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    villager(child).heldItem = HeldItem::FirstCollectable + c.kind;
    record().techPoints = 0;
    Unit(child, WorkTarget::Collectable);
    EXPECT_EQ(record().collected[c.kind], 1);
    EXPECT_EQ(record().techPoints, 0) << "a new kind brings no points";
    // The held item is not set again: the delivery leaves it in the child's hands, so the repeat
    // counts as a duplicate. In the queued scripts a separate drop step follows the delivery.
    Unit(child, WorkTarget::Collectable);
    EXPECT_EQ(record().techPoints, c.points);
  }
  // The tech points are reset in each row but this total is not, so it adds up the eight
  // duplicates to 5450. The message is queued for the first find alone.
  EXPECT_EQ(record().stats[StatIndex::PointsEarned], 100 + 100 + 250 + 250 + 1500 + 1500 + 250 + 1500);
  EXPECT_EQ(Queued(), std::vector<int32_t>{TextId::CollectableMessage});
}

TEST_F(FoodResults, CompletedSetsAndAllFourAreCelebratedOnce) {
  const int child = AddVillager(780, 650, 2, 100);
  // Writing the marks by hand queues nothing. The next delivery looks through the sets and reports
  // the three complete ones together, even though the kind it brings, 5, is itself a duplicate.
  for (int kind = 0; kind < kCollectableKinds; ++kind) record().collected[kind] = 1;
  record().collected[13] = 0;  // the shells lack one
  villager(child).heldItem = HeldItem::FirstCollectable + 5;
  Unit(child, WorkTarget::Collectable);
  EXPECT_EQ(Queued(),
            (std::vector<int32_t>{TextId::CollectableMessage, TextId::FirstCollectionMessage,
                                  TextId::FirstCollectionMessage + 2, TextId::FirstCollectionMessage + 3}));
  ClearQueue();
  // Kind 13 completes the second set, hence the offset of 1. The message for that set has to come
  // before the one for all four.
  villager(child).heldItem = HeldItem::FirstCollectable + 13;
  Unit(child, WorkTarget::Collectable);
  EXPECT_EQ(Queued(),
            (std::vector<int32_t>{TextId::FirstCollectionMessage + 1, TextId::AllCollectionsMessage}));
  ClearQueue();
  Unit(child, WorkTarget::Collectable);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(FoodResults, ADeliveryWithoutACollectableCollectsNothing) {
  const int child = AddVillager(780, 650, 2, 100);
  // Kind 20 is held as item 50 in the scripts, so collectables start at 30 and kind 47 is item 77.
  // That puts 29 and 78 just outside the two ends; 78 and 79 are the mushrooms that PickMushroom
  // holds.
  for (int32_t held : {int32_t{HeldItem::Nothing}, 29, 78, 79, -5}) {
    SCOPED_TRACE(held);
    villager(child).heldItem = held;
    // The whole record is copied and compared by its bytes, so a stray change to a counter or
    // statistic shows up as well as one to the collected marks.
    const GameRecord before = record();
    Unit(child, WorkTarget::Collectable);
    EXPECT_EQ(std::memcmp(&before, &record(), sizeof before), 0);
  }
  EXPECT_TRUE(Queued().empty());
  EXPECT_NE(LogText().find("delivers no collectable (held item 78)"), std::string::npos);
}

// A draw of 49 heals one point and 50 does not, but the food is eaten either way. At 100 health or
// with an empty bin there is no draw and no food is taken.
TEST_F(FoodResults, EatingAtTheBinTakesOneFoodAndMayHeal) {
  struct Case {
    int32_t health, food;
    int draw;  // -1: no draw
    int32_t healthAfter, foodAfter;
    bool told;
  } cases[] = {
      {90, 10, 49, 91, 9, true},     {90, 10, 50, 90, 9, false}, {99, 1, 0, 100, 0, true},
      {100, 10, -1, 100, 10, false}, {90, 0, -1, 90, 0, false},
  };
  const int worker = Worker();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.health) + " health, " + std::to_string(c.food) + " food");
    villager(worker).health = c.health;
    record().food = c.food;
    // Clears the message of the row before, which would otherwise be counted for this one.
    std::fill(std::begin(game().statusMessages), std::end(game().statusMessages), 0);
    ScriptedRandom draws;
    if (c.draw >= 0) draws.Then(100, c.draw);
    Unit(worker, WorkTarget::EatFromBin);
    EXPECT_EQ(villager(worker).health, c.healthAfter);
    EXPECT_EQ(record().food, c.foodAfter);
    EXPECT_EQ(StatusLine(), c.told ? std::vector<int32_t>{TextId::FeelsHealthier} : std::vector<int32_t>{});
  }
}

// The children dropped on one find: the first to take it takes it off the
// island, and every other child still about to take it turns back; a child
// already carrying an earlier find home keeps its errand.
TEST_F(FoodResults, TheFirstChildAtAFindTakesItAndTheOthersTurnBack) {
  CollectableSpawner& finds = *CollectableSpawner::Instance();
  TextManager& texts = *TextManager::Instance();
  // Adds a villager with an errand under way: a status text, the steps that take something unless
  // take is 0, and a closing walk. The walk is queued for each of them, so an empty queue later
  // means the errand was dropped.
  auto child = [&](int age, int32_t status, int32_t take) {
    const int v = AddVillager(780, 650, 1, age);
    CopyText(villager(v).statusText, texts.GetString(status));
    if (take != 0) {
      village().PushAction(v, ActionType::Crouch, 0, 0, 1, PushMode::Append, 0);
      village().PushAction(v, ActionType::ResolveWork, 0, 0, 0, PushMode::Append, take);
    }
    village().PushAction(v, ActionType::WalkTo, 800, 620, 0, PushMode::Append, 100);
    return v;
  };
  const int first = child(100, TextId::CollectingNewItem, 0);
  const int second = child(200, TextId::CollectingNewItem, WorkTarget::TakeCollectable);
  // Age 280 still counts as a child and 281 does not, so this one turns back and the next keeps
  // its errand. The status for a duplicate find is recognised as well as the one for a new find.
  const int third = child(280, TextId::CollectingForScientists, WorkTarget::TakeCollectable);
  const int adult = child(281, TextId::CollectingNewItem, WorkTarget::TakeCollectable);
  const int picker = child(100, TextId::PickingMushroom, WorkTarget::TakeMushroom);
  const int carrier = child(150, TextId::CollectingNewItem, 0);
  villager(carrier).heldItem = HeldItem::FirstCollectable + 40;

  // Read before the find is placed, because taking the find has to bring this earlier code back.
  const int32_t ground = grid().GetCell(270, 290);
  ASSERT_TRUE(finds.PlaceFixed());
  ASSERT_EQ(grid().GetCell(270, 290), PlaceCode::Collectable);
  Unit(first, WorkTarget::TakeCollectable);
  EXPECT_FALSE(finds.IsActive());
  EXPECT_EQ(grid().GetCell(270, 290), ground) << "its mark is wiped";
  for (int v : {second, third}) EXPECT_TRUE(Queue(v).empty()) << v;
  for (int v : {first, adult, picker, carrier}) EXPECT_FALSE(Queue(v).empty()) << v;
  EXPECT_EQ(villager(carrier).heldItem, HeldItem::FirstCollectable + 40);
  EXPECT_EQ(scenery.rebuilds, 0) << "the scenery waits while other children were about to take it";

  // A child taking a find that is gone already removes nothing from the island.
  grid().FillRect(Rect(250, 250, 280, 280), PlaceCode::Collectable);
  Unit(first, WorkTarget::TakeCollectable);
  EXPECT_EQ(grid().GetCell(260, 260), PlaceCode::Collectable);
  // The adult still has a TakeCollectable step queued, but it does not hold the rebuild back; the
  // two children who did have empty queues by now.
  EXPECT_EQ(scenery.rebuilds, 1) << "nobody else was about to take it";

  ASSERT_TRUE(finds.PlaceFixed());
  // The kind of take decides who turns back: the picker waiting for a mushroom loses its errand,
  // while the adult waiting for a collectable is left alone.
  Unit(first, WorkTarget::TakeMushroom);
  EXPECT_FALSE(finds.IsActive());
  EXPECT_TRUE(Queue(picker).empty());
  EXPECT_FALSE(Queue(adult).empty());
}

}  // namespace
