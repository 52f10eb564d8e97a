/*
 * Plays the game's effects and music through one shared bank. Every effect call ends in
 * PlaySoundEx, and every track begins in Start, which also records it in current_. Tracks play
 * once without looping, so UpdateMusic has to be called repeatedly to notice that one has ended
 * and pick the next. The song switches and music volume are read from the game's record at each
 * use, so a change counts from the next choice or start.
 */
#include "game/SoundBank.h"

#include "engine/Music.h"
#include "engine/Sound.h"
#include "game/Game.h"

SoundBank* SoundBank::instance_ = nullptr;

namespace {

const GameRecord& Options() { return Game::Instance()->record; }

// Songs count from 1 but the switches from 0: song 1 reads songEnabled[0]. There is no range check
// here, so callers must pass 1 to 4.
bool SongEnabled(int song) { return Options().songEnabled[song - 1] != 0; }

// Relies on MusicTrack giving the songs the values 1 to 4.
MusicTrack SongTrack(int song) { return static_cast<MusicTrack>(song); }

}  // namespace

SoundBank* SoundBank::Instance() {
  if (instance_ == nullptr) instance_ = new SoundBank();
  return instance_;
}

void SoundBank::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

SoundBank::SoundBank() {
  for (int i = 0; i < kMusicTrackCount; ++i) tracks_[i] = std::make_unique<Music>(kMusicFiles[i]);
  for (int i = 0; i < kSoundCount; ++i) samples_[i] = std::make_unique<Sound>(kSoundFiles[i].file);
}

SoundBank::~SoundBank() {
  current_ = nullptr;
  for (auto& track : tracks_) track.reset();
  for (auto& sample : samples_) sample.reset();
}

Sound* SoundBank::SampleById(SoundId id) {
  if (id < kFirstSoundId || id > kLastSoundId) return nullptr;
  return samples_[id - kFirstSoundId].get();
}

void SoundBank::PlaySound(SoundId id) { PlaySoundEx(id, false, defaultVolume_); }

void SoundBank::PlaySoundScaled(SoundId id, float scale) { PlaySoundEx(id, false, scale * defaultVolume_); }

void SoundBank::PlaySoundLooped(SoundId id, bool loop) { PlaySoundEx(id, loop, defaultVolume_); }

void SoundBank::PlaySoundLoopedScaled(SoundId id, bool loop, float scale) {
  PlaySoundEx(id, loop, scale * defaultVolume_);
}

void SoundBank::PlaySoundEx(SoundId id, bool loop, float volume) {
  Sound* sample = SampleById(id);
  if (!sample) return;
  sample->SetVolume(volume);
  sample->Play(loop);
}

bool SoundBank::StopSound(SoundId id) {
  if (Sound* sample = SampleById(id)) sample->Stop();
  return true;
}

void SoundBank::SetSampleVolume(SoundId id, float volume) {
  if (Sound* sample = SampleById(id)) sample->SetVolume(volume);
}

void SoundBank::SetMusicVolume(float volume) {
  if (current_) current_->SetVolume(volume);
}

void SoundBank::Start(MusicTrack track) {
  current_ = Track(track);
  current_->SetVolume(Options().musicVolume);
  current_->Play(false);
}

int SoundBank::CurrentSong() const {
  for (int song = 1; song <= kSongCount; ++song)
    if (current_ == Track(SongTrack(song))) return song;
  return 0;
}

void SoundBank::UpdateMusic(bool menu, bool force) {
  // Force implies the menu track whatever menu says, and skips the wait for the playing track.
  if (force) menu = true;
  if (!force && current_ && current_->IsPlaying()) return;

  if (menu) {
    Music* menuTrack = Track(MusicTrack::Menu);
    if (menuTrack->IsPlaying()) return;
    if (current_ && current_->IsPlaying()) current_->Stop();
    Start(MusicTrack::Menu);
    return;
  }

  // The songs after the current one in turn, the current one last, so a song
  // that is the only one switched on plays again. Without a current song the
  // turn starts at Song1.
  int after = CurrentSong();
  for (int step = 1; step <= kSongCount; ++step) {
    // After song 2 the steps give 3, 4, 1, 2; with after 0 they give 1, 2, 3, 4.
    int song = (after + step - 1) % kSongCount + 1;
    if (SongEnabled(song)) {
      Start(SongTrack(song));
      return;
    }
  }
  // With every song off, a null current track makes the next search begin at Song1.
  current_ = nullptr;
}

void SoundBank::SelectSong(int song) {
  if (song < 0 || song > kSongCount) return;
  if (current_ && current_->IsPlaying()) {
    int playing = CurrentSong();
    // A song just switched off must stop first, because UpdateMusic returns early while the
    // current track plays.
    if (playing != 0 && !SongEnabled(playing))
      current_->Stop();
    else if (song == 0)
      return;
  }
  if (song == 0) {
    UpdateMusic(false, false);
    return;
  }
  Music* wanted = Track(SongTrack(song));
  if (wanted->IsPlaying()) return;
  if (current_) current_->Stop();
  Start(SongTrack(song));
}
