/*
 * Shrinks pictures to thumbnails and lays them out in a titled grid written as one PNG.
 * WriteContactSheet works in two passes: the first gives each item its place and finds the total
 * height, because the canvas needs its size when it is made, and the second draws. The items only
 * point to their thumbnails, which must stay alive until it returns.
 */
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
  // The cap of 1.0 keeps small pictures at their own size. A 448 x 160 picture gets min(1, 0.5, 1)
  // = 0.5 and becomes 224 x 80.
  double scale = std::min({1.0, double(kThumbW) / t.width, double(kThumbH) / t.height});
  int w = std::max(1, int(t.width * scale + 0.5)), h = std::max(1, int(t.height * scale + 0.5));
  t.picture = Canvas(w, h);
  t.picture.PaintScaled(picture, 0, 0, w, h);
  return t;
}

bool WriteContactSheet(const std::string& path, const std::vector<ContactItem>& items) {
  // Groups keep their catalog order; a new group starts a new row under its title.
  const int titleH = 34;
  struct Place {
    double x, y;
    bool title;
  };
  std::vector<Place> places;
  std::vector<double> titleY;
  double y = 0;
  int col = 0;
  std::string group;
  for (size_t i = 0; i < items.size(); ++i) {
    // Only the item before is compared, so a group that comes back later gets a second title.
    bool newGroup = i == 0 || items[i].group != group;
    if (newGroup) {
      if (col > 0) y += kTileH;
      group = items[i].group;
      titleY.push_back(y);
      y += titleH;
      col = 0;
    } else if (col == kColumns) {
      y += kTileH;
      col = 0;
    }
    places.push_back({col * double(kTileW) + 8, y, newGroup});
    ++col;
  }
  if (col > 0) y += kTileH;
  // Nine items of one group put the title at 0 and rows at 34 and 234, so y ends at 434 and the
  // sheet is 444 high.
  Canvas sheet(kColumns * kTileW, static_cast<int>(y) + 10);
  cairo_t* cr = sheet.Cr();
  cairo_set_source_rgb(cr, 0.16, 0.13, 0.11);
  cairo_paint(cr);
  TextStyle title{FontFace::SansBold, 20, {1.0, 0.9, 0.6}};
  TextStyle label{FontFace::Sans, 12, {0.95, 0.92, 0.85}};
  TextStyle size{FontFace::Sans, 11, {0.7, 0.68, 0.62}};
  size_t t = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& it = items[i];
    const Place& p = places[i];
    // titleY got one entry for each title place, in this same order, so t stays in step.
    if (p.title) DrawText(cr, it.group, 10, titleY[t++] + 25, title);
    const Thumbnail& th = *it.thumb;
    double tx = p.x + (kThumbW - th.picture.Width()) / 2.0, ty = p.y + (kThumbH - th.picture.Height()) / 2.0;
    if (th.alpha) Checkerboard(cr, tx, ty, th.picture.Width(), th.picture.Height());
    sheet.Paint(th.picture, tx, ty);
    DrawText(cr, it.name, p.x, p.y + kThumbH + 16, label);
    char dims[64];
    std::snprintf(dims, sizeof dims, "%d x %d %s", th.width, th.height, th.alpha ? "PNG" : "JPEG");
    DrawText(cr, dims, p.x, p.y + kThumbH + 30, size);
  }
  return WritePng(path, sheet);
}

}  // namespace artgen
