// Work resolved at once in the catch-up of missed time, on queues built by
// hand: what each kind of step does, that nothing else is played or
// started, and the turns the life tick gives a villager far behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "game/TextIds.h"
#include "game/TextManager.h"
#include "tests/island/support/StepBuilders.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using testing_support::ScriptedRandom;
using Step = IslandTest::Step;
using namespace island_testing::steps;

class CatchUp : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    grid().FillRect(Rect(0, 0, 1680, 1680), PlaceCode::Free);
    GameRecord& r = record();
    r.gameSpeed = GameSpeed::Normal;
    r.food = 1000;
    for (TechLevelEntry& t : r.techLevels) t.level = 1;
    // The player has seen how healing and love work.
    r.messageFlags[TextId::HealingStep] = 0;
    r.messageFlags[TextId::MatingDone] = 0;
    r.messageFlags[TextId::MatingRetry] = 0;
  }
  void Queue(int villager, std::initializer_list<Step> steps) {
    village().ClearActions(villager);
    for (const Step& s : steps)
      village().PushAction(villager, s.type, s.x, s.y, s.seconds, PushMode::Append, s.param);
  }
  void Resolve(int villager) {
    game().catchUpMode = 1;
    village().ResolveQueueAtOnce(villager);
    game().catchUpMode = 0;
  }
  // A villager who cannot fail a practice and never gains from it.
  int Master(int32_t sex, int32_t skill) {
    const int i = AddVillager(800, 800, sex, 400);
    *SkillField(villager(i), skill) = 100;
    std::snprintf(villager(i).name, sizeof villager(i).name, "Master%d", i);
    return i;
  }
  int Sick(int32_t x) {
    const int i = AddVillager(x, 800, 2, 400);
    villager(i).sick = 1;
    return i;
  }
};

TEST_F(CatchUp, StepsWithoutAnEffectAtOnceAreDroppedUnplayedAndTheQueueEndsEmpty) {
  const int v = AddVillager(800, 800, 1, 400);
  villager(v).facing = 0;
  Queue(v,
        {Walk(100, 100), Pose(5), Hold(HeldItem::Wood), Sound(65), Jump(), Crouch(3), Face(2, 2), Hide(4)});
  Resolve(v);
  EXPECT_TRUE(IslandTest::Queue(v).empty());
  EXPECT_EQ(villager(v).x, 800) << "walks do not move";
  EXPECT_EQ(villager(v).heldItem, HeldItem::Nothing) << "nothing picked up";
  EXPECT_EQ(villager(v).facing, 0) << "no facing set";
  EXPECT_EQ(villager(v).animState, AnimState::Normal);
}

// Popping a step must not start the next: the meeting and the healing that
// would begin where the villager stands are the catch-up's own.
TEST_F(CatchUp, NoStartHandlerRunsOnTheWay) {
  const int man = Master(1, Skill::Parenting);
  const int woman = AddVillager(800, 800, 2, 400);
  village().WaitForSomeone(woman);  // posing right where the man stands
  Queue(man, {Walk(900, 900), Embrace(), Pose(1)});
  ScriptedRandom random;
  random.ThenAnything();
  Resolve(man);
  EXPECT_STREQ(villager(woman).statusText, "Waiting for someone") << "no live embrace sent her indoors";
  EXPECT_EQ(IslandTest::Queue(woman).size(), 1u);

  const int healer = Master(1, Skill::Healing);
  const int patient = Sick(800);
  village().WaitForSomeone(patient);
  Queue(healer, {Walk(900, 900), Heal()});
  Resolve(healer);
  EXPECT_EQ(villager(patient).sick, 0) << "the catch-up's healing cures";
  EXPECT_STREQ(villager(patient).statusText, "Waiting for someone") << "but the live one did not sit it down";
}

TEST_F(CatchUp, PracticeIsPlayedButParentingWaitsForTheMatingAndHealingOnlySearches) {
  const int v = AddVillager(800, 800, 1, 400);
  villager(v).farming = 10;
  villager(v).parenting = 10;
  villager(v).healing = 0;  // no draw of Random(1500) is below 0: no search ever
  const int patient = Sick(900);
  Queue(v, {Practise(Skill::Farming), Practise(Skill::Parenting), Practise(Skill::Healing)});
  ScriptedRandom random;
  random.Then(100, 0).ThenAnything();  // the farming practice succeeds
  Resolve(v);
  EXPECT_GT(villager(v).farming, 10);
  EXPECT_EQ(villager(v).parenting, 10);
  EXPECT_EQ(villager(v).healing, 0) << "a healing practice that finds no one teaches nothing";
  EXPECT_EQ(villager(patient).sick, 1);
}

TEST_F(CatchUp, AFailedPracticeLosesTheRestOfTheJob) {
  const int v = AddVillager(800, 800, 1, 400);
  Queue(v, {Practise(Skill::Research), Practise(Skill::Building)});
  ScriptedRandom random;
  random.Then(100, 99).ThenAnything();  // research 0 + 33 is below 99: a failure
  Resolve(v);
  EXPECT_STREQ(villager(v).statusText, TextManager::Instance()->GetString(TextId::ShakingHead));
  EXPECT_EQ(villager(v).building, 0) << "the building practice went with the plan";
  EXPECT_TRUE(IslandTest::Queue(v).empty());
}

