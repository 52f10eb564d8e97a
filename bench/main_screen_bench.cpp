// The main screen's whole frame, drawn from the game's own art: the update
// (birds, effects, camera, the village, the sounds in space) and the drawing
// of the island view with 256 villagers, the scenery, the effects, the birds
// and the HUD; and its slow tick apart, which comes every 90 frames.
//
// Run from a Release build without sanitizers: build/release/bench/main_screen_bench
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>

#include "engine/Dialog.h"
#include "bench/BenchProgram.h"
#include "engine/Graphics.h"
#include "engine/Random.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "game/Game.h"
#include "game/GameFonts.h"
#include "game/TextManager.h"
#include "island/BirdFlock.h"
#include "island/IslandServices.h"
#include "island/village/Village.h"
#include "play/MainScreen.h"
#include "tests/support/TestFolders.h"

namespace {

MainScreen* screen = nullptr;
// The roster as placed: each timed frame starts from it, so that all 256 stay
// in the view however they walk off.
std::array<Villager, Village::kSlots> placed;

// A full roster spread over the island view at the camera, some children.
void FillRoster(Village& village, const GameRecord& record) {
  while (village.CreateVillager(-1, 0, 0, 0, Random(1400)) >= 0) {
  }
  for (Villager& v : village.villagers) {
    v.x = record.cameraX + 205 + Random(550);
    v.y = record.cameraY + 5 + Random(420);
  }
  village.SortDrawOrder();
}

void BM_MainScreenFrame(benchmark::State& state) {
  Village& village = *Village::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    village.villagers = placed;
    state.ResumeTiming();
    screen->Update();
    screen->Draw();
  }
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_MainScreenSlowTick(benchmark::State& state) {
  platform::headless::VirtualClock& clock = platform::headless::Headless().clock;
  for (auto _ : state) {
    clock.AdvanceSeconds(3);
    screen->Update();
  }
}
BENCHMARK(BM_MainScreenSlowTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  InstallBenchProgram("main-screen-bench");
  // No player answers: a message would close at once, unseen.
  Dialog::SetModalHook([](Dialog&) {});
  {
    Game& game = *Game::Instance();
    Graphics* graphics = Graphics::Create(800, 600, "Tiwara: Sundrift", true, 32);
    IslandServices services(game);
    services.texts().CreateFont();
    BurweedFont font;
    graphics->SetDefaultFont(&font);
    services.MakeIsland();
    game.NewGame();
    for (int id = 0; id < kMessageFlagCount; ++id) game.record.messageFlags[id] = 0;
    game.record.cameraX = 850;
    game.record.cameraY = 420;
    SeedRandom(12345);
    FillRoster(services.village(), game.record);
    services.village().SelectVillager(0);
    placed = services.village().villagers;
    services.birds().InitPerched(false);
    {
      MainScreen main(services);
      screen = &main;
      game.SetState(ScreenState::MainGame);
      main.SetActive(true);
      main.Update();  // the first slow tick
      benchmark::RunSpecifiedBenchmarks();
      main.SetActive(false);
      screen = nullptr;
    }
    graphics->SetDefaultFont(nullptr);
  }
  Dialog::SetModalHook(nullptr);
  Graphics::Destroy();
  Game::Destroy();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(testing_support::RunRoot(), ignored);
  return 0;
}
