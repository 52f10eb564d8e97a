// A seeded new tribe, its first tasks taught, left alone, headless, for game-years: the village's
// frames, the slow tick's life simulation, scenery and finds, and the sound
// emitters, as the main screen runs them without drawing. Every slow tick
// checks the village against the bounds of its rules. ZOV_SOAK_YEARS sets the
// game-years (one by default); the long form is ten.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "island/LifeSimulation.h"
#include "tests/island/support/IslandSecond.h"
#include "tests/island/support/IslandTest.h"

namespace {

using island_testing::IslandTest;

constexpr uint32_t kSlowTickSeconds = 3;  // the checks follow each slow tick
constexpr int kUnitsPerYear = 20;
// Old age takes everyone by ten years past its threshold at the best medicine.
constexpr int32_t kOldestAge = 2 * 160 + 1100 + 10 * kUnitsPerYear + kUnitsPerYear;

int SoakYears() {
  const char* years = std::getenv("ZOV_SOAK_YEARS");
  const int n = years != nullptr ? std::atoi(years) : 0;
  return n > 0 ? n : 1;
}

class Soak : public IslandTest {};

TEST_F(Soak, ANewTribeLeftAloneLivesWithinItsBounds) {
  StartNewGame();
  // As a player starts a tribe: the two adults taught to fish and to build
  // and brought together, the eldest child taught to gather coconuts; then
  // left alone.
  for (int founder : {0, 1}) {
    villager(founder).farming = 40;
    villager(founder).parenting = 40;  // the player has brought them together
  }
  villager(0).taughtTask = TaughtTask::Fishing;
  villager(1).taughtTask = TaughtTask::Hut1;
  villager(1).building = std::max(villager(1).building, 30);
  villager(2).farming = 20;
  villager(2).taughtTask = TaughtTask::Coconuts;
  LifeSimulation::Make(game(), village());
  const int years = SoakYears();
  const uint32_t secondsPerYear = kUnitsPerYear * 60 * static_cast<uint32_t>(record().gameSpeed);
  const uint32_t end = GameClock() + static_cast<uint32_t>(years) * secondsPerYear;

  std::vector<int> population;  // at each year's end
  int highest = 0;
  uint32_t nextYear = GameClock() + secondsPerYear;
  for (uint32_t second = 1; GameClock() < end; ++second) {
    island_testing::RunIslandSecond(second);
    if (second % kSlowTickSeconds != 0) continue;
    const GameRecord& r = record();
    const int people = game().GetPopulation();
    highest = std::max(highest, people);
    ASSERT_GE(r.food, 0);
    ASSERT_TRUE(r.coconuts >= 0 && r.coconuts <= 1500) << r.coconuts;
    ASSERT_TRUE(r.crops >= 0 && r.crops <= 800) << r.crops;
    ASSERT_LE(people, Village::kSlots);
    ASSERT_EQ(r.stats[StatIndex::HighestPopulation],
              std::max(highest, r.stats[StatIndex::HighestPopulation]));
    for (int i = 0; i < Village::kSlots; ++i) {
      const Villager& v = villager(i);
      if (v.inUse == 0 || v.isTotem != 0) continue;
      ASSERT_TRUE(v.health >= 0 && v.health <= 100) << v.name << " " << v.health;
      ASSERT_LE(v.processedAge, v.age) << v.name;
      if (v.health > 0) {
        ASSERT_LE(v.age, kOldestAge) << v.name;
      }
    }
    if (GameClock() >= nextYear) {
      population.push_back(people);
      nextYear += secondsPerYear;
    }
  }
  std::string history;
  for (int p : population) history += std::to_string(p) + " ";
  RecordProperty("population", history);
  std::printf("population at each year's end: %s\n", history.c_str());
  EXPECT_EQ(static_cast<int>(population.size()), years);
}

}  // namespace
