/*
 * Draws interface artwork with cairo: plaques, panels, plants, woven mats and whole backdrops.
 * Sheet lays out a grid and calls back once per cell, while the small shapes draw straight into
 * the caller's context and are combined by the larger ones, such as TitleBanner from Leaf and
 * Hibiscus. Later shapes cover earlier ones, so the order of calls is part of the picture. The
 * context's current path is shared too, and cairo_save does not protect it, so shapes clear it
 * before handing over. Randomness comes from locally seeded generators, which makes the output
 * repeatable.
 */
#include "Ui.h"

#include <cmath>

#include "Rng.h"

namespace artgen::ui {

using namespace palette;

Canvas Sheet(int columns, int rows, int cellW, int cellH, int count, const std::function<void(cairo_t*, int)>& draw) {
  Canvas c(columns * cellW, rows * cellH);
  cairo_t* cr = c.Cr();
  // Cells fill row by row: with 4 columns, i = 5 lands in column 1, row 1. A count above the grid
  // size is cut off, and a smaller one leaves the remaining cells undrawn.
  for (int i = 0; i < count && i < columns * rows; ++i) {
    cairo_save(cr);
    cairo_rectangle(cr, (i % columns) * cellW, (i / columns) * cellH, cellW, cellH);
    // The clip keeps a drawing from spilling into neighbouring cells, and the translate gives draw
    // an origin at its own cell's corner. The restore undoes both before the next cell.
    cairo_clip(cr);
    cairo_translate(cr, (i % columns) * cellW, (i / columns) * cellH);
    draw(cr, i);
    cairo_restore(cr);
  }
  return c;
}

Canvas Sheet(const ImageFile& sheet, int cellW, int cellH, int count,
             const std::function<void(cairo_t*, int)>& draw) {
  return Sheet(sheet.columns, sheet.rows, cellW, cellH, count, draw);
}

Canvas Sheet(const ImageFile& sheet, int cellW, int cellH, const std::function<void(cairo_t*, int)>& draw) {
  return Sheet(sheet, cellW, cellH, sheet.Cells(), draw);
}

void Plaque(cairo_t* cr, double x, double y, double w, double h, State state, Rgb base, double radius) {
  // A negative radius asks for an automatic one: a height of 20 gives 9, and from about 27 upwards
  // it stays at 12.
  if (radius < 0) radius = std::min(h * 0.45, 12.0);
  double sink = state == State::Pressed ? 2 : 0;
  Rgb face = base;
  if (state == State::Hover) face = Shade(base, 0.22);
  if (state == State::Pressed) face = Shade(base, -0.18);
  cairo_save(cr);
  // Glow behind a hovered plaque.
  if (state == State::Hover) {
    // Three growing layers, largest first, so the glow is strongest near the plaque where they
    // overlap. The largest reaches 2 pixels outside the box at the left, top and right, so the
    // caller must leave room for it.
    for (int i = 3; i >= 1; --i) {
      RoundedRect(cr, x + 1 - i, y + 1 - i, w - 2 + 2 * i, h - 3 + 2 * i, radius + i);
      SetColor(cr, kHighlight, 0.22);
      cairo_fill(cr);
    }
  }
  // The shadow below (none under a pressed plaque: it sits low).
  if (state != State::Pressed) {
    RoundedRect(cr, x + 2, y + 3, w - 3, h - 3, radius);
    SetColor(cr, Hex(0x2a1a0c), 0.35);
    cairo_fill(cr);
  }
  // The face is smaller than the box so that it can move: pressed, it shifts 1 right and 2 down,
  // and still ends 1 pixel inside the right and bottom edges.
  double px = x + 1 + sink * 0.5, py = y + 1 + sink, pw = w - 3, ph = h - 4;
  RoundedRect(cr, px, py, pw, ph, radius);
  FillVertical(cr, py, py + ph, Shade(face, 0.18), Shade(face, -0.12));
  // Grain: a few soft lines along the plaque.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Seeding from the size alone gives all states of one plaque the same grain, so the lines don't
  // jump when the state changes.
  Rng rng(static_cast<uint64_t>(w * 131 + h * 7));
  for (int i = 0; i < 5; ++i) {
    double gy = py + ph * (0.2 + 0.15 * i) + rng.Range(-1, 1);
    cairo_move_to(cr, px, gy);
    cairo_curve_to(cr, px + pw * 0.3, gy + rng.Range(-2, 2), px + pw * 0.7, gy + rng.Range(-2, 2), px + pw, gy);
  }
  SetColor(cr, Shade(face, -0.35), 0.18);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Top highlight.
  RoundedRect(cr, px + 3, py + 2, pw - 6, ph * 0.35, radius * 0.7);
  SetColor(cr, Rgb{1, 1, 1}, state == State::Pressed ? 0.08 : 0.28);
  cairo_fill(cr);
  cairo_restore(cr);
  // The fill and stroke above used up the path, so it is built again. This comes after the restore
  // so that the clip doesn't cut off the outer half of the outline.
  RoundedRect(cr, px, py, pw, ph, radius);
  SoftOutline(cr, 1.5, state == State::Hover ? 0.8 : 0.7);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void Bamboo(cairo_t* cr, double x, double y, double length, double t, bool horizontal, Rgb colour, double nodeEvery) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (!horizontal) {
    cairo_rotate(cr, M_PI / 2);
    // The quarter turn puts the thickness on the left of x; moving back by t makes the pole cover
    // x to x + t and y to y + length.
    cairo_translate(cr, 0, -t);
  }
  RoundedRect(cr, 0, 0, length, t, t * 0.4);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, t);
  Rgb hi = Shade(colour, 0.3), lo = Shade(colour, -0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, lo.r, lo.g, lo.b);
  cairo_pattern_add_color_stop_rgb(p, 0.3, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so ours can go at once.
  cairo_pattern_destroy(p);
  SoftOutline(cr, 1.2, 0.6);
  cairo_new_path(cr);
  // The count is rounded down and the joints are then spread evenly: a length of 200 with
  // nodeEvery 60 gives 3 joints, at 50, 100 and 150. A pole shorter than nodeEvery gets none.
  int nodes = static_cast<int>(length / nodeEvery);
  for (int i = 1; i <= nodes; ++i) {
    double nx = length * i / (nodes + 1);
    cairo_move_to(cr, nx, 1);
    cairo_line_to(cr, nx, t - 1);
    SetColor(cr, Shade(colour, -0.45), 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // A light line just beside the dark one makes the joint look like a raised ridge.
    cairo_move_to(cr, nx + 1.5, 1.5);
    cairo_line_to(cr, nx + 1.5, t - 1.5);
    SetColor(cr, Shade(colour, 0.45), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The point x, y is the root of the leaf, and angle turns it clockwise on screen, in radians.
// Width sets the curves' control points, so the leaf really reaches only about 0.68 of it on each
// side.
void Leaf(cairo_t* cr, double x, double y, double length, double width, double angle, Rgb colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -width, length * 0.75, -width * 0.8, length, 0);
  cairo_curve_to(cr, length * 0.75, width * 0.8, length * 0.3, width, 0, 0);
  cairo_close_path(cr);
  FillVertical(cr, -width, width, Shade(colour, 0.2), Shade(colour, -0.2));
  SoftOutline(cr, 1.2, 0.6);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, length * 0.92, 0);
  SetColor(cr, Shade(colour, -0.35), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Hibiscus(cairo_t* cr, double x, double y, double r, Rgb colour) {
  cairo_save(cr);
  for (int i = 0; i < 5; ++i) {
    // Petals stand 72 degrees apart, the first pointing straight up. They gather in one path and
    // share one gradient, and reach 1.05 r from the centre.
    double a = i * 2 * M_PI / 5 - M_PI / 2;
    Ellipse(cr, x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5, r * 0.55, r * 0.55);
  }
  FillRadial(cr, x, y, r, Shade(colour, -0.25), Shade(colour, 0.15));
  SoftOutline(cr, 1.0, 0.5);
  cairo_new_path(cr);
  Ellipse(cr, x, y, r * 0.16, r * 0.16);
  SetColor(cr, Hex(0xffd24a));
  cairo_fill(cr);
  cairo_restore(cr);
}

void Palm(cairo_t* cr, double bx, double by, double height, double lean, Rgb trunk, Rgb fronds) {
  cairo_save(cr);
  // The foot is at bx, by and the crown at tx, ty. The trunk narrows from 8% of the height at the
  // foot to 4% at the crown.
  double tx = bx + lean, ty = by - height;
  cairo_move_to(cr, bx - height * 0.04, by);
  cairo_curve_to(cr, bx + lean * 0.2, by - height * 0.5, tx - height * 0.03, ty + height * 0.1, tx - height * 0.02, ty);
  cairo_line_to(cr, tx + height * 0.02, ty);
  cairo_curve_to(cr, tx + height * 0.02, ty + height * 0.1, bx + lean * 0.25 + height * 0.04, by - height * 0.5,
                 bx + height * 0.04, by);
  cairo_close_path(cr);
  SetColor(cr, trunk);
  cairo_fill_preserve(cr);
  SoftOutline(cr, 1.2, 0.6);
  cairo_new_path(cr);
  for (int i = 0; i < 7; ++i) {
    // Seven fronds fan over the upper half circle, from left to right in 30-degree steps. The sine
    // terms vary angle and length without a random generator, so a palm of given size always looks
    // the same.
    double a = -M_PI + i * M_PI / 6 + 0.1 * std::sin(i * 2.1);
    double len = height * (0.42 + 0.08 * std::cos(i * 1.7));
    Leaf(cr, tx, ty, len, height * 0.07, a + (a > -M_PI / 2 ? 0.35 : -0.35) * 0.5 + 0.25, Shade(fronds, 0.08 * (i % 3)));
  }
  // Drawn last so the nuts lie over the frond roots. Their spacing is in fixed pixels while their
  // radius follows the height.
  for (int i = 0; i < 3; ++i) {
    Ellipse(cr, tx - 4 + i * 4, ty + 5 + (i % 2) * 2, height * 0.03, height * 0.03);
    SetColor(cr, Hex(0x6b4a22));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void LightPanel(cairo_t* cr, double x, double y, double w, double h, double r) {
  SoftShadow(cr, x, y, w, h, r);
  RoundedRect(cr, x, y, w, h, r);
  FillVertical(cr, y, y + h, Shade(kParchment, 0.1), Shade(kParchment, -0.06));
  SoftOutline(cr, 1.6, 0.6);
  cairo_new_path(cr);
  // The inner line sits 4 pixels in, with a smaller radius to follow the outer corner; the floor
  // of 2 keeps it rounded when r is small.
  RoundedRect(cr, x + 4, y + 4, w - 8, h - 8, std::max(2.0, r - 3));
  SetColor(cr, kWood, 0.25);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void DarkPanel(cairo_t* cr, double x, double y, double w, double h, double r) {
  RoundedRect(cr, x, y, w, h, r);
  FillVertical(cr, y, y + h, Hex(0x3b2413), Hex(0x5a3a1f));
  // Sunk: the shadow falls on the inside top edge.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // This strip starts 4 pixels above the panel, so the clip leaves only its lower 4 pixels, and
  // its own rounded ends fall outside.
  RoundedRect(cr, x - 4, y - 4, w + 8, 8, r);
  SetColor(cr, Rgb{0, 0, 0}, 0.25);
  cairo_fill(cr);
  cairo_restore(cr);
  RoundedRect(cr, x, y, w, h, r);
  SoftOutline(cr, 1.4, 0.8);
  cairo_new_path(cr);
  RoundedRect(cr, x + 0.5, y + h - 1.5, w - 1, 1, 0.5);
  SetColor(cr, kHighlight, 0.25);
  cairo_fill(cr);
}

void Weave(cairo_t* cr, double x, double y, double w, double h, Rgb base, double cell) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColor(cr, base);
  cairo_paint(cr);
  // The division rounds down, so extra cells cover a partial one at the right and bottom; the clip
  // cuts the excess. A width of 800 with cell 16 gives 52 columns.
  int cols = static_cast<int>(w / cell) + 2, rows = static_cast<int>(h / cell) + 2;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      bool across = (r + c) % 2 == 0;
      double cx = x + c * cell, cy = y + r * cell;
      // Each strand is inset by 1 pixel, which leaves 2-pixel gaps where the base colour shows
      // through.
      RoundedRect(cr, cx + 1, cy + 1, cell - 2, cell - 2, 3);
      Rgb tone = across ? Shade(base, 0.08) : Shade(base, -0.08);
      if (across)
        FillVertical(cr, cy, cy + cell, Shade(tone, 0.1), Shade(tone, -0.1));
      else {
        // The other strands are shaded left to right, which FillVertical can't do; the alternating
        // light directions create the woven look.
        cairo_pattern_t* p = cairo_pattern_create_linear(cx, 0, cx + cell, 0);
        Rgb a = Shade(tone, 0.1), b = Shade(tone, -0.1);
        cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
      }
      cairo_new_path(cr);
    }
  cairo_restore(cr);
}

void TitleBanner(cairo_t* cr, double cx, double y, double w, double h) {
  double x = cx - w / 2;
  SoftShadow(cr, x, y, w, h, h / 2);
  cairo_move_to(cr, x + 14, y);
  cairo_line_to(cr, x + w - 14, y);
  // The control points lie 4 pixels outside the box, but the curve itself bulges only to about
  // half a pixel inside it.
  cairo_curve_to(cr, x + w + 4, y + h * 0.2, x + w + 4, y + h * 0.8, x + w - 14, y + h);
  cairo_line_to(cr, x + 14, y + h);
  cairo_curve_to(cr, x - 4, y + h * 0.8, x - 4, y + h * 0.2, x + 14, y);
  cairo_close_path(cr);
  FillVertical(cr, y, y + h, Shade(kParchment, 0.15), Shade(kParchment, -0.08));
  SoftOutline(cr, 1.6, 0.7);
  cairo_new_path(cr);
  // Leaves are rooted inside the ends and point outwards, the right pair mirroring the left. They
  // reach about 25 pixels past the banner, so it needs that much free space on both sides. The
  // flowers come last to hide the roots.
  Leaf(cr, x + 6, y + h / 2, 34, 8, M_PI + 0.4, kGrass);
  Leaf(cr, x + 6, y + h / 2, 30, 7, M_PI - 0.3, kJungle);
  Leaf(cr, x + w - 6, y + h / 2, 34, 8, -0.4, kGrass);
  Leaf(cr, x + w - 6, y + h / 2, 30, 7, 0.3, kJungle);
  Hibiscus(cr, x + 4, y + h / 2, 7);
  Hibiscus(cr, x + w - 4, y + h / 2, 7);
}

void ScreenBase(Canvas& c, Rgb mat, bool hintStrip) {
  cairo_t* cr = c.Cr();
  // The mat follows the canvas size, but everything after it uses fixed coordinates for an 800 by
  // 600 screen.
  Weave(cr, 0, 0, c.Width(), c.Height(), mat, 16);
  // A soft vignette.
  cairo_pattern_t* v = cairo_pattern_create_radial(400, 300, 200, 400, 300, 560);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.15, 0.08, 0.02, 0.45);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  // Bamboo frame.
  Bamboo(cr, 0, 0, 800, 8, true);
  Bamboo(cr, 0, 0, 600, 8, false);
  Bamboo(cr, 792, 0, 600, 8, false);
  // The button shelf.
  cairo_rectangle(cr, 0, 556, 800, 44);
  FillVertical(cr, 556, 600, Hex(0x4a2e17), Hex(0x2e1c0e));
  cairo_new_path(cr);
  Bamboo(cr, 0, 552, 800, 9, true);
  if (hintStrip) DarkPanel(cr, 300, 566, 490, 30, 8);
  TitleBanner(cr, 400, 2, 330, 36);
}

void Seascape(Canvas& c, double horizon, Rgb skyTop, Rgb skyBottom, Rgb sea, unsigned seed) {
  cairo_t* cr = c.Cr();
  // The same seed and size repeat the same picture. Clouds draw from the generator first, so
  // changing their number or draws also moves all the glitter.
  Rng rng(static_cast<uint64_t>(seed));
  double w = c.Width(), h = c.Height();
  cairo_rectangle(cr, 0, 0, w, horizon);
  FillVertical(cr, 0, horizon, skyTop, skyBottom);
  cairo_new_path(cr);
  // Clouds.
  for (int i = 0; i < 6; ++i) {
    double cx = rng.Range(0, w), cy = rng.Range(horizon * 0.1, horizon * 0.6), s = rng.Range(30, 70);
    // Four overlapping ellipses make one cloud about 3 s wide, filled once so that overlaps don't
    // show as darker patches. The sea is painted later and covers whatever hangs below the
    // horizon.
    for (int k = 0; k < 4; ++k) Ellipse(cr, cx + (k - 1.5) * s * 0.6, cy + (k % 2) * s * 0.12, s * 0.6, s * 0.3);
    SetColor(cr, Shade(skyBottom, 0.6), 0.55);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, horizon, w, h - horizon);
  FillVertical(cr, horizon, h, Shade(sea, 0.15), Shade(sea, -0.25));
  cairo_new_path(cr);
  // Glitter on the water.
  for (int i = 0; i < 140; ++i) {
    // The power crowds the dashes towards the horizon: a draw of 0.5 lands 35% of the way down.
    // Nearer dashes are longer and thicker, which gives depth: 200 pixels below the horizon they
    // are 14 long and 1.8 thick.
    double gx = rng.Range(0, w), gy = horizon + std::pow(rng.Uniform(), 1.5) * (h - horizon);
    double len = 4 + (gy - horizon) * 0.05;
    cairo_move_to(cr, gx, gy);
    cairo_line_to(cr, gx + len, gy);
    SetColor(cr, kFoam, 0.25);
    cairo_set_line_width(cr, 1 + (gy - horizon) * 0.004);
    cairo_stroke(cr);
  }
}

}  // namespace artgen::ui
