/*
 * Checks how a SoundBank turns effect ids, volumes and the song switches in the game record into
 * calls on the audio backend. Each test drives the bank through bank(), then reads back what the
 * backend is playing: file names, 0 to 255 volumes, play modes and call counts. Music runs on
 * state kept between calls, the current track and the switches, so tests set the switches first,
 * call UpdateMusic or SelectSong, and use FinishMusic where a track has to end. Table-driven music
 * tests destroy the bank before each case to forget the last track.
 */
#include "game/SoundBank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Music.h"
#include "engine/Sound.h"
#include "tests/game/SoundBankFixture.h"

namespace {

using EffectList = std::vector<std::pair<std::string, int>>;

class SoundBankTest : public testing_support::SoundBankFixture {
 protected:
  // Only the listed songs (1 to 4) switched on.
  void SongsOn(std::initializer_list<int> songs) {
    for (int32_t& on : game->record.songEnabled) on = 0;
    // Songs are numbered from 1 and the switches from 0, so song 3 sets songEnabled[2].
    for (int song : songs) game->record.songEnabled[song - 1] = 1;
  }
  // Makes the song current by letting it start as the only one switched on.
  void PlaySong(int song) {
    // Works only while nothing is playing, because UpdateMusic(false, false) leaves a running
    // track alone. It also overwrites the switches, so callers set their own afterwards.
    SongsOn({song});
    bank()->UpdateMusic(false, false);
    ASSERT_EQ(PlayingMusic(), "song" + std::to_string(song) + ".ogg");
  }
};

TEST_F(SoundBankTest, EachIdPlaysItsOwnFileAndOtherIdsPlayNothing) {
  for (int id = kFirstSoundId; id <= kLastSoundId; ++id) {
    ASSERT_NE(bank()->GetSample(id), nullptr) << id;
    bank()->PlaySound(id);
    // The file table starts at index 0 for id 1, so id 74 is compared with entry 73.
    EXPECT_EQ(PlayingEffects(), (EffectList{{kSoundFiles[id - 1].file, 255}})) << "id " << id;
    // Without this the effect would still be listed when the next id is checked.
    EndEffects();
  }
  // Ids on both sides of the valid range: every play call must be a harmless no-op.
  for (int id : {0, 104, -1, 1000}) {
    EXPECT_EQ(bank()->GetSample(id), nullptr);
    bank()->PlaySound(id);
    bank()->PlaySoundScaled(id, 0.5f);
    bank()->PlaySoundLooped(id, true);
    bank()->PlaySoundLoopedScaled(id, true, 0.5f);
    bank()->PlaySoundEx(id, false, 1.0f);
    bank()->SetSampleVolume(id, 0.2f);
    // Stopping an unknown id still reports true, the same answer as for a sound that was stopped.
    EXPECT_TRUE(bank()->StopSound(id));
    EXPECT_TRUE(PlayingEffects().empty()) << id;
  }
}

TEST_F(SoundBankTest, EffectsPlayAtTheirVolumeOnTheDefaultVolumeAndKeepIt) {
  // Before the options arrive the default volume is 1.0.
  bank()->PlaySoundScaled(80, 0.5f);
  // 0.5 x 1.0 x 255 is 127.5, and the backend volume drops the fraction.
  EXPECT_EQ(PlayingEffects(), (EffectList{{"teachangelY.ogg", 127}}));
  EndEffects();

  bank()->SetDefaultVolume(0.5f);
  struct Case {
    const char* what;
    std::function<void(SoundBank*)> play;
    int volume;
    int mode;  // 1 once, 2 looping
    // The volume left on the sample: the default times the scale, except for PlaySoundEx, which
    // takes its volume as given (0.8 stays 0.8, or 204).
    float kept;
  } cases[] = {
      {"plain", [](SoundBank* b) { b->PlaySound(74); }, 127, 1, 0.5f},
      {"scaled", [](SoundBank* b) { b->PlaySoundScaled(74, 0.5f); }, 63, 1, 0.25f},
      {"looped", [](SoundBank* b) { b->PlaySoundLooped(74, true); }, 127, 2, 0.5f},
      {"looped once", [](SoundBank* b) { b->PlaySoundLooped(74, false); }, 127, 1, 0.5f},
      {"looped scaled", [](SoundBank* b) { b->PlaySoundLoopedScaled(74, true, 0.4f); }, 51, 2, 0.2f},
      {"own volume", [](SoundBank* b) { b->PlaySoundEx(74, false, 0.8f); }, 204, 1, 0.8f},
  };
  // All cases share sample 74, so their order matters: "scaled" leaves 0.25 behind, yet "looped"
  // is back at 0.5. Each play starts from the default volume, never from what the sample kept.
  for (const Case& c : cases) {
    c.play(bank());
    auto plays = audio().PlayingSamples();
    ASSERT_EQ(plays.size(), 1u) << c.what;
    EXPECT_EQ(plays[0].volume, c.volume) << c.what;
    EXPECT_EQ(plays[0].mode, c.mode) << c.what;
    EXPECT_FLOAT_EQ(bank()->GetSample(74)->GetVolume(), c.kept) << c.what << ": the volume stays on the sample";
    // Also ends the looping cases, so that the next case finds exactly one playing sample.
    EXPECT_TRUE(bank()->StopSound(74));
    EXPECT_TRUE(PlayingEffects().empty()) << c.what;
  }

  // A volume set without playing is what the next play outside the bank uses.
  bank()->SetSampleVolume(31, 0.2f);
  EXPECT_TRUE(PlayingEffects().empty());
  // Playing the sample directly bypasses the default volume: 0.2 x 255 is 51, where the default of
  // 0.5 would have made it 25.
  bank()->GetSample(31)->Play(false);
  EXPECT_EQ(PlayingEffects(), (EffectList{{"menubutton3.wav", 51}}));
}

// Which track the main screen's music call starts once the previous one has ended.
TEST_F(SoundBankTest, SongsFollowEachOtherAmongThoseSwitchedOn) {
  // The search begins at the number after the last song, wraps from 4 to 1 and may come back to
  // the same song. After song2 with 4 and 1 on, song 3 is skipped and song 4 wins, whatever the
  // order of the list. After the menu track or no track it begins at song 1.
  struct Case {
    const char* before;  // the track that played and ended: "", "menu" or "songN"
    std::initializer_list<int> on;
    const char* next;  // "" for none
  } cases[] = {
      {"", {1, 2, 3, 4}, "song1.ogg"},       {"song1", {1, 2, 3, 4}, "song2.ogg"},
      {"song3", {1, 2, 3, 4}, "song4.ogg"},  {"song4", {1, 2, 3, 4}, "song1.ogg"},
      {"song2", {1, 2}, "song1.ogg"},        {"song1", {3}, "song3.ogg"},
      {"song3", {3}, "song3.ogg"},           {"song2", {4, 1}, "song4.ogg"},
      {"menu", {1, 2, 3, 4}, "song1.ogg"},   {"menu", {3, 4}, "song3.ogg"},
      {"", {}, ""},                          {"song2", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " then " + c.next);
    // A fresh bank has no current track, so the previous case can't decide where the search
    // begins.
    SoundBank::Destroy();
    std::string before = c.before;
    if (before == "menu") bank()->UpdateMusic(true, false);
    // The digit sits at index 4, so "song3" gives 3.
    if (before.rfind("song", 0) == 0) PlaySong(before[4] - '0');
    audio().FinishMusic();

    // Has to follow PlaySong, which left only its own song switched on.
    SongsOn(c.on);
    bank()->UpdateMusic(false, false);
    EXPECT_EQ(PlayingMusic(), c.next);
    if (*c.next == '\0') {
      // With every song off the current track is cleared as well, not just left silent.
      EXPECT_EQ(bank()->CurrentTrack(), nullptr);
    }
  }
}

TEST_F(SoundBankTest, APlayingTrackPlaysOnUnlessTheMenuForcesItsTrack) {
  // Set before the first track starts, since the volume is taken from the record: 0.8 x 255 is
  // 204.
  game->record.musicVolume = 0.8f;
  bank()->UpdateMusic(false, false);
  ASSERT_EQ(PlayingMusic(), "song1.ogg");
  EXPECT_EQ(audio().StreamMode(audio().PlayingStream()), 1) << "each track plays once";
  EXPECT_EQ(audio().StreamVolume(audio().PlayingStream()), 204) << "at the music volume";
  // The file name alone can't tell a track that plays on from one that was restarted, so starts
  // are counted too.
  int starts = CountCalls("PlayStream");

  bank()->UpdateMusic(false, false);
  bank()->UpdateMusic(true, false);
  EXPECT_EQ(PlayingMusic(), "song1.ogg") << "the title screen lets a song play to its end";
  EXPECT_EQ(CountCalls("PlayStream"), starts);

  // The first argument asks for the menu track, the second lets it interrupt a song.
  bank()->UpdateMusic(true, true);
  EXPECT_EQ(PlayingMusic(), "menu.ogg") << "the intro pages switch at once";
  EXPECT_EQ(bank()->CurrentTrack(), bank()->Track(MusicTrack::Menu));
  EXPECT_FALSE(bank()->Track(MusicTrack::Song1)->IsPlaying());
  EXPECT_EQ(audio().StreamVolume(audio().PlayingStream()), 204);
  starts = CountCalls("PlayStream");

  // Forcing applies only to a different track: when the menu track already plays, none of the
  // argument pairs starts anything.
  bank()->UpdateMusic(true, true);
  bank()->UpdateMusic(true, false);
  bank()->UpdateMusic(false, false);
  EXPECT_EQ(PlayingMusic(), "menu.ogg") << "the menu track is not restarted, and runs to its end on the main screen";
  EXPECT_EQ(CountCalls("PlayStream"), starts);

  audio().FinishMusic();
  bank()->UpdateMusic(true, false);
  EXPECT_EQ(PlayingMusic(), "menu.ogg") << "the title screen plays the menu track again once it ended";
  EXPECT_EQ(CountCalls("PlayStream"), starts + 1);

  // Reaches the stream that is already playing, without a restart: 0.25 x 255 is 63.75, cut to 63.
  bank()->SetMusicVolume(0.25f);
  EXPECT_EQ(audio().StreamVolume(audio().PlayingStream()), 63);
}

TEST_F(SoundBankTest, SettingTheMusicVolumeWithoutATrackDoesNothing) {
  // No track exists yet, so the call must neither fail nor start one.
  bank()->SetMusicVolume(0.3f);
  EXPECT_EQ(bank()->CurrentTrack(), nullptr);
  EXPECT_EQ(PlayingMusic(), "");
}

// The options dialog after a song's switch changed.
TEST_F(SoundBankTest, SelectingASongFollowsTheSwitches) {
  // A select of 0 means a song was switched off: the current track stays unless it is a song now
  // off, and then the search goes on from it, as from song 2 to song 3. A select of 1 to 4 starts
  // that song, even over the menu track. Other numbers change nothing, so song2 plays on although
  // its switch is off.
  struct Case {
    const char* what;
    const char* playing;  // "menu", "songN", or "songN ended"
    std::initializer_list<int> on;  // the switches after the change
    int select;
    const char* after;
  } cases[] = {
      {"the playing song switched off", "song2", {1, 3, 4}, 0, "song3.ogg"},
      {"the last song switched off", "song2", {}, 0, ""},
      {"another song switched off", "song2", {2, 3}, 0, "song2.ogg"},
      {"a song switched on", "song2", {2, 4}, 4, "song4.ogg"},
      {"the playing song switched on again", "song2", {1, 2}, 2, "song2.ogg"},
      {"switched off under the menu track", "menu", {1, 2}, 0, "menu.ogg"},
      {"switched on under the menu track", "menu", {1, 3}, 3, "song3.ogg"},
      {"switched off with nothing playing", "song1 ended", {1, 3}, 0, "song3.ogg"},
      {"switched on with nothing playing", "song1 ended", {1, 2}, 2, "song2.ogg"},
      {"a song number beyond the four", "song2", {}, 5, "song2.ogg"},
      {"a negative song number", "song1 ended", {1, 2, 3, 4}, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoundBank::Destroy();
    std::string playing = c.playing;
    if (playing == "menu")
      bank()->UpdateMusic(true, false);
    else
      PlaySong(playing[4] - '0');
    // Leaves song 1 as the current track but no longer playing, which is different from a new
    // bank.
    if (playing.find("ended") != std::string::npos) audio().FinishMusic();
    // Taken after the setup, so that only starts made by SelectSong are counted.
    int starts = CountCalls("PlayStream");

    SongsOn(c.on);
    bank()->SelectSong(c.select);
    EXPECT_EQ(PlayingMusic(), c.after);
    // An ended song is left out because playing it again would rightly be a new start.
    if (playing.find("ended") == std::string::npos && PlayingMusic() == playing + ".ogg") {
      EXPECT_EQ(CountCalls("PlayStream"), starts) << "a track that plays on is not restarted";
    }
  }
}

TEST_F(SoundBankTest, AMissingFileIsASilentTrackOrEffectLikeAnyOther) {
  std::filesystem::remove(programFolder / "sounds" / "song1.ogg");
  std::filesystem::remove(programFolder / "sounds" / "ping.ogg");
  bank()->UpdateMusic(false, false);
  // The track becomes current even though nothing is heard, which lets the next update move on to
  // song 2 instead of trying song 1 forever.
  EXPECT_EQ(bank()->CurrentTrack(), bank()->Track(MusicTrack::Song1));
  EXPECT_EQ(PlayingMusic(), "");
  bank()->UpdateMusic(false, false);
  EXPECT_EQ(PlayingMusic(), "song2.ogg") << "a silent song counts as ended";

  // The sample object exists without its file, so callers get no null for a valid id.
  ASSERT_NE(bank()->GetSample(74), nullptr);
  bank()->PlaySound(74);
  EXPECT_TRUE(PlayingEffects().empty());
  EXPECT_TRUE(bank()->StopSound(74));
}

}  // namespace
