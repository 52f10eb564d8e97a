#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Writes an RGB565 frame as an 8-bit RGB PNG, each channel widened by bit
// replication (as a screen shows it). The file is replaced whole: it shows the
// old picture or the new one at every moment. False when it cannot be written,
// and then the old file is as it was.
bool WritePng565(const std::string& path, const uint16_t* pixels, int pitchBytes, int width, int height);

// ZOV_DUMP_FRAME=<n>:<file> writes the n-th frame a display shows (from 1) to
// that file, so a run can be checked against what it showed.
class FrameDump {
 public:
  // Reads the variable; called by every display as it shows a frame.
  void OnFlip(const uint16_t* pixels, int pitchBytes, int width, int height);
  void Reset() { *this = FrameDump(); }

 private:
  bool parsed_ = false;
  long target_ = 0;
  long count_ = 0;
  std::string file_;
};

}  // namespace platform
