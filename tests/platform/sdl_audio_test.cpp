/*
 * Plays generated WAV files through SdlAudio, on SDL's dummy driver unless the environment already
 * names another. MakeWav builds a file of a chosen length, the fixture sets the driver before a
 * test calls Init, and Eventually waits for playback to end. The tests cover samples and streams
 * running out, handles that outlive their sound, and an Init that finds no device.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/sdl/SdlAudio.h"
#include "tests/support/TestFolders.h"

namespace {

using platform::sdl::SdlAudio;

// A mono 16-bit WAV of a 440 Hz square wave.
std::filesystem::path MakeWav(const std::string& name, int milliseconds) {
  const uint32_t rate = 44100;
  // 100 ms gives 4410 samples, or 8820 bytes at two bytes a sample.
  uint32_t samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
  uint32_t dataBytes = samples * 2;
  std::vector<uint8_t> b;
  // WAV stores its numbers lowest byte first, whatever the processor's own order.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field: the header is 44 bytes, so 36 of them
  // count, plus the data.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  // The format block is 16 bytes long: PCM, one channel, the rate, bytes a second, bytes a sample
  // frame, bits a sample.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  // Fifty samples low, then fifty high: a period of 100 samples, 441 of them a second.
  for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 50) % 2 ? 8000 : -8000));
  std::filesystem::path path = testing_support::FreshFolder("wav") / name;
  testing_support::WriteBytes(path, b);
  return path;
}

// Waits (in real time: the dummy driver plays at the real rate) until the
// condition holds or two seconds have passed.
template <typename Condition>
bool Eventually(Condition condition) {
  for (int i = 0; i < 200; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // One more look, for a condition that came true during the last sleep.
  return condition();
}

class SdlAudioTest : public ::testing::Test {
 protected:
  // The final 0 keeps a driver that is already set.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }
  SdlAudio audio;
};

TEST_F(SdlAudioTest, AShortWavStartsAndStopsPlaying) {
  ASSERT_TRUE(audio.Init(44100, 32));
  auto sample = audio.LoadSample(MakeWav("beep.wav", 100).string());
  ASSERT_NE(sample, 0u);
  audio.SetSampleMode(sample, 1);
  auto channel = audio.PlaySound(sample);
  ASSERT_NE(channel, -1);
  audio.SetVolume(channel, 127);
  EXPECT_TRUE(audio.IsPlaying(channel));
  EXPECT_TRUE(Eventually([&] { return !audio.IsPlaying(channel); })) << "a tenth of a second ends";

  // The same file as a stream, in the music slot.
  auto stream = audio.OpenStream(MakeWav("tune.wav", 100).string());
  ASSERT_NE(stream, 0u);
  audio.SetStreamMode(stream, 1);
  auto music = audio.PlayStream(stream);
  EXPECT_TRUE(audio.IsPlaying(music));
  EXPECT_TRUE(Eventually([&] { return !audio.IsPlaying(music); }));
  audio.CloseStream(stream);
  audio.Close();
}

TEST_F(SdlAudioTest, AHandleFromAnEarlierPlayLeavesTheChannelsNextSoundAlone) {
  ASSERT_TRUE(audio.Init(44100, 32));
  auto sample = audio.LoadSample(MakeWav("long.wav", 1000).string());
  ASSERT_NE(sample, 0u);
  audio.SetSampleMode(sample, 2);
  auto first = audio.PlaySound(sample);
  audio.StopSound(first);
  auto second = audio.PlaySound(sample);  // SDL hands out the freed channel again
  // The low byte of a handle is the channel. Both handles share it, so the checks below pass only
  // if the rest of the handle tells the two plays apart.
  ASSERT_EQ(first & 0xFF, second & 0xFF);
  audio.StopSound(first);
  audio.SetVolume(first, 0);
  EXPECT_FALSE(audio.IsPlaying(first));
  EXPECT_TRUE(audio.IsPlaying(second));
  audio.StopAllSounds();
  EXPECT_FALSE(audio.IsPlaying(second));
  audio.Close();
}

TEST_F(SdlAudioTest, WithoutASoundDeviceTheGameIsSilentAndSaysSoOnce) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  // A copy, because setenv may invalidate the pointer getenv returned.
  std::string keep = saved ? saved : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStderr();
  bool opened = audio.Init(44100, 32);
  std::string err = testing::internal::GetCapturedStderr();
  // Put back before the checks: SetUp does not overwrite the variable, so the bad name would
  // otherwise reach later tests in this process.
  setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
  EXPECT_FALSE(opened);
  // rfind from position 0 can match only at the very start of the text.
  EXPECT_EQ(err.rfind("No sound: ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  // After a failed Init the calls stay usable: loading gives 0, playing 0 gives -1, and -1 is not
  // playing.
  EXPECT_EQ(audio.LoadSample(MakeWav("x.wav", 10).string()), 0u);
  EXPECT_EQ(audio.PlaySound(0), -1);
  EXPECT_FALSE(audio.IsPlaying(-1));
}

}  // namespace
