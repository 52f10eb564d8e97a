// The scripts that take many villagers at once: who joins, where each one
// stands, and who is left alone.
#include <gtest/gtest.h>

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

const char* Text(int32_t id) { return TextManager::Instance()->GetString(id); }

class GroupScripts : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    // With the whole ground free, the spots expected below depend on the scripts and not on what
    // stands on the island.
    grid().FillRect(Rect(0, 0, 1680, 1680), PlaceCode::Free);
  }
  // This looks at the steps waiting in the queue. The tests check plans and do not play them out.
  bool Has(int v, int32_t type) {
    for (const Step& s : Queue(v))
      if (s.type == type) return true;
    return false;
  }
  // The walks of a villager's plan, in order.
  std::vector<Step> Walks(int v) {
    std::vector<Step> walks;
    for (const Step& s : Queue(v))
      if (s.type == ActionType::WalkTo) walks.push_back(s);
    return walks;
  }
};

TEST_F(GroupScripts, ALessonSeatsTheChildrenInRowsOfFive) {
  const int teacher = AddVillager(700, 700, 1, 400);
  std::vector<int> pupils;
  // Twelve pupils fill two rows of five and leave two in a third, so both a full and a broken row
  // are covered.
  for (int i = 0; i < 12; ++i) pupils.push_back(AddVillager(600 + 10 * i, 900, 2, 100));
  villager(pupils[3]).sick = 1;  // a sick child comes to lessons too
  const int dead = AddVillager(600, 950, 1, 100);
  // Zero health makes this child dead while its slot stays in use, so the lesson has to check
  // health as well as age.
  villager(dead).health = 0;
  const int adult = AddVillager(650, 950, 1, 400);
  // A waiting step makes it visible if the lesson clears or extends the queue of an adult.
  village().PushAction(adult, ActionType::Pose, 0, 0, 30, PushMode::Append, 0);

  village().TeachChildren(teacher);
  EXPECT_STREQ(villager(teacher).statusText, Text(TextId::TeachingChildren));
  for (size_t k = 0; k < pupils.size(); ++k) {
    SCOPED_TRACE("pupil " + std::to_string(k));
    const int v = pupils[k];
    EXPECT_STREQ(villager(v).statusText, Text(TextId::AttendingLessons));
    const std::vector<Step> walks = Walks(v);
    ASSERT_EQ(walks.size(), 9u) << "eight steps about, then the seat";
    const int column = static_cast<int>(k % 5), row = static_cast<int>(k / 5);
    // Seats are 30 apart, and each further row moves 30 up and 30 to the left. Pupil 7 sits in
    // column 2 of row 1, at 902 + 30 = 932 and 839 - 30 = 809, with up to 8 added each way.
    const int x = 902 + (column - row) * 30, y = 839 - row * 30;
    EXPECT_GE(walks[8].x, x);
    EXPECT_LE(walks[8].x, x + 8);
    EXPECT_GE(walks[8].y, y);
    EXPECT_LE(walks[8].y, y + 8);
    EXPECT_EQ(walks[8].param, 150);
  }
  EXPECT_TRUE(Queue(dead).empty()) << "the dead are not seated";
  EXPECT_EQ(Queue(adult).size(), 1u) << "adults are no pupils";
}

TEST_F(GroupScripts, EveryoneButTheCrowdShyGreetsTheGuidingHand) {
  const int a = AddVillager(700, 700, 1, 400);
  const int shy = AddVillager(720, 700, 2, 400);
  villager(shy).dislikes[0] = Interest::Crowds;
  // This step must survive the greeting, which shows that the crowd-shy are skipped before their
  // queue is touched.
  village().PushAction(shy, ActionType::Pose, 0, 0, 30, PushMode::Append, 0);
  const int child = AddVillager(740, 700, 2, 100);
  const int totem = village().MakeElderTotem(a);
  const int corpse = AddCorpse(760, 700, 500);
  village().GreetGuidingHand();
  for (int v : {a, child}) {
    EXPECT_STREQ(villager(v).statusText, Text(TextId::GreetingGuidingHand));
    EXPECT_EQ(Walks(v).size(), 1u);
  }
  EXPECT_GE(Walks(a)[0].y, 704) << "the first in the front row";
  EXPECT_LE(Walks(a)[0].y, 712);
  EXPECT_EQ(Queue(shy).size(), 1u) << "the crowd-shy keeps doing what it did";
  // Only walks are ruled out for the totem, while the corpse must have no steps at all.
  EXPECT_FALSE(Has(totem, ActionType::WalkTo));
  EXPECT_TRUE(Queue(corpse).empty());
}

