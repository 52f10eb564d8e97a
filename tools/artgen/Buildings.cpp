#include "Buildings.h"

#include <cmath>

#include "Draw.h"
#include "Palette.h"
#include "Rng.h"
#include "Ui.h"

namespace artgen::buildings {
namespace {

using namespace palette;

void Lit(cairo_t* cr, Rgb c, double outline = 1.3, double light = 0.18) { FillLit(cr, c, outline, light); }

void Pole(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c = kBamboo) {
  LitRod(cr, x0, y0, x1, y1, w, c, 1.8);
}

// A doorway or window: the dark inside of the building.
void Opening(cairo_t* cr, double x, double y, double w, double h, double radius) {
  RoundedRect(cr, x, y, w, h, radius);
  FillVertical(cr, y, y + h, Hex(0x2a1a0e), Hex(0x4a2e18));
  SoftOutline(cr, 1.2, 0.8);
  cairo_new_path(cr);
}

void Lashing(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 3, y - 2);
  cairo_line_to(cr, x + 3, y + 2);
  cairo_move_to(cr, x - 3, y + 2);
  cairo_line_to(cr, x + 3, y - 2);
  SetColor(cr, Hex(0x5a3a1a));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// The measures of a hut of front width from x0 to x1 standing on floorY.
struct Frame {
  double x0, x1, floorY;
  double Side() const { return 20; }       // the right side, seen at a slant
  double WallTop() const { return floorY - 72; }
  double Deck() const { return floorY - 24; }
};

void FloorShadow(cairo_t* cr, const Frame& f) {
  GroundShadow(cr, (f.x0 + f.x1) / 2 + 14, f.floorY + 2, (f.x1 - f.x0) / 2 + 22, 11);
}

// The raised floor: its top planks, front and side faces and the short posts under it.
void Platform(cairo_t* cr, const Frame& f, Rgb wood) {
  double s = f.Side(), top = f.Deck(), front = f.floorY - 14;
  for (double x : {f.x0 + 6, (f.x0 + f.x1) / 2, f.x1 - 6}) Pole(cr, x, front + 8, x, f.floorY, 4.5, Shade(wood, -0.2));
  // Top of the deck.
  cairo_move_to(cr, f.x0 - 4, front);
  cairo_line_to(cr, f.x0 - 4 + s, top);
  cairo_line_to(cr, f.x1 + 4 + s, top);
  cairo_line_to(cr, f.x1 + 4, front);
  cairo_close_path(cr);
  Lit(cr, Shade(wood, 0.15));
  for (double x = f.x0 + 6; x < f.x1 + 4; x += 11) {
    cairo_move_to(cr, x, front);
    cairo_line_to(cr, x + s, top);
  }
  SetColor(cr, Shade(wood, -0.35), 0.5);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // Front and side faces.
  cairo_rectangle(cr, f.x0 - 4, front, f.x1 - f.x0 + 8, 8);
  Lit(cr, Shade(wood, -0.1));
  cairo_move_to(cr, f.x1 + 4, front);
  cairo_line_to(cr, f.x1 + 4 + s, top);
  cairo_line_to(cr, f.x1 + 4 + s, top + 8);
  cairo_line_to(cr, f.x1 + 4, front + 8);
  cairo_close_path(cr);
  Lit(cr, Shade(wood, -0.3));
}

// Woven walls: front and side, with a doorway in the front.
void Walls(cairo_t* cr, const Frame& f, Rgb wall, double heightShown, double doorX, double doorW, bool whitewash) {
  double bottom = f.Deck() + 2, top = bottom - 58 * heightShown, s = f.Side();
  double l = f.x0 + 8, r = f.x1 - 8;
  // Side wall, towards the back on the right.
  cairo_move_to(cr, r, bottom);
  cairo_line_to(cr, r + s, bottom - s * 0.5);
  cairo_line_to(cr, r + s, top - s * 0.5);
  cairo_line_to(cr, r, top);
  cairo_close_path(cr);
  Lit(cr, Shade(wall, -0.28));
  cairo_rectangle(cr, l, top, r - l, bottom - top);
  Lit(cr, wall);
  // The weave (or the boards of a whitewashed wall).
  cairo_save(cr);
  cairo_rectangle(cr, l, top, r - l, bottom - top);
  cairo_clip(cr);
  if (whitewash) {
    for (double x = l + 9; x < r; x += 9) {
      cairo_move_to(cr, x, top);
      cairo_line_to(cr, x, bottom);
    }
  } else {
    for (double y = top + 4; y < bottom; y += 5) {
      cairo_move_to(cr, l, y);
      cairo_line_to(cr, r, y);
    }
    for (double x = l + 4; x < r; x += 8) {
      cairo_move_to(cr, x, top);
      cairo_line_to(cr, x, bottom);
    }
  }
  SetColor(cr, Shade(wall, -0.35), 0.35);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (doorW > 0 && heightShown >= 0.7) {
    Opening(cr, doorX - doorW / 2, bottom - 40, doorW, 40, 5);
  }
  // Corner posts.
  Pole(cr, l, bottom, l, top - 2, 4.5, kWood);
  Pole(cr, r, bottom, r, top - 2, 4.5, kWood);
}

// The thatched roof: front slope, right hip and ridge.
void Roof(cairo_t* cr, const Frame& f, Rgb thatch, double overhang, double ridgeY) {
  double eave = f.WallTop() + 18, s = f.Side();
  double l = f.x0 - overhang, r = f.x1 + overhang;
  double rl = (f.x0 + f.x1) / 2 - (f.x1 - f.x0) * 0.28, rr = (f.x0 + f.x1) / 2 + (f.x1 - f.x0) * 0.28;
  // Right hip: a triangle from the front and back corners of the eave up to the ridge's end.
  Polygon(cr, {{r, eave}, {r + s, eave - s * 0.6}, {rr + s * 0.35, ridgeY - s * 0.2}, {rr, ridgeY}});
  Lit(cr, Shade(thatch, -0.3));
  // Front slope.
  cairo_move_to(cr, l, eave);
  cairo_curve_to(cr, l + 4, eave + 4, r - 4, eave + 4, r, eave);
  cairo_line_to(cr, rr, ridgeY);
  cairo_line_to(cr, rl, ridgeY);
  cairo_close_path(cr);
  cairo_path_t* slope = cairo_copy_path(cr);
  Lit(cr, thatch, 1.4, 0.22);
  // Thatch strokes running down the slope, and two darker courses.
  cairo_save(cr);
  cairo_append_path(cr, slope);
  cairo_clip(cr);
  Rng rng(static_cast<uint64_t>(f.x0 * 7 + f.x1));
  for (int i = 0; i < 70; ++i) {
    double t = rng.Uniform();
    double xTop = rl + (rr - rl) * t, xBottom = l + (r - l) * t;
    double k0 = rng.Range(0.0, 0.7), k1 = k0 + rng.Range(0.15, 0.35);
    cairo_move_to(cr, xTop + (xBottom - xTop) * k0, ridgeY + (eave - ridgeY) * k0);
    cairo_line_to(cr, xTop + (xBottom - xTop) * k1, ridgeY + (eave - ridgeY) * k1);
  }
  SetColor(cr, Shade(thatch, -0.4), 0.45);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  for (double k : {0.38, 0.7}) {
    double y = ridgeY + (eave - ridgeY) * k;
    cairo_move_to(cr, l, y);
    cairo_line_to(cr, r, y);
    SetColor(cr, Shade(thatch, -0.3), 0.5);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_path_destroy(slope);
  // The fringe along the eave.
  for (double x = l + 2; x < r - 2; x += 4) {
    cairo_move_to(cr, x, eave + 1);
    cairo_line_to(cr, x + 1, eave + 5 + ((int(x) / 4) % 2));
  }
  SetColor(cr, Shade(thatch, -0.2));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  Pole(cr, rl - 3, ridgeY, rr + 3, ridgeY, 4, Shade(thatch, -0.25));
}

// Bare rafters of a roof not yet thatched.
void Rafters(cairo_t* cr, const Frame& f, double overhang, double ridgeY) {
  double eave = f.WallTop() + 18;
  double l = f.x0 - overhang, r = f.x1 + overhang;
  double rl = (f.x0 + f.x1) / 2 - (f.x1 - f.x0) * 0.28, rr = (f.x0 + f.x1) / 2 + (f.x1 - f.x0) * 0.28;
  for (int i = 0; i <= 6; ++i) {
    double t = i / 6.0;
    Pole(cr, rl + (rr - rl) * t, ridgeY, l + (r - l) * t, eave, 2.6, kBamboo);
  }
  Pole(cr, l, eave, r, eave, 3, kBamboo);
  Pole(cr, rl, ridgeY, rr, ridgeY, 3.4, kWood);
}

const Frame kHut{22, 170, 150};

void Logs(cairo_t* cr, double x, double y, int count) {
  for (int i = 0; i < count; ++i) Pole(cr, x + i * 3, y - i * 5, x + 44 + i * 3, y - i * 5 - 3, 5, i % 2 ? kWood : Shade(kWood, 0.15));
}

}  // namespace

void Hut(cairo_t* cr, int stage) {
  const Frame& f = kHut;
  FloorShadow(cr, f);
  Platform(cr, f, kWood);
  if (stage == 0) {
    for (double x : {f.x0 + 8, f.x1 - 8}) Pole(cr, x, f.Deck() + 2, x, f.WallTop() - 4, 4.5, kWood);
    for (double x : {f.x0 + 8 + f.Side(), f.x1 - 8 + f.Side()}) Pole(cr, x, f.Deck() - 8, x, f.WallTop() - 14, 4, Shade(kWood, -0.15));
    Logs(cr, 150, 162, 3);
    return;
  }
  if (stage == 1) {
    Walls(cr, f, kThatch, 0.45, 96, 0, false);
    for (double x : {f.x0 + 8, f.x1 - 8}) Pole(cr, x, f.Deck() + 2, x, f.WallTop() + 10, 4.5, kWood);
    Rafters(cr, f, 12, f.WallTop() - 46);
    Logs(cr, 160, 164, 2);
    return;
  }
  Walls(cr, f, Hex(0xd8b878), 1.0, 96, 26, false);
  Roof(cr, f, kThatch, 14, f.WallTop() - 50);
}

void LovelyHut(cairo_t* cr, bool broken) {
  const Frame f{14, 164, 132};
  const Rgb wall = Hex(0xe8b8a8), thatch = Hex(0xd0aa60);
  FloorShadow(cr, f);
  Platform(cr, f, Hex(0x9a6a3a));
  if (!broken) {
    Walls(cr, f, wall, 1.0, 89, 24, true);
    // A round window with flower boxes.
    Ellipse(cr, 44, f.Deck() - 34, 8, 8);
    FillVertical(cr, f.Deck() - 42, f.Deck() - 26, Hex(0x2a1a0e), Hex(0x4a2e18));
    SoftOutline(cr, 1.4, 0.8);
    cairo_new_path(cr);
    for (double x : {44.0, 134.0}) {
      cairo_rectangle(cr, x - 11, f.Deck() - 22, 22, 6);
      Lit(cr, kWood, 1.0);
      for (int i = 0; i < 3; ++i) ui::Hibiscus(cr, x - 7 + i * 7, f.Deck() - 24, 3.4, i == 1 ? Hex(0xfff0a0) : kHibiscus);
    }
    // A heart on the door.
    double hx = 89, hy = f.Deck() - 26;
    cairo_move_to(cr, hx, hy + 4);
    cairo_curve_to(cr, hx - 7, hy - 1, hx - 3, hy - 7, hx, hy - 3);
    cairo_curve_to(cr, hx + 3, hy - 7, hx + 7, hy - 1, hx, hy + 4);
    SetColor(cr, kHibiscus);
    cairo_fill(cr);
    Roof(cr, f, thatch, 14, f.WallTop() - 48);
    // A garland of flowers along the eave.
    double eave = f.WallTop() + 20;
    for (int i = 0; i < 13; ++i) {
      double x = f.x0 - 8 + i * (f.x1 - f.x0 + 16) / 12.0;
      ui::Hibiscus(cr, x, eave + 3 + 3 * std::sin(i * 0.9), 3.2, i % 3 == 0 ? Hex(0xfff0a0) : i % 3 == 1 ? kHibiscus : Hex(0xf6a0c0));
    }
    return;
  }
  // Broken: the walls lean and gape, the thatch has fallen in, the door hangs.
  Walls(cr, f, Shade(wall, -0.25), 0.8, 89, 0, true);
  cairo_move_to(cr, 60, f.Deck() - 44);
  cairo_line_to(cr, 76, f.Deck() - 20);
  cairo_line_to(cr, 70, f.Deck() + 2);
  cairo_line_to(cr, 52, f.Deck() + 2);
  cairo_line_to(cr, 48, f.Deck() - 30);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x2a1a0e));
  cairo_fill(cr);
  // The door off one hinge.
  cairo_move_to(cr, 80, f.Deck() - 30);
  cairo_line_to(cr, 102, f.Deck() - 36);
  cairo_line_to(cr, 106, f.Deck());
  cairo_line_to(cr, 84, f.Deck() + 2);
  cairo_close_path(cr);
  Lit(cr, Shade(kWood, -0.1));
  Rafters(cr, f, 12, f.WallTop() - 40);
  // Patches of thatch left on the rafters, the rest on the ground.
  Rng rng(303);
  for (int i = 0; i < 5; ++i) {
    double x = f.x0 + 10 + rng.Range(0, f.x1 - f.x0 - 30), y = f.WallTop() - 30 + rng.Range(0, 36);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + rng.Range(18, 30), y + rng.Range(-4, 4));
    cairo_line_to(cr, x + rng.Range(14, 26), y + rng.Range(10, 16));
    cairo_line_to(cr, x - 4, y + rng.Range(8, 14));
    cairo_close_path(cr);
    Lit(cr, Shade(thatch, -0.2), 1.0);
  }
  for (int i = 0; i < 7; ++i) {
    double x = rng.Range(10, 200), y = rng.Range(140, 160);
    Ellipse(cr, x, y, rng.Range(7, 12), rng.Range(2.5, 4));
    Lit(cr, Shade(thatch, -0.15), 0.9);
  }
  Pole(cr, 150, 150, 196, 138, 4, Shade(kWood, -0.1));
}

