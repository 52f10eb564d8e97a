/*
 * Mixes colours and holds a Cairo image surface with the context that draws on it, made, moved and
 * destroyed as a pair. Drawing goes through the context, while Pixel and Row reach the surface's
 * memory directly. Direct access needs Flush before it, and MarkDirty after a change, so that
 * Cairo and the memory agree.
 */
#include "Canvas.h"

#include <algorithm>
#include <utility>

namespace artgen {

Rgb Shade(Rgb c, double amount) {
  if (amount >= 0) return Mix(c, Rgb{1, 1, 1}, amount);
  return Mix(c, Rgb{0, 0, 0}, -amount);
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr_ = cairo_create(surface_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

// The members are null by their defaults, so the assignment finds nothing to free.
Canvas::Canvas(Canvas&& other) noexcept { *this = std::move(other); }

Canvas& Canvas::operator=(Canvas&& other) noexcept {
  if (this != &other) {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    // The source is left with null pointers and size 0, so its destructor frees nothing.
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    surface_ = std::exchange(other.surface_, nullptr);
    cr_ = std::exchange(other.cr_, nullptr);
  }
  return *this;
}

Canvas::~Canvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

void Canvas::Flush() const { cairo_surface_flush(surface_); }
void Canvas::MarkDirty() { cairo_surface_mark_dirty(surface_); }

uint32_t* Canvas::Row(int y) {
  unsigned char* data = cairo_image_surface_get_data(surface_);
  // The stride counts bytes, so it is added before the cast; y is not checked.
  return reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(surface_));
}

uint32_t Canvas::Pixel(int x, int y) const {
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  return reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface_))[x];
}

void Canvas::Paint(const Canvas& source, double x, double y, double alpha) {
  cairo_save(cr_);
  cairo_set_source_surface(cr_, source.surface_, x, y);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

void Canvas::PaintScaled(const Canvas& source, double x, double y, double w, double h, double alpha) {
  if (source.width_ <= 0 || source.height_ <= 0) return;
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  // The check above keeps this from dividing by zero.
  cairo_scale(cr_, w / source.width_, h / source.height_);
  cairo_set_source_surface(cr_, source.surface_, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

}  // namespace artgen
