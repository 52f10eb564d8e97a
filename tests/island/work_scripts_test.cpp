// The work scripts: their contract over many runs (the practice before the
// work result, room in the queue), their refusals and choices by chance and
// by taste, the crate's three places, and a whole fishing run on a new
// tribe's island.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Random.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "tests/island/support/StepBuilders.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using Step = IslandTest::Step;

const char* Text(int32_t id) { return TextManager::Instance()->GetString(id); }

// Starts every test with a single adult in an otherwise empty village, so that no founder takes a
// place or is counted by a script. The tests call a script directly and then read the queue it
// left, mostly without letting time pass.
class WorkScripts : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    StartNewGame();
    for (Villager& founder : village().villagers) founder.inUse = 0;
    v = AddVillager(1000, 760, 1, 400);
  }
  // Counts steps equal to the given one as a whole, so a walk to the same point at another speed
  // is not counted.
  int Count(int villager, const Step& step) {
    int n = 0;
    for (const Step& s : Queue(villager)) n += s == step ? 1 : 0;
    return n;
  }
  // Gives the first step of the type, or -1 if there is none; callers must check before using it
  // as an index.
  int IndexOf(int villager, int32_t type) {
    const std::vector<Step> steps = Queue(villager);
    for (size_t i = 0; i < steps.size(); ++i)
      if (steps[i].type == type) return static_cast<int>(i);
    return -1;
  }
  // The slot of the villager under test. Some tests free it and put a villager at another spot in
  // its stead.
  int v = -1;
};

TEST_F(WorkScripts, EveryCyclePractisesBeforeItsWorkResultAndFitsTheQueue) {
  // A result or skill of 0 means that the script has none to check, and the matching expectation
  // is skipped.
  struct Script {
    const char* name;
    std::function<void(Village&, int)> run;
    int32_t result, skill;
  } scripts[] = {
      {"GoFishing", [](Village& g, int v) { g.GoFishing(v); }, WorkTarget::Fish, Skill::Farming},
      {"RemoveVines", [](Village& g, int v) { g.RemoveVines(v); }, WorkTarget::VineWall, Skill::Building},
      {"HarvestCoconuts", [](Village& g, int v) { g.HarvestCoconuts(v); }, WorkTarget::Coconuts,
       Skill::Farming},
      {"BuildAtSite", [](Village& g, int v) { g.BuildAtSite(v, WorkTarget::Hut2, true); }, WorkTarget::Hut2,
       Skill::Building},
      {"BuildAtSite", [](Village& g, int v) { g.BuildAtSite(v, WorkTarget::SewingHut, false); },
       WorkTarget::SewingHut, Skill::Building},
      {"Eat", [](Village& g, int v) { g.Eat(v); }, WorkTarget::EatFromBin, 0},
      {"EatAtFeast", [](Village& g, int v) { g.EatAtFeast(v); }, WorkTarget::EatStew, 0},
      {"TryToOpenCrate", [](Village& g, int v) { g.TryToOpenCrate(v); }, WorkTarget::Crate, 0},
      {"RetrievePondItem", [](Village& g, int v) { g.RetrievePondItem(v); }, WorkTarget::PondItem, 0},
      {"ExamineHut", [](Village& g, int v) { g.ExamineHut(v, WorkTarget::Hospital); }, 0, Skill::Building},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    // The scripts choose by chance, so each runs under 60 fixed seeds; a failure comes back with
    // the same seed.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      SeedRandom(seed);
      village().ClearActions(v);
      // Emptied so that the check below proves this run wrote a status, not the one before.
      villager(v).statusText[0] = 0;
      script.run(village(), v);
      const std::vector<Step> steps = Queue(v);
      ASSERT_FALSE(steps.empty());
      EXPECT_LT(steps.size(), 49u) << "nothing is dropped from a queue the cycle starts on empty";
      EXPECT_NE(villager(v).statusText[0], 0);
      const int practice = IndexOf(v, ActionType::PractiseSkill);
      const int result = IndexOf(v, ActionType::ResolveWork);
      // Not every run has to practise, so a missing practice step is accepted; if there is one, it
      // must train the right skill.
      if (script.skill != 0 && practice >= 0) {
        EXPECT_EQ(steps[practice].param, script.skill);
      }
      if (script.result != 0) {
        ASSERT_GE(result, 0);
        EXPECT_EQ(steps[result].param, script.result);
        if (practice >= 0) {
          EXPECT_LT(practice, result) << "a failed practice cancels the result";
        }
      }
    }
  }
}

TEST_F(WorkScripts, ACatchComesFromTheShoreUnlessTheCuttingToolIsMade) {
  int toolTrips = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SeedRandom(seed);
    // Seeds 1 to 100 fish without the tool and 101 to 200 with it, so the trips counted at the end
    // come from 100 runs.
    record().projects[WorkTarget::CuttingTool].done = seed > 100 ? 1 : 0;
    village().GoFishing(v);
    const bool trip = Count(v, island_testing::steps::Hold(HeldItem::CuttingTool)) > 0;
    if (seed <= 100) {
      EXPECT_FALSE(trip) << "without the tool there are always three casts";
      // The queue is not cleared between runs, so exactly three casts each time also shows that
      // GoFishing replaces the old queue.
      EXPECT_EQ(Count(v, island_testing::steps::Sound(65)), 3);
    }
    toolTrips += trip ? 1 : 0;
  }
  // The seeds are fixed but the exact number is not the point; 3 to 20 leaves room around the 10
  // expected from 100 runs.
  EXPECT_GE(toolTrips, 3);
  EXPECT_LE(toolTrips, 20) << "about one run in ten with the tool";
}