// The partner is the last villager added, so each of the others must be turned down for its own
// reason: dead, a child, sick, the talker itself or its double.
TEST_F(GroupScripts, AChatGoesToTheFirstFreeAdultWhoWaits) {
  const int corpse = AddCorpse(100, 100, 400);
  const int child = AddVillager(150, 100, 2, 100);
  const int sick = AddVillager(200, 100, 2, 400);
  villager(sick).sick = 1;
  const int talker = AddVillager(900, 700, 1, 400);
  const int twin = AddVillager(950, 700, 1, 400);  // the talker's double by family and name
  villager(twin).firstNameIndex = villager(talker).firstNameIndex;
  const int partner = AddVillager(500, 300, 2, 400);
  (void)corpse, (void)child;
  village().PushAction(talker, ActionType::Pose, 0, 0, 9, PushMode::Append, 0);
  {
    ScriptedRandom draws;
    // The draw from seven picks the kind of chat: 1 tells a joke, and 0, used further down, is
    // plain chatting.
    draws.Then(7, 1).ThenAnything();
    village().Socialize(talker);
  }
  EXPECT_STREQ(villager(talker).statusText, Text(TextId::TellingJoke));
  EXPECT_STREQ(villager(partner).statusText, Text(TextId::WaitingForSomeone));
  const std::vector<Step> plan = Queue(talker);
  ASSERT_GE(plan.size(), 2u);
  // The talker goes to a spot 20 right of and 70 below the partner at 500, 300. The walk is put
  // before the pose already waiting, so the old plan resumes afterwards.
  EXPECT_EQ(plan[0], (Step{ActionType::WalkTo, 520, 370, 0, 150})) << "in front of what it did";
  EXPECT_EQ(plan[1].type, ActionType::Pose);

  // With nobody to talk to it stands with its chat text.
  villager(partner).inUse = 0;
  // The first chat left its steps behind. They must go, or the empty queue expected at the end
  // would prove nothing.
  village().ClearActions(talker);
  {
    ScriptedRandom draws;
    // The kind of chat is drawn before it matters whether anyone is free, and nothing is drawn
    // after it.
    draws.Then(7, 0);
    village().Socialize(talker);
  }
  EXPECT_STREQ(villager(talker).statusText, Text(TextId::Chatting));
  EXPECT_TRUE(Queue(talker).empty());
}

TEST_F(GroupScripts, OneFreeChildPlaysJumpyAlone) {
  const int child = AddVillager(900, 700, 2, 100);
  const int busy = AddVillager(950, 700, 2, 100);
  // The find leaves one free child, too few for tag, so the game turns into jumping about alone.
  // The carrier's queue must stay empty, or it would be drawn away from its find.
  villager(busy).heldItem = HeldItem::FirstCollectable + 3;  // carrying a find: not free
  village().PlayTag(child);
  EXPECT_STREQ(villager(child).statusText, Text(TextId::Jumpy));
  EXPECT_FALSE(Queue(child).empty());
  EXPECT_TRUE(Queue(busy).empty());
}

TEST_F(GroupScripts, InTagEveryFreeChildJoinsItOnOneCourse) {
  const int it = AddVillager(900, 700, 2, 100);
  const int joiner = AddVillager(950, 700, 1, 100);
  const int careful = AddVillager(1000, 700, 2, 100);
  villager(careful).dislikes[0] = Interest::Jumping;
  const int adult = AddVillager(1050, 700, 1, 400);
  {
    ScriptedRandom draws;
    draws.Then(3, 1).ThenAnything();  // the southern course
    village().PlayTag(it);
  }
  EXPECT_STREQ(villager(it).statusText, "Playing tag - \"It\" ");
  // The length counts the space at the end of the text, which is easily lost when the wording is
  // edited.
  EXPECT_EQ(std::strlen(villager(it).statusText), 19u);
  for (int v : {joiner, careful}) EXPECT_STREQ(villager(v).statusText, Text(TextId::PlayingTag));
  for (int v : {it, joiner, careful}) {
    const std::vector<Step> walks = Walks(v);
    ASSERT_GE(walks.size(), 4u);
    // The fourth walk is the first one compared, and it must be the same point for all three
    // although they start 50 apart.
    EXPECT_EQ(walks[3].x, 951) << "every player takes the same course";
    EXPECT_EQ(walks[3].y, 770);
  }
  EXPECT_TRUE(Has(joiner, ActionType::Jump));
  // Dislikes are looked up for each player and not taken from the child who started the game, so
  // one plan cannot simply be copied to all.
  EXPECT_FALSE(Has(careful, ActionType::Jump)) << "whatever It likes";
  EXPECT_TRUE(Queue(adult).empty());
}

// The dislike removes the jumps but not the script: the status is still set, and turning on the
// spot remains in the plan.
TEST_F(GroupScripts, AJumpyVillagerWhoDislikesJumpingOnlyHopsAndTurns) {
  const int v = AddVillager(900, 700, 2, 100);
  villager(v).dislikes[0] = Interest::Jumping;
  village().BeJumpy(v);
  EXPECT_STREQ(villager(v).statusText, Text(TextId::Jumpy));
  EXPECT_FALSE(Has(v, ActionType::Jump));
  EXPECT_TRUE(Has(v, ActionType::SetFacingAndPose));
}

}  // namespace
