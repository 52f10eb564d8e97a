// The island's parrots with their shadow, and the dragonflies of the title
// screen.
#include <cmath>
#include <iterator>

#include "Catalog.h"
#include "Draw.h"
#include "Palette.h"
#include "Ui.h"
#include "game/ImageFiles.h"

namespace artgen {
namespace {

using namespace palette;

void Lit(cairo_t* cr, Rgb c, double outline = 1.0) { FillLit(cr, c, outline, 0.22); }

constexpr int kBird = 40;

// A parrot's red head facing right with its pale eye patch and hooked beak.
void Head(cairo_t* cr, double x, double y, double r) {
  Ellipse(cr, x, y, r, r * 0.95);
  Lit(cr, Hex(0xd8302a));
  Ellipse(cr, x + r * 0.3, y - r * 0.12, r * 0.42, r * 0.35);
  SetColor(cr, Hex(0xfbf3e8));
  cairo_fill(cr);
  Ellipse(cr, x + r * 0.36, y - r * 0.1, r * 0.18, r * 0.18);
  SetColor(cr, Hex(0x1a1a1a));
  cairo_fill(cr);
  cairo_move_to(cr, x + r * 0.8, y - r * 0.25);
  cairo_curve_to(cr, x + r * 1.6, y - r * 0.2, x + r * 1.6, y + r * 0.6, x + r * 1.1, y + r * 0.9);
  cairo_line_to(cr, x + r * 0.8, y + r * 0.5);
  cairo_close_path(cr);
  Lit(cr, Hex(0xf0e6d0), 0.8);
}

// A scarlet parrot facing right. pose: 0 perched, 1 perched pecking;
// 2 to 5 flying with the wings up, level, down, level.
void Parrot(cairo_t* cr, int pose) {
  const Rgb red = Hex(0xd8302a), yellow = Hex(0xf0c030), blue = Hex(0x2a6ad0);
  bool flying = pose >= 2;
  if (!flying) {
    double dip = pose == 1 ? 3.0 : 0.0;
    // Tail down behind.
    cairo_move_to(cr, 14, 24);
    cairo_line_to(cr, 7, 36);
    cairo_line_to(cr, 11, 37);
    cairo_line_to(cr, 18, 26);
    cairo_close_path(cr);
    Lit(cr, blue);
    // Body.
    Ellipse(cr, 19, 22, 7, 9);
    Lit(cr, red);
    // Folded wing: yellow band over blue.
    cairo_move_to(cr, 14, 19);
    cairo_curve_to(cr, 18, 16, 23, 20, 22, 27);
    cairo_curve_to(cr, 19, 30, 15, 29, 13, 26);
    cairo_close_path(cr);
    Lit(cr, blue, 0.9);
    cairo_move_to(cr, 14, 19);
    cairo_curve_to(cr, 18, 16, 22, 19, 22, 22);
    cairo_curve_to(cr, 18, 21, 15, 21, 14, 19);
    SetColor(cr, yellow);
    cairo_fill(cr);
    Head(cr, 23, 13 + dip, 5);
    // Feet on the ground.
    cairo_move_to(cr, 18, 30);
    cairo_line_to(cr, 17, 33);
    cairo_move_to(cr, 21, 30);
    cairo_line_to(cr, 21.5, 33);
    SetColor(cr, Hex(0x5a4a40));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    return;
  }
  const double wing[4] = {-11, -2, 8, -2};  // wing tip height over the body
  double tip = wing[pose - 2];
  // Far wing.
  cairo_move_to(cr, 17, 19);
  cairo_curve_to(cr, 16, 19 + tip * 0.6, 12, 19 + tip, 8, 19 + tip * 0.9);
  cairo_curve_to(cr, 11, 20, 15, 22, 19, 22);
  cairo_close_path(cr);
  Lit(cr, Shade(blue, -0.15), 0.9);
  // Tail streaming behind.
  Polygon(cr, {{12, 20}, {1, 24}, {2, 26}, {13, 23}});
  Lit(cr, blue);
  // Body, level.
  Ellipse(cr, 18, 21, 9, 5);
  Lit(cr, red);
  Head(cr, 27, 19, 4.5);
  // Near wing with its yellow and blue bands.
  cairo_move_to(cr, 15, 20);
  cairo_curve_to(cr, 16, 20 + tip * 0.7, 21, 20 + tip * 1.1, 26, 20 + tip);
  cairo_curve_to(cr, 23, 21 + tip * 0.3, 20, 23, 17, 23);
  cairo_close_path(cr);
  Lit(cr, blue);
  cairo_move_to(cr, 15, 20);
  cairo_curve_to(cr, 16, 20 + tip * 0.45, 18.5, 20 + tip * 0.6, 20.5, 20 + tip * 0.55);
  cairo_curve_to(cr, 19, 21.5, 17.5, 22, 16, 22);
  cairo_close_path(cr);
  SetColor(cr, yellow);
  cairo_fill(cr);
}

Canvas Birds() {
  return ui::Sheet(Images::Bird, kBird, kBird, [](cairo_t* cr, int cell) {
    // 0-1 perched right, 2-3 perched left, 4-7 flying right, 8-11 flying left.
    bool left = (cell >= 2 && cell < 4) || cell >= 8;
    int pose = cell < 4 ? cell % 2 : 2 + (cell - 4) % 4;
    if (left) {
      cairo_translate(cr, kBird, 0);
      cairo_scale(cr, -1, 1);
    }
    Parrot(cr, pose);
  });
}

// A soft shadow under a bird or a find lying on the ground; its middle lies
// under the feet of a perched bird (3 pixels above the shadow picture's top).
Canvas BirdShadow() {
  Canvas c(kBird, kBird);
  GroundShadow(c.Cr(), 20, 31, 11, 3.85, 0.45);
  return c;
}

// One dragonfly facing right. pose 0 flying (blurred wings), 1-2 resting
// with the wings spread, 3-4 resting with them swept back.
void Dragonfly(cairo_t* cr, Rgb body, int pose) {
  const double cy = 17;
  auto wings = [&](double spread, double sweep, double alpha) {
    for (int pair = 0; pair < 2; ++pair) {
      double x = 21 + pair * 4.5;
      for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, cy);
        // Upright to the body when spread, swept back towards the tail.
        double fan = pair ? 0.15 : -0.1;
        cairo_rotate(cr, side < 0 ? -(sweep + fan) : M_PI + sweep + fan);
        Ellipse(cr, 0, -spread / 2, 2.6, spread / 2);
        SetColor(cr, Hex(0xe8f6ff), alpha);
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x6a8aa0), alpha);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
        cairo_restore(cr);
      }
    }
  };
  if (pose == 0) {
    for (int k = 0; k < 3; ++k) wings(13.5, -0.3 + k * 0.35, 0.25);
  } else if (pose <= 2) {
    wings(pose == 1 ? 13.5 : 13, 0.15 + (pose - 1) * 0.08, 0.7);
  } else {
    wings(14, 1.05 + (pose - 3) * 0.1, 0.7);
  }
  // Long tail, thorax and head.
  cairo_move_to(cr, 4, cy + 0.6);
  cairo_line_to(cr, 20, cy - 1.3);
  cairo_line_to(cr, 20, cy + 1.3);
  cairo_close_path(cr);
  Lit(cr, body, 0.8);
  for (double x = 8; x < 20; x += 3) {
    cairo_move_to(cr, x, cy - 1.2);
    cairo_line_to(cr, x, cy + 1.2);
  }
  SetColor(cr, Shade(body, -0.5), 0.7);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  Ellipse(cr, 24, cy, 4.5, 2.6);
  Lit(cr, body, 0.8);
  Ellipse(cr, 30, cy, 2.6, 2.6);
  Lit(cr, Shade(body, 0.15), 0.8);
  Ellipse(cr, 31, cy - 1.1, 1.2, 1.2);
  SetColor(cr, Hex(0x1a2a3a));
  cairo_fill(cr);
}

Canvas Dragonflies() {
  const int w = 48, h = 32;
  const uint32_t bodies[] = {0x2a7ad0, 0xd0402a, 0x3aa050, 0xd8a020};  // a colour per row
  static_assert(std::size(bodies) == Images::Dragonflies.rows);
  const int columns = Images::Dragonflies.columns;
  return ui::Sheet(Images::Dragonflies, w, h, [&](cairo_t* cr, int i) {
    const int cell = i % columns, row = i / columns;
    // 0 flying right, 3 flying left, 1-2 resting spread, 4-5 resting swept.
    int pose = cell == 0 || cell == 3 ? 0 : cell < 3 ? cell : cell - 1;
    if (cell == 3) {
      cairo_translate(cr, w, 0);
      cairo_scale(cr, -1, 1);
    }
    cairo_translate(cr, 5, 0);
    Dragonfly(cr, Hex(bodies[row]), pose);
  });
}

}  // namespace

void AddWildlife(Catalog& catalog) {
  const char* g = "birds and dragonflies";
  catalog.Picture(Images::Bird.name, g, Birds);
  catalog.Picture(Images::BirdShadow.name, g, BirdShadow);
  catalog.Picture(Images::Dragonflies.name, g, Dragonflies);
}

}  // namespace artgen