void Hospital(cairo_t* cr) {
  const Frame f{26, 262, 150};
  FloorShadow(cr, f);
  Platform(cr, f, Hex(0x9a6a3a));
  Walls(cr, f, Hex(0xf0e6d0), 1.0, 78, 30, true);
  // The second doorway.
  Opening(cr, 148, f.Deck() - 38, 30, 38, 5);
  // Windows with healing herbs hung in them.
  for (double x : {114.0, 214.0}) {
    Opening(cr, x - 9, f.Deck() - 40, 18, 14, 1);
    ui::Leaf(cr, x - 4, f.Deck() - 40, 12, 3, 1.4, kJungle);
    ui::Leaf(cr, x + 4, f.Deck() - 40, 12, 3, 1.7, kGrass);
  }
  Roof(cr, f, Hex(0xc9a45c), 14, f.WallTop() - 50);
  // The healers' sign on the roof: a green leaf cross on a pale disc.
  double cx = 144, cy = f.WallTop() - 14;
  Ellipse(cr, cx, cy, 15, 12);
  Lit(cr, Hex(0xfff6e0), 1.3);
  cairo_rectangle(cr, cx - 3.5, cy - 9, 7, 18);
  cairo_rectangle(cr, cx - 10, cy - 3, 20, 6);
  SetColor(cr, Hex(0x3aa050));
  cairo_fill(cr);
}

