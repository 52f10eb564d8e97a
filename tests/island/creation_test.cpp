// Creating villagers: the order of random draws, likes and dislikes, looks,
// names, siblings and Elder Totems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "game/TextIds.h"
#include "game/TextManager.h"
#include "tests/island/support/IslandTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using testing_support::ScriptedRandom;
using Step = IslandTest::Step;

// Asks the game's own text table, so an expectation follows that table and not a wording copied
// into the test.
const char* Text(int id) { return TextManager::Instance()->GetString(id); }

// Takes the array by reference so its length is checked when compiling, and drops the -1 that
// marks an empty slot. The rest keeps its slot order: 4, 33, -1, -1 and so on compares equal to
// {4, 33}.
std::vector<int32_t> Entries(const int32_t (&list)[kInterestSlots]) {
  std::vector<int32_t> out;
  for (int32_t id : list) {
    if (id != -1) out.push_back(id);
  }
  return out;
}

class Creation : public IslandTest {};

// A Then(n, value) answers one Random(n), in sequence, so a draw that is added, dropped or moved
// in the creation code breaks this script. Such a change shifts what later draws mean for the
// whole villager.
TEST_F(Creation, ANewcomerDrawsEverythingInItsOrder) {
  ScriptedRandom script;
  script
      .Then(78, 10)   // x = (10 + 265) * 3
      .Then(66, 5)    // y = (5 + 209) * 3
      .Then(100, 29)  // a like ...
      .Then(100, 29)  // ... and a second
      .Then(47, 4)    // like 4
      .Then(47, 4)    // drawn again: it repeats the first
      .Then(47, 33)   // like 33
      .Then(100, 10)  // a dislike ...
      .Then(100, 30)  // ... only one
      .Then(47, 33)   // drawn again: a like
      .Then(47, 4)    // drawn again: a like
      .Then(47, 46)   // dislike 46
      .Then(100, 49)  // male
      .Then(100, 5)   // no random head ...
      .Then(30, 12)   // ... but no parents either: head 12
      .Then(30, 7)    // body 7
      .Then(123, 0)   // first name entry 1
      .Then(50, 49)   // family 50
      .Then(100, 51)  // seated first
      .Then(4, 3);    // facing up-left
  // Family -1 and sex 0 ask for a draw, which is why the script holds one from 50 and one from 100
  // for them. The age of 300 is given, so no age draw follows the facing.
  const int v = village().CreateVillager(-1, Skill::Research, 17, 0, 300);
  EXPECT_EQ(script.Remaining(), 0u);
  ASSERT_EQ(v, 0);

  const Villager& n = villager(v);
  EXPECT_EQ(n.inUse, 1);
  EXPECT_EQ(n.x, 825);
  EXPECT_EQ(n.y, 642);
  EXPECT_EQ(n.vx, 125);
  EXPECT_EQ(n.vy, 125);
  // Three of the six interest draws were refused and must leave no trace: the second 4 among the
  // likes, then 33 and 4 as dislikes because they are likes already. A refused draw is repeated at
  // once, without rolling again whether an interest is due.
  EXPECT_EQ(Entries(n.likes), (std::vector<int32_t>{4, 33}));
  EXPECT_EQ(Entries(n.dislikes), (std::vector<int32_t>{46}));
  EXPECT_EQ(n.research, 17);
  EXPECT_EQ(n.parenting + n.building + n.farming + n.healing, 0);
  EXPECT_EQ(n.sex, 1);
  EXPECT_EQ(n.headVariant, 12);
  EXPECT_EQ(n.bodyVariant, 7);
  // The draw counts from 0 and the index from 1, so draw 0 gives entry 1. Draws of 0 to 122
  // therefore reach entries 1 to 123, and entry 0 of the name list is not given to a newcomer.
  EXPECT_EQ(n.firstNameIndex, 1);
  EXPECT_STREQ(n.name, "Ahi");
  EXPECT_EQ(n.familyIndex, 50);
  EXPECT_EQ(Queue(v), (std::vector<Step>{{ActionType::Pose, 0, 0, 2, 2}}));
  EXPECT_EQ(n.facing, Facing::UpLeft);
  EXPECT_EQ(n.headCell, 3);
  EXPECT_EQ(n.heldItem, HeldItem::Nothing);
  EXPECT_EQ(n.health, 90);
  EXPECT_EQ(n.age, 300);
  EXPECT_EQ(n.processedAge, 300);
  EXPECT_EQ(n.ageClock, GameClock());
  EXPECT_EQ(n.fatherName[0], 0);
  EXPECT_EQ(n.statusText[0], 0) << "only a villager placed on purpose says Nothing";
}