TEST_F(WorkScripts, OnlyAMasterFarmerBringsTheBigFish) {
  // The two sides of the limit: at 87 no run may bring the catch, at 88 some of the 200 must.
  for (int32_t farming : {87, 88}) {
    int crabs = 0;
    villager(v).farming = farming;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      SeedRandom(seed);
      village().GoFishing(v);
      crabs += Count(v, island_testing::steps::Result(WorkTarget::Crab));
    }
    if (farming < 88) {
      EXPECT_EQ(crabs, 0);
    } else {
      EXPECT_GE(crabs, 8);
      EXPECT_LE(crabs, 35);
    }
  }
}

TEST_F(WorkScripts, ALoverOfWoodNeverFetchesItFromTheForest) {
  villager(v).likes[0] = Interest::Wood;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    SeedRandom(seed);
    village().ClearActions(v);
    village().BuildAtSite(v, WorkTarget::Hut1, false);
    EXPECT_EQ(Count(v, island_testing::steps::Walk(1022, 266)), 0);
    // Exactly one piece of driftwood per run shows that the wood is still fetched, only from
    // elsewhere.
    EXPECT_EQ(Count(v, island_testing::steps::Hold(HeldItem::Driftwood)), 1);
  }
}

TEST_F(WorkScripts, RefusalsByDislikeRunAwayAndForgetTheTaskWhereTheyShould) {
  struct Case {
    const char* name;
    int32_t dislike;
    std::function<void(Village&, int)> run;
    bool forgets;
  } cases[] = {
      {"fish", Interest::Fish, [](Village& g, int v) { g.GoFishing(v); }, true},
      {"heights", Interest::Heights, [](Village& g, int v) { g.HarvestCoconuts(v); }, true},
      {"coconuts", Interest::Coconuts, [](Village& g, int v) { g.HarvestCoconuts(v); }, true},
      {"swimming", Interest::Swimming, [](Village& g, int v) { g.RetrievePondItem(v); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    village().ClearActions(v);
    villager(v).dislikes[0] = c.dislike;
    // Any value but 0 would do here, since a forgotten task reads 0 afterwards.
    villager(v).taughtTask = 6;
    testing_support::ScriptedRandom draws;
    // The two harvest cases use up one more draw ahead of the one all cases share, so it has to be
    // scripted first.
    if (c.dislike == Interest::Heights || c.dislike == Interest::Coconuts) draws.Then(100, 74);
    draws.Then(4, 1);
    c.run(village(), v);
    EXPECT_STREQ(villager(v).statusText, Text(TextId::RunningAway));
    // Compares the whole queue: the run, at speed 300, must be the only step, with nothing of the
    // refused work left behind.
    EXPECT_EQ(Queue(v), (std::vector<Step>{island_testing::steps::Walk(958, 861, 300)}));
    EXPECT_EQ(villager(v).taughtTask, c.forgets ? 0 : 6);
  }
}

TEST_F(WorkScripts, WithTheFishGoneFishingTurnsToDisgustAndEndsTheTask) {
  // With no stock the script must not queue a work result, or a catch would be counted from an
  // empty sea.
  record().fishStock = 0;
  villager(v).taughtTask = 6;
  village().GoFishing(v);
  EXPECT_STREQ(villager(v).statusText, Text(TextId::DisgustedByAlgae));
  EXPECT_EQ(IndexOf(v, ActionType::ResolveWork), -1);
  EXPECT_EQ(villager(v).taughtTask, 0);
  // Sustainable fishing keeps the sea full.
  record().projects[WorkTarget::AlgaeEatingFish].done = 1;
  // The test does not refill the stock, so it is the finished project that makes fishing possible
  // again.
  village().GoFishing(v);
  EXPECT_STREQ(villager(v).statusText, Text(TextId::Fishing));
}

TEST_F(WorkScripts, ThreeAdultsTakeTheirPlacesAtTheCrateAndAFourthIsConfused) {
  // Set beforehand so that the change to 0 can be seen when the tip is given.
  record().messageFlags[TextId::ConfusedHint] = 1;
  // This villager is an adult too and could be counted at the crate, which would shift the places
  // of the four below.
  villager(v).inUse = 0;
  int adults[4];
  for (int& a : adults) a = AddVillager(300, 1000, 1, 400);
  const int32_t places[3][2] = {{69, 1029}, {107, 1030}, {139, 1030}};
  for (int k = 0; k < 3; ++k) {
    village().TryToOpenCrate(adults[k]);
    const std::vector<Step> steps = Queue(adults[k]);
    ASSERT_FALSE(steps.empty());
    // The first step is the walk to the place, and places are handed out in the order of arrival:
    // the second adult goes to (107, 1030).
    EXPECT_EQ(steps[0].x, places[k][0]);
    EXPECT_EQ(steps[0].y, places[k][1]);
  }
  village().TryToOpenCrate(adults[3]);
  EXPECT_STREQ(villager(adults[3]).statusText, Text(TextId::Confused));
  EXPECT_EQ(game().statusMessages[0], TextId::NoRoomAtCrate);
  EXPECT_EQ(record().messageFlags[TextId::ConfusedHint], 0) << "the first confusion brings its tip";

  // A villager of exactly 280 is not counted, not even itself.
  for (int a : adults) villager(a).inUse = 0;
  // The four adults are gone, so a full crate cannot be the reason for the confusion; only the age
  // is.
  const int young = AddVillager(300, 1000, 1, 280);
  village().TryToOpenCrate(young);
  EXPECT_STREQ(villager(young).statusText, Text(TextId::Confused));
}

TEST_F(WorkScripts, ASiteThatIsNoSiteQueuesNothing) {
  // A step is queued beforehand, so the empty queue afterwards shows that the refusal also clears
  // what was there.
  village().PushAction(v, ActionType::Pose, 0, 0, 9, PushMode::Append, 0);
  village().BuildAtSite(v, WorkTarget::Scarecrow, true);
  EXPECT_TRUE(Queue(v).empty());
  village().ExamineHut(v, 99);
  EXPECT_TRUE(Queue(v).empty());
}

TEST_F(WorkScripts, ASelectedHarvesterIsToldItIsLearning) {
  // The message is for the player's chosen villager, so the selection has to come before the
  // script runs.
  village().SelectVillager(v);
  village().HarvestCoconuts(v);
  EXPECT_EQ(game().statusMessages[0], TextId::TryingToLearn);
}

// A whole fishing cycle on the real island: down to the shore, three casts, a
// catch that practises farming, and the fish carried to the food bin, where
// the work result comes.
TEST_F(WorkScripts, AFishingCycleCarriesTheCatchToTheFoodBin) {
  villager(v).inUse = 0;
  v = AddVillager(300, 500, 1, 400);
  // A villager stands 20 to the right of and 65 below its position, so (300, 500) means the ground
  // at (320, 565). The walk must start from open ground.
  ASSERT_EQ(grid().GetCell(320, 565), PlaceCode::Free);
  villager(v).farming = 70;  // a practice that cannot fail
  record().gameSpeed = GameSpeed::Normal;
  village().GoFishing(v);
  ASSERT_EQ(Count(v, island_testing::steps::Sound(65)), 3);
  bool carried = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        const VillagerAction& front = villager(v).actions[0];
        // Remembered from one check to the next, because the fish is already out of the villager's
        // hands when the work result comes up.
        carried = carried || villager(v).heldItem == HeldItem::Fish;
        return front.type == ActionType::ResolveWork && front.param == WorkTarget::Fish;
      },
      6000))
      << "the cycle reaches its work result";
  EXPECT_TRUE(carried);
  EXPECT_EQ(villager(v).heldItem, HeldItem::Nothing) << "put into the bin";
  // The same offset of 20 and 65 again: the villager must stand within 2 units of (1150, 992), in
  // front of the food bin.
  EXPECT_LE(std::abs(villager(v).x + 20 - 1150), 2);
  EXPECT_LE(std::abs(villager(v).y + 65 - 992), 2);
  EXPECT_GE(villager(v).farming, 70);
  ASSERT_TRUE(RunUntil([&] { return villager(v).actions[0].type == ActionType::Idle; }, 300));
  EXPECT_STREQ(villager(v).statusText, Text(TextId::Nothing));
}

