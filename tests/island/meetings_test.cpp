// Two villagers meeting: embraces that end in a baby, a refusal or a story,
// and healings, run through the real queue from a walk up to the partner.
#include <gtest/gtest.h>

#include <string>

#include "game/TextIds.h"
#include "game/TextManager.h"
#include "tests/island/support/StepBuilders.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;

const char* Text(int32_t id) { return TextManager::Instance()->GetString(id); }

// Each test puts its villagers on open ground and starts one of them on a plan that ends in a
// meeting. Meet includes a walk, so its tests must run frames before they check anything; MeetHere
// has its outcome by the time it returns.
class Meetings : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    grid().FillRect(Rect(0, 0, 1680, 1680), PlaceCode::Free);
    // Plenty, so that food spoils no embrace unless a test lowers it, as the rows with 100 do.
    record().food = 1000;
    for (TechLevelEntry& level : record().techLevels) level.level = 1;
    // A flag of 1 marks a tip as still due. Queuing the tip sets it to 0, so tests about the time
    // after the first love tip clear MatingDone themselves.
    record().messageFlags[TextId::MatingDone] = 1;
    record().messageFlags[TextId::MatingRetry] = 1;
  }
  // The partner waits in a pose; the villager walks up to it and meets it.
  void Meet(int villager, int partner, int32_t meeting) {
    // The partner has to be waiting before the other one gets there: a meeting that finds nobody
    // waiting ends at once.
    village().WaitForSomeone(partner);
    const Villager& p = villager_(partner);
    // A walk steers the foot point, which lies 20 right of and 65 below x and y. For a partner at
    // 1000, 700 the target is 1020, 765, the partner's own foot point.
    village().PushAction(villager, ActionType::WalkTo, p.x + 20, p.y + 65, 0, PushMode::Append, 100);
    village().PushAction(villager, meeting, 0, 0, 0, PushMode::Append, 0);
    // This pose marks whether the plan goes on: a healing that works moves on to it, while a
    // failed one, like a failed embrace, drops it with the rest.
    village().PushAction(villager, ActionType::Pose, 0, 0, 1, PushMode::Append, 0);
    village().StartAction(villager);
  }
  // The villager already stands at the waiting partner: the meeting starts at once.
  void MeetHere(int villager, int partner, int32_t meeting) {
    village().WaitForSomeone(partner);
    // With the same x and y no walk is needed, so StartAction carries out the meeting itself and
    // the caller can check without running a frame.
    villager_(villager).x = villager_(partner).x;
    villager_(villager).y = villager_(partner).y;
    village().PushAction(villager, meeting, 0, 0, 0, PushMode::Append, 0);
    village().PushAction(villager, ActionType::Pose, 0, 0, 1, PushMode::Append, 0);
    village().StartAction(villager);
  }
  // Frames until the walk up to the partner has ended and the meeting with it.
  void RunMeeting(int villager, int32_t meeting) {
    // At speed 100 a walker makes about one pixel a frame, so the 100 pixels between the villagers
    // fit well into 600 frames. A failed ASSERT leaves only this helper, and the calling test
    // still goes on to its own checks.
    ASSERT_TRUE(RunUntil([&] { return villager_(villager).actions[0].type != ActionType::WalkTo; }, 600));
    ASSERT_TRUE(RunUntil([&] { return villager_(villager).actions[0].type != meeting; }, 100));
  }
  // The helpers above have a parameter called villager that hides the fixture's method, so they
  // reach it under this name.
  Villager& villager_(int i) { return villager(i); }
  bool Queued(int32_t tip) {
    // A slot whose screenState is 0 does not count, even if an old textId is still in it.
    for (const auto& m : game().messageQueue)
      if (m.screenState != 0 && m.textId == tip) return true;
    return false;
  }
};

