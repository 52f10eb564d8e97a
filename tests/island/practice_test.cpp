// Skill practice: its outcome and gain by skill, attitude and roll; the
// tutorial's three pairs of tips that gate failing; and a failed practice's
// head shake, whose first step is not lost.
#include <gtest/gtest.h>

#include <string>

#include "game/TextIds.h"
#include "game/TextManager.h"
#include "tests/island/support/StepBuilders.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using testing_support::ScriptedRandom;

class Practice : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    v = AddVillager(1000, 760, 1, 400);
  }
  // A nonzero flag means that the tip is still waiting to be shown; showing it clears the flag.
  bool Due(int32_t tip) { return record().messageFlags[tip] != 0; }
  // Entries whose screenState is 0 are free and may hold an old textId, so they are passed over.
  bool Queued(int32_t tip) {
    for (const auto& m : game().messageQueue)
      if (m.screenState != 0 && m.textId == tip) return true;
    return false;
  }
  bool Posted(int32_t text) {
    for (int32_t slot : game().statusMessages)
      if (slot == text) return true;
    return false;
  }
  int v = -1;
};

// A roll up to skill plus base succeeds. The base is 33 for a neutral villager, 66 for one who
// likes learning and 16 for one who dislikes it. At skill 20 the limits are thus 53 and 86, and
// from 67 upward a neutral villager cannot miss, since 67 + 33 = 100.
TEST_F(Practice, TheOutcomeAndTheGainFollowTheSkillTheAttitudeAndTheRoll) {
  enum Attitude { Neutral, LikesIt, DislikesIt, Both };
  struct Case {
    const char* name;
    int32_t skill, value;
    Attitude attitude;
    // The first draw is the roll. Where the gain depends on luck, a draw up to 25 must follow
    // before a second luck draw is taken; at skill 99 that second draw has to be 99.
    std::vector<std::pair<int, int>> draws;
    bool succeeds;
    int32_t after;
  } cases[] = {
      {"67 with base 33 never fails", Skill::Healing, 67, Neutral, {{100, 99}, {100, 50}}, true, 67},
      {"a disliker at 0 fails at 17 and keeps 4", Skill::Healing, 0, DislikesIt, {{100, 17}}, false, 4},
      {"and at 16 gains half of 10", Skill::Healing, 0, DislikesIt, {{100, 16}}, true, 5},
      {"a learner gains twice", Skill::Healing, 20, LikesIt, {{100, 86}}, true, 32},
      {"liking and disliking: base 66, half the gain", Skill::Healing, 20, Both, {{100, 86}}, true, 23},
      {"a neutral villager fails past skill + 33", Skill::Healing, 20, Neutral, {{100, 54}}, false, 20},
      {"building learns faster", Skill::Building, 20, Neutral, {{100, 0}}, true, 28},
      {"45 gains 1", Skill::Research, 45, Neutral, {{100, 0}}, true, 46},
      {"99 gains 1 by luck", Skill::Farming, 99, Neutral, {{100, 0}, {100, 25}, {100, 99}}, true, 100},
      {"or nothing", Skill::Farming, 99, Neutral, {{100, 0}, {100, 25}, {100, 98}}, true, 99},
      {"and the first luck draw decides alone",
       Skill::Parenting,
       60,
       Neutral,
       {{100, 0}, {100, 26}},
       true,
       60},
      {"a master stays a master", Skill::Building, 100, Neutral, {{100, 99}}, true, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    villager(v).inUse = 0;
    // A new villager for each case brings empty likes, dislikes and queue, so nothing from the
    // case before affects the odds.
    v = AddVillager(1000, 760, 1, 400);
    *SkillField(villager(v), c.skill) = c.value;
    if (c.attitude == LikesIt || c.attitude == Both) villager(v).likes[0] = Interest::Learning;
    if (c.attitude == DislikesIt || c.attitude == Both) villager(v).dislikes[0] = Interest::Learning;
    // The queued work shows what practice does to the rest of the errand: success leaves it in
    // front, while failure replaces it with the head shake.
    village().PushAction(v, ActionType::ResolveWork, 0, 0, 0, PushMode::Append, WorkTarget::Fish);
    {
      ScriptedRandom draws;
      for (auto [n, value] : c.draws) draws.Then(n, value);
      EXPECT_EQ(village().PractiseSkill(v, c.skill), c.succeeds);
      // Nothing left over means that the practice took exactly the listed draws; the number of
      // draws is part of what each case fixes.
      EXPECT_EQ(draws.Remaining(), 0u);
    }
    EXPECT_EQ(*SkillField(villager(v), c.skill), c.after);
    if (c.succeeds) {
      EXPECT_EQ(villager(v).actions[0].type, ActionType::ResolveWork) << "the work goes on";
    } else {
      EXPECT_STREQ(villager(v).statusText, TextManager::Instance()->GetString(TextId::ShakingHead));
      EXPECT_EQ(villager(v).actions[0].type, ActionType::SetFacingAndPose) << "the work is dropped";
    }
  }
}

TEST_F(Practice, ASelectedVillagerHearsHowItWent) {
  struct Case {
    int32_t skill, value, roll, screen;
    int32_t posted;
  } cases[] = {
      {Skill::Farming, 10, 0, ScreenState::MainGame, TextId::ImprovedAtFarming},
      {Skill::Parenting, 10, 0, ScreenState::MainGame, TextId::ImprovedAtParenting},
      {Skill::Healing, 10, 0, ScreenState::MainGame, TextId::ImprovedAtHealing},
      {Skill::Research, 10, 0, ScreenState::MainGame, TextId::ImprovedAtResearch},
      {Skill::Building, 10, 0, ScreenState::MainGame, TextId::ImprovedAtBuilding},
      {Skill::Healing, 10, 99, ScreenState::MainGame, TextId::NotSuccessful},
      {Skill::Research, 10, 99, ScreenState::MainGame, TextId::ResearchNotSuccessful},
      {Skill::Healing, 100, 0, ScreenState::MainGame, TextId::AlreadyMastered},
      {Skill::Healing, 100, 0, ScreenState::Overview, 0},  // the overview map has no status line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("skill " + std::to_string(c.skill) + " at " + std::to_string(c.value));
    // Emptied for each case, so that the first slot holds this case's message, or 0 when nothing
    // was posted.
    std::fill(std::begin(game().statusMessages), std::end(game().statusMessages), 0);
    *SkillField(villager(v), c.skill) = c.value;
    village().SelectVillager(v);
    game().screenState = c.screen;
    ScriptedRandom draws;
    // Only the roll matters here. With skill 10 the limit is 43, so 0 succeeds and 99 misses;
    // later draws for luck or for the head shake may give anything.
    draws.Then(100, c.roll).ThenAnything();
    village().PractiseSkill(v, c.skill);
    EXPECT_EQ(game().statusMessages[0], c.posted);
  }
}

TEST_F(Practice, NoSkillIsNoPractice) {
  // These values lie outside the five skills. They must be refused before the roll, so the script
  // is left empty.
  for (int32_t skill : {0, 6, -1}) {
    ScriptedRandom draws;  // draws nothing
    EXPECT_FALSE(village().PractiseSkill(v, skill));
  }
  // An index outside the slots is refused in the same way, even with a valid skill.
  EXPECT_FALSE(village().PractiseSkill(-1, Skill::Farming));
  EXPECT_FALSE(village().PractiseSkill(256, Skill::Farming));
}

// The two flags act as a small state machine. With both due a miss may happen and uses up the
// failure tip; with only the success tip due, every roll succeeds; with neither due, the roll
// decides again.
TEST_F(Practice, EachTutorialLetsAFirstFailureHappenOnceBeforeItsSuccess) {
  struct Pair {
    int32_t skill, success, failure;
    bool failureSelects;
  } pairs[] = {
      {Skill::Farming, TextId::FishingDone, TextId::FishingRetry, true},
      {Skill::Research, TextId::ResearchDone, TextId::ResearchRetry, true},
      {Skill::Parenting, TextId::MatingDone, TextId::MatingRetry, true},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE("skill " + std::to_string(p.skill));
    // The queue is emptied so that Queued sees only the tips of this pair.
    for (auto& m : game().messageQueue) m = {};
    record().messageFlags[p.success] = record().messageFlags[p.failure] = 1;
    *SkillField(villager(v), p.skill) = 10;
    village().ClearSelection();
    ScriptedRandom draws;
    draws.Then(100, 99);  // a miss
    EXPECT_FALSE(village().PractiseSkill(v, p.skill)) << "both tips due: the first miss happens";
    EXPECT_FALSE(Due(p.failure));
    EXPECT_TRUE(Queued(p.failure));
    EXPECT_EQ(game().selectedVillager, v) << "the tip points at the villager";
    // The same 99 that missed a moment ago now has to succeed, though the limit at skill 10 is far
    // below it.
    draws.Then(100, 99);
    EXPECT_TRUE(village().PractiseSkill(v, p.skill)) << "after the miss tip no miss until the success";
    if (p.skill != Skill::Parenting) {
      EXPECT_FALSE(Due(p.success));
      EXPECT_TRUE(Queued(p.success));
      draws.Then(100, 99);
      EXPECT_FALSE(village().PractiseSkill(v, p.skill)) << "once the success has shown, misses come again";
    } else {
      // Practice does not use up this tip, so misses stay held off and no third roll is scripted
      // for this skill.
      EXPECT_TRUE(Due(p.success)) << "the mating tip shows when a couple goes indoors";
    }
  }
}

// When the first try succeeds there is nothing left to retry, so the success clears the retry flag
// as well but queues only its own tip.
TEST_F(Practice, TheFirstResearchSuccessClosesBothResearchTips) {
  record().messageFlags[TextId::ResearchDone] = record().messageFlags[TextId::ResearchRetry] = 1;
  ScriptedRandom draws;
  draws.Then(100, 0);
  EXPECT_TRUE(village().PractiseSkill(v, Skill::Research));
  EXPECT_TRUE(Queued(TextId::ResearchDone));
  EXPECT_FALSE(Due(TextId::ResearchRetry));
  EXPECT_FALSE(Queued(TextId::ResearchRetry));
  EXPECT_EQ(game().selectedVillager, -1) << "the research success selects nobody";
}

TEST_F(Practice, TheHeadShakeAfterAFailedPracticeKeepsItsFirstStep) {
  // The practice runs from the queue, as a work script has it.
  villager(v).facing = Facing::UpLeft;
  // Starting from another facing and head cell makes the head shake's first turn visible.
  villager(v).headCell = 0;
  village().PushAction(v, ActionType::PractiseSkill, 0, 0, 0, PushMode::Append, Skill::Healing);
  village().PushAction(v, ActionType::ResolveWork, 0, 0, 0, PushMode::Append, WorkTarget::Fish);
  ScriptedRandom draws;
  draws.Then(100, 99).ThenAnything();
  Frame();
  // The failure replaces the queue from inside a running action. The code that removes a finished
  // action must not then take away the new front one, or the turn checked after the next frame
  // would be lost.
  ASSERT_EQ(villager(v).actions[0].type, ActionType::SetFacingAndPose) << "the practice failed";
  Frame();
  EXPECT_EQ(villager(v).actions[0].type, ActionType::SetFacingAndPose) << "the head shake's turn runs";
  EXPECT_EQ(villager(v).facing, Facing::DownRight);
  EXPECT_EQ(villager(v).headCell, 1);
  Frame();
  EXPECT_EQ(villager(v).actions[0].type, ActionType::WalkTo) << "then the step down";
}

}  // namespace
