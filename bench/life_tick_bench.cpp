// The life simulation's two budgets, headless and without drawing.
//
// BM_LifeTickAfterLongestAbsence: one LifeSimulation::Tick of 256 villagers after the longest
// absence the caps allow (a day or more: 240 age units each at normal speed,
// with four catch-up turns of work for each unit past the last two). Budget:
// 100 ms, so a tribe reopened after a week does not stall.
//
// BM_IslandSecond: one game-clock second of a 100-villager island as the main
// screen runs it without drawing: 30 village updates and sound-emitter
// updates, and every third second the slow tick's life simulation, scenery
// and finds. Budget: game_s_per_s (game seconds simulated per wall-clock
// second) of 300 or more.
//
// Run from a Release build without sanitizers: build/release/bench/life_tick_bench
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Random.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "game/Game.h"
#include "island/IslandServices.h"
#include "island/LifeSimulation.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "tests/island/support/IslandSecond.h"
#include "tests/support/TestFolders.h"

namespace {

constexpr uint32_t kLongestAbsence = 86'401;  // seconds: counted as a whole day

uint32_t Now() { return static_cast<uint32_t>(App::ElapsedSeconds()); }

// A new tribe filled up to count villagers of working age and mixed skills.
void FillVillage(IslandServices& services, int count) {
  Game& game = services.game();
  game.NewGame();
  services.walkGrid().Build();
  Village& village = services.village();
  for (Villager& v : village.villagers) v.inUse = 0;
  for (int i = 0; i < count && village.CreateVillager(-1, 0, 0, 0, 300 + Random(400)) >= 0; ++i) {
    Villager& v = village.villagers[i];
    v.farming = Random(90);
    v.building = Random(90);
    v.healing = Random(90);
    v.research = Random(90);
    v.parenting = Random(90);
    v.processedAge = v.age;
    village.ClearActions(i);
  }
  // Food for every unit of the absence: nobody starves, everyone works.
  game.record.food = 400'000;
}

void BM_LifeTickAfterLongestAbsence(benchmark::State& state) {
  IslandServices services(*Game::Instance());
  services.MakeIsland();
  LifeSimulation& life = services.lifeSimulation();
  int32_t lived = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SeedRandom(12345);
    FillVillage(services, Village::kSlots);
    for (Villager& v : services.village().villagers) {
      v.ageSeconds = 0;
      v.ageClock = Now() - kLongestAbsence;
    }
    services.game().record.lastLifeTick = static_cast<int32_t>(Now() - kLongestAbsence);
    const int32_t before = services.village().villagers[0].age;
    state.ResumeTiming();
    life.Tick();
    lived = services.village().villagers[0].age - before;
  }
  state.counters["units_each"] = lived;
}
BENCHMARK(BM_LifeTickAfterLongestAbsence)->Unit(benchmark::kMillisecond);

void BM_IslandSecond(benchmark::State& state) {
  IslandServices services(*Game::Instance());
  services.MakeIsland();
  SeedRandom(12345);
  FillVillage(services, 100);
  uint32_t second = 0;
  for (auto _ : state) island_testing::RunIslandSecond(++second);
  state.counters["game_s_per_s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["people"] = services.game().GetPopulation();
}
BENCHMARK(BM_IslandSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  platform::headless::HeadlessBackend& backend = platform::headless::InstallHeadlessBackend();
  const std::filesystem::path program = testing_support::FreshFolder("life-tick-bench");
  backend.files.SetExecutablePath((program / "tiwara").string());
  backend.files.SetDocumentsFolder((program / "documents").string());
  Game::EnsureCreated();
  // Far from the clock's start, as a tribe's clock is: deadlines are told
  // from durations by their size.
  App::SetEpoch(backend.clock.Now() - 1'000'000);
  benchmark::RunSpecifiedBenchmarks();
  IslandServices::DestroyAll();
  Game::Destroy();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(testing_support::RunRoot(), ignored);
  return 0;
}
