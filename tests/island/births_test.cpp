// Housing and conception: how many people the huts and collections make room
// for, and what a pregnancy writes into the mother.
#include <gtest/gtest.h>

#include <string>

#include "tests/island/support/IslandTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using testing_support::ScriptedRandom;

// Checks how many people the village has room for and what a conception records, by setting up a
// village and reading its state back. Population, Huts and Collections each overwrite their own
// part of that state, so a table of cases can run through one fixture without leftovers.
// HousingAllowsBirth is asked directly for the limits. Conceive is then run with room, where it
// trains the mother and fills in her baby fields and the totals, and without room or without a
// mother, where the checked values must stay as they were.
class Births : public IslandTest {
 protected:
  // People living in the village: plain adults, slot 0 first.
  void Population(int people) {
    // The slots are emptied first, because the people of the previous case would otherwise still
    // be counted.
    for (Villager& v : village().villagers) v.inUse = 0;
    for (int i = 0; i < people; ++i) AddVillager(800, 700, 1, 400);
  }
  void Huts(int finished) {
    const int32_t huts[] = {WorkTarget::Hut1, WorkTarget::Hut2, WorkTarget::Hut3};
    // Huts beyond the finished ones are set back to 0, since the last row of the housing table has
    // no hut and follows rows with three.
    for (int i = 0; i < 3; ++i) record().projects[huts[i]].done = i < finished ? 1 : 0;
  }
  void Collections(int complete) {
    // Clearing comes before marking for the same reason. Each collection is a run of 12 entries,
    // so 3 complete ones fill entries 0 to 35.
    std::fill(std::begin(record().collected), std::end(record().collected), 0);
    std::fill(record().collected, record().collected + 12 * complete, 1);
  }
};

TEST_F(Births, TheHutsAndTheCollectionsMakeRoomForBabies) {
  // The rows stand on both sides of each limit: a birth needs fewer than 10 people with no hut, 17
  // with one, 35 with two and 90 with three. One collection raises the 90 to 95, three raise it to
  // 105 and four to 115, so 114 people still pass and 115 do not.
  struct Case {
    int people, huts, collections;
    bool allowed;
  } cases[] = {
      {9, 0, 0, true},   {10, 0, 0, false},  {10, 1, 0, true},  {16, 1, 0, true},  {17, 1, 0, false},
      {17, 2, 0, true},  {34, 2, 0, true},   {35, 2, 0, false}, {35, 3, 0, true},  {89, 3, 0, true},
      {90, 3, 0, false}, {94, 3, 1, true},   {95, 3, 1, false}, {104, 3, 3, true}, {105, 3, 3, false},
      {114, 3, 4, true}, {115, 3, 4, false}, {0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.people) + " people, " + std::to_string(c.huts) + " huts, " +
                 std::to_string(c.collections) + " collections");
    Population(c.people);
    Huts(c.huts);
    Collections(c.collections);
    EXPECT_EQ(village().HousingAllowsBirth(), c.allowed);
  }
}

TEST_F(Births, NursedBabiesCountAsPeople) {
  Population(8);
  // A nonzero babySince marks the villager as nursing. Only then does babyCount matter, and it
  // holds 0 for a single baby but 2 for twins.
  villager(0).babySince = 300;
  villager(0).babyCount = 2;  // twins: nine... ten people
  Huts(0);
  EXPECT_FALSE(village().HousingAllowsBirth());
  villager(0).babyCount = 0;  // one baby: nine
  EXPECT_TRUE(village().HousingAllowsBirth());
}

