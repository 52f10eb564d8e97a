// Things in the villagers' hands (also the coconuts in the trees, the
// kindling and the cauldron at the fire pit, the find in the crate), and the
// collectables a child picks up: butterflies, shells, beetles and pebbles in
// their rarity bands, and mushrooms.
#include "Items.h"

#include <cmath>

#include "Catalog.h"
#include "Draw.h"
#include "Icons.h"
#include "Palette.h"
#include "Rng.h"
#include "Ui.h"
#include "game/ImageFiles.h"

namespace artgen {
namespace {

using namespace palette;

// Fixes FillLit's last argument so that the items share one look and callers vary only colour and
// outline. Callers start the next shape straight after it without cairo_new_path, so the current
// path has to be used up here.
void Lit(cairo_t* cr, Rgb c, double outline = 1.1) { FillLit(cr, c, outline, 0.22); }

void Stick(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c) { Rod(cr, x0, y0, x1, y1, w, c); }

// Works in a frame turned about the log's centre, so the log lies along x and only the rotation
// tilts it. A corner radius of half the thickness gives fully round ends.
void Log(cairo_t* cr, double cx, double cy, double len, double t, double angle, Rgb bark) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  RoundedRect(cr, -len / 2, -t / 2, len, t, t / 2);
  Lit(cr, bark);
  // The cut face sits just inside the right end. For len 26 and t 5.5 it is centred at 10.5 and
  // reaches 12.6 of 13, which leaves a thin rim of bark.
  Ellipse(cr, len / 2 - t * 0.45, 0, t * 0.38, t * 0.42);
  SetColor(cr, Hex(0xe0b884));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Draws the fish nose to the left, with len measured from nose to tail tips. Since y runs
// downwards, a negative angle dips the head and lifts the tail.
void Fish(cairo_t* cr, double cx, double cy, double len, Rgb body, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  double h = len / 2;
  cairo_move_to(cr, -h, 0);
  cairo_curve_to(cr, -h * 0.4, -h * 0.55, h * 0.4, -h * 0.45, h * 0.62, 0);
  cairo_curve_to(cr, h * 0.4, h * 0.45, -h * 0.4, h * 0.55, -h, 0);
  Lit(cr, body);
  // The tail starts at 0.55h, inside the body's end at 0.62h, so no gap shows between them. With
  // len 24 that is 6.6 against 7.4.
  cairo_move_to(cr, h * 0.55, 0);
  cairo_line_to(cr, h, -h * 0.38);
  cairo_line_to(cr, h * 0.92, 0);
  cairo_line_to(cr, h, h * 0.38);
  cairo_close_path(cr);
  Lit(cr, Shade(body, -0.15));
  // The fin is left open because cairo_fill closes the path itself.
  cairo_move_to(cr, -h * 0.1, -h * 0.42);
  cairo_line_to(cr, h * 0.2, -h * 0.6);
  cairo_line_to(cr, h * 0.3, -h * 0.3);
  SetColor(cr, Shade(body, -0.2));
  cairo_fill(cr);
  // The eye's radius is in pixels and does not grow with len, so the 24 and 34 pixel fish have
  // equal eyes.
  Ellipse(cr, -h * 0.6, -h * 0.08, 1.3, 1.3);
  SetColor(cr, Hex(0x1a1a1a));
  cairo_fill(cr);
  cairo_move_to(cr, -h * 0.35, -h * 0.3);
  cairo_curve_to(cr, -h * 0.25, -h * 0.1, -h * 0.25, h * 0.1, -h * 0.35, h * 0.3);
  SetColor(cr, Shade(body, -0.35), 0.7);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The opening lies 0.3h above cy and the base 0.55h below it, so cy is not the middle of the
// basket. Contents are drawn by the caller afterwards, overlapping the rim.
void Basket(cairo_t* cr, double cx, double cy, double w, double h) {
  cairo_move_to(cr, cx - w / 2, cy - h * 0.3);
  cairo_line_to(cr, cx + w / 2, cy - h * 0.3);
  cairo_line_to(cr, cx + w * 0.4, cy + h * 0.55);
  cairo_line_to(cr, cx - w * 0.4, cy + h * 0.55);
  cairo_close_path(cr);
  Lit(cr, kBamboo);
  // Staves lean inwards by 12 percent of their distance from cx, following the tapered sides. For
  // w 24 they run from cx - 9.6 to cx + 8.4, seven in all. They share one path with the cross
  // band, so the half-transparent stroke does not darken where they cross.
  for (double x = cx - w * 0.4; x < cx + w * 0.45; x += 3) {
    cairo_move_to(cr, x, cy - h * 0.3);
    cairo_line_to(cr, x + (x - cx) * -0.12, cy + h * 0.55);
  }
  cairo_move_to(cr, cx - w * 0.45, cy + h * 0.1);
  cairo_line_to(cr, cx + w * 0.45, cy + h * 0.1);
  SetColor(cr, Shade(kBamboo, -0.35), 0.6);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

void Coconut(cairo_t* cr, double cx, double cy, double r) {
  Ellipse(cr, cx, cy, r, r * 0.92);
  // The gradient starts up and to the left of the centre, which puts the light there. Its outer
  // circle is 1.1r, so the darkest colour lies just beyond the edge of the nut.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, 0, cx, cy, r * 1.1);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.45, 0.24);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.33, 0.21, 0.10);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern after cairo_set_source, so this one must be
  // given up here or it leaks.
  cairo_pattern_destroy(p);
  SoftOutline(cr, 1.0, 0.8);
  // Drops what may remain of the nut's outline, otherwise filling the first eye could paint the
  // whole nut dark.
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    Ellipse(cr, cx - r * 0.25 + i * r * 0.25, cy - r * 0.3 + (i == 1 ? -r * 0.12 : 0), r * 0.09, r * 0.09);
    SetColor(cr, Hex(0x2a1a0c));
    cairo_fill(cr);
  }
}

// The belly and the neck overlap, and the neck goes on second to cover the belly's top edge. With
// s 18 the belly begins at cy - 3.6 and the neck ends at cy - 1.1.
void Gourd(cairo_t* cr, double cx, double cy, double s, Rgb c) {
  Ellipse(cr, cx, cy + s * 0.25, s * 0.42, s * 0.45);
  Lit(cr, c);
  Ellipse(cr, cx, cy - s * 0.3, s * 0.22, s * 0.24);
  Lit(cr, c);
  Stick(cr, cx, cy - s * 0.52, cx + 1, cy - s * 0.7, 1.8, kWood);
}

// Paints from back to front: handles, body, mouth, contents, lid. The order matters because each
// layer hides part of the one before, such as the inner sides of the handles behind the body.
void Pot(cairo_t* cr, double cx, double cy, double w, bool lid, bool stew) {
  // A round clay cauldron with two handles.
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, cx + side * w * 0.5, cy - w * 0.05, w * 0.1, w * 0.14);
    SetColor(cr, kOutline, 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, cx - w * 0.48, cy - w * 0.18);
  cairo_curve_to(cr, cx - w * 0.55, cy + w * 0.45, cx + w * 0.55, cy + w * 0.45, cx + w * 0.48, cy - w * 0.18);
  cairo_close_path(cr);
  Lit(cr, Hex(0x4a4440));
  // This mouth path is left unpainted for the branches below: either stew or a dark inside fills
  // it.
  Ellipse(cr, cx, cy - w * 0.18, w * 0.48, w * 0.13);
  if (stew) {
    Lit(cr, Hex(0xc0702e), 0.9);
    for (int i = 0; i < 4; ++i) {
      Ellipse(cr, cx - w * 0.25 + i * w * 0.16, cy - w * 0.19 + (i % 2) * 1.2, 1.4, 1.0);
      SetColor(cr, i % 2 ? Hex(0x7cb342) : Hex(0xf0c040));
      cairo_fill(cr);
    }
    // The three wisps of steam are gathered into one path and stroked once after the loop.
    for (int i = 0; i < 3; ++i) {
      double x = cx - w * 0.2 + i * w * 0.2;
      cairo_move_to(cr, x, cy - w * 0.3);
      cairo_curve_to(cr, x - 3, cy - w * 0.45, x + 3, cy - w * 0.55, x, cy - w * 0.72);
    }
    SetColor(cr, Rgb{1, 1, 1}, 0.75);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  } else {
    Lit(cr, Hex(0x2a2624), 0.9);
  }
  if (lid) {
    // Slightly wider than the mouth (0.5w against 0.48w) and centred a little higher, so it sits
    // over the rim.
    Ellipse(cr, cx, cy - w * 0.22, w * 0.5, w * 0.16);
    Lit(cr, kBamboo);
    for (int i = 0; i < 4; ++i) ui::Leaf(cr, cx - w * 0.3 + i * w * 0.2, cy - w * 0.25, w * 0.3, w * 0.07, -0.4 - i * 0.25, kGrass);
  }
}

// The baby: swaddled in a sling cloth, head up, as a mother holds it.
void Baby(cairo_t* cr, double cx, double cy) {
  // The wrap comes first and the head is laid over its left end. Sizes are fixed in pixels, so a
  // caller can move the baby but needs a cairo scale to resize it.
  RoundedRect(cr, cx - 8, cy - 2, 16, 10, 5);
  Lit(cr, Hex(0xf3e3b5));
  cairo_move_to(cr, cx - 8, cy + 2);
  cairo_curve_to(cr, cx - 3, cy + 6, cx + 3, cy + 6, cx + 8, cy + 1);
  SetColor(cr, Hex(0x5ab0c0), 0.8);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  Ellipse(cr, cx - 5, cy - 3.5, 4.6, 4.4);
  Lit(cr, Hex(0xc08a60), 1.0);
  // Angles between pi and 2 pi are the upper half of a circle when y runs downwards, so this arc
  // makes a cap of hair.
  cairo_arc(cr, cx - 5, cy - 4.2, 4.2, M_PI * 1.05, M_PI * 1.95);
  SetColor(cr, Hex(0x2a1a10));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The eyes lie 1.5 to either side of the head's centre at cx - 5, and must move with it.
  for (double dx : {-6.5, -3.5}) {
    cairo_move_to(cr, cx + dx - 0.7, cy - 3.2);
    cairo_line_to(cr, cx + dx + 0.7, cy - 3.2);
  }
  SetColor(cr, Hex(0x2a1a10));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  Ellipse(cr, cx - 5, cy - 1.6, 1.0, 0.6);
  SetColor(cr, Hex(0xd06050), 0.8);
  cairo_fill(cr);
}

// The found gong piece: a golden quarter disc.
void GongShard(cairo_t* cr, double cx, double cy, double r) {
  icons::GongPiece(cr, cx - r * 0.45, cy - r * 0.45, r, 3, 0);
  // Four glints a quarter turn apart, each running from 0.7r to r. For r 13 that is from 9.1 to 13
  // pixels out.
  for (int i = 0; i < 4; ++i) {
    double a = i * M_PI / 2 + 0.4;
    cairo_move_to(cr, cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7);
    cairo_line_to(cr, cx + std::cos(a) * r * 1.0, cy + std::sin(a) * r * 1.0);
  }
  SetColor(cr, Hex(0xfff3c4), 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// The stalks are scattered by a generator seeded from the argument, so the shape depends on the
// seed and the order of the two draws per stalk. Swapping those draws changes the picture.
void Bundle(cairo_t* cr, double cx, double cy, Rgb straw, int stalks, unsigned seed) {
  Rng rng(seed);
  for (int i = 0; i < stalks; ++i) {
    // The stalk pivots about its middle: at the largest lean, 0.35, its ends move about 3.8 pixels
    // in opposite directions.
    double a = rng.Range(-0.35, 0.35);
    double x = cx + rng.Range(-3, 3);
    cairo_move_to(cr, x - std::sin(a) * 11, cy - 10);
    cairo_line_to(cr, x + std::sin(a) * 11, cy + 10);
  }
  SetColor(cr, kOutline, 0.6);
  cairo_set_line_width(cr, 2.4);
  // Keeps the path for a second, narrower stroke. The dark line of 2.4 under the straw line of 1.3
  // leaves a rim of about 0.55 on each side.
  cairo_stroke_preserve(cr);
  SetColor(cr, straw);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // The tie hides where the stalks cross: their middles stay within 3 of cx and the band reaches
  // 4.5 each way.
  cairo_rectangle(cr, cx - 4.5, cy - 1.2, 9, 2.6);
  Lit(cr, kEarth, 0.8);
}

// The case number is the cell's place in the sheet, so reordering cases changes which picture a
// cell shows. Everything is placed around (20, 14) from the cell's own corner, and line width and
// colour are left changed for DrawCarriedItem to restore.
void CarriedItem(cairo_t* cr, int cell) {
  const double cx = 20, cy = 14;
  switch (cell) {
    case 0:  // research prop A: a bamboo scroll
      RoundedRect(cr, cx - 11, cy - 6, 22, 12, 2);
      Lit(cr, kParchment);
      // Each line of writing is 2 shorter than the one above: 14, 12, then 10.
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 7, cy - 2.5 + i * 2.8);
        cairo_line_to(cr, cx + 7 - i * 2, cy - 2.5 + i * 2.8);
      }
      SetColor(cr, kTextBrown, 0.7);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      // The rods are drawn last to cover the sheet's ends at 11 from the centre; they span about
      // 10.7 to 13.3.
      Stick(cr, cx - 12, cy - 8, cx - 12, cy + 8, 2.6, kBamboo);
      Stick(cr, cx + 12, cy - 8, cx + 12, cy + 8, 2.6, kBamboo);
      break;
    case 1:  // wood
      // Stacked from the bottom up, about 5 apart with a thickness near 5.5, so each log slightly
      // overlaps the one below.
      Log(cr, cx, cy + 4, 26, 5.5, 0.12, kWood);
      Log(cr, cx + 1, cy - 1, 26, 5.5, -0.05, Shade(kWood, 0.1));
      Log(cr, cx - 1, cy - 6, 24, 5.2, 0.08, Shade(kWood, -0.05));
      break;
    case 2:  // research prop B: a stone tablet with marks
      RoundedRect(cr, cx - 9, cy - 8, 18, 16, 3);
      Lit(cr, kRock);
      for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, cx - 5, cy - 4.5 + i * 3);
        cairo_line_to(cr, cx + 5, cy - 4.5 + i * 3);
      }
      SetColor(cr, Shade(kRock, -0.45), 0.8);
      cairo_set_line_width(cr, 1);
      {
        // Dashes of 2 with gaps of 1.2 break each 10 pixel line into separate marks.
        const double dash[2] = {2.0, 1.2};
        cairo_set_dash(cr, dash, 2, 0);
      }
      cairo_stroke(cr);
      // Dashing belongs to the context and outlasts the stroke, so it is switched off again.
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
    case 3:
      Baby(cr, cx + 2, cy + 1);
      break;
    case 4:  // driftwood: a pale twisted branch
      Stick(cr, cx - 12, cy + 5, cx + 12, cy - 4, 4.2, Hex(0xc9bfa8));
      Stick(cr, cx + 2, cy, cx + 8, cy + 7, 2.4, Hex(0xbab09a));
      Stick(cr, cx - 5, cy + 2, cx - 9, cy - 5, 2.2, Hex(0xbab09a));
      break;
    case 5:  // laundry: a basket of cloth
      Basket(cr, cx, cy + 2, 24, 16);
      // The cloths are centred just above the rim, at cy - 3 against cy - 2.8, so they seem to
      // bulge out of the basket.
      for (int i = 0; i < 3; ++i) {
        Ellipse(cr, cx - 6 + i * 6, cy - 3, 5, 3.5);
        Lit(cr, Hex(i == 0 ? 0xe2455a : i == 1 ? 0xf5efe2 : 0x4fb3c9), 0.9);
      }
      break;
    case 6:  // vegetables
      Basket(cr, cx, cy + 3, 24, 15);
      Ellipse(cr, cx - 6, cy - 3, 4, 4);
      Lit(cr, Hex(0xe05030), 0.9);
      Ellipse(cr, cx + 5, cy - 3, 4.5, 3.5);
      Lit(cr, Hex(0xf0c040), 0.9);
      Ellipse(cr, cx, cy - 5, 3.5, 3.5);
      Lit(cr, Hex(0x7cb342), 0.9);
      ui::Leaf(cr, cx + 2, cy - 7, 8, 2, -1.2, kJungle);
      break;
    case 7:  // research prop C: a garland of flowers
      for (int i = 0; i < 8; ++i) {
        // Eight flowers make seven gaps, hence the division by 7. The angles run from 0.1 to 0.9
        // pi, the lower half of the circle, so the garland hangs.
        double a = M_PI * 0.1 + i * M_PI * 0.8 / 7;
        ui::Hibiscus(cr, cx + std::cos(a) * 10, cy - 4 + std::sin(a) * 10, 2.6,
                     Hex(i % 3 == 0 ? 0xe2455a : i % 3 == 1 ? 0xfff0a0 : 0xf6a04d));
      }
      break;
    case 8:
      Fish(cr, cx, cy, 24, Hex(0x4fa0c0), -0.15);
      break;
    case 9:
      Fish(cr, cx, cy, 34, Hex(0x3a7ab0), -0.1);
      break;
    case 10:  // water in a gourd bowl
      Ellipse(cr, cx, cy + 1, 11, 8);
      Lit(cr, Hex(0xa07a40));
      Ellipse(cr, cx, cy - 3, 10, 3.4);
      SetColor(cr, kShallow);
      // The water's path is kept for its outline, then cleared so the glint is filled alone.
      cairo_fill_preserve(cr);
      SoftOutline(cr, 0.8, 0.6);
      cairo_new_path(cr);
      Ellipse(cr, cx - 3, cy - 3.8, 3, 0.9);
      SetColor(cr, kFoam, 0.9);
      cairo_fill(cr);
      break;
    case 11:  // a body carried to burial, wrapped in a mat
      RoundedRect(cr, cx - 17, cy - 5, 34, 11, 5);
      Lit(cr, kThatch);
      for (double x = cx - 14; x < cx + 16; x += 3.5) {
        cairo_move_to(cr, x, cy - 5);
        cairo_line_to(cr, x - 1.5, cy + 6);
      }
      SetColor(cr, Shade(kThatch, -0.35), 0.55);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      ui::Hibiscus(cr, cx + 4, cy - 3, 2.6);
      break;
    case 12:
      Fish(cr, cx, cy, 24, Hex(0x6ab04a), -0.2);
      break;
    case 13:  // unused: a shell necklace
      cairo_arc(cr, cx, cy - 4, 9, 0.2, M_PI - 0.2);
      SetColor(cr, kEarth);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      // The shells follow the string's curve: their heights are cy, cy + 1.5, cy + 3, cy + 1.5 and
      // cy.
      for (int i = 0; i < 5; ++i) icons::Shell(cr, cx - 8 + i * 4, cy + 3 - std::abs(i - 2) * 1.5, 5, i);
      break;
    case 14:  // unused: a torch
      Stick(cr, cx - 6, cy + 10, cx + 4, cy - 4, 2.6, kWood);
      icons::Icon(cr, "fire", cx + 5, cy - 7, 10);
      break;
    case 15:  // dry grass (kindling)
      Bundle(cr, cx, cy, Hex(0xd9c07a), 14, 15);
      break;
    case 16:  // coconuts
      Coconut(cr, cx - 5, cy + 2, 5.5);
      Coconut(cr, cx + 5, cy + 3, 5.2);
      // Drawn last, so the top nut rests in front of the lower two.
      Coconut(cr, cx, cy - 4, 5.4);
      break;
    case 17:  // research prop D: a gourd bottle
      Gourd(cr, cx, cy, 18, Hex(0xc8a060));
      break;
    case 18:  // the cutting tool: a stone blade on a handle
      icons::Icon(cr, "tool", cx, cy, 26);
      break;
    case 19:  // the cauldron, covered
      Pot(cr, cx, cy + 4, 28, true, false);
      break;
    case 20:  // the cauldron with stew
      Pot(cr, cx, cy + 6, 30, false, true);
      break;
    case 21:  // a herb
      icons::Icon(cr, "herb", cx, cy, 24);
      break;
    case 22:  // tool materials: sticks, a flint and a coil of vine
      Stick(cr, cx - 11, cy + 6, cx + 10, cy - 6, 2.6, kWood);
      Stick(cr, cx - 9, cy - 4, cx + 11, cy + 4, 2.4, Shade(kWood, 0.15));
      cairo_move_to(cr, cx - 6, cy - 6);
      cairo_line_to(cr, cx + 1, cy - 9);
      cairo_line_to(cr, cx + 3, cy - 2);
      cairo_line_to(cr, cx - 4, cy);
      cairo_close_path(cr);
      Lit(cr, Hex(0x707880));
      for (int i = 0; i < 3; ++i) {
        Ellipse(cr, cx + 5, cy + 5, 5 - i * 1.4, 3 - i * 0.8);
        SetColor(cr, kJungle);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
      }
      break;
    case 23:
      GongShard(cr, cx, cy, 13);
      break;
    case 24:  // research prop E: a leaf book
      RoundedRect(cr, cx - 10, cy - 7, 20, 14, 2);
      Lit(cr, kJungle);
      // The page is inset by 1.5 on every side, which leaves the cover showing as a border.
      RoundedRect(cr, cx - 8.5, cy - 5.5, 17, 11, 1.5);
      Lit(cr, kParchment, 0.6);
      cairo_move_to(cr, cx, cy - 5.5);
      cairo_line_to(cr, cx, cy + 5.5);
      SetColor(cr, kOutline, 0.6);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      icons::Icon(cr, "stars", cx + 4, cy, 8);
      break;
    // Any number without a case of its own also lands here, so a wrong index gives a flower pot
    // and no error.
    default:  // 25, never carried: a small flower pot
      Basket(cr, cx, cy + 4, 14, 10);
      ui::Hibiscus(cr, cx, cy - 3, 4);
      break;
  }
}

