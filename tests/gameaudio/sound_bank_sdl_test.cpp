/*
 * Plays the game's sounds through the SDL device in place of the headless one, and checks that
 * music and a click sound together and that the device closes with the bank. The fixture swaps the
 * device in before the game object and the bank exist, and puts the old one back only after both
 * are gone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/InputDispatcher.h"
#include "engine/Music.h"
#include "engine/Sound.h"
#include "engine/platform/Backend.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "game/Game.h"
#include "game/SoundBank.h"
#include "tests/support/HeadlessTest.h"

namespace {

// Waits in real time (the dummy driver plays at the real rate) until the
// condition holds or five seconds have passed.
template <typename Condition>
bool Eventually(Condition condition) {
  // 500 waits of 10 ms make the five seconds; the condition is asked once more after the last
  // wait.
  for (int i = 0; i < 500; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

// The game's own sound files, as the build made them, played through SDL_mixer.
class SoundBankOverSdl : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioSystem::Reset();
    InputDispatcher::Destroy();
    std::filesystem::create_directory_symlink(std::filesystem::path(ZOV_BINARY_DIR) / "sounds",
                                              programFolder / "sounds");
    headlessAudio_ = platform::Get().audio;
    platform::Get().audio = &sdl;
    Game::Instance();
  }
  void TearDown() override {
    // The bank goes while the SDL device is still in place, since its sounds were opened there. A
    // test may have destroyed it already.
    SoundBank::Destroy();
    Game::Destroy();
    InputDispatcher::Destroy();
    platform::Get().audio = headlessAudio_;
    AudioSystem::Reset();
    HeadlessTest::TearDown();
  }

  platform::sdl::SdlAudio sdl;

 private:
  platform::AudioDevice* headlessAudio_ = nullptr;
};

TEST_F(SoundBankOverSdl, TheMenuTrackPlaysAndAClickStartsAndEnds) {
  SoundBank* bank = SoundBank::Instance();
  ASSERT_TRUE(sdl.IsOpen()) << "the bank opened the device with its first track";

  bank->UpdateMusic(true, false);
  EXPECT_EQ(bank->CurrentTrack(), bank->Track(MusicTrack::Menu));
  EXPECT_TRUE(bank->Track(MusicTrack::Menu)->IsPlaying());

  constexpr SoundId kMenuClick = 31;  // "menubutton3.wav"
  bank->PlaySound(kMenuClick);
  Sound* click = bank->GetSample(kMenuClick);
  ASSERT_NE(click, nullptr);
  EXPECT_TRUE(click->IsPlaying());
  // The end of the click comes in real time, so it is waited for rather than checked once.
  EXPECT_TRUE(Eventually([&] { return !click->IsPlaying(); })) << "a click is short";
  EXPECT_TRUE(bank->Track(MusicTrack::Menu)->IsPlaying()) << "the music plays on";

  SoundBank::Destroy();
  EXPECT_FALSE(sdl.IsOpen()) << "the last sound closes the device";
}

}  // namespace
