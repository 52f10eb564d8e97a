// The leisure, care and celebration scripts by their contracts: what they
// say, whom they refuse, the limits of their queues, and who joins in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/TextIds.h"
#include "game/TextManager.h"
#include "tests/island/support/StepBuilders.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using testing_support::ScriptedRandom;
using Step = IslandTest::Step;

// Fetches the expected wording by its id, so a reworded text needs no change in these tests.
const char* Text(int32_t id) { return TextManager::Instance()->GetString(id); }

// Each test starts from the same plain state: open ground, ample food, level 1 in each technology
// and one man of 400 age units. Scripts are then called directly on the village, and the queue and
// status text they leave behind are checked.
class LeisureAndCare : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    // With the whole field free, no blocked place has a say in where the walks lead.
    grid().FillRect(Rect(0, 0, 1680, 1680), PlaceCode::Free);
    // Well above the 250 that counts as hunger in the stroll test, so food worries stay out unless
    // a test lowers it.
    record().food = 1000;
    for (TechLevelEntry& t : record().techLevels) t.level = 1;
    v = AddVillager(900, 800, 1, 400);
  }
  // Works on the queue as it stands at the call, so clear old actions first when one script alone
  // is to be counted.
  size_t Count(int i, int32_t type) {
    const std::vector<Step> steps = Queue(i);
    return static_cast<size_t>(
        std::count_if(steps.begin(), steps.end(), [type](const Step& s) { return s.type == type; }));
  }
  int v = -1;
};

// Each row takes away the worry that won the row before: first the baby, then the hunger, then the
// crowding. This proves the order of precedence as well as the texts.
TEST_F(LeisureAndCare, TheStrollsShowTheFirstWorryThatApplies) {
  struct Case {
    const char* what;
    bool nursing;
    int32_t food;
    int people;  // with no hut finished
    int32_t text;
  };
  const Case cases[] = {
      {"a nursing mother", true, 100, 12, TextId::StrollCaringForBaby},
      {"hungry, and the huts full too", false, 250, 12, TextId::WorriedAboutFood},
      {"the huts full", false, 1000, 12, TextId::WorriedAboutHousing},
      {"room for more", false, 1000, 5, TextId::Thinking},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the village so that the head count is exactly the row's and slot 0 holds the first
    // villager added.
    village().ResetForNewGame();
    for (int k = 0; k < c.people; ++k) AddVillager(900, 800, 2, 400);
    // A babySince other than 0 marks a nursing mother; 390 lies ten units before her age of 400.
    villager(0).babySince = c.nursing ? 390 : 0;
    record().food = c.food;
    village().StrollThinking(0);
    EXPECT_STREQ(villager(0).statusText, Text(c.text));
  }
  // The mother's stroll: the baby's gurgle first, her every leg slow.
  villager(0).babySince = 390;
  // Without this the front of the queue would still be a step of the last table row.
  village().ClearActions(0);
  village().StrollThinking(0);
  const std::vector<Step> steps = Queue(0);
  EXPECT_EQ(steps.front().type, ActionType::PlaySound);
  // The param means something else for other step types, so the slow pace of 40 is looked for on
  // walks alone.
  for (const Step& s : steps) {
    if (s.type == ActionType::WalkTo) {
      EXPECT_EQ(s.param, 40);
    }
  }

  // The bored stroll has the opposite order: the slow walk comes first and the gurgle second.
  village().ClearActions(0);
  village().StrollBored(0);
  EXPECT_EQ(Queue(0).front().param, 40) << "her first leg slow too";
  EXPECT_EQ(Queue(0)[1].type, ActionType::PlaySound);
}

TEST_F(LeisureAndCare, TheRingDanceFitsTheQueueAndSkipsTheJumpsOfThoseWhoDislikeThem) {
  village().DanceInRing(v);
  EXPECT_EQ(Queue(v).size(), 49u) << "the rest of the ring does not fit";
  EXPECT_STREQ(villager(v).statusText, Text(TextId::Dancing));
  // One entry in the list of dislikes is enough to change the script.
  villager(v).dislikes[0] = Interest::Jumping;
  village().ClearActions(v);
  village().DanceInRing(v);
  EXPECT_EQ(Count(v, ActionType::Jump), 0u);
  // Still 49 without a single jump: the steps that follow in the ring move up into the room the
  // jumps would have taken.
  EXPECT_EQ(Queue(v).size(), 49u);
}

TEST_F(LeisureAndCare, ThoseWhoDislikeDancingIdleAndKeepWhatTheyShowed) {
  villager(v).dislikes[0] = Interest::Dancing;
  CopyText(villager(v).statusText, "Thinking");
  for (auto dance : {&Village::Dance, &Village::RainDance}) {
    // Something is queued beforehand, so the empty queue below shows that a refusal clears the old
    // actions and does not merely add nothing.
    village().PushAction(v, ActionType::Pose, 0, 0, 5, PushMode::Append, 0);
    (village().*dance)(v);
    EXPECT_TRUE(Queue(v).empty());
    EXPECT_STREQ(villager(v).statusText, "Thinking");
  }
}

