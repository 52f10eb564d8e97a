#pragma once
#include <cstdint>
#include <string>

namespace platform {

// The sound library as the engine uses it: samples played on free channels,
// music as a stream or a tracker module. Handles are 0 when loading failed;
// a channel is -1 when none was free. Volumes are the library's integers:
// 0 to 255 for channels, streams and the effects master, 0 to 256 for modules.
//
// A channel handle names one play of a sample: once the channel has moved on to
// another sound, the old handle stops nothing, changes nothing and is not playing.
class AudioDevice {
 public:
  using Sample = uint32_t;
  using Stream = uint32_t;
  using Module = uint32_t;
  using Channel = int32_t;

  virtual ~AudioDevice() = default;

  // Opens the device (mixing rate, channels); false when there is none, after
  // which every load fails and the program is silent.
  virtual bool Init(int mixRate, int channels) = 0;
  virtual void Close() = 0;

  virtual Sample LoadSample(const std::string& path) = 0;
  virtual void FreeSample(Sample sample) = 0;
  // 2: loop, 1: play once.
  virtual void SetSampleMode(Sample sample, int mode) = 0;
  virtual Channel PlaySound(Sample sample) = 0;
  // Works on sample channels and on the channel of a playing stream.
  virtual void SetVolume(Channel channel, int volume) = 0;
  virtual void StopSound(Channel channel) = 0;
  // Stops every effect channel (streams and modules play on).
  virtual void StopAllSounds() = 0;
  virtual bool IsPlaying(Channel channel) = 0;
  virtual void SetSfxMasterVolume(int volume) = 0;

  virtual Stream OpenStream(const std::string& path) = 0;
  virtual void SetStreamMode(Stream stream, int mode) = 0;
  virtual Channel PlayStream(Stream stream) = 0;
  virtual void StopStream(Stream stream) = 0;
  virtual uint32_t GetStreamTime(Stream stream) = 0;
  virtual void CloseStream(Stream stream) = 0;

  virtual Module LoadSong(const std::string& path) = 0;
  virtual void SetLooping(Module module, bool loop) = 0;
  virtual void SetSongVolume(Module module, int volume) = 0;
  virtual void PlaySong(Module module) = 0;
  virtual void StopSong(Module module) = 0;
  virtual bool IsSongPlaying(Module module) = 0;
  virtual uint32_t GetSongTime(Module module) = 0;
  virtual void FreeSong(Module module) = 0;
  // Stops every stream and every module.
  virtual void StopAllMusic() = 0;
};

}  // namespace platform
