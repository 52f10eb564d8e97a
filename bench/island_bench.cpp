// The island's presentation per frame and per slow tick, drawn from the
// game's own art: all 256 villagers in the island view and on the overview
// map, the scenery's rebuild and its drawing with the waves.
//
// Run from a Release build without sanitizers: build/release/bench/island_bench
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchProgram.h"
#include "engine/Graphics.h"
#include "engine/Random.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "game/Game.h"
#include "island/IslandServices.h"
#include "island/SceneryLayer.h"
#include "island/village/Village.h"
#include "tests/support/TestFolders.h"

namespace {

// A full roster spread over the island view at the new game's camera, in
// every pose, some swimming, some children.
void FillRoster(Village& village) {
  while (village.CreateVillager(-1, 0, 0, 0, Random(1400)) >= 0) {
  }
  for (int i = 0; i < Village::kSlots; ++i) {
    Villager& v = village.villagers[i];
    v.x = 1000 + Random(600);
    v.y = 450 + Random(450);
    v.animState = Random(11) == 4 ? 0 : Random(11);
    v.frame = Random(4);
    v.heldItem = Random(3) == 0 ? Random(26) : 26;
  }
  village.SortDrawOrder();
}

void BM_DrawWorld(benchmark::State& state) {
  Village& village = *Village::Instance();
  for (auto _ : state) village.DrawWorld();
}
BENCHMARK(BM_DrawWorld)->Unit(benchmark::kMicrosecond);

void BM_DrawOverview(benchmark::State& state) {
  Village& village = *Village::Instance();
  SceneryLayer& scenery = *SceneryLayer::Instance();
  for (auto _ : state) {
    scenery.DrawOnOverview();
    village.DrawOverview();
  }
}
BENCHMARK(BM_DrawOverview)->Unit(benchmark::kMicrosecond);

void BM_SceneryRebuild(benchmark::State& state) {
  SceneryLayer& scenery = *SceneryLayer::Instance();
  for (auto _ : state) scenery.Rebuild();
}
BENCHMARK(BM_SceneryRebuild)->Unit(benchmark::kMicrosecond);

void BM_SceneryDraw(benchmark::State& state) {
  SceneryLayer& scenery = *SceneryLayer::Instance();
  for (auto _ : state) {
    scenery.DrawWaves();
    scenery.Draw();
  }
}
BENCHMARK(BM_SceneryDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  InstallBenchProgram("island-bench");
  {
    Game& game = *Game::Instance();
    Graphics* graphics = Graphics::Create(800, 600, "Tiwara: Sundrift", true, 32);
    graphics->SetClipRect(205, 5, 795, 480);
    IslandServices services(game);
    services.MakeIsland();
    game.NewGame();
    SeedRandom(12345);
    FillRoster(services.village());
    services.scenery().Rebuild();
    benchmark::RunSpecifiedBenchmarks();
  }
  Graphics::Destroy();
  Game::Destroy();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(testing_support::RunRoot(), ignored);
  return 0;
}