// A villager who dislikes fish, dropped at the ocean, runs off and idles
// where it ran to; the food stays as it was.
TEST_F(WorkScripts, AFishHaterRunsOffAndFoodStaysAsItWas) {
  villager(v).inUse = 0;
  v = AddVillager(300, 500, 1, 400);
  villager(v).dislikes[0] = Interest::Fish;
  villager(v).taughtTask = 6;
  // Otherwise the villager could pick a new task once idle and leave the spot that is checked at
  // the end.
  KeepFromDeciding(v);
  const int32_t food = record().food;
  village().GoFishing(v);
  EXPECT_STREQ(villager(v).statusText, Text(TextId::RunningAway));
  // The draws are not scripted here, so the place it runs to is taken from the queue and compared
  // with where it ends up.
  const std::vector<Step> steps = Queue(v);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].type, ActionType::WalkTo);
  EXPECT_EQ(steps[0].param, 300);
  EXPECT_EQ(villager(v).taughtTask, 0);
  Seconds(200);
  EXPECT_EQ(record().food, food);
  EXPECT_EQ(villager(v).actions[0].type, ActionType::Idle);
  EXPECT_LE(std::abs(villager(v).x + 20 - steps[0].x), 2);
  EXPECT_LE(std::abs(villager(v).y + 65 - steps[0].y), 2);
}

}  // namespace
