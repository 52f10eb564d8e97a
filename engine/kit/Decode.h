#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/kit/Surface.h"

// Picture decoding for the kit's surfaces. The content picks the decoder: the
// PNG signature goes to libpng, "BM" to the bitmap reader, anything else to
// libjpeg. Every decoder checks the declared size against kMaxSide and
// kMaxPixels before it allocates, and reports a truncated or damaged file as
// kInvalidBitmap rather than handing back a partial picture.
namespace kit {

// A decoded picture: 8-bit red, green, blue and alpha, row after row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

Result DecodePicture(const uint8_t* bytes, size_t size, Picture& out);
Result DecodePng(const uint8_t* bytes, size_t size, Picture& out);
Result DecodeJpeg(const uint8_t* bytes, size_t size, Picture& out);
Result DecodeBmp(const uint8_t* bytes, size_t size, Picture& out);

// Reads the file through the platform's file system and decodes it;
// kBitmapNotFound when it does not open.
Result LoadPicture(const std::string& path, Picture& out);

// True when the declared size is one the kit is willing to allocate.
inline bool AcceptableSize(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         width * height <= kMaxPixels;
}

}  // namespace kit
