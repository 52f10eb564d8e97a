// Dialog frames, buttons, check boxes, radios, the slider, tutorial arrows,
// cursors, and the small pieces of the meters.
#include <cmath>

#include "Catalog.h"
#include "Rng.h"
#include "Ui.h"
#include "game/ImageFiles.h"

namespace artgen {
namespace {

using namespace palette;
using ui::State;

// Side of one frame cell in pixels. Anything that has to tile along an edge or in the centre must
// repeat in a length that divides 32.
constexpr int kCell = 32;

// The nine cells of a resizable frame, cut from a 3 x 3 master into the order
// the frame code takes them: top-right, top, right, left, bottom, bottom-left,
// bottom-right, centre, top-left. Edges and centre are drawn uniform along
// their length (or with a 32-pixel period) so they tile without seams.
Canvas NineCells(const std::function<void(Canvas&)>& drawMaster) {
  static_assert(Images::GreenDialogFrame.Cells() == 9 && Images::OrangeDialogFrame.Cells() == 9);
  // The whole 96 x 96 frame is painted as one picture before it is cut up. drawMaster runs to its
  // end here, so DialogFrame's lambda can capture its arguments by reference.
  Canvas master(3 * kCell, 3 * kCell);
  drawMaster(master);
  // (column, row) of each cell in the master.
  const int order[9][2] = {{2, 0}, {1, 0}, {2, 1}, {0, 1}, {1, 2}, {0, 2}, {2, 2}, {1, 1}, {0, 0}};
  Canvas out(9 * kCell, kCell);
  for (int i = 0; i < 9; ++i) {
    cairo_t* cr = out.Cr();
    cairo_save(cr);
    // The clip holds the copy to cell i. SOURCE replaces pixels, alpha included, and the master is
    // transparent beyond its own bounds, so without the clip each pass would overwrite the cells
    // already copied.
    cairo_rectangle(cr, i * kCell, 0, kCell, kCell);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Shifts the master so that the wanted cell lands at x = i * 32, y = 0. For i = 3 the entry is
    // (0, 1) and the offset (96, -32): master rows 32 to 64 of the left column arrive at x 96 to
    // 128.
    cairo_set_source_surface(cr, master.Surface(), i * kCell - order[i][0] * kCell, -order[i][1] * kCell);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  return out;
}

// The frame's band along one edge of the master, from the outside inwards.
void Band(cairo_t* cr, double len, Rgb outer, Rgb inner, bool zigzag) {
  // Drawn along x from 0 to len at y 0..12 (the caller rotates).
  cairo_rectangle(cr, 0, 2, len, 10);
  // From the outside in: the shaded body at y 2 to 12, a dark line over its outer edge, the inner
  // colour at 12 to 13.5 and a closing dark line down to 14.5. That stays well under 32, so the
  // band fits in the edge cells.
  FillVertical(cr, 2, 12, Shade(outer, 0.25), Shade(outer, -0.25));
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 2, len, 1.2);
  SetColor(cr, kOutline, 0.7);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 12, len, 1.5);
  SetColor(cr, inner, 1);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 13.5, len, 1);
  SetColor(cr, kOutline, 0.55);
  cairo_fill(cr);
  if (zigzag) {
    // The zigzag repeats every 8 pixels, four times in a cell, so it ends a cell at the height
    // where the next one begins. One path and one stroke keep the translucent colour from doubling
    // where the pieces meet.
    for (double x = 0; x < len; x += 8) {
      cairo_move_to(cr, x, 9.5);
      cairo_line_to(cr, x + 4, 4.5);
      cairo_line_to(cr, x + 8, 9.5);
    }
    SetColor(cr, Shade(outer, 0.55), 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  } else {
    // Bamboo nodes once per cell, at the same place in every cell.
    for (double x = 16; x < len; x += kCell) {
      // With len 96 the nodes fall at 16, 48 and 80, the middle of each cell. Dark and light
      // strips together cover x - 1 to x + 2, so no node crosses a cell boundary.
      cairo_rectangle(cr, x - 1, 3, 2, 9);
      SetColor(cr, Shade(outer, -0.45), 0.8);
      cairo_fill(cr);
      cairo_rectangle(cr, x + 1, 3, 1, 9);
      SetColor(cr, Shade(outer, 0.5), 0.6);
      cairo_fill(cr);
    }
  }
}

// Paints the master back to front: centre, weave, four bands, corner pieces. The bands hide the
// outer rim of the centre and weave, so they must come later. The orange flag picks both the
// zigzag band and the clay studs.
Canvas DialogFrame(Rgb band, Rgb inner, Rgb centre, bool orange) {
  return NineCells([&](Canvas& m) {
    cairo_t* cr = m.Cr();
    const double size = 3 * kCell;
    // The centre fill runs under the band, so no gap shows at the inner edge.
    cairo_rectangle(cr, 6, 6, size - 12, size - 12);
    SetColor(cr, centre, 1.0);
    cairo_fill(cr);
    // A faint weave in the centre, aligned to the cells.
    for (int y = 8; y < size - 8; y += 8)
      for (int x = 8; x < size - 8; x += 8) {
        // Alternate rows shift by 4: y = 8 gives (8 / 8) % 2 = 1 and dashes at x 12, 20, 28, while
        // y = 16 starts at 8. The pattern repeats every 8 pixels across and 16 down, so the centre
        // cell tiles both ways.
        cairo_rectangle(cr, x + ((y / 8) % 2) * 4, y, 4, 1);
        SetColor(cr, Shade(centre, 0.15), 0.35);
        cairo_fill(cr);
      }
    for (int side = 0; side < 4; ++side) {
      cairo_save(cr);
      cairo_translate(cr, size / 2, size / 2);
      // Turning about the middle of the square carries the top band to the right, bottom and left
      // for sides 1, 2 and 3. The restore after each side keeps the quarter turns from adding up.
      cairo_rotate(cr, side * M_PI / 2);
      cairo_translate(cr, -size / 2, -size / 2);
      Band(cr, size, band, inner, orange);
      cairo_restore(cr);
    }
    // Corners: a knot of leaves (green) or a clay stud (orange), inside 32 x 32.
    const double corners[4][2] = {{16, 16}, {size - 16, 16}, {16, size - 16}, {size - 16, size - 16}};
    for (auto& c : corners) {
      double cx = c[0], cy = c[1];
      // ax and ay point outwards to this corner, so subtracting a multiple of them moves a piece
      // inwards. At the top left the stud's centre is 16 + 7 = 23 and its fill spans 14.5 to 31.5,
      // still inside the corner cell.
      double ax = cx < size / 2 ? -1 : 1, ay = cy < size / 2 ? -1 : 1;
      if (!orange) {
        double base = std::atan2(ay, ax);
        ui::Leaf(cr, cx - ax * 5, cy - ay * 5, 20, 5.5, base + 0.55, kGrass);
        ui::Leaf(cr, cx - ax * 5, cy - ay * 5, 20, 5.5, base - 0.55, kJungle);
        ui::Hibiscus(cr, cx - ax * 6, cy - ay * 6, 7.5);
      } else {
        Ellipse(cr, cx - ax * 7, cy - ay * 7, 8.5, 8.5);
        FillRadial(cr, cx - ax * 9, cy - ay * 9, 11, Shade(band, 0.45), Shade(band, -0.3));
        SoftOutline(cr, 1.3, 0.75);
        cairo_new_path(cr);
        Ellipse(cr, cx - ax * 7, cy - ay * 7, 3, 3);
        SetColor(cr, Hex(0xffe08a), 0.9);
        cairo_fill(cr);
      }
    }
  });
}

// A button's frames, one per State.
Canvas Button(const ImageFile& file, int w, int h, Rgb base, double radius = -1) {
  // The frame number is cast straight to State, so the enumerators have to stay in the order of
  // the strip's frames. A radius of -1 goes to Plaque as it is; InfoButton passes its own, 13.
  return ui::Sheet(file, w, h, [&](cairo_t* cr, int f) {
    ui::Plaque(cr, 0, 0, w, h, static_cast<State>(f), base, radius);
  });
}

// The title menu's button: bare until the pointer is on it, then a soft warm glow.
Canvas MenuZone() {
  return ui::Sheet(Images::MenuButton, 120, 30, [](cairo_t* cr, int f) {
    if (f == 0) {
      // A faint underline, so the zone is findable.
      cairo_move_to(cr, 18, 26.5);
      cairo_line_to(cr, 102, 26.5);
      SetColor(cr, kHighlight, 0.35);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      return;
    }
    // Frame 2 shrinks the plate by 2 pixels about its centre, from 2..118 to 3..117 across, and
    // darkens it. Any other frame past 0 gets the larger, lighter plate.
    double sink = f == 2 ? 2 : 0;
    RoundedRect(cr, 2 + sink / 2, 2 + sink / 2, 116 - sink, 26 - sink, 13);
    FillVertical(cr, 2, 28, Shade(kHighlight, f == 2 ? -0.15 : 0.05), Shade(kSunset, f == 2 ? -0.1 : 0.25),
                 f == 2 ? 0.8 : 0.7);
    SoftOutline(cr, 1.2, 0.45);
    cairo_new_path(cr);
  });
}

// Adds the outline to the current path and leaves fill and stroke to the caller. The shaft takes
// the middle 36 percent of the height and the head starts at 55 percent of the width: in a 22 x 18
// box, y 5.76 to 12.24 and x 12.1.
void ArrowShape(cairo_t* cr, double w, double h) {
  // Pointing right in a w x h box.
  cairo_move_to(cr, 0, h * 0.32);
  cairo_line_to(cr, w * 0.55, h * 0.32);
  cairo_line_to(cr, w * 0.55, 0);
  cairo_line_to(cr, w, h / 2);
  cairo_line_to(cr, w * 0.55, h);
  cairo_line_to(cr, w * 0.55, h * 0.68);
  cairo_line_to(cr, 0, h * 0.68);
  cairo_close_path(cr);
}

Canvas PageArrow(bool left) {
  return ui::Sheet(left ? Images::LeftArrowButton : Images::RightArrowButton, 40, 36,
                   [&](cairo_t* cr, int f) {
                     ui::Plaque(cr, 0, 0, 40, 36, static_cast<State>(f), Hex(0xe8c987), 16);
                     double sink = f == 2 ? 2 : 0;
                     cairo_save(cr);
                     // The origin moves to the plaque before the mirror, and the arrow is centred
                     // after it, so both directions turn about the same point. Mirroring first
                     // would throw the left arrow off the picture. Frame 2 adds 1 right and 2
                     // down.
                     cairo_translate(cr, 20 + sink / 2, 17 + sink);
                     if (left) cairo_scale(cr, -1, 1);
                     cairo_translate(cr, -11, -9);
                     ArrowShape(cr, 22, 18);
                     SetColor(cr, f == 1 ? Hex(0x2f7a2a) : Hex(0x3f5a1c));
                     cairo_fill_preserve(cr);
                     SoftOutline(cr, 1.2, 0.8);
                     cairo_restore(cr);
                     cairo_new_path(cr);
                   });
}

// A glowing tutorial arrow whose tip touches the named edge of its picture.
Canvas GlowArrow(int direction) {  // 0 up, 1 down, 2 left, 3 right
  // direction also indexes the angle table below, so it must be 0 to 3. Up and down swap the
  // picture's sides because the arrow is drawn in a 64 x 48 box and then turned a quarter.
  bool vertical = direction < 2;
  int w = vertical ? 48 : 64, h = vertical ? 64 : 48;
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  cairo_translate(cr, w / 2.0, h / 2.0);
  const double angle[] = {-M_PI / 2, M_PI / 2, M_PI, 0};
  cairo_rotate(cr, angle[direction]);
  // Now pointing right in a 64 x 48 box centred on the origin; the tip at x = 31.
  for (int i = 5; i >= 1; --i) {
    // The glow is five strokes of one outline, 15 down to 3 pixels wide at 7 percent opacity.
    // Beside the outline they overlap to 1 - 0.93^5, about 30 percent, and they thin out to a
    // single layer at the rim. The path outlives cairo_restore, so the stroke still follows the
    // shifted arrow.
    cairo_save(cr);
    cairo_translate(cr, -30, -18);
    cairo_scale(cr, 1.0, 1.0);
    ArrowShape(cr, 61, 36);
    cairo_restore(cr);
    SetColor(cr, Hex(0xfff08a), 0.07);
    cairo_set_line_width(cr, i * 3.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, -26, -15);
  ArrowShape(cr, 56, 30);
  cairo_restore(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -15, 0, 15);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.98, 0.62, 0.12);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SoftOutline(cr, 1.6, 0.85);
  return c;
}

// Paints back to front: fingers or knuckles, palm, thumb, cuff. The palm hides the ends of what
// lies under it: a finger starting at y 3.5 runs to about 16.5, past the palm's top at 12. Both
// poses share the cuff, so the wrist stays put when they are swapped.
void DrawHand(cairo_t* cr, bool closed) {
  // A friendly cartoon hand, palm centre at (16, 16).
  Rgb skin = Hex(0xf2c596);
  cairo_save(cr);
  if (!closed) {
    // Position of the fingertip and a turn in radians about that tip, so a positive value swings
    // the finger's base to the left.
    const double fingers[4][3] = {{9, 3.5, 0.12}, {14, 1.5, 0.04}, {19, 2.5, -0.04}, {23.5, 5.5, -0.14}};
    for (auto& f : fingers) {
      cairo_save(cr);
      cairo_translate(cr, f[0], f[1]);
      cairo_rotate(cr, f[2]);
      RoundedRect(cr, -2.3, 0, 4.6, 13, 2.3);
      cairo_restore(cr);
      SetColor(cr, skin);
      cairo_fill_preserve(cr);
      SoftOutline(cr, 1.2, 0.85);
      cairo_new_path(cr);
    }
    RoundedRect(cr, 6.5, 12, 20, 16, 6);
  } else {
    // Knuckles of a fist.
    for (int i = 0; i < 4; ++i) {
      Ellipse(cr, 9.5 + i * 4.6, 11, 2.7, 3.2);
      SetColor(cr, skin);
      cairo_fill_preserve(cr);
      SoftOutline(cr, 1.1, 0.85);
      cairo_new_path(cr);
    }
    RoundedRect(cr, 6.5, 11, 20, 16, 6);
  }
  FillVertical(cr, 11, 28, Shade(skin, 0.1), Shade(skin, -0.12));
  SoftOutline(cr, 1.3, 0.9);
  cairo_new_path(cr);
  if (!closed) {
    // The thumb, out to the side.
    cairo_save(cr);
    cairo_translate(cr, 9.5, 22);
    cairo_rotate(cr, -1.0);
    RoundedRect(cr, -2.4, -10, 4.8, 11, 2.4);
    cairo_restore(cr);
    SetColor(cr, skin);
    cairo_fill_preserve(cr);
    SoftOutline(cr, 1.2, 0.85);
    cairo_new_path(cr);
  }
  if (closed) {
    cairo_move_to(cr, 8, 17);
    cairo_curve_to(cr, 12, 19, 16, 19, 19, 17);
    SetColor(cr, kOutline, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Cuff.
  RoundedRect(cr, 9, 27, 15, 4.5, 1.5);
  SetColor(cr, kSunset);
  cairo_fill_preserve(cr);
  SoftOutline(cr, 1.0, 0.8);
  cairo_new_path(cr);
  cairo_restore(cr);
}

Canvas Hand(bool closed) {
  Canvas c(32, 32);
  DrawHand(c.Cr(), closed);
  return c;
}

void CheckBox(cairo_t* cr, bool checked) {
  RoundedRect(cr, 3, 3, 26, 26, 6);
  FillVertical(cr, 3, 29, Hex(0x4a2e17), Hex(0x6b4424));
  SoftOutline(cr, 1.5, 0.8);
  cairo_new_path(cr);
  RoundedRect(cr, 6, 6, 20, 20, 4);
  FillVertical(cr, 6, 26, Hex(0xf6e7c0), Hex(0xe2c98c));
  cairo_new_path(cr);
  if (checked) {
    cairo_move_to(cr, 9, 16);
    cairo_line_to(cr, 14, 22);
    cairo_line_to(cr, 25, 7);
    SetColor(cr, Hex(0x2f8a2a));
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is kept for a second, narrower stroke, which leaves 1.2 pixels of dark green on
    // both sides of the light line.
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0x7fd06a));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
}

Canvas Radio(bool selected) {
  Canvas c(32, 32);
  cairo_t* cr = c.Cr();
  // A half coconut shell with a bead in it when chosen.
  Ellipse(cr, 16, 16, 13, 13);
  FillRadial(cr, 13, 12, 16, Hex(0x8a5a30), Hex(0x4a2e17));
  SoftOutline(cr, 1.5, 0.85);
  cairo_new_path(cr);
  Ellipse(cr, 16, 16, 8.5, 8.5);
  FillRadial(cr, 16, 18, 10, Hex(0xf3e3b5), Hex(0xcfb27a));
  cairo_new_path(cr);
  if (selected) {
    Ellipse(cr, 16, 16, 6, 6);
    FillRadial(cr, 14, 14, 8, Hex(0xb6f07a), Hex(0x2f8a2a));
    SoftOutline(cr, 1.0, 0.7);
    cairo_new_path(cr);
    Ellipse(cr, 14, 13.5, 1.8, 1.4);
    SetColor(cr, Rgb{1, 1, 1}, 0.8);
    cairo_fill(cr);
  }
  return c;
}

Canvas SliderBar() {
  Canvas c(270, 32);
  cairo_t* cr = c.Cr();
  ui::Bamboo(cr, 2, 9, 266, 14, true, kBamboo, 50);
  RoundedRect(cr, 10, 14, 250, 4, 2);
  SetColor(cr, Hex(0x4a2e17), 0.75);
  cairo_fill(cr);
  // Marks along the travel: quiet on the left, loud on the right.
  for (int i = 0; i <= 10; ++i) {
    // Eleven marks from x 15 to 255, inside the groove's 10 to 260. Half of hh is drawn, so they
    // grow from 1.5 to 4 pixels.
    double x = 15 + i * 24;
    double hh = 3 + i * 0.5;
    cairo_rectangle(cr, x - 0.75, 25, 1.5, hh * 0.5);
    SetColor(cr, kOutline, 0.6);
    cairo_fill(cr);
  }
  return c;
}

Canvas SliderHandle() {
  Canvas c(22, 32);
  cairo_t* cr = c.Cr();
  RoundedRect(cr, 2, 1, 18, 29, 6);
  FillVertical(cr, 1, 30, Hex(0xf0c070), Hex(0xa86a2c));
  SoftOutline(cr, 1.5, 0.85);
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 7, 10 + i * 5);
    cairo_line_to(cr, 15, 10 + i * 5);
  }
  SetColor(cr, kOutline, 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  return c;
}

// One path is stroked three times, wide to narrow, leaving about 1.15 pixels of outline on each
// side of the green. The last stroke must be the one that does not preserve the path.
Canvas CheckMark() {
  Canvas c(32, 32);
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, 6, 17);
  cairo_line_to(cr, 13, 25);
  cairo_line_to(cr, 27, 6);
  SetColor(cr, kOutline, 0.8);
  cairo_set_line_width(cr, 6.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  SetColor(cr, Hex(0x39a02f));
  cairo_set_line_width(cr, 4.2);
  cairo_stroke_preserve(cr);
  SetColor(cr, Hex(0x9be37f));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  return c;
}

// One bead of a meter; beads laid every 16 pixels make the bar.
Canvas MeterSlice(Rgb colour) {
  // The bead fills x 0.5 to 15.5, so neighbours at a 16-pixel step keep one pixel between their
  // fills.
  Canvas c(16, 20);
  cairo_t* cr = c.Cr();
  RoundedRect(cr, 0.5, 2, 15, 16, 4);
  FillVertical(cr, 2, 18, Shade(colour, 0.35), Shade(colour, -0.3));
  SoftOutline(cr, 1.0, 0.7);
  cairo_new_path(cr);
  RoundedRect(cr, 3, 4, 10, 4, 2);
  SetColor(cr, Rgb{1, 1, 1}, 0.35);
  cairo_fill(cr);
  return c;
}

Canvas HealthBulb() {
  Canvas c(45, 32);
  cairo_t* cr = c.Cr();
  // A heart, its right side running into the bar that starts at x 45.
  cairo_rectangle(cr, 28, 8, 17, 16);
  FillVertical(cr, 8, 24, Hex(0xe87070), Hex(0x9a2020));
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 29);
  cairo_curve_to(cr, 6, 20, 2, 13, 5, 7);
  cairo_curve_to(cr, 8, 1, 17, 1, 20, 8);
  cairo_curve_to(cr, 23, 1, 32, 1, 35, 7);
  cairo_curve_to(cr, 38, 13, 34, 20, 20, 29);
  cairo_close_path(cr);
  FillRadial(cr, 15, 10, 22, Hex(0xff9a8a), Hex(0xb82020));
  SoftOutline(cr, 1.5, 0.85);
  cairo_new_path(cr);
  Ellipse(cr, 12, 9, 3, 2);
  SetColor(cr, Rgb{1, 1, 1}, 0.6);
  cairo_fill(cr);
  return c;
}