TEST_F(CatchUp, TheHealingSearchCuresTheFirstSickAndTheHealerBelowCuresEveryone) {
  const int healer = Master(1, Skill::Healing);
  const int first = Sick(900);
  const int second = Sick(1000);
  {
    Queue(healer, {Practise(Skill::Healing)});
    ScriptedRandom random;
    random.Then(1500, 99).ThenAnything();  // below the healer's 100: a search
    Resolve(healer);
  }
  EXPECT_EQ(villager(first).sick, 0);
  EXPECT_EQ(villager(second).sick, 1) << "the search stops at the first cure";
  EXPECT_EQ(record().stats[StatIndex::PeopleCured], 1);

  Queue(healer, {Heal()});
  Resolve(healer);
  EXPECT_EQ(villager(second).sick, 0);
  EXPECT_EQ(record().stats[StatIndex::PeopleCured], 2);
  EXPECT_NE(LogText().find("Master0 healed"), std::string::npos);

  // Until the player has been shown how healing works, nobody is cured unseen.
  record().messageFlags[TextId::HealingStep] = 1;
  villager(first).sick = 1;
  Queue(healer, {Heal()});
  Resolve(healer);
  EXPECT_EQ(villager(first).sick, 1);
}

TEST_F(CatchUp, AManCanFatherTwoBabiesInOneMeeting) {
  const int man = Master(1, Skill::Parenting);
  const int a = AddVillager(900, 800, 2, 400);
  const int b = AddVillager(1000, 800, 2, 400);
  villager(a).research = 30;
  villager(b).building = 40;
  Queue(man, {Embrace()});
  ScriptedRandom random;
  // From the last slot down: b, then a; each the practice, the roll, the
  // baby's gift and whose skill it is.
  random.Then(100, 0).Then(300, 100).Then(10, 3).Then(100, 10);
  random.Then(100, 0).Then(300, 0).Then(10, 9).Then(100, 49);
  Resolve(man);
  EXPECT_EQ(random.Remaining(), 0u);
  for (int w : {a, b}) {
    EXPECT_EQ(villager(w).babySince, 400);
    EXPECT_STREQ(villager(w).babyFatherName, villager(man).name);
  }
  EXPECT_EQ(villager(b).babySkill, Skill::Building);
  EXPECT_EQ(villager(b).babySkillValue, 13);
  EXPECT_EQ(villager(a).babySkill, Skill::Research);
  EXPECT_EQ(villager(a).babySkillValue, 19);
  EXPECT_EQ(record().stats[StatIndex::BabiesMade], 2);
}

// One woman, the man's roll and the village's food: who qualifies.
TEST_F(CatchUp, TheMatingRollByFoodAndMedicine) {
  struct Case {
    const char* what;
    int32_t food, medicine, parenting;
    std::vector<std::pair<int, int>> draws;
    bool baby;
  };
  // Parenting 100: the practice never fails and gains nothing, so its only
  // draw is its roll.
  const Case cases[] = {
      {"well fed, the roll passes", 1000, 1, 100, {{100, 0}, {300, 100}, {10, 0}, {100, 0}}, true},
      {"well fed, the roll fails", 1000, 1, 100, {{100, 0}, {300, 101}}, false},
      {"hungry, the food test passes", 299, 1, 100, {{100, 65}, {100, 0}, {300, 0}, {10, 0}, {100, 0}}, true},
      {"hungry, the food test fails", 299, 1, 100, {{100, 66}}, false},
      {"the best medicine eases the roll",
       1000,
       3,
       100,
       {{100, 0}, {300, 200}, {10, 0}, {100, 0}, {100, 99}},
       true},
      {"even so, not always", 1000, 3, 100, {{100, 0}, {300, 201}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    village().ResetForNewGame();
    record().food = c.food;
    record().techLevels[TechArea::Medicine].level = c.medicine;
    const int man = AddVillager(800, 800, 1, 400);
    villager(man).parenting = c.parenting;
    const int woman = AddVillager(900, 800, 2, 400);
    Queue(man, {Embrace()});
    ScriptedRandom random;
    for (auto [n, value] : c.draws) random.Then(n, value);
    random.ThenHighest();  // the second sweep's food test and roll say no
    Resolve(man);
    EXPECT_EQ(villager(woman).babySince != 0, c.baby);
  }
}

TEST_F(CatchUp, ADeadWorkerDoesNoMore) {
  const int v = AddVillager(800, 800, 1, 400);
  villager(v).health = 0;
  Queue(v, {Practise(Skill::Farming)});
  Resolve(v);
  EXPECT_EQ(villager(v).farming, 0);
  EXPECT_TRUE(IslandTest::Queue(v).empty());
}

}  // namespace