// The flag picks the cap colour and the number of dots, not the size; the caller enlarges s
// itself. The stem goes first so that the cap covers its top.
void Mushroom(cairo_t* cr, double cx, double cy, double s, bool big) {
  Rgb cap = big ? Hex(0xc0392b) : Hex(0xb07a48);
  RoundedRect(cr, cx - s * 0.14, cy - s * 0.1, s * 0.28, s * 0.5, s * 0.08);
  Lit(cr, Hex(0xf3ead8));
  cairo_move_to(cr, cx - s * 0.48, cy);
  cairo_curve_to(cr, cx - s * 0.45, cy - s * 0.6, cx + s * 0.45, cy - s * 0.6, cx + s * 0.48, cy);
  cairo_curve_to(cr, cx + s * 0.2, cy + s * 0.08, cx - s * 0.2, cy + s * 0.08, cx - s * 0.48, cy);
  cairo_close_path(cr);
  Lit(cr, cap);
  int dots = big ? 5 : 3;
  for (int i = 0; i < dots; ++i) {
    // Spreads the dots evenly from 1.2 to 1.8 pi, the upper side of the cap. Five dots are 0.15 pi
    // apart and three are 0.3 pi apart; std::max keeps the divisor from reaching zero if there is
    // ever a single dot.
    double a = M_PI * (1.2 + i * 0.6 / std::max(1, dots - 1));
    Ellipse(cr, cx + std::cos(a) * s * 0.3, cy - s * 0.12 + std::sin(a) * s * 0.25, s * 0.05, s * 0.04);
    SetColor(cr, Hex(0xfbf3e0));
    cairo_fill(cr);
  }
}

}  // namespace

