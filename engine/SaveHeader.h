#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

// The 12 bytes at the start of every save file: "zovg", the clock epoch and the
// payload size, both unsigned 32-bit little-endian.
struct SaveHeader {
  static constexpr size_t kSize = 12;
  static constexpr std::array<uint8_t, 4> kMagic{'z', 'o', 'v', 'g'};

  std::array<uint8_t, 4> magic = kMagic;
  uint32_t epoch = 0;
  uint32_t payloadSize = 0;

  std::array<uint8_t, kSize> Encode() const;
  // Nothing when fewer than 12 bytes are given.
  static std::optional<SaveHeader> Decode(std::span<const uint8_t> bytes);
  bool HasMagic() const { return magic == kMagic; }
};

// The payload of a whole save file: the bytes after the header when the header
// has the magic, names exactly payloadSize bytes and the file holds them all;
// nothing otherwise. The file's epoch goes to `epoch`.
std::optional<std::span<const uint8_t>> SavePayload(std::span<const uint8_t> file, size_t payloadSize,
                                                    uint32_t& epoch);

// Little-endian helpers shared by every record codec.
inline void PutU32(uint8_t* out, uint32_t v) {
  out[0] = static_cast<uint8_t>(v);
  out[1] = static_cast<uint8_t>(v >> 8);
  out[2] = static_cast<uint8_t>(v >> 16);
  out[3] = static_cast<uint8_t>(v >> 24);
}
inline uint32_t GetU32(const uint8_t* in) {
  return static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 |
         static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[3]) << 24;
}
