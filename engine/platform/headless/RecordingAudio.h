#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AudioChannels.h"
#include "engine/platform/AudioDevice.h"

namespace platform::headless {

// A sound device that plays nothing and remembers everything: the integer
// volumes it was given, which channel plays what, and every call in order. A
// file loads when it exists. Sounds play until stopped or until the test ends
// them (FinishChannel, FinishMusic).
class RecordingAudio : public AudioDevice {
 public:
  static constexpr int kChannels = 32;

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

  void Reset();
  // The sound on that channel has played to its end.
  void FinishChannel(Channel channel);
  // The volume a play's channel was last given (-1 when never set).
  int ChannelVolume(Channel channel) const;
  int ChannelMode(Channel channel) const;
  // The music that plays (0: none) and its volume.
  Stream PlayingStream() const { return musicStream_; }
  Module PlayingModule() const;
  int StreamVolume(Stream stream) const;
  int SongVolume(Module module) const;
  bool SongLooping(Module module) const;
  int StreamMode(Stream stream) const;
  // How many sample channels play.
  int PlayingChannels() const;
  // The sample channels that play, in channel order: the file, the volume and
  // the mode each was given.
  struct SamplePlay {
    std::string path;
    int volume = -1;
    int mode = 0;
  };
  std::vector<SamplePlay> PlayingSamples() const;
  // The file of the music that plays; empty when none does.
  std::string PlayingMusicPath() const;
  // The music that plays has played to its end.
  void FinishMusic();

  bool failInit = false;
  bool initialised = false;
  int inits = 0, closes = 0;
  int masterVolume = -1;
  std::vector<std::string> calls;

 private:
  struct SampleInfo {
    std::string path;
    int mode = 0;
  };
  struct ChannelInfo {
    Sample sample = 0;
    bool playing = false;
    int volume = -1;
    int mode = 0;
  };
  struct MusicInfo {
    std::string path;
    bool stream = false;
    int mode = 0;     // streams: 2 loop, 1 once
    bool loop = false;  // modules
    int volume = -1;
    bool playing = false;
  };
  int ResolvePlaying(Channel channel) const;
  uint32_t NewId();
  // A sample (op "LoadSample"), stream or module of an existing file; 0 otherwise.
  uint32_t Load(const char* op, const std::string& path, bool stream);

  uint32_t nextId_ = 1;
  std::map<Sample, SampleInfo> samples_;
  std::map<uint32_t, MusicInfo> music_;
  std::array<ChannelInfo, kChannels> channels_{};
  ChannelGenerations generations_;
  Stream musicStream_ = 0;
  Channel musicChannel_ = -1;
};

}  // namespace platform::headless