TEST_F(Meetings, WhileTheFirstLoveTipIsDueAnEmbraceMakesABaby) {
  const int man = AddVillager(900, 700, 1, 400);
  const int woman = AddVillager(1000, 700, 2, 400);
  villager(man).parenting = 80;  // the practice cannot fail
  // Differs from the 400 given to AddVillager, so the check on babySince proves that the date
  // comes from processedAge.
  villager(woman).processedAge = 417;
  Meet(man, woman, ActionType::InteractWithVillager);
  RunMeeting(man, ActionType::InteractWithVillager);
  EXPECT_EQ(villager(woman).babySince, 417);
  EXPECT_STREQ(villager(woman).babyFatherName, villager(man).name);
  EXPECT_EQ(villager(woman).babyFatherFamily, villager(man).familyIndex);
  EXPECT_TRUE(Queued(TextId::MatingDone));
  EXPECT_EQ(record().messageFlags[TextId::MatingDone], 0);
  EXPECT_STREQ(villager(man).statusText, Text(TextId::GoingIndoors));
  EXPECT_STREQ(villager(woman).statusText, Text(TextId::GoingIndoors));
  ASSERT_GE(Queue(man).size(), 2u);
  EXPECT_EQ(villager(man).actions[1].type, ActionType::Fidget) << "the man follows her indoors";
  EXPECT_EQ(record().stats[StatIndex::BabiesMade], 1);
}

TEST_F(Meetings, OnceTheTipHasShownAnElderlyWomanHasNoMoreBabies) {
  // From here on parenting is weighed against a draw. Both rows have the same 299, so only the
  // woman's age can make the difference.
  record().messageFlags[TextId::MatingDone] = 0;
  struct Case {
    int32_t womanAge, parenting;
    bool baby;
  } cases[] = {
      {400, 299, true},  // no draw of 300 beats such a parent
      {1000, 299, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("age " + std::to_string(c.womanAge) + ", parenting " + std::to_string(c.parenting));
    // Frees the couple of the row before, so that it cannot get mixed up in this meeting.
    for (Villager& v : village().villagers) v.inUse = 0;
    const int man = AddVillager(900, 700, 1, 400);
    const int woman = AddVillager(1000, 700, 2, c.womanAge);
    villager(man).parenting = c.parenting;
    // babySince is taken from this value and 0 there means no baby, so it must not be 0.
    villager(woman).processedAge = c.womanAge;
    Meet(man, woman, ActionType::InteractWithVillager);
    // Stopping on the first frame of the embrace is enough, as its outcome is settled when it
    // starts.
    ASSERT_TRUE(
        RunUntil([&] { return villager(man).actions[0].type == ActionType::InteractWithVillager; }, 600));
    EXPECT_STREQ(villager(woman).statusText, Text(TextId::GoingIndoors)) << "the embrace worked";
    EXPECT_EQ(villager(woman).babySince != 0, c.baby);
  }
}

// The last two rows share the food and the draw and differ only in her age: being elderly is named
// as the reason before hunger is.
TEST_F(Meetings, AFailedEmbraceSaysWhyAndThePartnerRunsOff) {
  struct Case {
    const char* name;
    int32_t sexB, ageA, ageB, sickB, nursingB;
    int32_t food;
    int32_t reason;
  } cases[] = {
      {"two men", 1, 400, 400, 0, 0, 1000, TextId::SameGender},
      {"she is sick", 2, 400, 400, 1, 0, 1000, TextId::NotWellEnoughForLove},
      {"he is too young", 2, 300, 400, 0, 0, 1000, TextId::TooYoung},
      {"she nurses a baby", 2, 400, 400, 0, 1, 1000, TextId::NursingABaby},
      // A couple that could, but is not in the mood for it while food is short.
      {"she is elderly", 2, 400, 1000, 0, 0, 100, TextId::ElderlyNotInterested},
      {"they are hungry", 2, 400, 400, 0, 0, 100, TextId::TooHungryForLove},
  };
  record().messageFlags[TextId::MatingDone] = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Villager& v : village().villagers) v.inUse = 0;
    // The reason is read from slot 0, where one left by the row before could pass for the new one.
    std::fill(std::begin(game().statusMessages), std::end(game().statusMessages), 0);
    const int a = AddVillager(900, 700, 1, c.ageA);
    const int b = AddVillager(1000, 700, c.sexB, c.ageB);
    villager(b).sick = c.sickB;
    villager(b).babySince = c.nursingB;
    record().food = c.food;
    village().SelectVillager(a);
    testing_support::ScriptedRandom draws;
    // The first draw, out of 100, gives 66, which is too high for love with food at 100.
    if (c.food < 300) draws.Then(100, 66);  // not in the mood
    draws.ThenAnything();
    MeetHere(a, b, ActionType::InteractWithVillager);
    EXPECT_EQ(game().statusMessages[0], c.reason);
    EXPECT_STREQ(villager(b).statusText, Text(TextId::RunningAway));
    EXPECT_TRUE(Queue(a).empty()) << "nothing comes after it";
    EXPECT_EQ(villager(b).babySince, c.nursingB);
  }
  // One check after the loop will do, because the rows do not empty the message queue.
  EXPECT_TRUE(Queued(TextId::MatingRetry)) << "the first failure brings its tip";
}