void SewingHut(cairo_t* cr) {
  const Frame& f = kHut;
  FloorShadow(cr, f);
  Platform(cr, f, kWood);
  Walls(cr, f, Hex(0xe0c890), 1.0, 96, 26, false);
  Roof(cr, f, Hex(0xc0a060), 14, f.WallTop() - 50);
  // Lengths of dyed cloth hanging from the eave.
  const uint32_t cloths[6] = {0xe2455a, 0x3a5fa0, 0xe8b931, 0x2a9d8f, 0xa05a9e, 0xe07b39};
  double eave = f.WallTop() + 21;
  for (int i = 0; i < 6; ++i) {
    double x = f.x0 + 2 + i * 26;
    if (std::fabs(x + 8 - 96) < 16) continue;  // the doorway stays clear
    cairo_move_to(cr, x, eave);
    cairo_line_to(cr, x + 14, eave);
    cairo_line_to(cr, x + 13, eave + 30 + (i % 3) * 6);
    cairo_line_to(cr, x + 1, eave + 28 + (i % 2) * 8);
    cairo_close_path(cr);
    Lit(cr, Hex(cloths[i]), 1.0);
  }
  // A drying line beside the hut.
  Pole(cr, 186, 150, 186, 96, 3, kWood);
  Pole(cr, 214, 146, 214, 92, 3, kWood);
  cairo_move_to(cr, 186, 100);
  cairo_curve_to(cr, 196, 106, 204, 106, 214, 96);
  SetColor(cr, Hex(0x5a3a1a));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 0; i < 2; ++i) {
    cairo_rectangle(cr, 190 + i * 12, 103 + i, 9, 14);
    Lit(cr, Hex(cloths[(i + 2) % 6]), 0.9);
  }
}

void Scaffolding(cairo_t* cr) {
  Pole(cr, 10, 78, 12, 6, 4, kBamboo);
  Pole(cr, 52, 76, 50, 4, 4, kBamboo);
  for (double y : {22.0, 46.0, 68.0}) {
    Pole(cr, 6, y, 58, y - 2, 3.2, Shade(kBamboo, -0.1));
    Lashing(cr, 11, y);
    Lashing(cr, 51, y - 2);
  }
  Pole(cr, 12, 66, 50, 24, 2.6, Shade(kBamboo, -0.2));
  // A ladder leaning on it.
  Pole(cr, 24, 79, 30, 14, 2.4, kWood);
  Pole(cr, 36, 79, 40, 14, 2.4, kWood);
  for (double y = 22; y < 78; y += 9) Pole(cr, 29.2 - (y - 14) * 0.09, y, 39.5 - (y - 14) * 0.06, y, 1.8, Shade(kWood, 0.2));
}

}  // namespace artgen::buildings