TEST_F(Births, AConceptionTrainsTheMotherAndKeepsTheFathersPart) {
  // The gain shrinks as parenting grows. The rows fit 10 less a tenth of the old value, with at
  // least 5 gained and a cap of 100: 30 gains 10 - 3 = 7, while 60 gains 5 and not 4.
  struct Case {
    const char* name;
    int32_t parenting, skill, skillValue;
    int32_t parentingAfter, babySkill, babySkillValue;
  } cases[] = {
      {"parenting 60 gains at least 5", 60, Skill::Healing, 6, 65, Skill::Healing, 6},
      {"parenting 0 gains 10", 0, Skill::Research, 7, 10, Skill::Research, 7},
      {"parenting 97 stops at 100", 97, Skill::Building, 5, 100, Skill::Building, 5},
      {"a master gains nothing", 100, Skill::Farming, 8, 100, Skill::Farming, 8},
      {"parenting passed on is no farming", 30, Skill::Parenting, 15, 37, Skill::Farming, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Population(1);
    const int mother = 0;
    villager(mother).sex = 2;
    villager(mother).processedAge = 432;
    villager(mother).parenting = c.parenting;
    record().techLevels[TechArea::Medicine].level = 2;
    // The total keeps growing from case to case, so the last check compares with the value read
    // here.
    const int32_t made = record().stats[StatIndex::BabiesMade];
    {
      ScriptedRandom draws;  // below the best medicine nothing is drawn
      village().Conceive(mother, 17, c.skill, c.skillValue, "Obi", 4, 9);
    }
    const Villager& m = villager(mother);
    EXPECT_EQ(m.parenting, c.parentingAfter);
    EXPECT_EQ(m.babySince, 432);
    EXPECT_EQ(m.babyCount, 0);
    EXPECT_EQ(m.babySkill, c.babySkill);
    EXPECT_EQ(m.babySkillValue, c.babySkillValue);
    EXPECT_EQ(m.babyFatherFamily, 17);
    EXPECT_STREQ(m.babyFatherName, "Obi");
    EXPECT_EQ(m.babyFatherHead, 4);
    EXPECT_EQ(m.babyFatherBody, 9);
    EXPECT_EQ(record().stats[StatIndex::BabiesMade], made + 1);
  }
}

TEST_F(Births, TheBestMedicineMakesTwinsAndTriplets) {
  // A first draw below 7 means more than one baby, and only then does a second draw decide, with
  // triplets below 25. So 6 and 25 give twins, and 0 and 24 give triplets.
  struct Case {
    int twinDraw, tripletDraw;  // -1: not drawn
    int32_t babyCount, made, triplets;
  } cases[] = {{7, -1, 0, 1, 0}, {6, 25, 2, 2, 0}, {0, 24, 3, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("draws " + std::to_string(c.twinDraw) + ", " + std::to_string(c.tripletDraw));
    Population(1);
    record().techLevels[TechArea::Medicine].level = 3;
    record().stats[StatIndex::BabiesMade] = record().stats[StatIndex::TripletsBirthed] = 0;
    {
      ScriptedRandom draws;
      draws.Then(100, c.twinDraw);
      if (c.tripletDraw >= 0) draws.Then(100, c.tripletDraw);
      village().Conceive(0, 3, Skill::Farming, 5, "Obi", 1, 1);
      EXPECT_EQ(draws.Remaining(), 0u);
    }
    EXPECT_EQ(villager(0).babyCount, c.babyCount);
    EXPECT_EQ(record().stats[StatIndex::BabiesMade], c.made);
    EXPECT_EQ(record().stats[StatIndex::TripletsBirthed], c.triplets);
  }
}

TEST_F(Births, WithoutRoomOrWithoutAMotherNothingChanges) {
  Population(10);  // and no hut
  const Villager before = villager(0);
  village().Conceive(0, 3, Skill::Farming, 5, "Obi", 1, 1);
  EXPECT_EQ(villager(0).parenting, before.parenting);
  EXPECT_EQ(villager(0).babySince, 0);
  EXPECT_EQ(villager(0).babyFatherName[0], 0);
  EXPECT_EQ(record().stats[StatIndex::BabiesMade], 0);
  // One person leaves room again, so the refusals that follow are down to the mother alone; slot
  // 100, for one, has just been emptied.
  Population(1);
  for (int mother : {-1, 256, 100}) village().Conceive(mother, 3, Skill::Farming, 5, nullptr, 1, 1);
  EXPECT_EQ(record().stats[StatIndex::BabiesMade], 0);
}

}  // namespace