// The adult's parenting picks the activity, 10 a story and 60 a lesson, and the child's status has
// to match it.
TEST_F(Meetings, AnAdultMeetingAChildTellsAStoryOrTeaches) {
  struct Case {
    int32_t parenting;
    int32_t status;
  } cases[] = {{10, TextId::TellingStory}, {60, TextId::TeachingChildren}};
  for (const Case& c : cases) {
    SCOPED_TRACE("parenting " + std::to_string(c.parenting));
    for (Villager& v : village().villagers) v.inUse = 0;
    const int adult = AddVillager(900, 700, 1, 400);
    const int child = AddVillager(1000, 700, 2, 100);
    villager(adult).parenting = c.parenting;
    Meet(adult, child, ActionType::InteractWithVillager);
    RunMeeting(adult, ActionType::InteractWithVillager);
    EXPECT_STREQ(villager(adult).statusText, Text(c.status));
    EXPECT_FALSE(Queue(adult).empty());
    const int32_t childStatus =
        c.status == TextId::TellingStory ? TextId::ListeningToStory : TextId::AttendingLessons;
    EXPECT_STREQ(villager(child).statusText, Text(childStatus));
  }
}

TEST_F(Meetings, AHealerCuresASickVillagerWhoThenSits) {
  record().messageFlags[TextId::HealingDone] = 1;
  record().projects[WorkTarget::HerbMasteryPuzzle].done = 1;
  const int healer = AddVillager(900, 700, 1, 400);
  const int patient = AddVillager(1000, 700, 2, 400);
  villager(patient).sick = 1;
  villager(patient).health = 50;
  Meet(healer, patient, ActionType::HealVillagerBelow);
  ASSERT_TRUE(RunUntil([&] { return villager(healer).actions[0].type == ActionType::Pose; }, 600));
  EXPECT_EQ(villager(patient).sick, 0);
  // Starting from 50, the cure must add between 10 and 29 points.
  EXPECT_GE(villager(patient).health, 60);
  EXPECT_LE(villager(patient).health, 79);
  EXPECT_EQ(record().stats[StatIndex::PeopleCured], 1);
  EXPECT_TRUE(Queued(TextId::HealingDone));
  EXPECT_STREQ(villager(patient).statusText, Text(TextId::Sitting));
  // This one pose is the patient's whole plan, so the wait that Meet gave it must be gone.
  EXPECT_EQ(Plan(patient),
            (std::vector<island_testing::IslandTest::Step>{island_testing::steps::Pose(15, 2)}));
}

TEST_F(Meetings, HealingSomeoneWhoIsWellOrNobodyEndsBothPlans) {
  record().messageFlags[TextId::NotSickHint] = 1;
  const int healer = AddVillager(900, 700, 1, 400);
  const int patient = AddVillager(1000, 700, 2, 400);
  Meet(healer, patient, ActionType::HealVillagerBelow);
  // Idle instead of Pose shows that the healer's closing pose was dropped too.
  ASSERT_TRUE(RunUntil([&] { return villager(healer).actions[0].type == ActionType::Idle; }, 600));
  EXPECT_TRUE(Queue(patient).empty());
  EXPECT_TRUE(Queued(TextId::NotSickHint));

  // No one waits where the healer stands.
  village().PushAction(healer, ActionType::HealVillagerBelow, 0, 0, 0, PushMode::Append, 0);
  // The patient's plan was emptied above, so it no longer counts as waiting. The pose must vanish
  // with the healing.
  village().PushAction(healer, ActionType::Pose, 0, 0, 5, PushMode::Append, 0);
  village().StartAction(healer);
  EXPECT_TRUE(Queue(healer).empty());
}

// Unlike a healing without a patient, an embrace without a partner ends only itself, and
// StartAction moves straight on to the pose.
TEST_F(Meetings, AnEmbraceWithNobodyThereEndsAtOnce) {
  const int v = AddVillager(900, 700, 1, 400);
  village().PushAction(v, ActionType::InteractWithVillager, 0, 0, 0, PushMode::Append, 0);
  village().PushAction(v, ActionType::Pose, 0, 0, 5, PushMode::Append, 0);
  village().StartAction(v);
  EXPECT_EQ(villager(v).actions[0].type, ActionType::Pose);
}

}  // namespace
