#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// A mono 16-bit PCM sound as another program wrote it.
struct PcmWav {
  int rate = 0;
  std::vector<int16_t> samples;
};

// Reads the "fmt " and "data" chunks of a RIFF WAVE file. The data chunk's
// size is trusted only as far as the bytes go (a streamed header holds a
// placeholder) and an odd last byte is dropped, so the samples never shift.
// False, with the reason, for anything but mono 16-bit PCM with samples.
bool ReadPcm16Wav(const std::vector<uint8_t>& bytes, PcmWav& out, std::string& why);

}  // namespace artgen
