// The village left to itself on a new tribe's island: the taught fisher's
// loop, the catch-up of a long absence, a birth after the babies' two years
// and the burial that an idle villager decides on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "island/LifeSimulation.h"
#include "tests/island/support/IslandTest.h"

namespace {

using island_testing::IslandTest;

constexpr uint32_t kUnit = 360;  // game seconds of an age unit at normal speed

class VillageLife : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    StartNewGame();
    life_ = &LifeSimulation::Make(game(), village());
  }
  LifeSimulation& life() { return *life_; }
  std::vector<int> Founders() {
    std::vector<int> founders;
    for (int i = 0; i < Village::kSlots; ++i)
      if (villager(i).inUse != 0) founders.push_back(i);
    return founders;
  }
  // Only the villagers a test makes live on the island.
  void EmptyTheIsland() {
    for (int i : Founders()) village().FreeVillager(i);
  }

 private:
  LifeSimulation* life_ = nullptr;
};

// At the first farming level with no dam, the farming job always fishes:
// each catch brings 8 at normal speed. A fisher of farming 5 forgets the
// task at its first decision and brings nothing.
TEST_F(VillageLife, ATaughtFisherKeepsFishingAndOneOfFarmingFiveForgets) {
  for (int32_t farming : {70, 5}) {
    SCOPED_TRACE(farming);
    EmptyTheIsland();
    record().food = 60;
    const int fisher = AddVillager(300, 500, 1, 400);
    villager(fisher).farming = farming;
    villager(fisher).likes[0] =
        Interest::Work;  // every decision that passes its first draw takes the task up
    villager(fisher).taughtTask = TaughtTask::Fishing;
    Seconds(600);
    if (farming >= 6) {
      EXPECT_GT(record().food, 60);
      EXPECT_EQ((record().food - 60) % 8, 0) << record().food;
      EXPECT_EQ(villager(fisher).taughtTask, TaughtTask::Fishing);
    } else {
      EXPECT_EQ(record().food, 60);
      EXPECT_EQ(villager(fisher).taughtTask, TaughtTask::None);
    }
  }
}

// A day away counts whole, a second less than a day counts as 31,000
// seconds; the working founders catch up on the work they missed, and the
// stocks stay within their bounds.
TEST_F(VillageLife, AFoundingTribeReopenedAfterADayCatchesUp) {
  struct Case {
    uint32_t away;
    int32_t units;
  };
  for (const Case c : {Case{86'400, 86}, Case{86'401, 240}}) {
    SCOPED_TRACE(c.away);
    StartNewGame();
    const std::vector<int> founders = Founders();
    ASSERT_EQ(founders.size(), 7u);
    std::vector<int32_t> ages;
    for (int i : founders) ages.push_back(villager(i).age);
    const int32_t hut = record().projects[WorkTarget::Hut1].progress;
    AdvanceGameClock(c.away);
    life().Tick();
    for (size_t k = 0; k < founders.size(); ++k) {
      const Villager& v = villager(founders[k]);
      EXPECT_EQ(v.age, ages[k] + c.units);
      EXPECT_TRUE(v.health <= 0 || v.processedAge == v.age);
      EXPECT_TRUE(v.health >= 0 && v.health <= 100);
    }
    EXPECT_GE(record().food, 0);
    EXPECT_LE(record().coconuts, 1500);
    EXPECT_EQ(record().crops, 0) << "no dam, no field";
    EXPECT_TRUE(record().projects[WorkTarget::Hut1].progress > hut ||
                record().projects[WorkTarget::Hut1].done != 0)
        << "the builder worked on the first hut";
    EXPECT_EQ(game().catchUpMode, 0);
  }
}

// Forty-two units in one tick: the twins are weaned on the forty-second,
// while the founders around them live and work the same units.
TEST_F(VillageLife, AMotherOfTwinsWeansThemAfterTwoYearsInOneTick) {
  record().food = 10'000;
  const int mother = AddVillager(800, 900, 2, 400);
  Villager& m = villager(mother);
  std::strcpy(m.name, "Mala");
  m.processedAge = m.age;
  m.babySince = m.processedAge;
  m.babyCount = 2;
  m.heldItem = HeldItem::Baby;
  std::strcpy(m.babyFatherName, "Tano");
  m.babyFatherFamily = 3;
  m.ageSeconds = 0;
  m.ageClock = GameClock();
  AdvanceGameClock(42 * kUnit);
  life().Tick();
  EXPECT_EQ(m.babySince, 0);
  EXPECT_EQ(m.heldItem, HeldItem::Nothing);
  std::vector<int> babies;  // hers: the founders may have had babies of their own meanwhile
  for (int i : Founders())
    if (std::strcmp(villager(i).motherName, "Mala") == 0) babies.push_back(i);
  ASSERT_EQ(babies.size(), 2u);
  for (size_t k = 0; k < babies.size(); ++k) {
    const Villager& b = villager(babies[k]);
    EXPECT_EQ(b.age, 40);
    EXPECT_EQ(b.familyIndex, m.familyIndex);
    EXPECT_STREQ(b.fatherName, "Tano");
    EXPECT_STREQ(b.motherName, "Mala");
    EXPECT_EQ(b.firstNameIndex, villager(babies[0]).firstNameIndex + static_cast<int32_t>(k));
  }
}

// An idle adult buries the body on its own: the body goes into the first
// grave with its age, name and an epitaph, and its slot is free.
TEST_F(VillageLife, AnIdleHealerBuriesTheDeadWithinFiveMinutes) {
  EmptyTheIsland();
  const int corpse = AddCorpse(700, 880, 500);
  std::strcpy(villager(corpse).name, "Kiki");
  const int healer = AddVillager(760, 900, 2, 400);
  villager(healer).healing = 60;
  ASSERT_TRUE(RunUntil([&] { return villager(corpse).inUse == 0; }, 300 * 30));
  const GraveRecord& grave = record().graves[0];
  EXPECT_EQ(grave.deathAge, 500);
  EXPECT_STREQ(grave.name, "Kiki");
  EXPECT_NE(grave.epitaph[0], '\0');
}

}  // namespace
