// What a bowl of stew does to its eater, recipe by recipe, under scripted
// draws: the health and sickness changes with their bounds, the scripts a
// stew sets off, the skills it stirs and its word on the status line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/TextIds.h"
#include "game/TextManager.h"
#include "tests/island/support/WorkResultTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::WorkResultTest;
using testing_support::ScriptedRandom;

// Serves one bowl at a time through the same work result that the game applies, and reads the
// outcome from the villager, the game and the status line.
class StewEffects : public WorkResultTest {
 protected:
  void Eat(int eater, int32_t recipe) {
    // Old messages are wiped first, so that StatusLine afterwards holds only what this bowl said,
    // and tests can compare it with an exact list.
    std::fill(std::begin(game().statusMessages), std::end(game().statusMessages), 0);
    // The recipe is read from the game and not passed along, so it must be set before Unit runs.
    game().stewRecipe = recipe;
    Unit(eater, WorkTarget::EatStew);
  }
  const char* Text(int32_t id) { return TextManager::Instance()->GetString(id); }
};

// The draws come on top of a fixed amount and the result is held between 0 and 100. Recipe 10 adds
// 2 plus its draw: 50 + 2 + 4 = 56, but 97 + 2 + 4 stops at 100. Recipe 17 adds 50 plus its draw,
// so 30 becomes 90. Recipe 18 takes 15 plus its draw: 50 - 15 - 5 = 30, and 10 - 15 stops at 0.
TEST_F(StewEffects, HealthAndSicknessChangeWithinTheirBounds) {
  struct Case {
    int32_t recipe;
    int32_t health, sick;
    // An empty list means that the recipe changes health or sickness without a draw.
    std::vector<std::pair<int, int>> draws;  // {n, value}
    int32_t healthAfter, sickAfter, message;
  } cases[] = {
      {1, 50, 0, {}, 51, 0, TextId::FeelsHealthier},
      {1, 100, 0, {}, 100, 0, TextId::FeelsHealthier},
      {2, 50, 0, {}, 50, 1, TextId::StewMadeIll},
      {3, 50, 1, {}, 50, 0, TextId::StewClearsNose},
      {10, 50, 1, {{5, 4}}, 56, 1, TextId::FeelsHealthier},
      {10, 97, 0, {{5, 0}}, 99, 0, TextId::FeelsHealthier},
      {10, 97, 0, {{5, 4}}, 100, 0, TextId::FeelsHealthier},
      {17, 30, 1, {{50, 10}}, 90, 0, TextId::StewRestored},
      {17, 60, 1, {{50, 0}}, 100, 0, TextId::StewRestored},
      {18, 50, 0, {{25, 5}}, 30, 0, TextId::StewBurns},
      {18, 10, 0, {{25, 0}}, 0, 0, TextId::StewBurns},
  };
  const int eater = Worker();
  for (const Case& c : cases) {
    SCOPED_TRACE("recipe " + std::to_string(c.recipe) + " at health " + std::to_string(c.health));
    // One eater serves all cases, so both values are set again before each bowl.
    villager(eater).health = c.health;
    villager(eater).sick = c.sick;
    ScriptedRandom draws;
    for (auto [n, value] : c.draws) draws.Then(n, value);
    Eat(eater, c.recipe);
    EXPECT_EQ(villager(eater).health, c.healthAfter);
    EXPECT_EQ(villager(eater).sick, c.sickAfter);
    EXPECT_EQ(StatusLine(), std::vector<int32_t>{c.message});
  }
}

// Each of these stews starts a script, so the status text shows which one ran and the message
// shows what the stew said.
TEST_F(StewEffects, SomeStewsSetTheEaterOff) {
  struct Case {
    int32_t recipe;
    int32_t status, message;
  } cases[] = {
      {4, TextId::ShakingHead, TextId::StewNasty},      {6, TextId::Exercising, TextId::StewEnergy},
      {7, TextId::Relaxing, TextId::StewTired},         {8, TextId::NatureCalling, TextId::StewNatureCalls},
      {9, TextId::Dancing, TextId::StewEnergy},         {11, TextId::Jumpy, TextId::StewAllergic},
      {12, TextId::GettingADrink, TextId::StewThirsty}, {13, TextId::GettingADrink, TextId::StewVerySpicy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe);
    const int eater = Worker();
    // A known start for recipe 4, which also costs one point and must leave 49.
    villager(eater).health = 50;
    ScriptedRandom draws;
    // The scripts make draws of their own, which do not matter here, so any are answered.
    draws.ThenAnything();
    Eat(eater, c.recipe);
    EXPECT_STREQ(villager(eater).statusText, Text(c.status));
    EXPECT_EQ(StatusLine(), std::vector<int32_t>{c.message});
    if (c.recipe == 4) {
      EXPECT_EQ(villager(eater).health, 49);
    } else if (c.recipe == 13) {
      // Recipes 12 and 13 both end in fetching a drink; the jump at the head of the queue sets 13
      // apart.
      EXPECT_EQ(Queue(eater).front().type, ActionType::Jump) << "the jump comes first";
    }
    village().FreeVillager(eater);
  }
}

TEST_F(StewEffects, TheBreathingStewMarksItsEater) {
  const int eater = Worker();
  // Recipe 5 records the eater's slot in the game.
  Eat(eater, 5);
  EXPECT_EQ(game().stewEffectVillager, eater);
  EXPECT_EQ(StatusLine(), std::vector<int32_t>{TextId::StewNoNeedToBreathe});
}