// The position and the family are given here, so the draws from 78, 66 and 50 are absent. The age
// of -1 asks for one, and it comes after the facing as the very last draw.
TEST_F(Creation, AVillagerPlacedOnPurposeStandsBeforeItIsIdle) {
  ScriptedRandom script;
  script.Then(100, 30)
      .Then(100, 30)  // no likes, no dislikes
      .Then(100, 70)  // female
      .Then(100, 50)
      .Then(30, 0)
      .Then(30, 0)
      .Then(123, 122)  // entry 123, the last a creation uses
      .Then(100, 50)   // standing first
      .Then(4, 0)
      .Then(30, 9);  // the age
  const int v = village().CreateVillagerEx(7, 0, 0, 0, -1, "", "", 0, 0, 0, 0, 1000, 800, false);
  EXPECT_EQ(script.Remaining(), 0u);
  const Villager& n = villager(v);
  EXPECT_EQ(n.x, 1000);
  EXPECT_EQ(n.y, 800);
  EXPECT_EQ(n.familyIndex, 7);
  EXPECT_EQ(n.sex, 2);
  EXPECT_EQ(n.age, 9);
  EXPECT_STREQ(n.name, "Zola");
  EXPECT_STREQ(n.statusText, Text(TextId::Nothing));
  // The draw of 50 lands on the standing side and queues five poses, while the 51 of the newcomer
  // above gave a single seated one. Both the count and the order of the poses matter to the
  // comparison.
  EXPECT_EQ(Queue(v), (std::vector<Step>{{ActionType::Pose, 0, 0, 1, 0},
                                         {ActionType::Pose, 0, 0, 4, 0},
                                         {ActionType::Pose, 0, 0, 1, 0},
                                         {ActionType::Pose, 0, 0, 4, 0},
                                         {ActionType::Pose, 0, 0, 2, 0}}));
}

