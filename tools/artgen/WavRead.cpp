/*
 * Walks the chunks of an in-memory RIFF WAVE file in order, checking the format before it copies
 * samples from the first data chunk and bounding each read by the bytes present.
 */
#include "WavRead.h"

#include <algorithm>
#include <cstring>

namespace artgen {
namespace {

// The top byte is widened first, since shifting a value of 0x80 or more by 24 would overflow a
// signed int.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool ReadPcm16Wav(const std::vector<uint8_t>& bytes, PcmWav& out, std::string& why) {
  // A later failure can still leave a rate in out, so go by the return value.
  out = {};
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(&bytes[8], "WAVE", 4) != 0) {
    why = "not a RIFF WAVE file";
    return false;
  }
  bool haveFormat = false;
  for (size_t pos = 12; pos + 8 <= bytes.size();) {
    const uint8_t* chunk = &bytes[pos];
    const size_t size = Le32(chunk + 4), body = pos + 8, left = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || left < 16) {
        why = "a format chunk cut short";
        return false;
      }
      const uint16_t format = Le16(chunk + 8), channels = Le16(chunk + 10), bits = Le16(chunk + 22);
      if (format != 1 || channels != 1 || bits != 16) {
        why = "not mono 16-bit PCM (format " + std::to_string(format) + ", " + std::to_string(channels) +
              " channels, " + std::to_string(bits) + " bits)";
        return false;
      }
      out.rate = static_cast<int>(Le32(chunk + 12));
      // A rate of zero, or one too large for int and so negative, does not count as a format.
      haveFormat = out.rate > 0;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) {
        why = "no usable format chunk before the data";
        return false;
      }
      // A declared size of 0xFFFFFFFF with 1001 bytes left gives 500 samples.
      const size_t count = std::min(size, left) / 2;
      out.samples.resize(count);
      for (size_t i = 0; i < count; ++i) out.samples[i] = static_cast<int16_t>(Le16(&bytes[body + 2 * i]));
      if (count == 0) why = "no samples";
      return count > 0;
    }
    // Nothing can follow a chunk that claims to run past the end.
    if (size > left) break;
    pos = body + size + (size & 1);  // chunks are padded to an even length
  }
  why = "no data chunk";
  return false;
}

}  // namespace artgen
