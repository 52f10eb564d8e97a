#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// A sound in floating point, interleaved when it has two channels.
struct Audio {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;

  int Frames() const { return channels ? static_cast<int>(samples.size()) / channels : 0; }
  double Seconds() const { return rate ? static_cast<double>(Frames()) / rate : 0.0; }
};

// 16-bit PCM WAV; false when the file cannot be written.
bool WriteWav(const std::string& path, const Audio& audio);
// Ogg Vorbis at the given quality (-0.1 to 1.0); the stream's serial number is
// fixed by the caller so the same sound always makes the same file.
bool WriteOgg(const std::string& path, const Audio& audio, float quality, uint32_t serial);

}  // namespace artgen