constexpr int kMeterH = 36;

// The loading bar's frame: bamboo all round, open inside so the fill shows.
Canvas MeterFrame() {
  Canvas c(320, kMeterH);
  cairo_t* cr = c.Cr();
  ui::Bamboo(cr, 0, 0, 320, 8, true);
  ui::Bamboo(cr, 0, kMeterH - 8, 320, 8, true);
  ui::Bamboo(cr, 0, 0, kMeterH, 8, false);
  ui::Bamboo(cr, 312, 0, kMeterH, 8, false);
  // Lashings at the corners.
  for (double x : {4.0, 316.0})
    for (double y : {4.0, kMeterH - 4.0}) {
      Ellipse(cr, x, y, 5, 5);
      SetColor(cr, Hex(0x7a5a2a));
      cairo_fill_preserve(cr);
      SoftOutline(cr, 1, 0.7);
      cairo_new_path(cr);
    }
  return c;
}

Canvas MeterFill() {
  Canvas c(8, kMeterH);
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, 8, kMeterH);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kMeterH);
  // The stops at 0.2 and 0.8 of 36 fall at y 7.2 and 28.8, close to the frame's opening of 8 to
  // 28, so the shading is spent where it shows. Nothing varies along x, which lets the 8-pixel
  // tile repeat without a seam.
  cairo_pattern_add_color_stop_rgb(p, 0.2, 0.75, 0.93, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.45, 0.75, 0.22);
  cairo_pattern_add_color_stop_rgb(p, 0.8, 0.25, 0.52, 0.15);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, 0, 11, 8, 2);
  SetColor(cr, Rgb{1, 1, 1}, 0.3);
  cairo_fill(cr);
  return c;
}

}  // namespace

