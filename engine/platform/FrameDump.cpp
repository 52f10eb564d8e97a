/*
 * Turns RGB565 frames into PNG files with libpng and picks one frame of a run to save. OnFlip
 * parses its environment setting on the first call, then counts calls until the target number
 * comes up and hands that frame to WritePng565. A failed write is reported but not retried, since
 * the count then moves past the target.
 */
#include "engine/platform/FrameDump.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

bool WritePng565(const std::string& path, const uint16_t* pixels, int pitchBytes, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return false;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    const uint16_t* row =
        reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) + y * pitchBytes);
    uint8_t* out = rgb.data() + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      uint16_t p = row[x];
      uint8_t r5 = p >> 11, g6 = (p >> 5) & 0x3F, b5 = p & 0x1F;
      // Copying the top bits into the low ones spreads the values over 0-255: r5 = 31 gives 248 |
      // 7 = 255, r5 = 16 gives 128 | 4 = 132.
      out[x * 3 + 0] = static_cast<uint8_t>((r5 << 3) | (r5 >> 2));
      out[x * 3 + 1] = static_cast<uint8_t>((g6 << 2) | (g6 >> 4));
      out[x * 3 + 2] = static_cast<uint8_t>((b5 << 3) | (b5 >> 2));
    }
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // The picture is written beside the file and renamed over it, so whoever
  // watches the file sees the old picture or the new one, never half of one,
  // and a failed write leaves the old picture.
  const std::string temp = path + ".tmp";
  bool ok = png_image_write_to_file(&image, temp.c_str(), 0, rgb.data(), width * 3, nullptr) != 0;
  png_image_free(&image);
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

void FrameDump::OnFlip(const uint16_t* pixels, int pitchBytes, int width, int height) {
  if (!parsed_) {
    parsed_ = true;
    const char* setting = std::getenv("ZOV_DUMP_FRAME");
    if (setting) {
      char* rest = nullptr;
      // strtol stops at the first non-digit, so "12:a.png" gives 12 with rest at the colon;
      // without a colon and a name, file_ stays empty and the setting is refused below.
      target_ = std::strtol(setting, &rest, 10);
      if (rest && *rest == ':' && rest[1]) file_ = rest + 1;
      if (target_ <= 0 || file_.empty()) {
        std::fprintf(stderr, "ZOV_DUMP_FRAME: expected <frame number>:<file>, got \"%s\"\n", setting);
        target_ = 0;
      }
    }
  }
  if (target_ <= 0 || ++count_ != target_) return;
  if (!WritePng565(file_, pixels, pitchBytes, width, height))
    std::fprintf(stderr, "ZOV_DUMP_FRAME: could not write %s\n", file_.c_str());
}

}  // namespace platform
