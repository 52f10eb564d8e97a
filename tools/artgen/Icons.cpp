/*
 * Draws small pictures as vector shapes centred on (cx, cy) and scaled by a size s, straight into
 * the caller's cairo context. Icon picks its drawing by name and builds it from the local helpers,
 * the shared ui and scenes pieces, and GongPiece or Shell. Butterfly, Shell, Beetle and Pebble
 * take a number instead: it picks one of twelve colours, wrapping round, and adds ornament from 4
 * and again from 8, so it must not be negative. The context's current path is shared by all of
 * them, so a shape is built, painted and cleared before the next begins.
 */
#include "Icons.h"

#include <algorithm>
#include <cmath>

#include "Draw.h"
#include "Palette.h"
#include "Rng.h"
#include "Scenes.h"
#include "Ui.h"

namespace artgen::icons {

using namespace palette;

namespace {

void Blob(cairo_t* cr, Rgb c, double outline = 1.3) {
  cairo_path_t* path = cairo_copy_path(cr);
  double x1, y1, x2, y2;
  // The gradient is fitted to the box of whatever path the caller has built, light at the top and
  // dark at the bottom. The box is in user space, so a turned shape is shaded in its own axes. The
  // path is gone afterwards.
  cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  FillVertical(cr, y1, y2, Shade(c, 0.22), Shade(c, -0.2));
  SoftOutline(cr, outline, 0.8);
  cairo_new_path(cr);
  cairo_path_destroy(path);
}

// (x, y) is the middle of the base and the tip stands s above it. The two mirrored curves bulge to
// 0.375 s on each side, so a flame of size 24 is 18 wide.
void Flame(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y - s);
  cairo_curve_to(cr, x + s * 0.5, y - s * 0.4, x + s * 0.5, y, x, y);
  cairo_curve_to(cr, x - s * 0.5, y, x - s * 0.5, y - s * 0.4, x, y - s);
  FillVertical(cr, y - s, y, Hex(0xffe060), Hex(0xe85010));
  SoftOutline(cr, 1.0, 0.6);
  cairo_new_path(cr);
}

// (x, y) is the log's middle and t its thickness. The pale cut end sits at the +x end before
// turning, so with an angle of pi / 2 it points down, and with -0.8 up and to the right.
void Log(cairo_t* cr, double x, double y, double len, double t, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  RoundedRect(cr, -len / 2, -t / 2, len, t, t / 2);
  Blob(cr, kWood);
  Ellipse(cr, len / 2 - t / 2, 0, t / 2.5, t / 2.5);
  SetColor(cr, Hex(0xd8a870));
  cairo_fill(cr);
  cairo_restore(cr);
}

void Question(cairo_t* cr, double cx, double cy, double s) {
  TextStyle t;
  t.face = FontFace::SerifBold;
  t.size = s;
  t.colour = kHighlight;
  t.align = Align::Centre;
  t.outline = 2;
  t.outlineColour = kOutline;
  // The text is lowered by 0.35 of its size to bring the mark's middle near cy; size 40 moves it
  // by 14.
  DrawText(cr, "?", cx, cy + s * 0.35, t);
}

}  // namespace