// Which head a new villager gets from its parents' looks.
TEST_F(Creation, TheHeadFollowsTheParentsBarAOneInTwentyChance) {
  // A row holds the parents' looks, the roll for a random head and the draw that follows. With
  // parents' looks that draw is from 3 and shifts the average by -1, 0 or 1; otherwise it is from
  // 30 and is the head itself.
  struct Case {
    int32_t fatherHead, motherHead, fatherBody;
    int headRoll;  // Random(100): below 5 a random head
    int headDraw;  // Random(3) with parents' looks, else Random(30)
    int drawN;
    int32_t expected;
  } cases[] = {
      {10, 15, 1, 50, 0, 3, 11},                                                         // (10 + 15) / 2 - 1
      {10, 15, 1, 50, 1, 3, 12},  {10, 15, 1, 50, 2, 3, 13}, {29, 29, 1, 50, 2, 3, 29},  // 30 is cut to 29
      {0, 0, 4, 50, 0, 3, 0},      // a body look alone counts as parents' looks; -1 is cut to 0
      {10, 15, 1, 4, 21, 30, 21},  // the random head
      {0, 0, 0, 50, 21, 30, 21},   // no looks at all: random
  };
  // The average is an integer division: heads 10 and 15 give 12, and the draws 0, 1 and 2 turn it
  // into 11, 12 and 13. The result is then held within 0 to 29, which the rows with two 29s and
  // two 0s reach from either side.
  for (const Case& c : cases) {
    ScriptedRandom script;
    script.Then(78, 0)
        .Then(66, 0)
        .Then(100, 30)
        .Then(100, 30)
        .Then(100, c.headRoll)
        .Then(c.drawN, c.headDraw)
        .Then(30, 8)  // the body is never inherited
        .Then(123, 0)
        .Then(100, 0)
        .Then(4, 0);
    // The looks go in as father's body, father's head, mother's body, mother's head. They are all
    // plain numbers, so swapping two of them compiles and shows up only in the expected heads.
    const int v =
        village().CreateBaby(3, 0, 0, 1, 40, "Ahi", "Aba", c.fatherBody, c.fatherHead, 0, c.motherHead);
    ASSERT_GE(v, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(villager(v).headVariant, c.expected)
        << "father " << c.fatherHead << ", mother " << c.motherHead << ", roll " << c.headRoll;
    EXPECT_EQ(villager(v).bodyVariant, 8);
    // Gives the slot back, so the next row starts with the same free roster.
    villager(v).inUse = 0;
  }
}

// One missing name drops both parents: with an empty mother's name even the father's name and
// looks stay blank. The parents' looks then no longer count for the head either.
TEST_F(Creation, ParentsCountOnlyWithBothNames) {
  const int both = village().CreateBaby(3, 0, 0, 2, 40, "Ahi", "Aba", 5, 6, 7, 8);
  EXPECT_STREQ(villager(both).fatherName, "Ahi");
  EXPECT_STREQ(villager(both).motherName, "Aba");
  EXPECT_EQ(villager(both).fatherBody, 5);
  EXPECT_EQ(villager(both).fatherHead, 6);
  EXPECT_EQ(villager(both).motherBody, 7);
  EXPECT_EQ(villager(both).motherHead, 8);
  const int one = village().CreateBaby(3, 0, 0, 2, 40, "Ahi", "", 5, 6, 7, 8);
  EXPECT_EQ(villager(one).fatherName[0], 0);
  EXPECT_EQ(villager(one).fatherHead, 0);
  EXPECT_EQ(villager(one).motherBody, 0);
  const int32_t head = villager(one).headVariant;
  // Nothing is scripted here, so the head can be any of the 30 and the test can check just the
  // range.
  EXPECT_TRUE(head >= 0 && head <= 29);
}

// The usual body and head draws from 30 still happen for a founder, and the table draws then
// replace their results. Here 2 and 3 are thrown away for 15 and 29. Leaving out the first pair
// would move the later draws out of step.
TEST_F(Creation, FoundersTakeTheirLooksFromTheFoundersTables) {
  ScriptedRandom script;
  script.Then(100, 30)
      .Then(100, 30)
      .Then(100, 50)
      .Then(30, 2)
      .Then(30, 3)
      .Then(14, 13)  // male body entry 13: 15
      .Then(17, 16)  // male head entry 16: 29
      .Then(123, 0)
      .Then(50, 0)
      .Then(100, 0)
      .Then(4, 0);
  const int man =
      village().CreateVillagerEx(-1, Skill::Building, 25, 1, 400, "", "", 0, 0, 0, 0, 1465, 814, true);
  EXPECT_EQ(villager(man).bodyVariant, 15);
  EXPECT_EQ(villager(man).headVariant, 29);
  EXPECT_EQ(villager(man).building, 25);

  // The same script object goes on with the second founder. The female tables have other lengths,
  // 9 and 10 against 14 and 17, so the sex decides which draws are made as well as which looks
  // come out.
  script.Then(100, 30)
      .Then(100, 30)
      .Then(100, 50)
      .Then(30, 2)
      .Then(30, 3)
      .Then(9, 8)   // female body entry 8: 29
      .Then(10, 0)  // female head entry 0: 1
      .Then(123, 0)
      .Then(50, 0)
      .Then(100, 0)
      .Then(4, 0);
  const int woman = village().CreateVillagerEx(-1, 0, 0, 2, 400, "", "", 0, 0, 0, 0, 1476, 775, true);
  EXPECT_EQ(villager(woman).bodyVariant, 29);
  EXPECT_EQ(villager(woman).headVariant, 1);
  EXPECT_EQ(script.Remaining(), 0u);
}

// Runs on unscripted draws and checks rules that must hold however they fall, over enough
// villagers for the shares of none, one and two likes to show.
TEST_F(Creation, LikesAndDislikesAreFewDistinctAndNeverBoth) {
  int counts[3] = {};
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < Village::kSlots; ++i) ASSERT_GE(village().CreateVillager(-1, 0, 0, 0, -1), 0);
    EXPECT_EQ(village().CreateVillager(-1, 0, 0, 0, -1), -1) << "a full roster creates nobody";
    for (const Villager& v : village().villagers) {
      const std::vector<int32_t> likes = Entries(v.likes), dislikes = Entries(v.dislikes);
      ASSERT_LE(likes.size(), 2u);
      ASSERT_LE(dislikes.size(), 2u);
      // The size is a valid index because the check above leaves the test at once when there are
      // more than two likes.
      ++counts[likes.size()];
      std::set<int32_t> all(likes.begin(), likes.end());
      // A set swallows repeats, so its size equals the sum of both lists only when no interest
      // occurs twice in one list or in both.
      all.insert(dislikes.begin(), dislikes.end());
      EXPECT_EQ(all.size(), likes.size() + dislikes.size()) << v.name << " repeats an interest";
      for (int32_t id : all) EXPECT_TRUE(id >= 0 && id < kNewInterestIds);
      EXPECT_TRUE(v.familyIndex >= 1 && v.familyIndex <= 50);
      EXPECT_TRUE(v.firstNameIndex >= 1 && v.firstNameIndex <= 123);
      EXPECT_TRUE(v.age >= 0 && v.age < 30);
    }
    // Empties the roster for the next round; without it the first creation of round two would
    // already fail.
    for (Villager& v : village().villagers) v.inUse = 0;
  }
  // 70, 21 and 9 percent of 1024 villagers, loosely.
  EXPECT_GT(counts[0], 600);
  // A like has a 30 percent chance and a second one again 30 percent, so about 717 villagers have
  // none, 215 have one and 92 have two. The limits of 600, 130 and 40 sit well below that.
  EXPECT_GT(counts[1], 130);
  EXPECT_GT(counts[2], 40);
}

