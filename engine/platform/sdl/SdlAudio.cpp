/*
 * Plays sounds and music through SDL_mixer, each loaded item known by an id from one shared
 * counter, with 0 for a failed load. Samples play on the mixer's channels, while streams and
 * modules share one table and the single music slot, whose last started track is named by
 * currentMusic_. Callers hold channel handles issued by generations_, which are resolved back to
 * an index before the mixer is touched. Init must succeed before anything loads, and Close frees
 * what was loaded before it shuts the mixer.
 */
#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

namespace platform::sdl {

namespace {
// Clamping first keeps a negative volume from reaching SDL_mixer, which takes one as a query and
// changes nothing. Multiplying before dividing keeps the precision: 128 on the 255 scale gives 128
// * 128 / 255 = 64.
int MixerVolume(int volume, int scale) { return std::clamp(volume, 0, scale) * MIX_MAX_VOLUME / scale; }
}  // namespace

SdlAudio::~SdlAudio() { Close(); }

// A second call while open succeeds at once and keeps the first call's rate and channel count.
bool SdlAudio::Init(int mixRate, int channels) {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "No sound: %s\n", SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MOD | MIX_INIT_MP3);
  if (Mix_OpenAudio(mixRate, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "No sound: %s\n", Mix_GetError());
    // A failed open undoes the steps before it, so open_ stays false and a later Init starts
    // afresh.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The cap keeps every sound channel's index below kMusicIndex, so a resolved index is either a
  // sound channel or the music, never both. channels_ takes the count the mixer really allocated.
  channels_ = Mix_AllocateChannels(std::min(channels, ChannelGenerations::kMusicIndex));
  generations_.Reset();
  open_ = true;
  return true;
}

void SdlAudio::Close() {
  if (!open_) return;
  // Playback stops before the chunks and tracks are freed, and they are freed while the mixer is
  // still open. nextId_ is not reset, so an id from before a Close does not match something loaded
  // after the next Init.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [id, s] : samples_) Mix_FreeChunk(s.chunk);
  for (auto& [id, m] : music_) Mix_FreeMusic(m.music);
  samples_.clear();
  music_.clear();
  currentMusic_ = 0;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

SdlAudio::Sample SdlAudio::LoadSample(const std::string& path) {
  if (!open_) return 0;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return 0;
  samples_[nextId_] = SampleEntry{chunk, false};
  return nextId_++;
}

void SdlAudio::FreeSample(Sample sample) {
  auto it = samples_.find(sample);
  if (it == samples_.end()) return;
  Mix_FreeChunk(it->second.chunk);  // halts the channels that play it
  samples_.erase(it);
}

void SdlAudio::SetSampleMode(Sample sample, int mode) {
  // Mode 2 means loop. PlaySound reads the flag when it starts a sound, so a change here leaves
  // one already playing as it is.
  if (auto it = samples_.find(sample); it != samples_.end()) it->second.loop = mode == 2;
}

SdlAudio::Channel SdlAudio::PlaySound(Sample sample) {
  auto it = samples_.find(sample);
  if (it == samples_.end()) return -1;
  // The first -1 asks for any free channel, and the call fails when all are busy. The last
  // argument counts repeats: 0 plays once, -1 loops without end.
  int channel = Mix_PlayChannel(-1, it->second.chunk, it->second.loop ? -1 : 0);
  if (channel < 0 || channel >= channels_) return -1;
  return generations_.Issue(channel);
}

void SdlAudio::SetVolume(Channel channel, int volume) {
  int index = generations_.Resolve(channel);
  if (index == ChannelGenerations::kMusicIndex) {
    if (auto it = music_.find(currentMusic_); it != music_.end()) {
      // The volume is also kept in the entry, because Play applies it again when the track is next
      // started.
      it->second.volume = MixerVolume(volume, 255);
      Mix_VolumeMusic(it->second.volume);
    }
  } else if (index >= 0 && index < channels_) {
    Mix_Volume(index, MixerVolume(volume, 255));
  }
}

void SdlAudio::StopSound(Channel channel) {
  int index = generations_.Resolve(channel);
  // The music's handle falls through here, since kMusicIndex is not below channels_; a stream is
  // stopped through StopStream.
  if (index >= 0 && index < channels_) Mix_HaltChannel(index);
}

void SdlAudio::StopAllSounds() {
  if (open_) Mix_HaltChannel(-1);
}

bool SdlAudio::IsPlaying(Channel channel) {
  int index = generations_.Resolve(channel);
  // currentMusic_ stays set when a track runs out by itself, so the mixer must be asked as well.
  if (index == ChannelGenerations::kMusicIndex) return currentMusic_ != 0 && Mix_PlayingMusic();
  return index >= 0 && index < channels_ && Mix_Playing(index);
}

void SdlAudio::SetSfxMasterVolume(int volume) {
  if (open_) Mix_MasterVolume(MixerVolume(volume, 255));
}

uint32_t SdlAudio::LoadMusic(const std::string& path) {
  if (!open_) return 0;
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (!music) return 0;
  music_[nextId_] = MusicEntry{music, false, MIX_MAX_VOLUME};
  return nextId_++;
}

// Starts a track in the one music slot, taking it from whichever track held it. The volume is set
// first, so the track begins at its own loudness and not at the previous one's. Mix_PlayMusic
// counts plays, not repeats, so once is 1 here where PlaySound passes 0.
void SdlAudio::Play(uint32_t id) {
  auto it = music_.find(id);
  if (it == music_.end()) return;
  currentMusic_ = id;
  Mix_VolumeMusic(it->second.volume);
  Mix_PlayMusic(it->second.music, it->second.loop ? -1 : 1);
}

void SdlAudio::Halt(uint32_t id) {
  // Stopping a track that has already lost the slot must not silence the one that took it over.
  if (!IsCurrent(id)) return;
  Mix_HaltMusic();
  currentMusic_ = 0;
}

bool SdlAudio::IsCurrent(uint32_t id) const { return id != 0 && id == currentMusic_; }

uint32_t SdlAudio::TimeOf(uint32_t id) const {
  auto it = music_.find(id);
  if (it == music_.end() || !IsCurrent(id)) return 0;
  double seconds = Mix_GetMusicPosition(it->second.music);
  // Seconds become whole milliseconds, so 1.5 gives 1500. SDL_mixer answers -1 when it cannot tell
  // the position, which becomes 0.
  return seconds > 0 ? static_cast<uint32_t>(seconds * 1000.0) : 0;
}

void SdlAudio::Free(uint32_t id) {
  auto it = music_.find(id);
  if (it == music_.end()) return;
  // Halting first also clears currentMusic_, which would otherwise go on naming a freed track.
  Halt(id);
  Mix_FreeMusic(it->second.music);
  music_.erase(it);
}

SdlAudio::Stream SdlAudio::OpenStream(const std::string& path) { return LoadMusic(path); }

void SdlAudio::SetStreamMode(Stream stream, int mode) {
  if (auto it = music_.find(stream); it != music_.end()) it->second.loop = mode == 2;
}

SdlAudio::Channel SdlAudio::PlayStream(Stream stream) {
  if (music_.find(stream) == music_.end()) return -1;
  Play(stream);
  return generations_.Issue(ChannelGenerations::kMusicIndex);
}

void SdlAudio::StopStream(Stream stream) { Halt(stream); }
uint32_t SdlAudio::GetStreamTime(Stream stream) { return TimeOf(stream); }
void SdlAudio::CloseStream(Stream stream) { Free(stream); }

SdlAudio::Module SdlAudio::LoadSong(const std::string& path) { return LoadMusic(path); }

void SdlAudio::SetLooping(Module module, bool loop) {
  if (auto it = music_.find(module); it != music_.end()) it->second.loop = loop;
}

void SdlAudio::SetSongVolume(Module module, int volume) {
  auto it = music_.find(module);
  if (it == music_.end()) return;
  // Modules use a scale of 256, so 256 maps to 128. A module that does not hold the slot only
  // stores the value, and Play applies it later.
  it->second.volume = MixerVolume(volume, 256);
  if (IsCurrent(module)) Mix_VolumeMusic(it->second.volume);
}

void SdlAudio::PlaySong(Module module) { Play(module); }
void SdlAudio::StopSong(Module module) { Halt(module); }
bool SdlAudio::IsSongPlaying(Module module) { return IsCurrent(module) && Mix_PlayingMusic(); }
uint32_t SdlAudio::GetSongTime(Module module) { return TimeOf(module); }
void SdlAudio::FreeSong(Module module) { Free(module); }

void SdlAudio::StopAllMusic() {
  if (!open_) return;
  Mix_HaltMusic();
  currentMusic_ = 0;
}

}  // namespace platform::sdl
