#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Types.h"

// The 2D kit: software surfaces and their copies. Two kinds of surface exist:
// the 16-bit RGB565 `Surface` (the back buffer and opaque pictures) and the
// `RgbaSurface` whose 32-bit pixel words keep the alpha in bits 0-7 and the
// colour as RGB565 in bits 16-31 (bits 8-15 zero). Every copy is clipped to the
// destination and to the source, so no rectangle handed in can reach memory
// outside either surface. Blending is per channel
// out = (s * a + d * (255 - a) + 127) / 255, which makes every result exact and
// testable to the bit.
namespace kit {

// Results are 32-bit codes, negative on failure.
using Result = int32_t;
inline constexpr Result kOk = 0;
inline constexpr Result kInvalidParams = static_cast<Result>(0xC8660010u);
inline constexpr Result kOutOfMemory = static_cast<Result>(0xC8660020u);
inline constexpr Result kBitmapNotFound = static_cast<Result>(0xC8660060u);
inline constexpr Result kInvalidBitmap = static_cast<Result>(0xC8660070u);
inline constexpr bool Failed(Result r) { return r < 0; }

// Surfaces always live in system memory; the flag is accepted for the callers'
// sake and otherwise has no effect.
inline constexpr uint32_t kSystemMemory = 256;

// The largest picture the kit makes: a side of at most 16384 pixels and at most
// 32 M pixels in all. Anything larger is a broken or hostile file.
inline constexpr int kMaxSide = 16384;
inline constexpr int64_t kMaxPixels = int64_t(1) << 25;

inline constexpr uint16_t Rgb565(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
// A colour given as 0x00BBGGRR.
inline constexpr uint16_t ColorRefTo565(uint32_t colorRef) {
  return Rgb565(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}
inline constexpr uint32_t ColorRef(uint8_t r, uint8_t g, uint8_t b) {
  return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}
// The pixel word of an alpha surface.
inline constexpr uint32_t AlphaWord(uint16_t rgb565, uint8_t alpha) {
  return (uint32_t(rgb565) << 16) | alpha;
}

class RgbaSurface;

// A 16-bit RGB565 surface. It owns its pixels, or wraps memory that another
// object owns (a display's back buffer), so drawing code never needs to know
// which.
class Surface {
 public:
  Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  Surface(Surface&& other) noexcept { *this = std::move(other); }
  Surface& operator=(Surface&& other) noexcept;

  // A new black surface of the given size (0 x 0 is allowed and draws nothing).
  Result Create(uint32_t flags, int width, int height);
  // Wraps pixels owned elsewhere; the memory must outlive the surface's use.
  void Attach(uint16_t* pixels, int width, int height, int pitchBytes);
  // Loads a picture file: PNG, "BM" or JPEG by its content; a PNG's alpha is dropped.
  // kBitmapNotFound when the file does not open, kInvalidBitmap when it does not
  // decode; either way the surface is left 0 x 0.
  Result CreateFromFile(uint32_t flags, const std::string& path);
  Result CreateFromMemory(uint32_t flags, const uint8_t* bytes, size_t size);

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetPitch() const { return pitch_; }  // bytes from one row to the next
  uint16_t* Row(int y) { return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels_) + std::ptrdiff_t(y) * pitch_); }
  const uint16_t* Row(int y) const {
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels_) + std::ptrdiff_t(y) * pitch_);
  }
  uint16_t GetPixel(int x, int y) const;  // 0 outside the surface

  // Pixel access; the pointer is null for an empty surface.
  uint16_t* Lock(int& pitchBytes) {
    pitchBytes = pitch_;
    return pixels_;
  }
  void Unlock() {}

  // Copies srcRect of src with its top-left at (x, y). Below 255 the copy blends
  // with that constant opacity; 0 leaves the destination alone.
  void Blit(int x, int y, const Surface& src, const Rect& srcRect, uint8_t opacity = 255);
  // Copies with the source's per-pixel alpha, scaled by the constant opacity.
  void BlitAlpha(int x, int y, const RgbaSurface& src, const Rect& srcRect, uint8_t opacity = 255);
  // Stretches srcRect into dstRect, nearest neighbour.
  void BlitScaled(const Rect& dstRect, const Surface& src, const Rect& srcRect, uint8_t opacity = 255);
  void BlitAlphaScaled(const Rect& dstRect, const RgbaSurface& src, const Rect& srcRect,
                       uint8_t opacity = 255);
  // Fills a rectangle (null: the whole surface) with 0x00BBGGRR, blended below 255.
  void FillRect(const Rect* rect, uint32_t colorRef, uint8_t opacity = 255);
  // A one-pixel line, both end points included.
  void DrawLine(int x1, int y1, int x2, int y2, uint32_t colorRef);

 private:
  std::vector<uint16_t> storage_;
  uint16_t* pixels_ = nullptr;
  int width_ = 0, height_ = 0, pitch_ = 0;
};

// A surface with 8-bit alpha per pixel, in the pixel words described above.
class RgbaSurface {
 public:
  RgbaSurface() = default;
  RgbaSurface(const RgbaSurface&) = delete;
  RgbaSurface& operator=(const RgbaSurface&) = delete;
  RgbaSurface(RgbaSurface&&) noexcept = default;
  RgbaSurface& operator=(RgbaSurface&&) noexcept = default;

  // A new surface of the given size, every word 0 (transparent black).
  Result Create(uint32_t flags, int width, int height);
  // Loads a picture file by its content; pictures without alpha come out opaque.
  Result CreateFromFile(uint32_t flags, const std::string& path);
  Result CreateFromMemory(uint32_t flags, const uint8_t* bytes, size_t size);

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetPitch() const { return width_ * 4; }
  const uint32_t* Row(int y) const { return pixels_.data() + std::ptrdiff_t(y) * width_; }
  uint32_t* Row(int y) { return pixels_.data() + std::ptrdiff_t(y) * width_; }
  uint32_t GetPixel(int x, int y) const;  // 0 outside the surface

  uint32_t* Lock(int& pitchBytes) {
    pitchBytes = GetPitch();
    return pixels_.empty() ? nullptr : pixels_.data();
  }
  void Unlock() {}

 private:
  std::vector<uint32_t> pixels_;
  int width_ = 0, height_ = 0;
};

}  // namespace kit