// A sibling copies the looks, sex, skills, family, parents and interests from the slot it is
// given. It draws its place, its first pose and its facing, and steps the name index on by one.
TEST_F(Creation, SiblingsAreDoublesWithTheNextNames) {
  const int baby = village().CreateBaby(12, Skill::Healing, 6, 2, 40, "Ahi", "Aba", 3, 4, 5, 6);
  Villager& b = villager(baby);
  // Changed after the creation so that the copied values are known: from index 5 the twin must get
  // 6, whatever name the baby itself drew.
  b.firstNameIndex = 5;
  b.likes[0] = 7;
  b.dislikes[0] = 9;
  // Slot 1 held an Elder Totem once: nothing of it may carry over.
  villager(1).isTotem = 1;
  std::strcpy(villager(1).statusText, "old");
  villager(1).nextThinkTime = 5;

  ScriptedRandom script;
  // Four draws are enough for a twin. The place comes out as (0 + 265) * 3 = 795 and (0 + 209) * 3
  // = 627, by the formula of a newcomer.
  script.Then(78, 0).Then(66, 0).Then(100, 50).Then(4, 2);
  const int twin = village().CreateSibling(baby);
  ASSERT_EQ(twin, 1);
  const Villager& t = villager(twin);
  EXPECT_EQ(t.isTotem, 0);
  EXPECT_EQ(t.statusText[0], 0);
  EXPECT_EQ(t.nextThinkTime, 0u);
  EXPECT_EQ(t.x, 795);
  EXPECT_EQ(t.y, 627);
  EXPECT_EQ(t.firstNameIndex, 6);
  EXPECT_STREQ(t.name, "Akika");
  EXPECT_EQ(t.sex, b.sex);
  EXPECT_EQ(t.headVariant, b.headVariant);
  EXPECT_EQ(t.bodyVariant, b.bodyVariant);
  EXPECT_EQ(t.familyIndex, 12);
  EXPECT_EQ(t.healing, 6);
  EXPECT_EQ(t.likes[0], 7);
  EXPECT_EQ(t.dislikes[0], 9);
  EXPECT_STREQ(t.fatherName, "Ahi");
  EXPECT_STREQ(t.motherName, "Aba");
  EXPECT_EQ(t.fatherHead, 4);
  EXPECT_EQ(t.motherHead, 6);
  EXPECT_EQ(t.age, 40);
  EXPECT_EQ(t.health, 90);
  EXPECT_EQ(Queue(twin), (std::vector<Step>{{ActionType::Pose, 0, 0, 2, 0}}));

  // A triplet is the twin's sibling and takes the name after that.
  script.Then(78, 0).Then(66, 0).Then(100, 51).Then(4, 0);
  const int triplet = village().CreateSibling(twin);
  EXPECT_STREQ(villager(triplet).name, "Alana");
  EXPECT_EQ(Queue(triplet), (std::vector<Step>{{ActionType::Pose, 0, 0, 2, 2}}));

  // Past the last creation name the next one is drawn instead.
  b.firstNameIndex = 123;
  // Entry 123 has no successor for a creation, so a draw from 123 comes in between the place and
  // the pose: 41 gives entry 42.
  script.Then(78, 0).Then(66, 0).Then(123, 41).Then(100, 0).Then(4, 0);
  const int late = village().CreateSibling(baby);
  EXPECT_EQ(villager(late).firstNameIndex, 42);
  EXPECT_EQ(script.Remaining(), 0u);

  // An index below or above the roster and a free slot are all refused with -1.
  EXPECT_EQ(village().CreateSibling(-1), -1);
  EXPECT_EQ(village().CreateSibling(256), -1);
  EXPECT_EQ(village().CreateSibling(200), -1) << "a free slot has no baby to double";
}