// Pairs each image name with a function that returns its picture. The Button entries name their
// image twice, for the catalogue and for the strip, and the two must agree; so must the flag given
// to PageArrow and the name beside it.
void AddFramesAndControls(Catalog& catalog) {
  const char* g = "frames and controls";
  catalog.Picture(Images::GreenDialogFrame.name, g,
                  [] { return DialogFrame(Hex(0x4f9a3a), Hex(0xd9c27a), Hex(0x24482a), false); });
  catalog.Picture(Images::OrangeDialogFrame.name, g,
                  [] { return DialogFrame(Hex(0xd9793a), Hex(0xf2d28a), Hex(0x6a3318), true); });
  catalog.Picture(Images::PopupButton.name, g,
                  [] { return Button(Images::PopupButton, 110, 36, Hex(0xecd092)); });
  catalog.Picture(Images::MainWideButton.name, g,
                  [] { return Button(Images::MainWideButton, 128, 34, Hex(0xe8c987)); });
  catalog.Picture(Images::MenuButton.name, g, MenuZone);
  catalog.Picture(Images::UltraWideButton.name, g,
                  [] { return Button(Images::UltraWideButton, 340, 36, Hex(0xf0d69c)); });
  catalog.Picture(Images::MainButton1.name, g,
                  [] { return Button(Images::MainButton1, 120, 38, Hex(0xe8c987)); });
  catalog.Picture(Images::MainButton2.name, g,
                  [] { return Button(Images::MainButton2, 100, 36, Hex(0xdcc7a0)); });
  catalog.Picture(Images::MainButton3.name, g,
                  [] { return Button(Images::MainButton3, 104, 36, Hex(0xd8c070)); });
  catalog.Picture(Images::MainButton4.name, g,
                  [] { return Button(Images::MainButton4, 100, 36, Hex(0xeab07a)); });
  catalog.Picture(Images::DetailButton.name, g,
                  [] { return Button(Images::DetailButton, 110, 36, Hex(0xe8c987)); });
  catalog.Picture(Images::LeftArrowButton.name, g, [] { return PageArrow(true); });
  catalog.Picture(Images::RightArrowButton.name, g, [] { return PageArrow(false); });
  catalog.Picture(Images::ResearchButton.name, g,
                  [] { return Button(Images::ResearchButton, 60, 30, Hex(0xb8dc8a)); });
  catalog.Picture(Images::InfoButton.name, g,
                  [] { return Button(Images::InfoButton, 36, 30, Hex(0xa8d4e0), 13); });
  catalog.Picture(Images::CheckBoxStrip.name, g, [] {
    return ui::Sheet(Images::CheckBoxStrip, 32, 32, [](cairo_t* cr, int f) { CheckBox(cr, f == 1); });
  });
  catalog.Picture(Images::RadioBlank.name, g, [] { return Radio(false); });
  catalog.Picture(Images::RadioSelected.name, g, [] { return Radio(true); });
  catalog.Picture(Images::SliderBar.name, g, SliderBar);
  catalog.Picture(Images::SliderHandle.name, g, SliderHandle);
  catalog.Picture(Images::ArrowUp.name, g, [] { return GlowArrow(0); });
  catalog.Picture(Images::ArrowDown.name, g, [] { return GlowArrow(1); });
  catalog.Picture(Images::ArrowLeft.name, g, [] { return GlowArrow(2); });
  catalog.Picture(Images::ArrowRight.name, g, [] { return GlowArrow(3); });
  catalog.Picture(Images::HandOpen.name, g, [] { return Hand(false); });
  catalog.Picture(Images::HandClosed.name, g, [] { return Hand(true); });
  catalog.Picture(Images::CheckMark.name, g, CheckMark);
  catalog.Picture(Images::MeterSliceBlue.name, g, [] { return MeterSlice(Hex(0x3fa0c8)); });
  catalog.Picture(Images::MeterSliceRed.name, g, [] { return MeterSlice(Hex(0xd84040)); });
  catalog.Picture(Images::HealthBulb.name, g, HealthBulb);
  catalog.Picture(Images::MeterFrame.name, g, MeterFrame);
  catalog.Picture(Images::MeterTile.name, g, MeterFill);
}

}  // namespace artgen