TEST_F(LeisureAndCare, ExerciseEndsInBuildingPracticeAndKeepsChildrenOffAnEmptyShore) {
  village().Exercise(v);
  const std::vector<Step> steps = Queue(v);
  // Stops the test here if too few steps came, since back() on an empty vector is undefined.
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps.back().type, ActionType::PractiseSkill);
  EXPECT_EQ(steps.back().param, Skill::Building);
  EXPECT_STREQ(villager(v).statusText, Text(TextId::Exercising));

  const int child = AddVillager(900, 800, 2, 200);
  record().fishStock = 0;  // and the algae-eating fish not found
  // The course is drawn at random, so many rounds are played to give a forbidden sprint the chance
  // to turn up.
  for (int round = 0; round < 60; ++round) {
    village().ClearActions(child);
    village().Exercise(child);
    for (const Step& s : Queue(child)) EXPECT_FALSE(s.x >= 60 && s.x <= 69) << "a sprint along the shore";
  }
  // A nursing mother always runs the course.
  villager(child).age = 400;
  // The same villager, now grown to 400 units, becomes a mother who has nursed for ten.
  villager(child).babySince = 390;
  village().ClearActions(child);
  ScriptedRandom random;
  // The script answers draws in order, each with its range and value. A draw for the course would
  // come before the two of range 10 and upset this order.
  random.Then(10, 9).Then(10, 9).ThenAnything();  // no course draw: straight to the first walk
  village().Exercise(child);
  EXPECT_EQ(Queue(child).front().x, 1181);
}

TEST_F(LeisureAndCare, TheSickRestsAppendWithoutAStatusOrAStart) {
  // A status set beforehand shows that the rests leave it alone.
  CopyText(villager(v).statusText, "Resting");
  for (auto rest : {&Village::QueueSickRest, &Village::QueueSickWander}) {
    village().ClearActions(v);
    (village().*rest)(v);
    EXPECT_STREQ(villager(v).statusText, "Resting");
    EXPECT_EQ(villager(v).vx, 0) << "not started";
    EXPECT_FALSE(Queue(v).empty());
  }
  // The queue is cleared at the start of each round, so this counts the walks of the second
  // script, QueueSickWander, alone.
  EXPECT_EQ(Count(v, ActionType::WalkTo), 6u) << "six slow walks about";
}

TEST_F(LeisureAndCare, FeelingUnwellNeverRestsTheSameWayTwiceRunning) {
  // Without hospital or fire: kinds by Random(100) mod 3, a repeat moving on.
  ScriptedRandom random;
  // 1 mod 3 picks kind 1 three times. The first is taken as drawn, the second would repeat it and
  // moves on to kind 2, and the third follows kind 2, so kind 1 is allowed again. Each adds three
  // steps, which makes the nine expected below.
  random.Then(100, 1).ThenAny({10, 10, 0});  // walk and sit
  random.Then(100, 1).ThenAny({0});          // a repeat: a stand instead
  random.Then(100, 1).ThenAny({10, 10, 0});  // walk and sit again, not twice running
  random.Then(100, 0).ThenAnything();        // nothing
  village().FeelUnwell(v);
  std::vector<int32_t> kinds;
  for (const Step& s : Queue(v)) kinds.push_back(s.type);
  const std::vector<int32_t> expected = {
      ActionType::WalkTo,           ActionType::Crouch, ActionType::Pose,
      ActionType::SetFacingAndPose, ActionType::Pose,   ActionType::SetFacingAndPose,
      ActionType::WalkTo,           ActionType::Crouch, ActionType::Pose};
  EXPECT_EQ(kinds, expected);
  EXPECT_STREQ(villager(v).statusText, Text(TextId::NotFeelingWell));

  // With the fire burning a first warming at the fire becomes nothing.
  record().fireUntil = static_cast<int32_t>(GameClock() + 100);
  village().ClearActions(v);
  {
    ScriptedRandom byTheFire;
    byTheFire.Then(100, 0).Then(100, 2).ThenAny({0}).ThenAnything();  // nothing, then a seat near the fire
    village().FeelUnwell(v);
  }
  EXPECT_EQ(Queue(v).front().x, 648) << "no warming first";

  // With the hospital built, feeling unwell and recovering there differ only by what they say.
  record().projects[WorkTarget::Hospital].done = 1;
  std::vector<Step> plans[2];
  int32_t says[2] = {};
  for (int k = 0; k < 2; ++k) {
    village().ClearActions(v);
    // The same seed before each run gives both scripts the same draws, so their plans can be
    // compared step by step.
    SeedRandom(7);
    if (k == 0) {
      village().FeelUnwell(v);
    } else {
      village().RecoverAtHospital(v);
    }
    plans[k] = Plan(v);
    // Reduces the status to 0 for feeling unwell and 1 for another text; the check below asks only
    // that the two runs differ.
    says[k] = std::string(villager(v).statusText) == Text(TextId::NotFeelingWell) ? 0 : 1;
  }
  EXPECT_EQ(plans[0], plans[1]);
  EXPECT_NE(says[0], says[1]);
}

