/*
 * Checks a bitmap's headers, palette and pixel extent against the buffer length, then expands it
 * into a top-down RGBA Picture. Nothing is allocated until those checks pass, so the pixel loop
 * needs no bounds test except on palette indices. A rejected file leaves the Picture empty.
 */
#include "engine/kit/Decode.h"

namespace kit {

namespace {

uint32_t U16(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }
uint32_t U32(const uint8_t* p) { return U16(p) | (U16(p + 2) << 16); }

}  // namespace

// The Windows bitmap files the kit reads: an info header of 40 bytes or more,
// uncompressed, 1, 4 or 8 bits with a palette, or 24 or 32 bits; rows bottom-up
// or top-down. The fourth byte of 32-bit pixels is not alpha in such files.
Result DecodeBmp(const uint8_t* bytes, size_t size, Picture& out) {
  out = Picture{};
  constexpr size_t kFileHeader = 14;
  if (size < kFileHeader + 40 || bytes[0] != 'B' || bytes[1] != 'M') return kInvalidBitmap;
  const uint8_t* info = bytes + kFileHeader;
  uint32_t infoSize = U32(info);
  int64_t width = int32_t(U32(info + 4));
  int64_t height = int32_t(U32(info + 8));
  uint32_t planes = U16(info + 12);
  uint32_t bits = U16(info + 14);
  uint32_t compression = U32(info + 16);
  uint32_t paletteCount = U32(info + 32);
  uint64_t dataOffset = U32(bytes + 10);
  if (infoSize < 40 || planes != 1 || compression != 0) return kInvalidBitmap;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return kInvalidBitmap;
  bool topDown = height < 0;
  // Cannot overflow even for -2^31, since height is already held in 64 bits.
  if (topDown) height = -height;
  if (!AcceptableSize(width, height)) return kInvalidBitmap;

  const uint8_t* palette = info + infoSize;
  uint64_t paletteEntries = 0;
  if (bits <= 8) {
    // A count of 0 means the full table, such as 16 entries at 4 bits.
    paletteEntries = paletteCount ? paletteCount : (1u << bits);
    if (paletteEntries > 256) return kInvalidBitmap;
    if (kFileHeader + uint64_t(infoSize) + paletteEntries * 4 > size) return kInvalidBitmap;
  }
  // Rows are padded to whole 4-byte units: 5 pixels at 24 bits are 120 bits, which gives 16 bytes,
  // not 15.
  uint64_t rowBytes = ((uint64_t(width) * bits + 31) / 32) * 4;
  // Testing the offset first keeps size - dataOffset from wrapping.
  if (dataOffset > size || rowBytes * uint64_t(height) > size - dataOffset) return kInvalidBitmap;

  out.width = int(width);
  out.height = int(height);
  // The 255 stays as the alpha, because the loop writes only the three colour bytes.
  out.rgba.assign(size_t(width) * size_t(height) * 4, 255);
  for (int64_t row = 0; row < height; ++row) {
    const uint8_t* src = bytes + dataOffset + rowBytes * uint64_t(row);
    int64_t y = topDown ? row : height - 1 - row;
    uint8_t* dst = out.rgba.data() + size_t(y) * size_t(width) * 4;
    for (int64_t x = 0; x < width; ++x, dst += 4) {
      if (bits >= 24) {
        const uint8_t* p = src + x * (bits / 8);
        dst[0] = p[2];
        dst[1] = p[1];
        dst[2] = p[0];
        continue;
      }
      uint64_t bit = uint64_t(x) * bits;
      // The leftmost pixel sits in the highest bits: at 4 bits, x = 1 starts at bit 4, so the
      // shift is 0 and the low nibble is taken.
      uint32_t index = (src[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
      if (index >= paletteEntries) {
        out = Picture{};
        return kInvalidBitmap;
      }
      const uint8_t* entry = palette + index * 4;
      dst[0] = entry[2];
      dst[1] = entry[1];
      dst[2] = entry[0];
    }
  }
  return kOk;
}

}  // namespace kit
