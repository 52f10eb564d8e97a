#pragma once
#include <array>
#include <cstdint>

#include "engine/platform/AudioDevice.h"

namespace platform {

// Hands out channel handles that name one play on one channel: the handle holds
// the channel's generation, which moves on with every play, so a handle kept from
// an earlier play no longer resolves once the channel serves another sound.
class ChannelGenerations {
 public:
  // The index that music plays on, beside the sample channels.
  static constexpr int kMusicIndex = 255;

  AudioDevice::Channel Issue(int index) {
    uint32_t& gen = generations_[index];
    gen = (gen + 1) & 0x7FFFFF;
    if (gen == 0) gen = 1;
    return static_cast<AudioDevice::Channel>((gen << 8) | static_cast<uint32_t>(index));
  }
  // The channel index the handle names while its play is the channel's latest; else -1.
  int Resolve(AudioDevice::Channel handle) const {
    if (handle < 0) return -1;
    uint32_t h = static_cast<uint32_t>(handle);
    int index = static_cast<int>(h & 0xFF);
    return generations_[index] == (h >> 8) ? index : -1;
  }
  void Reset() { generations_.fill(0); }

 private:
  std::array<uint32_t, 256> generations_{};
};

}  // namespace platform