// Three skills at mastery earn a totem, which takes a roster slot of its own as a copy of the
// villager. The isTotem mark on the copy and hasTotem on the original keep either from being
// honoured again.
TEST_F(Creation, AnElderTotemHonoursAMasterOnce) {
  StartNewGame();
  const int master = AddVillager(600, 900, 2, 700);
  Villager& m = villager(master);
  m.parenting = m.healing = m.research = 90;
  m.likes[0] = 3;
  // Sets the start of the game two hours back, so the puzzle's solve time has a known value: 7200
  // seconds make 2 hours.
  record().gameStartTime = static_cast<int32_t>(GameClock() - 7200);

  village().RaiseElderTotems();
  EXPECT_EQ(game().CountTotems(), 1);
  EXPECT_EQ(record().stats[StatIndex::VillageElders], 1);
  EXPECT_EQ(m.hasTotem, 1);
  // Raising totems does not hand back a slot, so the roster is searched for the marked villager.
  // The count of 1 checked above makes the match unique.
  int totem = -1;
  for (int i = 0; i < Village::kSlots; ++i) {
    if (villager(i).inUse && villager(i).isTotem) totem = i;
  }
  ASSERT_GE(totem, 0);
  const Villager& t = villager(totem);
  EXPECT_EQ(t.x, 600);
  // The totem stands 10 below its villager, at 900 + 10, and keeps the same spot in its own totem
  // fields.
  EXPECT_EQ(t.y, 910);
  EXPECT_EQ(t.totemX, 600);
  EXPECT_EQ(t.totemY, 910);
  EXPECT_EQ(t.health, 0);
  EXPECT_STREQ(t.name, m.name);
  EXPECT_EQ(t.research, 90);
  EXPECT_EQ(t.likes[0], 3);
  EXPECT_EQ(t.age, 700);
  // The totem has health 0 while its slot is in use, so the search for corpses has to tell it
  // apart by its mark.
  EXPECT_EQ(village().FindFirstCorpse(), -1) << "a totem is never a corpse";
  EXPECT_EQ(m.health, 90) << "the villager lives on";

  EXPECT_EQ(record().projects[WorkTarget::ElderTotemPuzzle].done, 1);
  EXPECT_EQ(record().solveHours[WorkTarget::ElderTotemPuzzle], 2);
  EXPECT_EQ(record().messageFlags[TextId::TotemMessage], 0);
  EXPECT_EQ(game().messageQueue[0].textId, TextId::TotemMessage);
  EXPECT_EQ(game().messageQueue[0].screenState, ScreenState::MainGame);

  // Never a second one, and the news comes once.
  village().RaiseElderTotems();
  // Both direct calls are refused, for different reasons: the master has its totem already, and
  // the totem is one itself.
  EXPECT_EQ(village().MakeElderTotem(master), -1);
  EXPECT_EQ(village().MakeElderTotem(totem), -1);
  EXPECT_EQ(game().CountTotems(), 1);
  EXPECT_EQ(game().messageQueue[1].textId, 0);

  // Two masteries are not enough.
  const int good = AddVillager(600, 900, 1, 700);
  villager(good).farming = villager(good).building = 100;
  // One point short: 88 counts as mastery in the next test, 87 does not, so the two skills at 100
  // cannot make up for it.
  villager(good).healing = 87;
  village().RaiseElderTotems();
  EXPECT_EQ(villager(good).hasTotem, 0);
}