void GongPiece(cairo_t* cr, double cx, double cy, double r, int quarter, double seam) {
  // Start angle of the quarter circle, with angles growing clockwise on screen: 0 is top-left, 1
  // top-right, 2 bottom-left, and any other value bottom-right. The seam pushes the piece's corner
  // diagonally away from the gong's centre, so neighbouring pieces stand 2 * seam apart.
  double a0 = (quarter == 0) ? M_PI : (quarter == 1) ? 1.5 * M_PI : (quarter == 2) ? 0.5 * M_PI : 0;
  double dx = (quarter == 0 || quarter == 2) ? -seam : seam, dy = quarter < 2 ? -seam : seam;
  double px = cx + dx, py = cy + dy;
  cairo_move_to(cr, px, py);
  cairo_arc(cr, px, py, r, a0, a0 + M_PI / 2);
  cairo_close_path(cr);
  FillRadial(cr, px - r * 0.4, py - r * 0.4, r * 1.6, Hex(0xfff0a0), Hex(0xc08018));
  SoftOutline(cr, 1.6, 0.85);
  cairo_new_path(cr);
  // The path is empty before each arc, so no straight line joins one ring to the next.
  for (double k : {0.78, 0.5, 0.22}) {
    cairo_arc(cr, px, py, r * k, a0, a0 + M_PI / 2);
    SetColor(cr, Hex(0x8a5a10), 0.45);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  // Each piece has its own mark, so the four can be told apart.
  const uint32_t marks[] = {0x3a90b0, 0x3aa050, 0xc05030, 0x8a50b0};
  // The mark lies on the piece's diagonal at 0.64 r, midway between the rings at 0.5 and 0.78. Its
  // radius never drops below 2 pixels: r = 20 would give 1.4 and gets 2, r = 50 gives 3.5.
  double mx = px + std::cos(a0 + M_PI / 4) * r * 0.64, my = py + std::sin(a0 + M_PI / 4) * r * 0.64;
  Ellipse(cr, mx, my, std::max(2.0, r * 0.07), std::max(2.0, r * 0.07));
  SetColor(cr, Hex(marks[quarter & 3]));
  cairo_fill_preserve(cr);
  SoftOutline(cr, 1, 0.7);
  cairo_new_path(cr);
}

// Names are compared exactly, apart from the five-letter gong names, and an unknown one draws a
// question mark. Most sizes are fractions of s or of its half h, while some strokes and corners
// are fixed in pixels. The save and restore keep line widths and colours from leaking to the
// caller.
void Icon(cairo_t* cr, const std::string& n, double cx, double cy, double s) {
  cairo_save(cr);
  double h = s / 2;
  if (n == "fire") {
    Log(cr, cx, cy + h * 0.55, s * 0.8, s * 0.14, 0.3);
    Log(cr, cx, cy + h * 0.55, s * 0.8, s * 0.14, -0.3);
    Flame(cr, cx, cy + h * 0.45, s * 0.75);
    Flame(cr, cx, cy + h * 0.45, s * 0.4);
  } else if (n == "dam") {
    cairo_rectangle(cr, cx - h, cy - h * 0.1, s, h * 1.0);
    SetColor(cr, kShallow);
    cairo_fill(cr);
    // Six upright logs 0.14 s thick at a step of s / 6, so slivers of water show between them. The
    // pond is painted afterwards and hides their tops: with s = 60 the logs begin 15 above cy and
    // the pond reaches down to 12 above.
    for (int i = 0; i < 6; ++i) Log(cr, cx - h + s * (i + 0.5) / 6, cy, s * 0.5, s * 0.14, M_PI / 2);
    cairo_rectangle(cr, cx - h, cy - h, s, h * 0.6);
    SetColor(cr, kPond);
    cairo_fill(cr);
  } else if (n == "scarecrow") {
    Log(cr, cx, cy + h * 0.2, s * 0.95, s * 0.08, M_PI / 2);
    Log(cr, cx, cy - h * 0.25, s * 0.8, s * 0.08, 0);
    RoundedRect(cr, cx - s * 0.16, cy - h * 0.35, s * 0.32, s * 0.4, 4);
    Blob(cr, Hex(0x5a8ac0));
    Ellipse(cr, cx, cy - h * 0.6, s * 0.13, s * 0.13);
    Blob(cr, kThatch);
    cairo_move_to(cr, cx - s * 0.25, cy - h * 0.75);
    cairo_line_to(cr, cx, cy - h * 1.0);
    cairo_line_to(cr, cx + s * 0.25, cy - h * 0.75);
    cairo_close_path(cr);
    Blob(cr, Hex(0x9a6a30));
  } else if (n == "tool" || n == "spear") {
    Log(cr, cx, cy, s * 0.95, s * 0.07, -0.8);
    cairo_save(cr);
    // The shaft is 0.95 s long at -0.8 radians, which puts its end about (0.33 s, -0.34 s) from
    // the centre. The head's base is placed there and turned by the same angle; change length,
    // angle and offset together.
    cairo_translate(cr, cx + s * 0.33, cy - s * 0.33);
    cairo_rotate(cr, -0.8);
    cairo_move_to(cr, s * 0.25, 0);
    cairo_line_to(cr, 0, -s * 0.09);
    cairo_line_to(cr, 0, s * 0.09);
    cairo_close_path(cr);
    Blob(cr, n == "tool" ? Hex(0xb0b8c0) : kRock);
    cairo_restore(cr);
    if (n == "tool") Log(cr, cx - s * 0.1, cy + s * 0.1, s * 0.5, s * 0.06, 0.7);
  } else if (n == "herb") {
    for (int i = 0; i < 5; ++i) ui::Leaf(cr, cx, cy + h * 0.7, s * 0.55, s * 0.12, -M_PI / 2 + (i - 2) * 0.45, i % 2 ? kGrass : kJungle);
    ui::Hibiscus(cr, cx, cy - h * 0.2, s * 0.1, Hex(0xb070d0));
  } else if (n == "totem") {
    for (int i = 0; i < 3; ++i) {
      RoundedRect(cr, cx - s * 0.2, cy - h + i * s * 0.32, s * 0.4, s * 0.3, 4);
      Blob(cr, i == 1 ? Hex(0xa06a3a) : kWood);
      Ellipse(cr, cx - s * 0.08, cy - h + i * s * 0.32 + s * 0.11, s * 0.04, s * 0.04);
      Ellipse(cr, cx + s * 0.08, cy - h + i * s * 0.32 + s * 0.11, s * 0.04, s * 0.04);
      SetColor(cr, kHighlight);
      cairo_fill(cr);
    }
    ui::Leaf(cr, cx - s * 0.2, cy - h + s * 0.1, s * 0.3, s * 0.07, M_PI + 0.3, kGrass);
    ui::Leaf(cr, cx + s * 0.2, cy - h + s * 0.1, s * 0.3, s * 0.07, -0.3, kGrass);
  } else if (n == "fish") {
    cairo_move_to(cr, cx - h * 0.8, cy);
    cairo_curve_to(cr, cx - h * 0.3, cy - h * 0.6, cx + h * 0.4, cy - h * 0.5, cx + h * 0.6, cy);
    cairo_curve_to(cr, cx + h * 0.4, cy + h * 0.5, cx - h * 0.3, cy + h * 0.6, cx - h * 0.8, cy);
    Blob(cr, Hex(0x4fa0c0));
    cairo_move_to(cr, cx + h * 0.55, cy);
    cairo_line_to(cr, cx + h, cy - h * 0.4);
    cairo_line_to(cr, cx + h, cy + h * 0.4);
    cairo_close_path(cr);
    Blob(cr, Hex(0x3a80a0));
    Ellipse(cr, cx - h * 0.45, cy - h * 0.08, s * 0.04, s * 0.04);
    SetColor(cr, kOutline);
    cairo_fill(cr);
    ui::Leaf(cr, cx - h * 0.2, cy + h * 0.8, s * 0.3, s * 0.06, -0.3, kGrass);
  } else if (n == "vines") {
    RoundedRect(cr, cx - h, cy - h, s, s, 6);
    Blob(cr, kCliff);
    for (int i = 0; i < 4; ++i) {
      cairo_move_to(cr, cx - h * 0.7, cy - h * 0.5 + i * h * 0.35);
      cairo_line_to(cr, cx + h * 0.7, cy - h * 0.5 + i * h * 0.35);
    }
    SetColor(cr, kHighlight, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) ui::Leaf(cr, cx - h + i * s * 0.25, cy - h, s * 0.35, s * 0.08, 1.3 + i * 0.1, kJungle);
  } else if (n == "stew") {
    Ellipse(cr, cx, cy + h * 0.1, h * 0.8, h * 0.65);
    Blob(cr, Hex(0x505050));
    Ellipse(cr, cx, cy - h * 0.3, h * 0.75, h * 0.2);
    SetColor(cr, Hex(0xc07030));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, cx - h * 0.3 + i * h * 0.3, cy - h * 0.5);
      cairo_curve_to(cr, cx - h * 0.45 + i * h * 0.3, cy - h * 0.7, cx - h * 0.15 + i * h * 0.3, cy - h * 0.8,
                     cx - h * 0.3 + i * h * 0.3, cy - h);
    }
    SetColor(cr, Rgb{1, 1, 1}, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Flame(cr, cx, cy + h, s * 0.25);
  } else if (n == "mosaic") {
    Rng rng("mosaic-icon");
    const uint32_t tiles[] = {0xd05030, 0xe0b040, 0x3a90b0, 0x7cb342, 0xe8e0d0};
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) {
        // Side by side the index differs by 2, one below the other by 3, and the random 0 or 1
        // shifts that by at most 1. The difference is therefore never 0 modulo 5, and touching
        // tiles never share a colour. The 2-pixel gap needs s above 8.
        RoundedRect(cr, cx - h + k * s / 4 + 1, cy - h + r * s / 4 + 1, s / 4 - 2, s / 4 - 2, 2);
        Blob(cr, Hex(tiles[(r * 3 + k * 2 + rng.Below(2)) % 5]), 0.8);
      }
  } else if (n == "hospital" || n == "hut" || n == "sewing") {
    scenes::Hut(cr, cx, cy + h * 0.8, s * 0.9);
    if (n == "hospital") {
      cairo_rectangle(cr, cx - s * 0.05, cy - h * 0.55, s * 0.1, s * 0.28);
      cairo_rectangle(cr, cx - s * 0.14, cy - h * 0.4, s * 0.28, s * 0.1);
      SetColor(cr, Hex(0xe04040));
      cairo_fill(cr);
    } else if (n == "sewing") {
      ui::Hibiscus(cr, cx + h * 0.55, cy + h * 0.45, s * 0.1, Hex(0x4080d0));
      cairo_move_to(cr, cx + h * 0.5, cy + h * 0.5);
      cairo_curve_to(cr, cx + h * 0.9, cy + h * 0.9, cx + h, cy + h * 0.4, cx + h * 0.95, cy);
      SetColor(cr, Hex(0x4080d0));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  } else if (n.rfind("gong", 0) == 0 && n.size() == 5) {
    // The fifth character is the quarter number. The quarter's square corner is moved 0.4 h away
    // from its curved side, to bring the piece back towards the middle: for '0', the top-left
    // quarter, the corner goes right and down. Pieces 0, 2 and 3 then get a covering over them,
    // which has to be drawn later; 1 stays bare.
    GongPiece(cr, cx + (n[4] == '0' || n[4] == '2' ? h * 0.4 : -h * 0.4), cy + (n[4] < '2' ? h * 0.4 : -h * 0.4), s * 0.8, n[4] - '0', 3);
    if (n[4] == '0') {  // sunken: water over it
      cairo_rectangle(cr, cx - h, cy - h, s, s);
      SetColor(cr, kShallow, 0.35);
      cairo_fill(cr);
    } else if (n[4] == '2') {  // boxed
      cairo_rectangle(cr, cx - h, cy + h * 0.4, s, h * 0.6);
      Blob(cr, kWood);
    } else if (n[4] == '3') {  // overgrown
      for (int i = 0; i < 5; ++i) ui::Leaf(cr, cx - h + i * s * 0.25, cy + h, s * 0.4, s * 0.08, -1.2 - i * 0.15, kJungle);
    }
  } else if (n == "gong") {
    scenes::Gong(cr, cx, cy + h * 0.15, h * 0.6, 0.6);
  } else if (n == "sprout") {
    Ellipse(cr, cx, cy + h * 0.7, h * 0.8, h * 0.2);
    SetColor(cr, kSoil);
    cairo_fill(cr);
    Log(cr, cx, cy + h * 0.2, s * 0.55, s * 0.05, M_PI / 2);
    ui::Leaf(cr, cx, cy, s * 0.4, s * 0.13, -0.6, kGrass);
    ui::Leaf(cr, cx, cy - h * 0.1, s * 0.35, s * 0.12, -2.5, kMeadow);
  } else if (n == "crops") {
    for (int i = 0; i < 3; ++i) {
      double x = cx - h * 0.6 + i * h * 0.6;
      for (int k = 0; k < 3; ++k) ui::Leaf(cr, x, cy + h * 0.7, s * 0.5, s * 0.08, -M_PI / 2 + (k - 1) * 0.4, kGrass);
      Ellipse(cr, x, cy - h * 0.15, s * 0.07, s * 0.14);
      Blob(cr, Hex(0xf0c040), 0.8);
    }
  } else if (n == "basket") {
    // The fruit comes first so that the basket hides its lower part: the left one reaches 0.12 h
    // below cy, past the rim at 0.1 h above.
    Ellipse(cr, cx - h * 0.3, cy - h * 0.2, s * 0.16, s * 0.16);
    Blob(cr, Hex(0xe05030));
    Ellipse(cr, cx + h * 0.25, cy - h * 0.25, s * 0.16, s * 0.16);
    Blob(cr, Hex(0xf0c040));
    Ellipse(cr, cx, cy - h * 0.45, s * 0.15, s * 0.15);
    Blob(cr, Hex(0x7cb342));
    cairo_move_to(cr, cx - h * 0.9, cy - h * 0.1);
    cairo_line_to(cr, cx + h * 0.9, cy - h * 0.1);
    cairo_line_to(cr, cx + h * 0.65, cy + h * 0.8);
    cairo_line_to(cr, cx - h * 0.65, cy + h * 0.8);
    cairo_close_path(cr);
    Blob(cr, kBamboo);
  } else if (n == "mortar") {
    Log(cr, cx + h * 0.2, cy - h * 0.3, s * 0.6, s * 0.1, -1.0);
    cairo_move_to(cr, cx - h * 0.8, cy - h * 0.1);
    cairo_curve_to(cr, cx - h * 0.7, cy + h * 0.9, cx + h * 0.7, cy + h * 0.9, cx + h * 0.8, cy - h * 0.1);
    cairo_close_path(cr);
    Blob(cr, kRock);
    ui::Leaf(cr, cx - h * 0.3, cy - h * 0.1, s * 0.3, s * 0.08, -2.0, kGrass);
  } else if (n == "footprints") {
    for (int i = 0; i < 4; ++i) {
      // Odd steps are lowered by 0.2 h to set left and right feet apart: y runs 0.6, 0.4, -0.2,
      // -0.4 times h as the trail climbs to the right.
      double x = cx - h * 0.6 + i * h * 0.4, y = cy + h * 0.6 - i * h * 0.4 + (i % 2) * h * 0.2;
      Ellipse(cr, x, y, s * 0.07, s * 0.11);
      SetColor(cr, kSoil);
      cairo_fill(cr);
    }
  } else if (n == "compass") {
    Ellipse(cr, cx, cy, h * 0.85, h * 0.85);
    Blob(cr, kParchment);
    cairo_move_to(cr, cx, cy - h * 0.7);
    cairo_line_to(cr, cx + h * 0.15, cy);
    cairo_line_to(cr, cx, cy + h * 0.7);
    cairo_line_to(cr, cx - h * 0.15, cy);
    cairo_close_path(cr);
    SetColor(cr, kHibiscus);
    cairo_fill(cr);
  } else if (n == "hammer") {
    Log(cr, cx + h * 0.1, cy + h * 0.1, s * 0.8, s * 0.09, -0.8);
    cairo_save(cr);
    cairo_translate(cr, cx - h * 0.35, cy - h * 0.35);
    cairo_rotate(cr, -0.8);
    RoundedRect(cr, -s * 0.1, -s * 0.22, s * 0.2, s * 0.44, 3);
    Blob(cr, kRock);
    cairo_restore(cr);
  } else if (n == "frame") {
    for (double x : {-0.7, 0.0, 0.7}) Log(cr, cx + x * h, cy + h * 0.2, s * 0.7, s * 0.07, M_PI / 2);
    Log(cr, cx, cy - h * 0.15, s * 0.9, s * 0.07, 0);
    cairo_move_to(cr, cx - h * 0.9, cy - h * 0.15);
    cairo_line_to(cr, cx, cy - h * 0.9);
    cairo_line_to(cr, cx + h * 0.9, cy - h * 0.15);
    SetColor(cr, kWood);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
  } else if (n == "beaker") {
    cairo_move_to(cr, cx - h * 0.3, cy - h * 0.8);
    cairo_line_to(cr, cx - h * 0.3, cy - h * 0.2);
    cairo_line_to(cr, cx - h * 0.75, cy + h * 0.75);
    cairo_line_to(cr, cx + h * 0.75, cy + h * 0.75);
    cairo_line_to(cr, cx + h * 0.3, cy - h * 0.2);
    cairo_line_to(cr, cx + h * 0.3, cy - h * 0.8);
    cairo_close_path(cr);
    Blob(cr, Hex(0xd8f0f4));
    // The liquid follows the sloping glass. At 0.4 h below cy the wall is 0.3 + 0.6 * 0.45 / 0.95,
    // about 0.584 h from the axis, and the liquid stops at 0.58 h. Moving the beaker's corners
    // means working these out again.
    cairo_move_to(cr, cx - h * 0.58, cy + h * 0.4);
    cairo_line_to(cr, cx + h * 0.58, cy + h * 0.4);
    cairo_line_to(cr, cx + h * 0.72, cy + h * 0.72);
    cairo_line_to(cr, cx - h * 0.72, cy + h * 0.72);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x60c060), 0.9);
    cairo_fill(cr);
  } else if (n == "stars") {
    RoundedRect(cr, cx - h, cy - h * 0.8, s, s * 0.8, 4);
    Blob(cr, Hex(0x2a3a6a));
    Rng rng("stars-icon");
    for (int i = 0; i < 9; ++i) {
      Ellipse(cr, cx + rng.Range(-h * 0.85, h * 0.85), cy + rng.Range(-h * 0.7, h * 0.7), 1.6, 1.6);
      SetColor(cr, Hex(0xfff0a0));
      cairo_fill(cr);
    }
    cairo_move_to(cr, cx - h * 0.6, cy + h * 0.3);
    cairo_line_to(cr, cx - h * 0.1, cy - h * 0.3);
    cairo_line_to(cr, cx + h * 0.5, cy);
    SetColor(cr, Hex(0xfff0a0), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  } else if (n == "drum") {
    RoundedRect(cr, cx - h * 0.6, cy - h * 0.4, s * 0.6, s * 0.6, 6);
    Blob(cr, kWood);
    Ellipse(cr, cx, cy - h * 0.4, h * 0.6, h * 0.2);
    Blob(cr, kParchment);
    for (int i = 0; i < 4; ++i) {
      cairo_move_to(cr, cx - h * 0.6 + i * h * 0.4, cy - h * 0.3);
      cairo_line_to(cr, cx - h * 0.4 + i * h * 0.4, cy + h * 0.75);
    }
    SetColor(cr, kHighlight, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  } else if (n == "shell") {
    // Variant 4 is a spiral shell, since 4 % 3 = 1, and is below the 8 at which the shimmer
    // starts.
    Shell(cr, cx, cy, s, 4);
  } else {
    Question(cr, cx, cy, s * 0.8);
  }
  cairo_restore(cr);
}

void Butterfly(cairo_t* cr, double cx, double cy, double s, int v) {
  const uint32_t colours[] = {0xf0c040, 0xffffff, 0xf08a3a, 0x9ccc65, 0x4fb3c9, 0xe2455a,
                              0xb070d0, 0x3a80d0, 0x202020, 0xf0e060, 0x30c0a0, 0xff70b0};
  // The colour wraps at 12 but the ornament tests use v itself, so 15 has the colour of 3 and
  // still carries the markings of 8 and up. Numbers 4 to 7 get a white spot on each upper wing;
  // from 8 it turns blue and the lower wings gain one too.
  Rgb wing = Hex(colours[v % 12]), rim = Shade(wing, -0.45);
  double h = s / 2;
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, cx + side * h * 0.45, cy - h * 0.25, h * 0.48, h * 0.38);
    FillRadial(cr, cx + side * h * 0.45, cy - h * 0.25, h * 0.5, Shade(wing, 0.2), rim);
    SoftOutline(cr, 1.1, 0.8);
    cairo_new_path(cr);
    Ellipse(cr, cx + side * h * 0.35, cy + h * 0.3, h * 0.32, h * 0.28);
    FillRadial(cr, cx + side * h * 0.35, cy + h * 0.3, h * 0.34, Shade(wing, 0.1), rim);
    SoftOutline(cr, 1.1, 0.8);
    cairo_new_path(cr);
    // Rarer ones carry eye spots and stripes.
    if (v >= 4) {
      Ellipse(cr, cx + side * h * 0.5, cy - h * 0.28, h * 0.12, h * 0.12);
      SetColor(cr, v >= 8 ? Hex(0x3a80d0) : Rgb{1, 1, 1}, 0.9);
      cairo_fill(cr);
    }
    if (v >= 8) {
      Ellipse(cr, cx + side * h * 0.35, cy + h * 0.3, h * 0.1, h * 0.1);
      SetColor(cr, Hex(0xfff0a0));
      cairo_fill(cr);
    }
  }
  RoundedRect(cr, cx - h * 0.07, cy - h * 0.45, h * 0.14, h * 0.95, h * 0.07);
  SetColor(cr, Hex(0x3b2a1a));
  cairo_fill(cr);
  // The feelers set no colour of their own: they are stroked with the body's brown, still the
  // current source.
  cairo_move_to(cr, cx, cy - h * 0.45);
  cairo_line_to(cr, cx - h * 0.25, cy - h * 0.8);
  cairo_move_to(cr, cx, cy - h * 0.45);
  cairo_line_to(cr, cx + h * 0.25, cy - h * 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Shell(cairo_t* cr, double cx, double cy, double s, int v) {
  const uint32_t colours[] = {0xf3e3c5, 0xe9c8a0, 0xf0b0a0, 0xd8d0c0, 0xf6c070, 0xe08a8a,
                              0xc0d8e0, 0xe8b0d0, 0xfff0e0, 0xd07a50, 0x9ac0d0, 0xf0d060};
  Rgb c = Hex(colours[v % 12]);
  double h = s / 2;
  // Twelve is a multiple of 3, so a colour belongs to one shape and v + 12 repeats both. For
  // example 10 is a spiral in the eleventh colour, and it shimmers because it is at least 8.
  int kind = v % 3;
  if (kind == 0) {  // scallop
    cairo_move_to(cr, cx, cy + h * 0.7);
    cairo_arc(cr, cx, cy + h * 0.7, h * 0.9, -M_PI * 0.85, -M_PI * 0.15);
    cairo_close_path(cr);
    FillRadial(cr, cx, cy + h * 0.7, h, Shade(c, 0.2), Shade(c, -0.25));
    SoftOutline(cr, 1.2, 0.8);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
      // Six ribs span five gaps, so the first and last lie on the shell's straight sides, 25.2
      // degrees apart from rib to rib. They stop at 0.85 h, short of the rim at 0.9 h.
      double a = -M_PI * 0.85 + i * M_PI * 0.7 / 5;
      cairo_move_to(cr, cx, cy + h * 0.7);
      cairo_line_to(cr, cx + std::cos(a) * h * 0.85, cy + h * 0.7 + std::sin(a) * h * 0.85);
    }
    SetColor(cr, Shade(c, -0.4), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  } else if (kind == 1) {  // spiral
    Ellipse(cr, cx, cy, h * 0.8, h * 0.65);
    FillRadial(cr, cx - h * 0.2, cy - h * 0.2, h, Shade(c, 0.25), Shade(c, -0.25));
    SoftOutline(cr, 1.2, 0.8);
    cairo_new_path(cr);
    for (double t = 0; t < 14; t += 0.1) {
      // The radius grows evenly with the angle, to about 0.31 h after some 2.2 turns, which stays
      // well inside the 0.8 h by 0.65 h body. The 0.8 on y flattens the coil to match it.
      double r = h * 0.05 * t * 0.45;
      double x = cx + std::cos(t) * r, y = cy + std::sin(t) * r * 0.8;
      if (t == 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    SetColor(cr, Shade(c, -0.45), 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  } else {  // cone
    cairo_move_to(cr, cx, cy - h * 0.9);
    cairo_curve_to(cr, cx + h * 0.6, cy - h * 0.2, cx + h * 0.5, cy + h * 0.7, cx, cy + h * 0.85);
    cairo_curve_to(cr, cx - h * 0.5, cy + h * 0.7, cx - h * 0.6, cy - h * 0.2, cx, cy - h * 0.9);
    FillRadial(cr, cx - h * 0.2, cy - h * 0.3, h, Shade(c, 0.25), Shade(c, -0.3));
    SoftOutline(cr, 1.2, 0.8);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
      cairo_move_to(cr, cx - h * 0.4, cy - h * 0.4 + i * h * 0.35);
      cairo_line_to(cr, cx + h * 0.4, cy - h * 0.3 + i * h * 0.35);
    }
    SetColor(cr, Shade(c, -0.45), 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  if (v >= 8) {  // a rare one shimmers
    Ellipse(cr, cx - h * 0.2, cy - h * 0.1, h * 0.15, h * 0.08);
    SetColor(cr, Rgb{1, 1, 1}, 0.8);
    cairo_fill(cr);
  }
}

void Beetle(cairo_t* cr, double cx, double cy, double s, int v) {
  const uint32_t colours[] = {0x5a3a20, 0x2a2a2a, 0x8a2a20, 0x3a5a2a, 0xc04030, 0x2a6a4a,
                              0x4a3a8a, 0xd0a020, 0x30a0a0, 0x40c050, 0xe0b030, 0x8040c0};
  Rgb c = Hex(colours[v % 12]);
  double h = s / 2;
  // Legs and head are painted before the body, which covers their inner ends. The six legs make
  // one path and are stroked once.
  for (int i = -1; i <= 1; ++i)
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, cx + side * h * 0.3, cy + i * h * 0.3);
      cairo_line_to(cr, cx + side * h * 0.8, cy + i * h * 0.4 + h * 0.1);
    }
  SetColor(cr, kOutline);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  Ellipse(cr, cx, cy - h * 0.55, h * 0.25, h * 0.2);
  SetColor(cr, Shade(c, -0.4));
  cairo_fill(cr);
  Ellipse(cr, cx, cy + h * 0.1, h * 0.5, h * 0.62);
  FillRadial(cr, cx - h * 0.2, cy - h * 0.2, h * 0.8, Shade(c, 0.4), Shade(c, -0.3));
  SoftOutline(cr, 1.2, 0.85);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - h * 0.45);
  cairo_line_to(cr, cx, cy + h * 0.7);
  SetColor(cr, Shade(c, -0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (v >= 4) {  // spots
    for (double dx : {-0.25, 0.25})
      for (double dy : {-0.05, 0.35}) {
        Ellipse(cr, cx + dx * h, cy + dy * h, h * 0.08, h * 0.08);
        SetColor(cr, v >= 8 ? Hex(0xfff0a0) : Hex(0x1a1a1a), 0.9);
        cairo_fill(cr);
      }
  }
  if (v >= 8) {  // a horn
    cairo_move_to(cr, cx, cy - h * 0.7);
    cairo_curve_to(cr, cx + h * 0.1, cy - h * 0.95, cx + h * 0.25, cy - h * 0.95, cx + h * 0.3, cy - h * 0.85);
    SetColor(cr, Shade(c, -0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void Pebble(cairo_t* cr, double cx, double cy, double s, int v) {
  const uint32_t colours[] = {0x9a9488, 0xb8a890, 0x807870, 0xc8c0b0, 0xd08a60, 0x6a8a9a,
                              0xa0b080, 0xe0d0c0, 0x40a0a0, 0xe05050, 0x8050c0, 0xf0d040};
  Rgb c = Hex(colours[v % 12]);
  double h = s / 2;
  // The seed depends on v alone, so a given number has the same proportions at any size and on
  // every call. The width is drawn before the height; swapping the two draws, or adding one ahead
  // of them, would reshape the pebbles.
  Rng rng(static_cast<uint64_t>(v) * 977 + 3);
  double rx = h * rng.Range(0.6, 0.85), ry = h * rng.Range(0.45, 0.65);
  Ellipse(cr, cx, cy, rx, ry);
  FillRadial(cr, cx - rx * 0.3, cy - ry * 0.4, rx * 1.3, Shade(c, 0.35), Shade(c, -0.3));
  SoftOutline(cr, 1.2, 0.8);
  cairo_new_path(cr);
  if (v >= 4) {  // a band of another colour
    // The stripe runs from edge to edge and would stick out at its ends, so it is clipped to the
    // same ellipse as the stone. The restore lifts the clip again before the sparkle and whatever
    // the caller draws next.
    cairo_save(cr);
    Ellipse(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    cairo_move_to(cr, cx - rx, cy + ry * 0.1);
    cairo_curve_to(cr, cx - rx * 0.3, cy - ry * 0.3, cx + rx * 0.3, cy + ry * 0.4, cx + rx, cy - ry * 0.1);
    SetColor(cr, Rgb{1, 1, 1}, 0.6);
    cairo_set_line_width(cr, ry * 0.25);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  if (v >= 8) {  // a gem's sparkle
    cairo_move_to(cr, cx + rx * 0.3, cy - ry * 0.7);
    cairo_line_to(cr, cx + rx * 0.3, cy - ry * 0.1);
    cairo_move_to(cr, cx, cy - ry * 0.4);
    cairo_line_to(cr, cx + rx * 0.6, cy - ry * 0.4);
    SetColor(cr, Rgb{1, 1, 1}, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

}  // namespace artgen::icons