TEST_F(StewEffects, TheSweetStewSetsChildrenOffAndLeavesGrownUpsBe) {
  const int adult = Worker();
  {
    ScriptedRandom none;  // a grown-up draws nothing
    Eat(adult, 14);
  }
  EXPECT_TRUE(Queue(adult).empty());
  EXPECT_EQ(StatusLine(), std::vector<int32_t>{TextId::StewSweetSmell});

  // Indexed by the answer to Random(3): 0 is jumpy, 1 runs away, 2 dances.
  const int32_t statusByDraw[] = {TextId::Jumpy, TextId::RunningAway, TextId::Dancing};
  for (int draw = 0; draw < 3; ++draw) {
    SCOPED_TRACE(draw);
    // At twenty units a year, 279 is one unit short of fourteen.
    const int child = AddVillager(780, 650, 2, 279);
    ScriptedRandom draws;
    // Only the first draw picks the script; those after it belong to the script and may be
    // anything.
    draws.Then(3, draw).ThenAnything();
    Eat(child, 14);
    EXPECT_STREQ(villager(child).statusText, Text(statusByDraw[draw]));
    EXPECT_EQ(StatusLine(), std::vector<int32_t>{TextId::StewSweetSmell});
    village().FreeVillager(child);
  }
}

// Ages 359 and 360 stand on either side of the limit of eighteen years. The other refusals each
// differ in one condition, sickness or a baby.
TEST_F(StewEffects, TheLoveStewSendsAGrownUpOfAnAgeForChildrenToAMate) {
  struct Case {
    const char* name;
    int32_t sex, age, sick, babySince;
    bool goes;
  } cases[] = {
      {"a man of 18", 1, 360, 0, 0, true},
      {"a woman", 2, 500, 0, 0, true},
      {"too young", 1, 359, 0, 0, false},
      {"sick", 1, 400, 1, 0, false},
      {"a mother with her baby", 2, 500, 0, 380, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties every slot, so the partner added below is the only one the eater could go to.
    for (int i = 0; i < 256; ++i) village().FreeVillager(i);
    const int eater = AddVillager(780, 650, c.sex, c.age);
    villager(eater).sick = c.sick;
    villager(eater).babySince = c.babySince;
    const int partner = AddVillager(900, 700, c.sex == 1 ? 2 : 1, 400);
    // Makes the two name indexes differ, whatever AddVillager gave them.
    villager(partner).firstNameIndex = villager(eater).firstNameIndex + 1;
    ScriptedRandom draws;
    draws.ThenAnything();
    Eat(eater, 15);
    EXPECT_TRUE(StatusLine().empty());
    const std::vector<Step> plan = Plan(eater);
    // The partner stands at 900, 700 and the walk must end at 920, 770, which is 20 to the right
    // and 70 below. The empty check comes first because front() needs a step to look at.
    const bool walksToPartner = !plan.empty() && plan.front().type == ActionType::WalkTo &&
                                plan.front().x == 920 && plan.front().y == 770;
    EXPECT_EQ(walksToPartner, c.goes);
  }
}

// Random(100) below 50 raises the skill that Random(5) picks; from 50 on the best skill falls.
// Either way the amount is 2 plus Random(4): farming 10 + 2 + 0 = 12, building 99 - 2 - 3 = 94. A
// rise stops at 100, so building 99 with a draw of 3 gives 100.
TEST_F(StewEffects, TheSkillStewRaisesOneSkillOrLowersTheBest) {
  const int eater = Worker();
  Villager& v = villager(eater);
  {
    ScriptedRandom none;  // no skill to speak of: no draw, only the word
    v.farming = v.parenting = v.healing = v.research = v.building = 0;
    // With 4 as the best of the five skills, the stew leaves them as they are.
    v.research = 4;
    Eat(eater, 16);
    EXPECT_EQ(v.research, 4);
    EXPECT_EQ(StatusLine(), std::vector<int32_t>{TextId::FeelsHealthier});
  }
  struct Case {
    int coin, skillDraw, amountDraw;  // skillDraw -1: the best skill falls
    int32_t farming, parenting, healing, research, building;
  } cases[] = {
      {49, 0, 0, 12, 30, 5, 0, 99},  {49, 1, 3, 10, 35, 5, 0, 99},  {49, 2, 1, 10, 30, 8, 0, 99},
      {49, 3, 2, 10, 30, 5, 4, 99},  {49, 4, 3, 10, 30, 5, 0, 100}, {50, -1, 0, 10, 30, 5, 0, 97},
      {99, -1, 3, 10, 30, 5, 0, 94},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coin) + "/" + std::to_string(c.skillDraw));
    // Set anew for each case, with building clearly the best so that it is the one to fall.
    v.farming = 10;
    v.parenting = 30;
    v.healing = 5;
    v.research = 0;
    v.building = 99;
    ScriptedRandom draws;
    draws.Then(100, c.coin);
    // A fall makes no Random(5) call, so none is scripted for it.
    if (c.skillDraw >= 0) draws.Then(5, c.skillDraw);
    draws.Then(4, c.amountDraw);
    Eat(eater, 16);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(v.farming, c.farming);
    EXPECT_EQ(v.parenting, c.parenting);
    EXPECT_EQ(v.healing, c.healing);
    EXPECT_EQ(v.research, c.research);
    EXPECT_EQ(v.building, c.building);
  }
}

TEST_F(StewEffects, NoStewOrAnUnknownOneDoesNothing) {
  const int eater = Worker();
  // No recipe, one past the highest tested here, and a negative one.
  for (int32_t recipe : {0, 19, -1}) {
    SCOPED_TRACE(recipe);
    ScriptedRandom none;
    Eat(eater, recipe);
    EXPECT_TRUE(StatusLine().empty());
    // Ninety is the health that Worker starts with.
    EXPECT_EQ(villager(eater).health, 90);
  }
}

}  // namespace
