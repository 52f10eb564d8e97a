#pragma once
#include <cstdint>

// The kit's one blend, per 5- or 6-bit channel of RGB565:
//   out = (s * a + d * (255 - a) + 127) / 255
// computed exactly; the SIMD rows in Blit.cpp match it bit for bit.
namespace kit {

// x / 255 for 0 <= x < 65535, without a division.
inline constexpr uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// A per-pixel alpha under a constant opacity: (alpha * opacity + 127) / 255.
inline constexpr uint32_t ScaleAlpha(uint32_t alpha, uint32_t opacity) { return Div255(alpha * opacity + 127); }

// Spreads the three channels into 16-bit fields so one multiply serves all three.
inline constexpr uint64_t Spread565(uint32_t c) {
  return (c & 0x1F) | (uint64_t(c & 0x7E0) << 11) | (uint64_t(c & 0xF800) << 21);
}

inline constexpr uint16_t Blend565(uint16_t s, uint16_t d, uint32_t a) {
  uint64_t x = Spread565(s) * a + Spread565(d) * (255 - a) + 0x007F007F007Full;
  x = (x + 0x000100010001ull + ((x >> 8) & 0x00FF00FF00FFull)) >> 8;
  return uint16_t((x & 0x1F) | ((x >> 11) & 0x7E0) | ((x >> 21) & 0xF800));
}

}  // namespace kit