// Sixty villagers qualify with three skills at exactly 88. Even with fifty totems beside them they
// fill 110 slots, so it is the limit on totems that stops the raising and not a full roster. A
// second call must not serve the ten left over.
TEST_F(Creation, NoMoreThanFiftyTotemsStand) {
  for (int i = 0; i < 60; ++i) {
    const int v = AddVillager(600, 900, 1, 700);
    villager(v).farming = villager(v).building = villager(v).research = 88;
  }
  village().RaiseElderTotems();
  EXPECT_EQ(game().CountTotems(), 50);
  EXPECT_EQ(record().stats[StatIndex::VillageElders], 50);
  village().RaiseElderTotems();
  EXPECT_EQ(game().CountTotems(), 50);
}

TEST_F(Creation, AddSkillKeepsSkillsWithinRange) {
  const int v = AddVillager(600, 900, 1, 400);
  Villager& n = villager(v);
  struct Case {
    int32_t skill, start, delta, expected;
    // A member pointer lets one loop set and read a different skill per row, independent of the
    // lookup by skill number that AddSkill makes.
    int32_t Villager::*field;
  } cases[] = {
      {Skill::Farming, 90, 30, 100, &Villager::farming},
      {Skill::Parenting, 20, -30, 0, &Villager::parenting},
      {Skill::Healing, 10, 5, 15, &Villager::healing},
      {Skill::Research, 50, -5, 45, &Villager::research},
      {Skill::Building, 99, 1, 100, &Villager::building},
  };
  for (const Case& c : cases) {
    n.*c.field = c.start;
    village().AddSkill(v, c.skill, c.delta);
    EXPECT_EQ(n.*c.field, c.expected) << "skill " << c.skill;
  }
  // The sum covers the five skills at once: 100 + 0 + 15 + 45 + 100 = 260. Skill numbers 0 and 6
  // lie just outside the valid range and must change none of them, and a villager index outside
  // the roster is ignored.
  const int before = village().GetSkillSum(v);
  village().AddSkill(v, 0, 10);
  village().AddSkill(v, 6, 10);
  village().AddSkill(-1, Skill::Farming, 10);
  village().AddSkill(256, Skill::Farming, 10);
  EXPECT_EQ(village().GetSkillSum(v), before);
}

// The skills are compared in the order parenting, building, healing, farming, research, and a
// later one must be strictly greater to win. The columns below stand in another order, with
// farming before healing.
TEST_F(Creation, TheBestSkillGoesToTheEarlierSkillOnATie) {
  const int v = AddVillager(600, 900, 1, 400);
  Villager& n = villager(v);
  struct Case {
    int32_t parenting, building, farming, healing, research;
    int value;
    int32_t skill;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0},
      {40, 40, 0, 0, 0, 40, Skill::Parenting},
      {10, 40, 0, 50, 0, 50, Skill::Healing},
      {0, 0, 50, 0, 50, 50, Skill::Farming},  // farming is examined before research
      {0, 0, 50, 50, 0, 50, Skill::Healing},  // and healing before farming
      {1, 2, 3, 4, 5, 5, Skill::Research},
  };
  for (const Case& c : cases) {
    n.parenting = c.parenting;
    n.building = c.building;
    n.farming = c.farming;
    n.healing = c.healing;
    n.research = c.research;
    // Starts at a value that is no result, so the row of zeros proves that the skill is written
    // even when there is no best one.
    int32_t skill = -1;
    EXPECT_EQ(village().GetBestSkill(v, &skill), c.value);
    EXPECT_EQ(skill, c.skill);
    EXPECT_EQ(village().GetSkillSum(v), c.parenting + c.building + c.farming + c.healing + c.research);
  }
  int32_t skill = 9;
  EXPECT_EQ(village().GetBestSkill(-1, &skill), 0);
  EXPECT_EQ(skill, 0);
}

