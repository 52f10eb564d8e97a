#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>

#include "Draw.h"
#include "ImageWrite.h"

namespace artgen {
namespace {

constexpr int kTileW = 240, kTileH = 200, kThumbW = 224, kThumbH = 160, kColumns = 8;

void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int cy = 0; cy * 8 < h; ++cy)
    for (int cx = 0; cx * 8 < w; ++cx) {
      double v = ((cx + cy) % 2) ? 0.78 : 0.62;
      cairo_set_source_rgb(cr, v, v, v * 1.05);
      cairo_rectangle(cr, x + cx * 8, y + cy * 8, 8, 8);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

}  // namespace

Thumbnail MakeThumbnail(const Canvas& picture, bool alpha) {
  Thumbnail t;
  t.width = picture.Width();
  t.height = picture.Height();
  t.alpha = alpha;
  double scale = std::min({1.0, double(kThumbW) / t.width, double(kThumbH) / t.height});
  int w = std::max(1, int(t.width * scale + 0.5)), h = std::max(1, int(t.height * scale + 0.5));
  t.picture = Canvas(w, h);
  t.picture.PaintScaled(picture, 0, 0, w, h);
  return t;
}

bool WriteContactSheet(const std::string& path, const std::vector<ContactItem>& items) {
  // Groups keep their catalog order; a new group starts a new row under its title.
  int rows = 0, col = kColumns;
  std::string group;
  int titles = 0;
  for (const auto& it : items) {
    if (it.group != group) {
      group = it.group;
      col = kColumns;
      ++titles;
    }
    if (col == kColumns) {
      ++rows;
      col = 0;
    }
    ++col;
  }
  const int titleH = 34;
  Canvas sheet(kColumns * kTileW, rows * kTileH + titles * titleH + 10);
  cairo_t* cr = sheet.Cr();
  cairo_set_source_rgb(cr, 0.16, 0.13, 0.11);
  cairo_paint(cr);

  double y = 0;
  col = kColumns;
  group.clear();
  TextStyle title{FontFace::SansBold, 20, {1.0, 0.9, 0.6}};
  TextStyle label{FontFace::Sans, 12, {0.95, 0.92, 0.85}};
  TextStyle size{FontFace::Sans, 11, {0.7, 0.68, 0.62}};
  for (const auto& it : items) {
    if (it.group != group) {
      if (col != kColumns) y += kTileH;
      group = it.group;
      DrawText(cr, group, 10, y + 25, title);
      y += titleH;
      col = 0;
    } else if (col == kColumns) {
      y += kTileH;
      col = 0;
    }
    double x = col * kTileW + 8;
    const Thumbnail& t = *it.thumb;
    double tx = x + (kThumbW - t.picture.Width()) / 2.0, ty = y + (kThumbH - t.picture.Height()) / 2.0;
    if (t.alpha) Checkerboard(cr, tx, ty, t.picture.Width(), t.picture.Height());
    sheet.Paint(t.picture, tx, ty);
    DrawText(cr, it.name, x, y + kThumbH + 16, label);
    char dims[64];
    std::snprintf(dims, sizeof dims, "%d x %d %s", t.width, t.height, t.alpha ? "PNG" : "JPEG");
    DrawText(cr, dims, x, y + kThumbH + 30, size);
    ++col;
  }
  return WritePng(path, sheet);
}

}  // namespace artgen
