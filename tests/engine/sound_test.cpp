/*
 * Checks sound effects, music tracks and the audio library beneath them against a recording audio
 * backend, so calls and volumes can be read back without hardware. A case builds its sounds and
 * tracks as locals, drives them, then asks the backend about channels, streams, modules, the
 * master volume or its list of calls. The master volume, the mutes and the music pause are static,
 * so the fixture resets the audio system and destroys the input dispatcher before and after each
 * case. The last case joins the pieces: a queued focus message passes through the frame's pump to
 * a handler that silences effects and pauses music.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/InputDispatcher.h"
#include "engine/Music.h"
#include "engine/Sound.h"
#include "engine/frame/GraphicsFrame.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestFolders.h"

namespace {

class SoundTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    AudioSystem::Reset();
    InputDispatcher::Destroy();
    // The three bytes are no real audio; the recording backend opens them all the same. THEME2.OGG
    // and ab are there for the choice by file name, one for its upper case and one for having no
    // extension.
    for (const char* name : {"click.wav", "splash.ogg", "theme.ogg", "THEME2.OGG", "tune.mod", "ab"})
      testing_support::WriteBytes(programFolder / "sounds" / name, {1, 2, 3});
  }
  void TearDown() override {
    // Sounds and tracks are locals of the test bodies, so they are already destroyed here and none
    // of them outlives the reset of the audio system.
    InputDispatcher::Destroy();
    AudioSystem::Reset();
    HeadlessTest::TearDown();
  }
  platform::headless::RecordingAudio& audio() { return backend().audio; }

  testing_support::TestApp app;
};

TEST_F(SoundTest, VolumesReachTheLibraryTruncatedAndHeldToItsRange) {
  // The product is cut, not rounded: 0.7 gives 178.5 and so 178 out of 255, but 179.2 and so 179
  // out of 256. The last two rows leave the range on either side: 1.0169 would give 259 and is
  // held to 255, and -0.2 is held to 0.
  struct Case {
    float volume;
    int sample;  // x 255: samples, stream channels, the effects master
    int module;  // x 256: tracker modules
  } cases[] = {
      {1.0f, 255, 256}, {0.5f, 127, 128}, {0.7f, 178, 179}, {0.25f, 63, 64},
      {0.0f, 0, 0},     {1.0169f, 255, 256}, {-0.2f, 0, 0},
  };
  Sound click("click.wav");
  Music theme("theme.ogg");
  Music tune("tune.mod");
  // The tracks must play before the loop, because a stream has a volume to read back only once it
  // has a channel.
  theme.Play(true);
  tune.Play(true);
  for (const Case& c : cases) {
    click.SetVolume(c.volume);
    click.Play(false);
    Sound::SetMasterVolume(c.volume);
    theme.SetVolume(c.volume);
    tune.SetVolume(c.volume);
    // Both tracks are playing as well, so a count of 1 shows that streams and modules are not
    // among the sample channels. The Stop at the end of each round keeps the count from growing.
    EXPECT_EQ(audio().PlayingChannels(), 1);
    EXPECT_EQ(audio().masterVolume, c.sample) << c.volume;
    EXPECT_EQ(audio().StreamVolume(audio().PlayingStream()), c.sample) << c.volume;
    EXPECT_EQ(audio().SongVolume(audio().PlayingModule()), c.module) << c.volume;
    click.Stop();
  }
}

TEST_F(SoundTest, PlaysOnAnyFreeChannelAndStopsOnlyItsLatestPlay) {
  Sound click("click.wav");
  click.SetVolume(0.5f);
  click.Play(false);
  click.Play(true);
  EXPECT_EQ(audio().PlayingChannels(), 2) << "both plays are heard";
  EXPECT_TRUE(click.IsPlaying());
  click.Stop();
  EXPECT_EQ(audio().PlayingChannels(), 1);
  // The first play still sounds here. IsPlaying answers for the latest play alone, and that one
  // has just been stopped.
  EXPECT_FALSE(click.IsPlaying());
  click.Stop();  // nothing left to stop
  EXPECT_EQ(audio().PlayingChannels(), 1);

  Sound splash("splash.ogg");
  splash.Play(true);
  EXPECT_NE(std::find(audio().calls.begin(), audio().calls.end(), "SetSampleMode 2 2"), audio().calls.end())
      << "looping sets loop mode 2 on the sample";
}

TEST_F(SoundTest, AStaleChannelNeverTouchesTheSoundThatTookItOver) {
  Sound click("click.wav");
  Sound splash("splash.ogg");
  click.Play(false);
  Sound::StopAll();  // click's channel is free again
  splash.SetVolume(0.5f);
  splash.Play(true);  // and splash gets the same channel
  EXPECT_FALSE(click.IsPlaying());
  // Both calls go through click after its old channel has passed to splash. A sound that trusted
  // the remembered channel number would stop splash here.
  click.SetVolume(1.0f);
  click.Stop();
  EXPECT_TRUE(splash.IsPlaying());
  EXPECT_EQ(audio().PlayingChannels(), 1);
}

TEST_F(SoundTest, MasterVolumeSuspendsAndComesBack) {
  Sound click("click.wav");
  // The steps build on one another, so their order matters. The 0.5 set during the suspension
  // leaves the library at 0 and comes out as 127 on resuming; the 204 from the first step is not
  // restored.
  std::vector<std::pair<std::function<void()>, int>> steps = {
      {[] { Sound::SetMasterVolume(0.8f); }, 204},
      {[] { Sound::SuspendMasterVolume(true); }, 0},
      {[] { Sound::SetMasterVolume(0.5f); }, 0},  // kept for the resume
      {[] { Sound::SuspendMasterVolume(false); }, 127},
      {[] { Sound::SuspendMasterVolume(true); }, 0},
      {[] { Sound::SuspendMasterVolume(false); }, 127},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].first();
    EXPECT_EQ(audio().masterVolume, steps[i].second) << "step " << i;
  }
  audio().calls.clear();
  Sound::SuspendMasterVolume(false);  // not suspended: nothing happens
  EXPECT_TRUE(audio().calls.empty());
}

TEST_F(SoundTest, MutedEffectsStopAndDoNotPlay) {
  Sound click("click.wav");
  click.Play(true);
  Sound::SetMuted(true);
  EXPECT_EQ(audio().PlayingChannels(), 0);
  click.Play(false);
  EXPECT_EQ(audio().PlayingChannels(), 0);
  Sound::SetMuted(false);
  // One channel, not two or three: neither the looping play stopped by the mute nor the play asked
  // for while muted comes back when the mute ends.
  click.Play(false);
  EXPECT_EQ(audio().PlayingChannels(), 1);
}

TEST_F(SoundTest, TheFileNameChoosesStreamOrModule) {
  struct Case {
    const char* name;
    const char* open;
  } cases[] = {
      {"theme.ogg", "OpenStream"}, {"THEME2.OGG", "OpenStream"}, {"click.wav", "OpenStream"},
      {"tune.mod", "LoadSong"},    {"ab", "LoadSong"},
  };
  for (const Case& c : cases) {
    // Each track is the only audio object alive, so the library closes when it goes and opens
    // again for the next one. After the clear, calls[0] is therefore the Init and calls[1] the
    // call that opens the file. The rfind with position 0 tests for a prefix.
    audio().calls.clear();
    Music m(c.name);
    ASSERT_GE(audio().calls.size(), 2u);
    EXPECT_EQ(audio().calls[1].rfind(c.open, 0), 0u) << c.name << ": " << audio().calls[1];
  }
}

TEST_F(SoundTest, AStreamAppliesItsVolumeOnlyOnceItPlays) {
  Music theme("theme.ogg");
  EXPECT_FALSE(theme.IsPlaying());
  EXPECT_EQ(theme.GetTime(), 0u);
  theme.SetVolume(0.5f);
  EXPECT_EQ(audio().StreamVolume(1), -1) << "no channel yet, nothing set";
  theme.Play(true);
  EXPECT_TRUE(theme.IsPlaying());
  EXPECT_EQ(audio().StreamMode(audio().PlayingStream()), 2);
  EXPECT_EQ(audio().StreamVolume(audio().PlayingStream()), 127);
  theme.Stop();
  EXPECT_FALSE(theme.IsPlaying());

  Music tune("tune.mod");
  tune.Play(false);
  EXPECT_TRUE(tune.IsPlaying());
  EXPECT_FALSE(audio().SongLooping(audio().PlayingModule()));
  // No volume was set on this track, so it plays at the default of 1.0, which is 256 for a module.
  EXPECT_EQ(audio().SongVolume(audio().PlayingModule()), 256);
}

TEST_F(SoundTest, ThePauseSilencesEveryTrackAndGivesBackItsVolume) {
  Music theme("theme.ogg");
  theme.SetVolume(0.6f);
  theme.Play(true);
  platform::AudioDevice::Stream stream = audio().PlayingStream();
  struct Step {
    std::function<void()> act;
    int volume;
  } steps[] = {
      {[] { Music::SetPaused(true); }, 0},
      {[&] { theme.SetVolume(0.7f); }, 0},  // kept for the end of the pause
      {[] { Music::SetPaused(true); }, 0},
      {[] { Music::SetPaused(false); }, 178},
      {[] { Music::SetPaused(false); }, 178},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].act();
    EXPECT_EQ(audio().StreamVolume(stream), steps[i].volume) << "step " << i;
  }
  EXPECT_TRUE(theme.IsPlaying()) << "the pause silences, it does not stop";

  // A track made during the pause starts silent and plays at its volume after.
  Music::SetPaused(true);
  Music later("THEME2.OGG");
  later.Play(false);
  EXPECT_EQ(audio().StreamVolume(audio().PlayingStream()), 0);
  Music::SetPaused(false);
  // theme is still playing at 178, so 255 shows that the stream read here belongs to the later
  // track.
  EXPECT_EQ(audio().StreamVolume(audio().PlayingStream()), 255);
}

TEST_F(SoundTest, MutingMusicStopsStreamsAsWellAsModules) {
  Music theme("theme.ogg");
  theme.Play(true);
  Music::SetMuted(true);
  EXPECT_FALSE(theme.IsPlaying());
  theme.Play(true);
  EXPECT_FALSE(theme.IsPlaying());
  Music::SetMuted(false);
  theme.Play(true);
  EXPECT_TRUE(theme.IsPlaying());
}

TEST_F(SoundTest, TheLibraryOpensWithTheFirstObjectAndClosesAfterTheLast) {
  EXPECT_EQ(audio().inits, 0);
  {
    auto click = std::make_unique<Sound>("click.wav");
    Music theme("theme.ogg");
    EXPECT_EQ(audio().inits, 1);
    EXPECT_EQ(audio().calls[0], "Init 44100 32");
    // The track still holds the library when the sound goes, so nothing closes yet. The close
    // comes when theme leaves the block, and the next object opens the library a second time.
    click.reset();
    EXPECT_EQ(audio().closes, 0);
  }
  EXPECT_EQ(audio().closes, 1);
  EXPECT_FALSE(AudioSystem::IsInitialised());
  Sound again("click.wav");
  EXPECT_EQ(audio().inits, 2);
}

TEST_F(SoundTest, WithoutADeviceEverythingIsSilentAndHarmless) {
  // Must be set before the first sound is made, since that is when the library is opened.
  audio().failInit = true;
  Sound click("click.wav");
  Music theme("theme.ogg");
  click.Play(true);
  theme.Play(true);
  click.SetVolume(0.3f);
  theme.SetVolume(0.3f);
  EXPECT_FALSE(click.IsPlaying());
  EXPECT_FALSE(theme.IsPlaying());
  EXPECT_EQ(theme.GetTime(), 0u);
  click.Stop();
  theme.Stop();
  Sound missing("no-such-file.wav");
  EXPECT_FALSE(missing.IsPlaying());
}

// The shell's answer to the focus: effects silent and music paused while the
// window has no focus.
class FocusAudio : public EventHandler {
 public:
  bool OnNotify(NotifyCode code, int parameter) override {
    if (code == FocusChanged) {
      // A parameter of 0 means the focus is lost. OnNotify returns false so that other handlers
      // hear the change too.
      Sound::SuspendMasterVolume(parameter == 0);
      Music::SetPaused(parameter == 0);
    }
    return false;
  }
};

TEST_F(SoundTest, LosingTheWindowFocusMutesEffectsAndPausesMusic) {
  FocusAudio shell;
  InputDispatcher::Instance()->Register(&shell, EventMaskNotify, false);
  AppFrameConfig config;
  config.title = "Tiwara: Sundrift";
  GraphicsFrame frame(config);
  Sound::SetMasterVolume(1.0f);
  Music theme("theme.ogg");
  theme.SetVolume(0.5f);
  theme.Play(true);
  platform::AudioDevice::Stream stream = audio().PlayingStream();

  // Push only queues the message. Nothing changes until Pump delivers it, and the handler has to
  // be registered by then.
  backend().events.Push(platform::Msg::KillFocus);
  frame.Pump(true);
  EXPECT_EQ(audio().masterVolume, 0);
  EXPECT_EQ(audio().StreamVolume(stream), 0);
  backend().events.Push(platform::Msg::SetFocus);
  frame.Pump(true);
  EXPECT_EQ(audio().masterVolume, 255);
  EXPECT_EQ(audio().StreamVolume(stream), 127);
  // The dispatcher was given a plain pointer to shell, so it has to let go before this local is
  // destroyed.
  InputDispatcher::Instance()->Unregister(&shell);
}

}  // namespace
