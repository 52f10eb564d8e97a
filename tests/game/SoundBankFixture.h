#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/InputDispatcher.h"
#include "engine/Sound.h"
#include "game/Game.h"
#include "game/SoundBank.h"
#include "game/SoundFiles.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TestFolders.h"

namespace testing_support {

// A game with every sound and music file present (as small placeholder files
// the recording device takes as they are) and the sound bank built over them.
class SoundBankFixture : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    AudioSystem::Reset();
    InputDispatcher::Destroy();
    std::filesystem::path sounds = programFolder / "sounds";
    for (const SoundFile& f : kSoundFiles) WriteBytes(sounds / f.file, {1});
    for (const char* f : kMusicFiles) WriteBytes(sounds / f, {1});
    game = Game::Instance();
  }
  void TearDown() override {
    SoundBank::Destroy();
    Game::Destroy();
    InputDispatcher::Destroy();
    AudioSystem::Reset();
    HeadlessTest::TearDown();
  }

  platform::headless::RecordingAudio& audio() { return backend().audio; }
  SoundBank* bank() { return SoundBank::Instance(); }

  // The music that plays, by its file name; "" for none.
  std::string PlayingMusic() {
    std::string path = audio().PlayingMusicPath();
    return path.empty() ? path : std::filesystem::path(path).filename().string();
  }
  // The effects that play, as (file name, library volume).
  std::vector<std::pair<std::string, int>> PlayingEffects() {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& play : audio().PlayingSamples())
      out.emplace_back(std::filesystem::path(play.path).filename().string(), play.volume);
    return out;
  }
  // Lets every effect end, as if each had played to its end.
  void EndEffects() { audio().StopAllSounds(); }
  int CountCalls(const std::string& prefix) {
    int n = 0;
    for (const std::string& call : audio().calls) n += call.rfind(prefix, 0) == 0;
    return n;
  }

  Game* game = nullptr;
};

}  // namespace testing_support
