/*
 * Gives the RGB565 and the alpha-word surface their pixels, either zeroed at a requested size or
 * converted from a decoded picture. Both loading routes decode into a temporary Picture first, and
 * Adopt then sizes the surface and converts pixel by pixel. Each Create empties the surface before
 * it checks anything, so a failure leaves it 0 x 0 and the previous pixels are gone.
 */
#include "engine/kit/Surface.h"

#include <new>

#include "engine/kit/Decode.h"

namespace kit {

namespace {

// Zero sides pass here, unlike in AcceptableSize, and Adopt relies on that to empty a surface. The
// product is taken in 64 bits.
bool ValidSize(int width, int height) {
  return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide &&
         int64_t(width) * height <= kMaxPixels;
}

}  // namespace

Surface& Surface::operator=(Surface&& other) noexcept {
  // Without this test a self-move would go on to clear its own buffer and size.
  if (this != &other) {
    storage_ = std::move(other.storage_);  // the buffer moves, so pixels_ stays valid
    pixels_ = other.pixels_;
    width_ = other.width_, height_ = other.height_, pitch_ = other.pitch_;
    other.storage_.clear();
    other.pixels_ = nullptr;
    other.width_ = other.height_ = other.pitch_ = 0;
  }
  return *this;
}

Result Surface::Create(uint32_t /*flags*/, int width, int height) {
  storage_.clear();
  pixels_ = nullptr;
  width_ = height_ = pitch_ = 0;
  if (!ValidSize(width, height)) return kInvalidParams;
  try {
    storage_.assign(size_t(width) * size_t(height), 0);
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
  // An empty vector may return a non-null data(), so a surface without pixels gets an explicit
  // null.
  pixels_ = storage_.empty() ? nullptr : storage_.data();
  width_ = width;
  height_ = height;
  pitch_ = width * 2;
  return kOk;
}

// Borrows the caller's memory, which must outlive its use here. The pitch is in bytes, so a width
// of 100 needs at least 200; unusable arguments leave the surface 0 x 0.
void Surface::Attach(uint16_t* pixels, int width, int height, int pitchBytes) {
  storage_.clear();
  bool usable = pixels && width > 0 && height > 0 && pitchBytes >= width * 2;
  pixels_ = usable ? pixels : nullptr;
  width_ = usable ? width : 0;
  height_ = usable ? height : 0;
  pitch_ = usable ? pitchBytes : 0;
}

namespace {

// The unnamed pointer is never read; its type lets Adopt pick the pixel format from the row it is
// filling.
uint16_t PixelOf(const uint8_t* rgba, uint16_t*) { return Rgb565(rgba[0], rgba[1], rgba[2]); }
uint32_t PixelOf(const uint8_t* rgba, uint32_t*) { return AlphaWord(Rgb565(rgba[0], rgba[1], rgba[2]), rgba[3]); }

// Takes over a decoded picture, or stays 0 x 0 when decoding failed.
template <typename S>
Result Adopt(S& surface, uint32_t flags, Result decoded, const Picture& picture) {
  surface.Create(flags, 0, 0);
  if (Failed(decoded)) return decoded;
  Result result = surface.Create(flags, picture.width, picture.height);
  if (Failed(result)) return result;
  const uint8_t* p = picture.rgba.data();
  // p runs straight through the tightly packed picture, while each destination row is looked up
  // anew.
  for (int y = 0; y < surface.GetHeight(); ++y) {
    auto* row = surface.Row(y);
    for (int x = 0; x < surface.GetWidth(); ++x, p += 4) row[x] = PixelOf(p, row);
  }
  return kOk;
}

}  // namespace

Result Surface::CreateFromMemory(uint32_t flags, const uint8_t* bytes, size_t size) {
  Picture picture;
  // Adopt takes picture by reference, so it sees the decoded result whichever argument is
  // evaluated first.
  return Adopt(*this, flags, DecodePicture(bytes, size, picture), picture);
}

Result Surface::CreateFromFile(uint32_t flags, const std::string& path) {
  Picture picture;
  return Adopt(*this, flags, LoadPicture(path, picture), picture);
}

// Outside the surface the result is 0, the same value as a black pixel.
uint16_t Surface::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return Row(y)[x];
}

Result RgbaSurface::Create(uint32_t /*flags*/, int width, int height) {
  pixels_.clear();
  width_ = height_ = 0;
  if (!ValidSize(width, height)) return kInvalidParams;
  try {
    // A zero word has alpha 0, which AlphaRect leaves undrawn.
    pixels_.assign(size_t(width) * size_t(height), 0);
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
  width_ = width;
  height_ = height;
  return kOk;
}

Result RgbaSurface::CreateFromMemory(uint32_t flags, const uint8_t* bytes, size_t size) {
  Picture picture;
  return Adopt(*this, flags, DecodePicture(bytes, size, picture), picture);
}

Result RgbaSurface::CreateFromFile(uint32_t flags, const std::string& path) {
  Picture picture;
  return Adopt(*this, flags, LoadPicture(path, picture), picture);
}

uint32_t RgbaSurface::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return Row(y)[x];
}

}  // namespace kit
