// One frame of the village: Village::Update over a full roster of 256 busy
// villagers on a new tribe's island, a third of them walking between the
// scripts' points, a third at work (fishing, building, vines, coconuts,
// eating) and a third in groups (children at tag, adults chatting). A
// villager whose plan has run out gets its next one between the timed frames.
//
// Run from a Release build without sanitizers: build/release/bench/village_bench
// The budget: 1 % of a 33 ms frame, 330 us.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Random.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "game/Game.h"
#include "island/IslandServices.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "tests/support/TestFolders.h"

namespace {

constexpr Point kPlaces[] = {{1135, 972}, {760, 622}, {1131, 622}, {953, 408},  {905, 716},  {1550, 1077},
                             {69, 1029},  {407, 356}, {590, 753},  {1062, 649}, {129, 1405}, {1200, 759},
                             {785, 903},  {990, 835}, {919, 704},  {304, 1410}, {1300, 497}, {557, 738}};

enum Kind { Walking, Working, Grouping };

Kind KindOf(int slot) { return static_cast<Kind>(slot % 3); }

// The next plan of a villager whose queue ran out.
void Plan(Village& village, int slot) {
  Villager& v = village.villagers[slot];
  switch (KindOf(slot)) {
    case Walking:
      for (int leg = 0; leg < 4; ++leg) {
        const Point& p = kPlaces[Random(static_cast<int>(std::size(kPlaces)))];
        village.PushAction(slot, ActionType::WalkTo, p.x, p.y, 0, PushMode::Append, Random(2) ? 100 : 300);
      }
      village.StartAction(slot);
      break;
    case Working:
      switch (Random(5)) {
        case 0:
          village.GoFishing(slot);
          break;
        case 1:
          village.BuildAtSite(slot, WorkTarget::Hut2, true);
          break;
        case 2:
          village.RemoveVines(slot);
          break;
        case 3:
          village.HarvestCoconuts(slot);
          break;
        default:
          village.Eat(slot);
          break;
      }
      break;
    case Grouping:
      if (v.IsChild()) {
        village.PlayTag(slot);
      } else {
        village.Socialize(slot);
      }
      break;
  }
}

void FillRoster(Village& village) {
  for (Villager& v : village.villagers) v.inUse = 0;
  for (int slot = 0; village.CreateVillager(-1, 0, 0, 0, 400) >= 0; ++slot) {
    Villager& v = village.villagers[slot];
    if (KindOf(slot) == Grouping && slot % 2 == 0) v.age = 100;  // half of the groups are children at tag
    v.farming = v.building = 70;
    village.ClearActions(slot);
  }
  for (int slot = 0; slot < Village::kSlots; ++slot) Plan(village, slot);
}

void BM_VillageUpdate(benchmark::State& state) {
  Village& village = *Village::Instance();
  platform::headless::VirtualClock& clock = platform::headless::Headless().clock;
  int frame = 0;
  for (auto _ : state) {
    village.Update();
    if (++frame % 30 == 0) {
      state.PauseTiming();
      clock.AdvanceSeconds(1);
      for (int slot = 0; slot < Village::kSlots; ++slot) {
        if (village.villagers[slot].actions[0].type == ActionType::Idle) Plan(village, slot);
      }
      state.ResumeTiming();
    }
  }
  int busy = 0;
  for (const Villager& v : village.villagers) busy += v.actions[0].type != ActionType::Idle ? 1 : 0;
  state.counters["busy"] = busy;
}
BENCHMARK(BM_VillageUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  platform::headless::HeadlessBackend& backend = platform::headless::InstallHeadlessBackend();
  const std::filesystem::path program = testing_support::FreshFolder("village-bench");
  backend.files.SetExecutablePath((program / "tiwara").string());
  backend.files.SetDocumentsFolder((program / "documents").string());
  {
    Game& game = *Game::Instance();
    IslandServices services(game);
    services.MakeIsland();
    game.NewGame();
    services.walkGrid().Build();
    SeedRandom(12345);
    FillRoster(services.village());
    benchmark::RunSpecifiedBenchmarks();
  }
  Game::Destroy();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(testing_support::RunRoot(), ignored);
  return 0;
}
