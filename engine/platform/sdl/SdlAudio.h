#pragma once
#include <map>
#include <string>

#include "engine/platform/AudioChannels.h"
#include "engine/platform/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform::sdl {

// The sound device over SDL_mixer. Samples are decoded whole (WAV, Ogg Vorbis);
// music (streams and tracker modules) plays in SDL_mixer's one music slot, which
// is all the game needs: it never plays two tracks at once. Volumes arrive on the
// library's 0-255 (modules 0-256) scale and are mapped to SDL_mixer's 0-128.
class SdlAudio : public AudioDevice {
 public:
  ~SdlAudio() override;

  bool Init(int mixRate, int channels) override;
  void Close() override;
  Sample LoadSample(const std::string& path) override;
  void FreeSample(Sample sample) override;
  void SetSampleMode(Sample sample, int mode) override;
  Channel PlaySound(Sample sample) override;
  void SetVolume(Channel channel, int volume) override;
  void StopSound(Channel channel) override;
  void StopAllSounds() override;
  bool IsPlaying(Channel channel) override;
  void SetSfxMasterVolume(int volume) override;
  Stream OpenStream(const std::string& path) override;
  void SetStreamMode(Stream stream, int mode) override;
  Channel PlayStream(Stream stream) override;
  void StopStream(Stream stream) override;
  uint32_t GetStreamTime(Stream stream) override;
  void CloseStream(Stream stream) override;
  Module LoadSong(const std::string& path) override;
  void SetLooping(Module module, bool loop) override;
  void SetSongVolume(Module module, int volume) override;
  void PlaySong(Module module) override;
  void StopSong(Module module) override;
  bool IsSongPlaying(Module module) override;
  uint32_t GetSongTime(Module module) override;
  void FreeSong(Module module) override;
  void StopAllMusic() override;

  bool IsOpen() const { return open_; }

 private:
  struct SampleEntry {
    Mix_Chunk* chunk = nullptr;
    bool loop = false;
  };
  struct MusicEntry {
    Mix_Music* music = nullptr;
    bool loop = false;
    int volume = 128;  // SDL_mixer's scale, applied when it starts
  };
  uint32_t LoadMusic(const std::string& path);
  void Play(uint32_t id);
  void Halt(uint32_t id);
  bool IsCurrent(uint32_t id) const;
  uint32_t TimeOf(uint32_t id) const;
  void Free(uint32_t id);

  bool open_ = false;
  int channels_ = 0;
  uint32_t nextId_ = 1;
  uint32_t currentMusic_ = 0;
  std::map<uint32_t, SampleEntry> samples_;
  std::map<uint32_t, MusicEntry> music_;
  ChannelGenerations generations_;
};

}  // namespace platform::sdl
