/*
 * Paints small pieces of scenery onto the caller's cairo context, back to front, so later shapes
 * hide the joins of earlier ones. A shape is built as the current path, filled, often outlined
 * along that same path, then cleared, because cairo keeps adding to a path until it is consumed or
 * reset. Callers need to arrive with an empty path for the same reason. Figure restores the
 * context, while Hut, Gong, Waterfall and Beach leave their line width changed.
 */
#include "Scenes.h"

#include <cmath>

#include "Draw.h"
#include "Palette.h"
#include "Rng.h"
#include "Ui.h"

namespace artgen::scenes {

using namespace palette;

void Sun(cairo_t* cr, double x, double y, double r) {
  // The halo goes down first and fades to nothing at 2.2 radii, so no hard rim shows around the
  // disc.
  Ellipse(cr, x, y, r * 2.2, r * 2.2);
  FillRadial(cr, x, y, r * 2.2, Hex(0xfff0b0), Hex(0xffd070), 0.6, 0.0);
  cairo_new_path(cr);
  Ellipse(cr, x, y, r, r);
  FillRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.3, Hex(0xfffbe0), Hex(0xffc040));
  cairo_new_path(cr);
}

void Hut(cairo_t* cr, double x, double y, double s) {
  cairo_rectangle(cr, x - s * 0.4, y - s * 0.5, s * 0.8, s * 0.5);
  FillVertical(cr, y - s * 0.5, y, Hex(0xb07a40), Hex(0x8a5a2b));
  SoftOutline(cr, 1.2, 0.7);
  cairo_new_path(cr);
  RoundedRect(cr, x - s * 0.1, y - s * 0.32, s * 0.2, s * 0.32, s * 0.05);
  SetColor(cr, Hex(0x3b2413));
  cairo_fill(cr);
  // The eaves sit at 0.45 s, just below the wall top at 0.5 s, so the roof must follow the walls
  // to hide the seam.
  cairo_move_to(cr, x - s * 0.6, y - s * 0.45);
  cairo_line_to(cr, x, y - s * 1.0);
  cairo_line_to(cr, x + s * 0.6, y - s * 0.45);
  cairo_close_path(cr);
  FillVertical(cr, y - s, y - s * 0.45, Shade(kThatch, 0.2), Shade(kThatch, -0.2));
  SoftOutline(cr, 1.2, 0.7);
  cairo_new_path(cr);
  // Counting from 1 to 5 skips the two sloping edges, which are already outlined. With s = 60 the
  // first straw ends 24 left of x.
  for (int i = 1; i < 6; ++i) {
    double t = i / 6.0;
    cairo_move_to(cr, x, y - s);
    cairo_line_to(cr, x - s * 0.6 + s * 1.2 * t, y - s * 0.45);
  }
  SetColor(cr, Shade(kThatch, -0.35), 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void Figure(cairo_t* cr, double x, double y, double h, Rgb cloth, Rgb skin, double lean) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The feet are now the origin and up is negative y, so lean, in radians, turns the body about
  // the feet. At 2.5, about 143 degrees, the head ends up below them.
  cairo_rotate(cr, lean);
  double hw = h * 0.18;
  // Legs.
  cairo_move_to(cr, -hw * 0.5, 0);
  cairo_line_to(cr, -hw * 0.3, -h * 0.35);
  cairo_move_to(cr, hw * 0.5, 0);
  cairo_line_to(cr, hw * 0.3, -h * 0.35);
  SetColor(cr, skin);
  cairo_set_line_width(cr, h * 0.08);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Body.
  RoundedRect(cr, -hw, -h * 0.72, hw * 2, h * 0.42, hw * 0.6);
  SetColor(cr, cloth);
  cairo_fill_preserve(cr);
  SoftOutline(cr, 1.0, 0.7);
  cairo_new_path(cr);
  // Arms.
  cairo_move_to(cr, -hw, -h * 0.65);
  cairo_line_to(cr, -hw * 1.6, -h * 0.42);
  cairo_move_to(cr, hw, -h * 0.65);
  cairo_line_to(cr, hw * 1.6, -h * 0.42);
  SetColor(cr, skin);
  cairo_set_line_width(cr, h * 0.07);
  cairo_stroke(cr);
  // Head and hair.
  Ellipse(cr, 0, -h * 0.84, h * 0.13, h * 0.14);
  SetColor(cr, skin);
  cairo_fill_preserve(cr);
  SoftOutline(cr, 1.0, 0.7);
  cairo_new_path(cr);
  // With y pointing down, pi to 2 pi is the upper half of the circle, and the fill closes it along
  // a straight hairline.
  cairo_arc(cr, 0, -h * 0.86, h * 0.135, M_PI, 2 * M_PI);
  SetColor(cr, Hex(0x2a1a10));
  cairo_fill(cr);
  cairo_restore(cr);
}

void Gong(cairo_t* cr, double cx, double cy, double r, double glow) {
  // A glow of 1 gives the halo 0.7 opacity at its centre; zero or less paints none.
  if (glow > 0) {
    Ellipse(cr, cx, cy, r * 1.8, r * 1.8);
    FillRadial(cr, cx, cy, r * 1.8, Hex(0xfff4b0), Hex(0xffd060), 0.7 * glow, 0.0);
    cairo_new_path(cr);
  }
  // Frame posts and beam.
  for (double side : {-1.0, 1.0}) {
    cairo_rectangle(cr, cx + side * r * 1.25 - r * 0.08, cy - r * 1.35, r * 0.16, r * 2.7);
    FillVertical(cr, cy - r * 1.35, cy + r * 1.35, Hex(0x9a6a38), Hex(0x6a4220));
    SoftOutline(cr, 1.3, 0.75);
    cairo_new_path(cr);
  }
  RoundedRect(cr, cx - r * 1.45, cy - r * 1.42, r * 2.9, r * 0.18, r * 0.05);
  FillVertical(cr, cy - r * 1.42, cy - r * 1.24, Hex(0xa8743c), Hex(0x6a4220));
  SoftOutline(cr, 1.3, 0.75);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.4, cy - r * 1.25);
  // The cords end about 0.97 r from the centre, so the disc painted next covers their ends.
  cairo_line_to(cr, cx - r * 0.2, cy - r * 0.95);
  cairo_move_to(cr, cx + r * 0.4, cy - r * 1.25);
  cairo_line_to(cr, cx + r * 0.2, cy - r * 0.95);
  SetColor(cr, Hex(0x5a3a1a));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The disc with its rings.
  Ellipse(cr, cx, cy, r, r);
  FillRadial(cr, cx - r * 0.35, cy - r * 0.35, r * 1.4, Hex(0xfff0a0), Hex(0xc88a20));
  SoftOutline(cr, 1.8, 0.8);
  cairo_new_path(cr);
  for (double k : {0.78, 0.5}) {
    Ellipse(cr, cx, cy, r * k, r * k);
    SetColor(cr, Hex(0x8a5a10), 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  Ellipse(cr, cx, cy, r * 0.22, r * 0.22);
  FillRadial(cr, cx - r * 0.05, cy - r * 0.05, r * 0.3, Hex(0xfff6c0), Hex(0xd09a30));
  cairo_new_path(cr);
}

void Waterfall(cairo_t* cr, double x, double top, double w, double bottom) {
  // Cliffs either side.
  for (double side : {-1.0, 1.0}) {
    // The sign of side also mirrors the outward offsets below, so one set of numbers draws both
    // cliffs.
    double edge = side < 0 ? x : x + w;
    cairo_move_to(cr, edge, top - 20);
    cairo_line_to(cr, edge + side * 110, top - 10);
    cairo_line_to(cr, edge + side * 140, bottom);
    cairo_line_to(cr, edge, bottom);
    cairo_close_path(cr);
    FillVertical(cr, top, bottom, Shade(kCliff, 0.15), Shade(kCliff, -0.2));
    SoftOutline(cr, 1.4, 0.6);
    cairo_new_path(cr);
    // Grass along the cliff's top and a few ledges of green.
    cairo_move_to(cr, edge, top - 24);
    cairo_line_to(cr, edge + side * 112, top - 14);
    cairo_line_to(cr, edge + side * 114, top + 4);
    cairo_line_to(cr, edge, top - 4);
    cairo_close_path(cr);
    FillVertical(cr, top - 24, top + 4, kMeadow, kGrass);
    cairo_new_path(cr);
    // For x = 360 the seeds are 359, 366, 373 on the left and 361, 368, 375 on the right, so no
    // two bushes share one.
    for (int k = 0; k < 3; ++k) Bush(cr, edge + side * (20 + k * 40), top - 14, 30, static_cast<unsigned>(x + k * 7 + side));
  }
  cairo_rectangle(cr, x, top, w, bottom - top);
  FillVertical(cr, top, bottom, Hex(0xcdeff5), Hex(0x7fc8da));
  cairo_new_path(cr);
  Rng rng(static_cast<uint64_t>(x * 13 + top));
  for (int i = 0; i < 24; ++i) {
    // Streaks start at least 2 inside the edges and drift by at most 2, which keeps them on the
    // water. This needs w above 4.
    double sx = x + rng.Range(2, w - 2);
    cairo_move_to(cr, sx, top);
    cairo_line_to(cr, sx + rng.Range(-2, 2), bottom);
  }
  SetColor(cr, Rgb{1, 1, 1}, 0.45);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  for (int i = 0; i < 16; ++i) {
    Ellipse(cr, x + w / 2 + rng.Range(-w, w), bottom + rng.Range(-6, 4), rng.Range(8, 18), rng.Range(5, 9));
    SetColor(cr, kFoam, 0.7);
    cairo_fill(cr);
  }
}

void FarIsland(cairo_t* cr, double cx, double horizon, double w, double h, unsigned seed) {
  cairo_move_to(cr, cx - w / 2, horizon);
  // The curve stays below its control points: the crest is at about 0.79 h, or 55 for h = 70. The
  // palms start at 0.6 h, inside the silhouette.
  cairo_curve_to(cr, cx - w * 0.3, horizon - h, cx + w * 0.2, horizon - h * 1.1, cx + w / 2, horizon);
  cairo_close_path(cr);
  FillVertical(cr, horizon - h, horizon, Hex(0x3d7a4a), Hex(0x2a5a38));
  cairo_new_path(cr);
  Rng rng(seed);
  for (int i = 0; i < 3; ++i)
    ui::Palm(cr, cx - w * 0.2 + i * w * 0.18, horizon - h * 0.6, h * 0.9, rng.Range(-6, 8), Hex(0x3a3020), Hex(0x2a5a30));
}

// Here h is the y of the bottom edge, not a height: y = 500 with h = 600 gives sand about 100
// deep.
void Beach(cairo_t* cr, double w, double y, double h) {
  cairo_move_to(cr, 0, y + 20);
  cairo_curve_to(cr, w * 0.3, y - 10, w * 0.6, y + 25, w, y);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  FillVertical(cr, y - 10, h, Shade(kSand, 0.1), Shade(kWetSand, -0.05));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, y + 20);
  // The shore is traced again as an open path so the foam skips the sides and bottom. Both curves
  // must stay identical.
  cairo_curve_to(cr, w * 0.3, y - 10, w * 0.6, y + 25, w, y);
  SetColor(cr, kFoam, 0.85);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void Bush(cairo_t* cr, double x, double y, double size, unsigned seed) {
  Rng rng(seed);
  for (int i = 0; i < 9; ++i) {
    // Straight up is -pi/2, and 1.3 radians is about 74 degrees, so the leaves stay above the
    // horizontal.
    double a = -M_PI / 2 + rng.Range(-1.3, 1.3);
    ui::Leaf(cr, x + rng.Range(-size * 0.2, size * 0.2), y, size * rng.Range(0.6, 1.0), size * 0.16, a,
             Mix(kJungle, kGrass, rng.Range(0.0, 0.7)));
  }
  if (rng.Chance(0.6)) ui::Hibiscus(cr, x + rng.Range(-size * 0.3, size * 0.3), y - size * 0.45, size * 0.12);
}

void StoryPanel(cairo_t* cr, double x, double y, double w, double h) {
  ui::LightPanel(cr, x, y, w, h, 16);
  ui::Leaf(cr, x + 10, y + 10, 40, 9, -2.4, kJungle);
  ui::Leaf(cr, x + 10, y + 10, 34, 8, -1.0, kGrass);
  ui::Hibiscus(cr, x + 10, y + 10, 9);
  // This spray is the first one given a half turn: -2.4 + pi is about 0.7, and -1.0 + pi about
  // 2.1.
  ui::Leaf(cr, x + w - 10, y + h - 10, 40, 9, 0.7, kJungle);
  ui::Leaf(cr, x + w - 10, y + h - 10, 34, 8, 2.1, kGrass);
  ui::Hibiscus(cr, x + w - 10, y + h - 10, 9);
}

}  // namespace artgen::scenes
