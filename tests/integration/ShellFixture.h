#pragma once
// The real game on the headless backend: the game object, the shell with its
// window, the generated pictures and sounds beside the program, and a frame
// driver on the virtual clock that records the screen state of every frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameShell.h"
#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/Sound.h"
#include "game/Game.h"
#include "game/SoundBank.h"
#include "island/IslandServices.h"
#include "screens/LoadingScreen.h"
#include "tests/support/HeadlessTest.h"

namespace testing_support {

class ShellTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    AudioSystem::Reset();
    InputDispatcher::Destroy();
  }
  void TearDown() override {
    if (shell) Quit();
    IslandServices::DestroyAll();  // any a test made after the shell's end
    Game::Destroy();
    InputDispatcher::Destroy();
    AudioSystem::Reset();
    HeadlessTest::TearDown();
  }

  void WithAssets() {
    for (const char* folder : {"images", "sounds"})
      std::filesystem::create_directory_symlink(std::filesystem::path(ZOV_BINARY_DIR) / folder,
                                                programFolder / folder);
  }
  // The program's start: the game object, then the shell and its Init.
  void Start() {
    game = Game::Instance();
    shell = std::make_unique<GameShell>();
    shell->SetTearDownObserver([this](const char* name) { tornDown.push_back(name); });
    ASSERT_TRUE(shell->Init());
  }
  // One frame as the main loop runs it; the state at its end is recorded.
  void Frame() {
    auto* loading = static_cast<LoadingScreen*>(shell->ScreenOf(ScreenState::Loading));
    const bool loadingShows = loading && loading->IsActive();
    shell->Update();
    // The loading screen lives on until the draw of its hand-over frame.
    if (loadingShows) progress.push_back(loading->GetProgress());
    shell->Draw();
    Graphics::Instance()->Present();
    states.push_back(game->screenState);
  }
  // Frames until the state is reached (or the limit, which fails the test).
  void RunUntil(int state, int limit = 2000) {
    for (int i = 0; i < limit && game->screenState != state; ++i) Frame();
    ASSERT_EQ(game->screenState, state);
  }
  // The states in the order they came, each once per run of frames.
  std::vector<int> StateRuns() const {
    std::vector<int> runs;
    for (int s : states)
      if (runs.empty() || runs.back() != s) runs.push_back(s);
    return runs;
  }
  // The program's end: shut-down, then what main destroys after the shell.
  void Quit() {
    shell->Shutdown();
    shell.reset();
    Game::Destroy();
    InputDispatcher::Destroy();
    game = nullptr;
  }

  Game* game = nullptr;
  std::unique_ptr<GameShell> shell;
  std::vector<int> states;
  std::vector<int> progress;  // the loading bar after each update of the loading screen
  std::vector<std::string> tornDown;
};

}  // namespace testing_support
