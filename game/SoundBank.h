#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "game/SoundFiles.h"

class Music;
class Sound;

// A sound effect by number, 1 to 103 (game/SoundFiles.h names the files).
using SoundId = int32_t;

// The game's one owner of audio: every effect and music track, loaded once.
// Effects play at the player's effect volume; the music is the menu track on
// the menu screens and, on the main screen, the four songs in turn, each only
// while the player has it switched on. Ids outside 1 to 103 and songs outside
// 0 to 4 are ignored by every operation.
class SoundBank {
 public:
  // Built on first use: loads the five tracks, then the 103 effects.
  static SoundBank* Instance();
  // Deletes the bank; a playing track or effect is stopped by its own destructor.
  static void Destroy();

  // Each sets the effect's volume (which stays set on it) and plays it on a free
  // channel. Scaled forms play at scale x the default volume.
  void PlaySound(SoundId id);
  void PlaySoundScaled(SoundId id, float scale);
  void PlaySoundLooped(SoundId id, bool loop);
  void PlaySoundLoopedScaled(SoundId id, bool loop, float scale);
  void PlaySoundEx(SoundId id, bool loop, float volume);
  // Stops the effect's latest play; true always.
  bool StopSound(SoundId id);
  void SetSampleVolume(SoundId id, float volume);
  // The effect of that id (buttons take it as their click), or null.
  Sound* GetSample(SoundId id) { return SampleById(id); }
  Sound* SampleById(SoundId id);

  // The volume of effects played without one of their own.
  void SetDefaultVolume(float volume) { defaultVolume_ = volume; }
  float GetDefaultVolume() const { return defaultVolume_; }
  // Sets the current track's volume, when there is one.
  void SetMusicVolume(float volume);

  // The screens' music call: menu screens ask for the menu track (force: at
  // once, even over a playing song); the main screen asks for the next song that
  // is switched on once the previous one has ended.
  void UpdateMusic(bool menu, bool force);
  // The options changed song's switch: its number (1 to 4) when it was switched
  // on, 0 when it was switched off.
  void SelectSong(int song);

  // The track that plays or played most recently; null before the first.
  Music* CurrentTrack() const { return current_; }
  Music* Track(MusicTrack track) const { return tracks_[static_cast<int>(track)].get(); }

 private:
  SoundBank();
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // Makes the track current and plays it once at the options' music volume.
  void Start(MusicTrack track);
  // Song 1 to 4 when the current track is one of the songs, else 0.
  int CurrentSong() const;

  static SoundBank* instance_;

  Music* current_ = nullptr;
  std::array<std::unique_ptr<Music>, kMusicTrackCount> tracks_;
  float defaultVolume_ = 1.0f;
  std::array<std::unique_ptr<Sound>, kSoundCount> samples_;
};
