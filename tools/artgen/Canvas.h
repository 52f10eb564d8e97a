#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

namespace artgen {

// A colour with components from 0 to 1.
struct Rgb {
  double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}
constexpr Rgb Rgb8(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// Lighter towards white (amount > 0) or darker towards black (amount < 0).
Rgb Shade(Rgb c, double amount);
Rgb Mix(Rgb a, Rgb b, double t);

// A Cairo picture (premultiplied ARGB32), transparent when made.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height);
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  int Width() const { return width_; }
  int Height() const { return height_; }
  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }

  // Premultiplied pixel word 0xAARRGGBB at (x, y) (after a flush).
  uint32_t Pixel(int x, int y) const;
  uint32_t* Row(int y);
  void Flush() const;
  void MarkDirty();

  // Draws another canvas with its top-left at (x, y).
  void Paint(const Canvas& source, double x, double y, double alpha = 1.0);
  // Draws another canvas scaled into the rectangle.
  void PaintScaled(const Canvas& source, double x, double y, double w, double h, double alpha = 1.0);

 private:
  int width_ = 0, height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace artgen