TEST_F(LeisureAndCare, HealingPractisesFirstAndTheBurialWalkGoesInFront) {
  village().HealSomeone(v);
  const std::vector<Step> heal = Queue(v);
  ASSERT_GE(heal.size(), 2u);
  EXPECT_EQ(heal[0].type, ActionType::PractiseSkill);
  EXPECT_EQ(heal[0].param, Skill::Healing);
  EXPECT_EQ(heal[1].type, ActionType::HealVillagerBelow);

  const int body = AddCorpse(1200, 600, 500);
  village().ClearActions(v);
  // A long pose is already waiting, so finding the walk at the front proves that the burial goes
  // ahead of it.
  village().PushAction(v, ActionType::Pose, 0, 0, 600, PushMode::Append, 0);
  village().BuryTheDead(v, body);
  const std::vector<Step> burial = Queue(v);
  EXPECT_EQ(burial[0].type, ActionType::WalkTo);
  // The walk ends beside the body, 20 to the right of its x of 1200 and 65 below its y of 600.
  EXPECT_EQ(burial[0].x, 1220);
  EXPECT_EQ(burial[0].y, 665);
  const auto bury = std::find_if(burial.begin(), burial.end(),
                                 [](const Step& s) { return s.type == ActionType::BuryCorpse; });
  // Must hold before the iterator is read on the next line.
  ASSERT_NE(bury, burial.end());
  EXPECT_EQ(bury->param, body);
}

TEST_F(LeisureAndCare, ACelebrationGathersTheWellAndFreeWithTheFirstCheering) {
  // Three villagers who must not join, each for a different reason: one carries something and has
  // a task, one is sick and one dislikes crowds.
  const int busyChild = AddVillager(900, 800, 2, 200);
  villager(busyChild).heldItem = HeldItem::FirstCollectable + 3;
  village().PushAction(busyChild, ActionType::Pose, 0, 0, 60, PushMode::Append, 0);
  const int sick = AddVillager(900, 800, 2, 400);
  villager(sick).sick = 1;
  const int shy = AddVillager(900, 800, 2, 400);
  villager(shy).dislikes[0] = Interest::Crowds;
  const int second = AddVillager(900, 800, 2, 400);
  // Health alone must not make a slot count as a villager, or the celebration would queue steps
  // for nobody.
  villager(Village::kSlots - 1).health = 100;  // a free slot's leftover health
  village().StartCelebration(WorkTarget::BoxedGongPiece);
  for (int i : {v, second}) EXPECT_STREQ(villager(i).statusText, Text(TextId::Celebrating));
  EXPECT_EQ(Count(v, ActionType::PlaySound), 1u) << "the first celebrant cheers";
  EXPECT_EQ(Count(second, ActionType::PlaySound), 0u);
  for (int i : {busyChild, sick, shy}) EXPECT_STRNE(villager(i).statusText, Text(TextId::Celebrating));
  EXPECT_EQ(Queue(busyChild).front().type, ActionType::Pose) << "the errand goes on";
  EXPECT_TRUE(Queue(Village::kSlots - 1).empty());
  // A gong piece before the briars are cleared is celebrated in the village.
  const Step to = Queue(v).front();  // within a cell of the spot
  // The spot lies from 838 to 1057 across and from 720 to 989 down; the 10 on each side allows for
  // the cell.
  EXPECT_GE(to.x, 838 - 10);
  EXPECT_LT(to.x, 1058 + 10);
  EXPECT_GE(to.y, 720 - 10);
  EXPECT_LT(to.y, 990 + 10);
}

TEST_F(LeisureAndCare, AWatchingChildFindsTheFirstWorkUnderWayPastItsMark) {
  const int child = AddVillager(900, 800, 2, 200);
  record().projects[WorkTarget::Dam].progress = 71;
  // At 833 the dig is not yet past its mark, so the dam at 71 is watched. One more point and the
  // dig wins though the dam has not changed, which shows that the dig is looked at first.
  record().projects[WorkTarget::RuinsDig].progress = 833;
  village().WatchWork(child);
  EXPECT_STREQ(villager(child).statusText, "Watching the construction");
  record().projects[WorkTarget::RuinsDig].progress = 834;
  village().WatchWork(child);
  EXPECT_STREQ(villager(child).statusText, "Watching the dig");

  record().projects[WorkTarget::RuinsDig].progress = 0;
  record().projects[WorkTarget::Dam].progress = 0;
  record().fishStock = 0;  // and no algae-eating fish: always the scientists
  // Repeated because the script draws at random; no draw may lead to another sight or a slower
  // walk.
  for (int round = 0; round < 30; ++round) {
    village().ClearActions(child);
    village().WatchWork(child);
    EXPECT_STREQ(villager(child).statusText, "Watching the scientists work");
    EXPECT_EQ(Queue(child).front().param, 300) << "children run";
  }
}

}  // namespace