// Save and restore keep an item's line width, dash and colour from reaching the next drawing. The
// item has a fixed position, so a caller that wants it elsewhere must translate first.
void DrawCarriedItem(cairo_t* cr, int cell) {
  cairo_save(cr);
  CarriedItem(cr, cell);
  cairo_restore(cr);
}

// Splits kinds from 0 up into four bands of twelve and passes on the place within the band: kind
// 30 is beetle 6. The two mushrooms follow at 48 and 49, and from 50 on nothing is drawn.
void DrawCollectable(cairo_t* cr, int kind, double cx, double cy, double size) {
  cairo_save(cr);
  if (kind < 12) icons::Butterfly(cr, cx, cy, size, kind);
  else if (kind < 24) icons::Shell(cr, cx, cy, size, kind - 12);
  else if (kind < 36) icons::Beetle(cr, cx, cy, size, kind - 24);
  else if (kind < 48) icons::Pebble(cr, cx, cy, size, kind - 36);
  else if (kind == 48) Mushroom(cr, cx, cy + size * 0.1, size, false);
  else if (kind == 49) Mushroom(cr, cx, cy + size * 0.05, size * 1.25, true);
  cairo_restore(cr);
}

// Registers both sheets with functions that build them. These capture nothing, so they do not
// depend on this call's locals.
void AddItems(Catalog& catalog) {
  const char* g = "carried and collected";
  catalog.Picture(Images::CarriedItems.name, g, [] {
    return ui::Sheet(Images::CarriedItems, kItemCell, kItemCell,
                     [](cairo_t* cr, int i) { DrawCarriedItem(cr, i); });
  });
  // The cell index is used directly as the kind. Each thing is drawn at size 28 around (20, 19) in
  // its cell, which makes the large mushroom 35.
  catalog.Picture(Images::Collectables.name, g, [] {
    // Kinds 50 to 53 are never placed; their cells stay empty.
    return ui::Sheet(Images::Collectables, kItemCell, kItemCell, 50,
                     [](cairo_t* cr, int k) { DrawCollectable(cr, k, 20, 19, 28); });
  });
}

}  // namespace artgen