TEST_F(Creation, LikesAndDislikesAreLookedUpInTheirOwnLists) {
  const int v = AddVillager(600, 900, 1, 400);
  // A high slot shows that the lookup goes through the list; one that read just the first few
  // slots would miss it.
  villager(v).likes[61] = Interest::Running;
  villager(v).dislikes[0] = Interest::Fish;
  EXPECT_TRUE(village().Likes(v, Interest::Running));
  EXPECT_FALSE(village().Dislikes(v, Interest::Running));
  EXPECT_TRUE(village().Dislikes(v, Interest::Fish));
  EXPECT_FALSE(village().Likes(v, Interest::Fish));
  EXPECT_FALSE(village().Likes(-1, Interest::Running));
  EXPECT_FALSE(village().Dislikes(256, Interest::Fish));
}

// The lists run from 0 to 124, and an index outside gives an empty name instead of reading past
// the end.
TEST(VillagerNames, FirstNamesComeFromTheListOfTheSex) {
  EXPECT_EQ(Village::FirstName(2, 0), "Aba");
  EXPECT_EQ(Village::FirstName(2, 1), "Agate");
  EXPECT_EQ(Village::FirstName(1, 0), "Achak");
  EXPECT_EQ(Village::FirstName(0, 0), "Achak") << "any sex but 2 reads the male list";
  EXPECT_EQ(Village::FirstName(2, 124), "Zuna");
  EXPECT_EQ(Village::FirstName(1, 124), "Zuri");
  EXPECT_EQ(Village::FirstName(1, 125), "");
  EXPECT_EQ(Village::FirstName(2, -1), "");
  for (int sex : {1, 2}) {
    for (int i = 0; i < 125; ++i) {
      const std::string name = Village::FirstName(sex, i);
      EXPECT_TRUE(!name.empty() && name.size() <= 7) << sex << " " << i;
    }
  }
}

// The list is split at its commas and a piece keeps the blank in front of it. Joining with a bare
// comma therefore gives "ants, turnips", while " crowds" on its own starts with that blank.
TEST(VillagerNames, InterestsAreListedWithTheirBlanks) {
  const char* list = "ants, crowds, resting, laundry, medicine, turnips";
  int32_t ids[kInterestSlots];
  std::fill(std::begin(ids), std::end(ids), -1);
  EXPECT_EQ(Village::FormatInterests(ids, list), "");
  ids[0] = 0;
  ids[7] = 5;
  EXPECT_EQ(Village::FormatInterests(ids, list), "ants, turnips");
  std::fill(std::begin(ids), std::end(ids), -1);
  ids[3] = 1;
  EXPECT_EQ(Village::FormatInterests(ids, list), " crowds");
  ids[4] = 40;  // beyond this list: skipped
  ids[5] = -7;
  EXPECT_EQ(Village::FormatInterests(ids, list), " crowds");
}

// The size passed in includes the closing zero: 3 bytes hold "Zu" of Zuna, and 8 bytes hold the
// seven characters "ants, d". A bad name index or villager leaves an empty string, so the buffer
// can be read in either case.
TEST_F(Creation, NameAndInterestTextsAreCutToTheirRoom) {
  const int v = AddVillager(600, 900, 2, 400);
  villager(v).firstNameIndex = 124;
  char name[3];
  village().GetFirstName(v, name, sizeof name);
  EXPECT_STREQ(name, "Zu");
  villager(v).firstNameIndex = 900;  // a damaged record
  village().GetFirstName(v, name, sizeof name);
  EXPECT_STREQ(name, "");
  char likes[64];
  village().FormatLikes(-1, likes, sizeof likes);
  EXPECT_STREQ(likes, "");
  villager(v).likes[0] = 0;
  villager(v).likes[1] = 61;
  villager(v).likes[4] = 17;
  village().FormatLikes(v, likes, sizeof likes);
  EXPECT_STREQ(likes, "ants, dirt, the ocean") << "the detail screen's list";
  char cut[8];
  village().FormatLikes(v, cut, sizeof cut);
  EXPECT_STREQ(cut, "ants, d");
}

}  // namespace
