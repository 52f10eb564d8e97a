// The things standing on the island's ground: the waterfall, rocks and
// reeds round the pond, the field's fence and the burial ground's wall, the
// fire pit, the research table, the food bin, the lovely hut, the gong's
// encasement, the carved wall, the herbs, the twisted wood, dry grass and
// driftwood, the palms, the jungle's trees and the meadow's flowers.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Buildings.h"
#include "Draw.h"
#include "Icons.h"
#include "IslandWorld.h"
#include "Palette.h"
#include "Rng.h"
#include "Ui.h"

namespace artgen::island {
namespace {

using namespace palette;

// The part of the map being drawn, in map units with y growing downwards. Features ask it whether
// their bounds overlap before doing any work; edges that merely touch count as seen, so a view
// ending at x 100 still sees something that starts at 100.
struct View {
  double l, t, r, b;
  bool Sees(double x0, double y0, double x1, double y1) const { return x1 >= l && x0 <= r && y1 >= t && y0 <= b; }
  // The margin widens a place's box on all four sides, for shadows, branches and stones that reach
  // beyond the cells the place occupies.
  bool Sees(const Box& box, double margin) const {
    return Sees(box.left - margin, box.top - margin, box.right + margin, box.bottom + margin);
  }
};

void Lit(cairo_t* cr, Rgb c, double outline = 1.3, double light = 0.2) { FillLit(cr, c, outline, light); }

void Stroke(cairo_t* cr, Rgb c, double w, double alpha = 1.0) { StrokePath(cr, c, w, alpha); }

void SoftEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
  SoftSpot(cr, cx, cy, rx, ry, c, alpha);
}

// A rounded stone seen from above at a slant: an uneven outline, lit from
// the upper left, with its shadow to the lower right.
void Boulder(cairo_t* cr, double cx, double cy, double r, unsigned seed, Rgb c = kRock) {
  // The seed alone decides the outline, so a caller that passes the same seed and radius gets the
  // same stone wherever it stands.
  Rng rng(seed);
  SoftEllipse(cr, cx + r * 0.35, cy + r * 0.35, r * 1.15, r * 0.7, Rgb{0.1, 0.08, 0.05}, 0.35);
  const int n = 9;
  double px[n], py[n];
  for (int i = 0; i < n; ++i) {
    // Nine corners, 40 degrees apart, each pushed in or out to between 0.78 and 1.08 of the
    // radius. The heights are squashed by a further 0.78, which gives the slanted look: with r 10,
    // a corner at k 1 lies 10 away to the side but at most 7.8 up or down.
    double a = i * 2 * M_PI / n, k = rng.Range(0.78, 1.08);
    px[i] = cx + std::cos(a) * r * k;
    py[i] = cy + std::sin(a) * r * 0.78 * k;
  }
  // The outline runs through the midpoints between corners and uses each corner as both control
  // points, which rounds it off. It starts midway between the last corner and the first, exactly
  // where the ninth curve ends, so the closing leaves no kink.
  cairo_move_to(cr, (px[0] + px[n - 1]) / 2, (py[0] + py[n - 1]) / 2);
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    cairo_curve_to(cr, px[i], py[i], px[i], py[i], (px[i] + px[j]) / 2, (py[i] + py[j]) / 2);
  }
  cairo_close_path(cr);
  // The inner circle sits up and to the left of the middle, so the light colour gathers there and
  // darkens towards the lower right, matching the side the shadow falls on.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.2);
  Rgb hi = Shade(c, 0.3), lo = Shade(c, -0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  // The path is kept for the outline below. The pattern can be released at once, as the context
  // holds its own reference to it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // Small stones get a thinner line so it doesn't swallow them: r 3 gives 0.6, and from r 6.5
  // upwards it stays at 1.3.
  SoftOutline(cr, std::min(1.3, r * 0.2), 0.6);
  cairo_new_path(cr);
}

// Draws a clump of grass rooted at (x, y), with blades fanned about straight up, which is -pi/2
// here. A wider, fainter, darker set goes down first and a thinner light set over it, giving
// depth. Both sets take their values from one generator, so changing the number of blades in the
// first also moves the second.
void Tuft(cairo_t* cr, double x, double y, double h, Rgb c, unsigned seed) {
  Rng rng(seed);
  for (int i = 0; i < 6; ++i) {
    double a = -M_PI / 2 + rng.Range(-0.7, 0.7);
    cairo_move_to(cr, x + rng.Range(-2, 2), y);
    cairo_line_to(cr, x + std::cos(a) * h, y + std::sin(a) * h * rng.Range(0.7, 1.0));
  }
  Stroke(cr, Shade(c, -0.25), 1.6, 0.45);
  for (int i = 0; i < 5; ++i) {
    double a = -M_PI / 2 + rng.Range(-0.6, 0.6);
    cairo_move_to(cr, x + rng.Range(-2, 2), y);
    cairo_line_to(cr, x + std::cos(a) * h * 0.9, y + std::sin(a) * h * 0.85);
  }
  Stroke(cr, Shade(c, 0.15), 1.1);
}

// ---- palms -------------------------------------------------------------------------

void Frond(cairo_t* cr, double cx, double cy, double angle, double len, double droop, Rgb c) {
  // The tip (ex, ey) is flattened to 0.75 of the height and then lowered by the droop, while the
  // bend (mx, my) is lifted by 0.08 of the length. At angle 0, length 100 and droop 28, the tip is
  // 100 across and 28 down and the bend is 50 across and 8 up, so the rib arches before it falls.
  double ex = cx + std::cos(angle) * len, ey = cy + std::sin(angle) * len * 0.75 + droop;
  double mx = cx + std::cos(angle) * len * 0.5, my = cy + std::sin(angle) * len * 0.4 - len * 0.08;
  // The leaflets: a feathered blade along the curved rib.
  double nx = -std::sin(angle), ny = std::cos(angle);
  // Goes out to the tip along one side of the rib and back to the root along the other, with the
  // normal (nx, ny) giving the blade its width.
  cairo_move_to(cr, cx, cy);
  cairo_curve_to(cr, mx + nx * len * 0.16, my + ny * len * 0.12, ex + nx * len * 0.05, ey + ny * len * 0.04, ex, ey);
  cairo_curve_to(cr, ex - nx * len * 0.05, ey - ny * len * 0.04, mx - nx * len * 0.16, my - ny * len * 0.12, cx, cy);
  cairo_close_path(cr);
  Lit(cr, c, 1.1, 0.22);
  // Eight cross strokes suggest the leaflets. Their height follows the arch of the rib, and the
  // 0.3 added to the angle shifts the widest ones towards the root: the first has a factor of
  // about 0.6, the last about 0.05, so they nearly vanish at the tip.
  for (int i = 1; i < 9; ++i) {
    double t = i / 9.0;
    double px = cx + (ex - cx) * t, py = cy + (ey - cy) * t - std::sin(t * M_PI) * len * 0.08;
    double w = len * 0.14 * std::sin(t * M_PI + 0.3);
    cairo_move_to(cr, px + nx * w, py + ny * w * 0.8);
    cairo_line_to(cr, px - nx * w, py - ny * w * 0.8);
  }
  Stroke(cr, Shade(c, -0.35), 0.8, 0.6);
  cairo_move_to(cr, cx, cy);
  cairo_curve_to(cr, mx, my, mx, my, ex, ey);
  Stroke(cr, Shade(c, 0.3), 0.9, 0.7);
}

}  // namespace

// Draws a leaning trunk from its foot (bx, by) to its top (cx, cy), w wide at the foot and 0.64 w
// at the top. The sideways distance between the two ends bends both sides, so a top straight above
// the foot gives a trunk without a bow. The shadow has a fixed size and doesn't grow with w.
void DrawPalmTrunk(cairo_t* cr, double bx, double by, double cx, double cy, double w) {
  SoftEllipse(cr, bx + 22, by + 3, 34, 9, Rgb{0.1, 0.08, 0.05}, 0.35);
  double lean = (cx - bx) * 0.6;
  cairo_move_to(cr, bx - w / 2, by);
  cairo_curve_to(cr, bx - w / 2 + lean * 0.3, by - (by - cy) * 0.4, cx - w * 0.3 - lean * 0.2, cy + (by - cy) * 0.3, cx - w * 0.32, cy);
  cairo_line_to(cr, cx + w * 0.32, cy);
  cairo_curve_to(cr, cx + w * 0.3 - lean * 0.2, cy + (by - cy) * 0.3, bx + w / 2 + lean * 0.3, by - (by - cy) * 0.4, bx + w / 2, by);
  cairo_close_path(cr);
  Lit(cr, Hex(0x8a6238), 1.3, 0.25);
  // Rings of the trunk.
  for (double t = 0.06; t < 1.0; t += 0.07) {
    // The squared part makes the rings trail behind a straight line, as the bowed trunk does:
    // halfway up, a ring has covered only 0.35 of the sideways distance. The half width shrinks
    // towards 0.65 of its start, close to the trunk's own taper.
    double y = by + (cy - by) * t, x = bx + (cx - bx) * (t * t * 0.6 + t * 0.4);
    double hw = (w / 2) * (1 - t * 0.35);
    cairo_move_to(cr, x - hw, y);
    cairo_curve_to(cr, x - hw * 0.3, y + 2, x + hw * 0.3, y + 2, x + hw, y);
  }
  Stroke(cr, Hex(0x5a3a1e), 1.1, 0.6);
}

// Draws the half of a crown that belongs behind the front fronds, with s as the length of its
// longest fronds. It comes after the trunk and before DrawPalmCrownFront, since each layer covers
// the one before it.
void DrawPalmCrownBack(cairo_t* cr, double cx, double cy, double s) {
  const Rgb deep = Hex(0x2e7a34), mid = Hex(0x3f8f3a);
  // Fronds reaching back and to the sides.
  for (int i = 0; i < 7; ++i) {
    // The angles run from 1.02 pi to 1.98 pi in steps of 0.16 pi, which is the upper half circle
    // when y grows downwards. The two fronds after the loop fill the sides and sag more, by 0.28
    // s.
    double a = M_PI * (1.02 + i * 0.16);
    Frond(cr, cx, cy, a, s * (0.9 + 0.1 * std::cos(i * 1.3)), s * 0.12, i % 2 ? deep : mid);
  }
  Frond(cr, cx, cy, 0.05, s * 0.95, s * 0.28, mid);
  Frond(cr, cx, cy, M_PI - 0.05, s * 0.95, s * 0.28, deep);
}

// The three angles lie between 0 and pi, so these shorter fronds point down the screen, towards
// the viewer. The small ellipse comes last, to cover the point where the fronds meet.
void DrawPalmCrownFront(cairo_t* cr, double cx, double cy, double s) {
  const Rgb light = Hex(0x5aa040), mid = Hex(0x4a9a3c);
  // Fronds hanging forward, over where the coconuts hang.
  Frond(cr, cx, cy, M_PI * 0.78, s * 0.55, s * 0.1, mid);
  Frond(cr, cx, cy, M_PI * 0.22, s * 0.55, s * 0.1, light);
  Frond(cr, cx, cy, M_PI * 0.52, s * 0.42, s * 0.04, light);
  Ellipse(cr, cx, cy - 2, s * 0.12, s * 0.09);
  Lit(cr, Hex(0x6a8a3a), 1.0);
}

// The front fronds alone, in a picture of their own, with the crown's middle at (38, 30). The same
// offset and the size 56 are used for the coconut trees below; they have to stay equal for this
// picture to lie exactly over the fronds drawn on the map.
void PalmCrownFront(cairo_t* cr) { DrawPalmCrownFront(cr, 38, 30, 56); }

namespace {

// The three coconut trees: the crown's middle lies where the leaf cover is drawn.
struct CoconutTree {
  // The foot of the trunk and the middle of the crown, in map units.
  double baseX, baseY, crownX, crownY;
};
// Each crown is written as the corner of its leaf cover plus (38, 30): the first cover lies at
// (377, 90), which puts that crown's middle at (415, 120). Moving a tree means moving its cover by
// the same amount.
const CoconutTree kTrees[3] = {{410, 290, 377 + 38, 90 + 30}, {306, 205, 271 + 38, 13 + 30}, {526, 262, 498 + 38, 56 + 30}};

void CoconutTrees(cairo_t* cr, const View& v) {
  for (const CoconutTree& t : kTrees) {
    if (!v.Sees(t.crownX - 90, t.crownY - 80, t.baseX + 80, t.baseY + 20)) continue;
    DrawPalmTrunk(cr, t.baseX, t.baseY, t.crownX, t.crownY + 4, 15);
    DrawPalmCrownBack(cr, t.crownX, t.crownY, 70);
    DrawPalmCrownFront(cr, t.crownX, t.crownY, 56);
  }
}

// ---- water's edges ---------------------------------------------------------------

// The falls: white water tumbling from the north-east cliff down a gorge of
// wet rock into the pond, in steps, with a second arm beside it. Kept white
// (the grid counts its cells as rock, not water).
void Waterfall(cairo_t* cr, const View& v, const World& w) {
  // The bounds hold both arms with their banks. Once any of it is in view the whole fall is drawn,
  // so the random numbers run the same way for each view that shows it.
  if (!v.Sees(1440, 250, 1720, 700)) return;
  struct Arm {
    std::vector<std::pair<double, double>> pts;
    double width;
  };
  // The points run from the cliff down to the pond. The second arm starts at (1628, 436), the
  // fourth point of the first, so it splits off there.
  const Arm arms[2] = {{{{1706, 262}, {1680, 318}, {1656, 380}, {1628, 436}, {1600, 480}, {1578, 524}, {1565, 570}, {1557, 612}, {1552, 638}}, 34},
                       {{{1628, 436}, {1620, 494}, {1612, 548}, {1602, 594}, {1592, 636}}, 22}};
  // Finds the point at t, from 0 to 1, along an arm, and the unit direction of flow there. Each
  // segment takes an equal share of t whatever its length: the first arm has eight, so t 0.5 is
  // the fifth point, (1600, 480). Capping the index at the last segment lets t 1 land on the final
  // point. An arm needs two points or more, and neighbours must differ, or the length divided by
  // is zero.
  auto at = [](const Arm& a, double t, double& x, double& y, double& dx, double& dy) {
    double f = t * (a.pts.size() - 1);
    size_t i = std::min(a.pts.size() - 2, static_cast<size_t>(f));
    double k = f - i;
    x = a.pts[i].first + (a.pts[i + 1].first - a.pts[i].first) * k;
    y = a.pts[i].second + (a.pts[i + 1].second - a.pts[i].second) * k;
    dx = a.pts[i + 1].first - a.pts[i].first;
    dy = a.pts[i + 1].second - a.pts[i].second;
    double len = std::sqrt(dx * dx + dy * dy);
    dx /= len;
    dy /= len;
  };
  // One generator serves the banks, the water and the streaks in turn, so an extra draw in an
  // early loop changes the look of the later ones.
  Rng rng(707);
  // The gorge: wet dark rock along both banks.
  for (const Arm& a : arms)
    for (double t = 0; t <= 1.0; t += 0.045) {
      double x, y, dx, dy;
      at(a, t, x, y, dx, dy);
      for (double side : {-1.0, 1.0}) {
        // Size, place, seed and colour are drawn before the pond test, so a stone left out doesn't
        // disturb those after it. The offset goes along (-dy, dx), square to the flow, once for
        // each bank.
        double off = a.width * 0.6 + rng.Range(6, 16), size = rng.Range(7, 13);
        double bx = x - dy * off * side + rng.Range(-3, 3), by = y + dx * off * side;
        unsigned seed = rng.Next() & 0xFFFF;
        Rgb colour = Mix(Hex(0x5a5a52), kCliff, rng.Uniform());
        if (w.pond.Shape(bx, by) > size + 6) Boulder(cr, bx, by, size, seed, colour);  // none in the pond
      }
      // A dark bed under the water, left out where it would spill into the pond.
      if (w.pond.Shape(x, y) > a.width) SoftEllipse(cr, x, y, a.width * 0.8, a.width * 0.6, Hex(0x3a3a36), 0.8);
    }
  // The water: a chain of white blobs, broader where it drops over a step.
  for (const Arm& a : arms)
    for (double t = 0; t <= 1.0; t += 0.012) {
      double x, y, dx, dy;
      at(a, t, x, y, dx, dy);
      if (w.pond.Shape(x, y) < a.width * 0.6) continue;  // the pond takes it from here
      // Swings between 0 and 1 about six times along the arm, and the blobs swell with it to look
      // like steps. The last factor broadens the fall on its way down: the 34 wide arm starts with
      // a radius of 34 * 0.51 * 0.8, about 13.9.
      double step = 0.5 + 0.5 * std::sin(t * 38);
      double w = a.width * (0.42 + 0.18 * step) * (0.8 + 0.25 * t);
      Ellipse(cr, x + rng.Range(-2, 2), y, w, w * 0.75);
      SetColor(cr, Mix(Hex(0xd8e8ea), Rgb{1, 1, 1}, rng.Uniform() * 0.6));
      cairo_fill(cr);
    }
  for (const Arm& a : arms)
    for (int k = 0; k < 30; ++k) {
      // Bright streaks along the flow, each a straight line between two points of the arm, shifted
      // sideways by the same offset at both ends. A streak that would end in the pond is dropped,
      // and one in three is bluish instead of white.
      double t0 = rng.Uniform(), len = rng.Range(0.05, 0.15), off = rng.Range(-0.4, 0.4) * a.width;
      double width = rng.Range(1.0, 2.4);
      double x, y, dx, dy, x1, y1;
      at(a, t0, x, y, dx, dy);
      at(a, std::min(1.0, t0 + len), x1, y1, dx, dy);
      if (w.pond.Shape(x1, y1) < a.width * 0.6) continue;
      cairo_move_to(cr, x - dy * off, y + dx * off);
      cairo_line_to(cr, x1 - dy * off, y1 + dx * off);
      Stroke(cr, k % 3 ? Rgb{1, 1, 1} : Hex(0xb8d0d6), width, 0.85);
    }
  // Where it lands: a light veil of foam on the pond.
  for (int i = 0; i < 8; ++i) SoftEllipse(cr, 1548 + i * 7, 630 + (i % 3) * 6, 16, 7, kFoam, 0.14);
}

void PondEdge(cairo_t* cr, const View& v, const World& w) {
  if (!v.Sees(1300, 560, 1640, 850)) return;
  Rng rng(808);
  // Stones along the rim of the pond, on dry ground.
  for (int i = 0; i < 90; ++i) {
    double x = rng.Range(1320, 1625), y = rng.Range(560, 845);
    double d = w.pond.Shape(x, y);
    double size = rng.Range(3, 6.5);
    // Shape is negative inside an area and grows outwards, so this keeps stones clear of the
    // water, the jungle rim and the rocks. The gap grows with the stone: one of size 5 must lie
    // between 9 and 12 from the pond.
    if (d < size + 4 || d > 12 || w.rim.Shape(x, y) < 0 || w.rock.Shape(x, y) < 0) continue;
    Boulder(cr, x, y, size, 900 + i, Mix(kRock, kSand, 0.3));
  }
  // Reeds on the south-west shore.
  for (int i = 0; i < 70; ++i) {
    double x = rng.Range(1320, 1440), y = rng.Range(620, 820);
    double d = w.pond.Shape(x, y);
    // Rooted on the shore, their tips not over the water.
    if (d < 5 || d > 14 || w.pond.Shape(x + 4, y - 18) < 4) continue;
    // Four stems lean to the right, each starting 1.5 further along and rising one higher than the
    // last. The tallest ends 17 above its root, just below the height of 18 probed over the water
    // above. A brown head finishes the clump.
    for (int k = 0; k < 4; ++k) {
      cairo_move_to(cr, x + k * 1.5, y);
      cairo_curve_to(cr, x + k * 1.5, y - 6, x + k * 1.5 + 2, y - 10, x + k * 1.5 + 3, y - 14 - k);
    }
    Stroke(cr, Hex(0x4a7a2a), 1.3, 0.9);
    Ellipse(cr, x + 3, y - 13, 1.2, 3);
    SetColor(cr, Hex(0x6a4a2a));
    cairo_fill(cr);
  }
}

// Stones along the foot of the ledge's face, above the pond.
void LedgeStones(cairo_t* cr, const View& v) {
  const Box ledge = PlaceBox(PlaceCode::PondLedge);
  // The stones lie about 30 below the ledge's box and can reach some 50 below it, hence the wide
  // margin.
  if (!v.Sees(ledge, 60)) return;
  Rng rng(861);
  for (int i = 0; i < 12; ++i)
    Boulder(cr, rng.Range(ledge.left + 4, ledge.right + 6), ledge.bottom + 30 + rng.Range(-4, 8), rng.Range(5, 10), 870 + i,
            Mix(kRock, kCliff, rng.Uniform() * 0.5));
}

void Stream(cairo_t* cr, const View& v, const MapState& s, const World& w) {
  if (!v.Sees(1400, 800, 1580, 1330)) return;
  // Stones in the shallow water south of the pond and along the stream's banks.
  Rng rng(811);
  for (int i = 0; i < 60; ++i) {
    double x = rng.Range(1420, 1580), y = rng.Range(800, 1330);
    // Once the dam stands the stream no longer counts, and 99 takes its place so that only the
    // pond can bring a stone in. A spot 3 from the stream and 40 from the pond gets a stone before
    // the dam is built and none after.
    double d = std::min(w.pond.Shape(x, y), s.damBuilt ? 99.0 : w.stream.Shape(x, y));
    if (d < 2 || d > 8 || w.rim.Shape(x, y) < 0) continue;
    Boulder(cr, x, y, rng.Range(2.5, 5), 1000 + i, Mix(kRock, Hex(0x6a7a6a), 0.3));
  }
}

void Dam(cairo_t* cr, const View& v) {
  // Over every cell of the dam's body.
  const Box body = RectsOf(PlaceCode::Blocked, [](const WalkGridRect& r) { return r.when == WalkWhen::DamBuilt; }).front();
  // Widens the body to whole cells of 10 with integer division: a left edge of 1433 becomes 1430
  // and a right edge of 1581 becomes 1590, while 1580 stays as it is.
  const Box dam{body.left / 10 * 10, body.top / 10 * 10, (body.right + 9) / 10 * 10, (body.bottom + 9) / 10 * 10};
  if (!v.Sees(dam, 20)) return;
  // A wall of logs across the stream, stones heaped at its foot.
  // Everything of it stays well inside the dam's picture (to x 1586), which is cut at its edges.
  SoftEllipse(cr, dam.Cx(), dam.bottom + 4, 82, 12, Rgb{0.1, 0.08, 0.05}, 0.4);
  // The logs run from bank to bank: their east ends lie against the cliff.
  const double east = dam.right - 2;
  // Five logs, 9.5 apart, from the top down. Odd rows start 4 further east, which staggers the
  // west ends, while the east ends line up. The pale discs are the cut faces.
  for (int row = 0; row < 5; ++row) {
    double y = dam.top + 6 + row * 9.5, west = dam.left - 4 + (row % 2) * 4;
    RoundedRect(cr, west, y - 4.5, east - west, 9.5, 4.5);
    Lit(cr, row % 2 ? kWood : Shade(kWood, 0.12), 1.2, 0.22);
    for (double x : {west + 4, east - 4}) {
      Ellipse(cr, x, y, 3.6, 4.2);
      Lit(cr, Hex(0xd8b080), 1.0);
    }
  }
  Rng rng(1234);
  // The stones' middles stop 16 short of the east edge. That leaves room for the largest, of
  // radius 8, whose shadow reaches 12 to the right.
  for (int i = 0; i < 16; ++i)
    Boulder(cr, dam.left + 8 + rng.Range(0, dam.right - dam.left - 24), dam.bottom + rng.Range(-4, 4), rng.Range(4, 8), 1300 + i);
  // Three upright poles, drawn last so that they lie across the logs and hold them together.
  for (double x : {dam.left + 20.0, dam.Cx(), dam.right - 20.0}) {
    cairo_move_to(cr, x, dam.top - 2);
    cairo_line_to(cr, x, dam.bottom + 2);
    Stroke(cr, Hex(0x5a3a1a), 3.0);
  }
}

void SunkenPiece(cairo_t* cr, const View& v) {
  const double cx = 1449, cy = 727;
  if (!v.Sees(cx - 40, cy - 30, cx + 40, cy + 30)) return;
  // Seen through the water: faint gold under a blue veil, with a glint.
  cairo_push_group(cr);
  // Quarter 3 is the bottom right of its disc, so the disc's middle is moved up and left: with
  // radius 20 the piece spans cx - 9 to cx + 11 and sits over the intended spot.
  icons::GongPiece(cr, cx - 9, cy - 8, 20, 3, 0);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.3);
  SoftEllipse(cr, cx, cy, 26, 20, Hex(0x3f9fb0), 0.35);
  for (int i = 0; i < 3; ++i) SoftEllipse(cr, cx - 4 + i * 6, cy - 2 + (i % 2) * 5, 1.8, 1.0, Hex(0xfff6d0), 0.5);
}

// ---- the village ---------------------------------------------------------------------

void FirePit(cairo_t* cr, const View& v) {
  const double cx = 756, cy = 861;
  if (!v.Sees(cx - 60, cy - 45, cx + 60, cy + 45)) return;
  // Two flat ellipses make the bed of ash, with dark bits of charcoal strewn on the inner one. The
  // ring of 16 stones comes afterwards and covers the bed's edge.
  Ellipse(cr, cx, cy, 38, 24);
  Lit(cr, Hex(0x6a645c), 0, 0.1);
  Ellipse(cr, cx, cy + 1, 30, 18);
  Lit(cr, Hex(0x8a8680), 0, 0.15);
  Rng rng(1501);
  for (int i = 0; i < 9; ++i) {
    Ellipse(cr, cx + rng.Range(-20, 20), cy + rng.Range(-10, 12), rng.Range(2, 4), rng.Range(1.2, 2.4));
    SetColor(cr, Hex(0x2a2420), 0.8);
    cairo_fill(cr);
  }
  for (int i = 0; i < 16; ++i) {
    double a = i * 2 * M_PI / 16;
    Boulder(cr, cx + std::cos(a) * 42, cy + std::sin(a) * 28 - 2, rng.Range(5, 7.5), 1600 + i, Mix(kRock, kCliff, 0.3));
  }
}

void ResearchTable(cairo_t* cr, const View& v) {
  if (!v.Sees(760, 480, 1020, 650)) return;
  // The shelf of rock behind the table, where trophies will stand.
  cairo_move_to(cr, 766, 548);
  cairo_curve_to(cr, 820, 536, 880, 528, 932, 524);
  cairo_line_to(cr, 936, 540);
  cairo_curve_to(cr, 880, 545, 820, 553, 768, 563);
  cairo_close_path(cr);
  Lit(cr, Shade(kRock, 0.25), 1.1, 0.15);
  // The table: a slab of wood on four legs.
  const double l = 824, r = 1010, back = 578, front = 600;
  // The legs go down before the front edge of the slab, which hides their upper 8 and leaves 10
  // showing.
  for (double x : {l + 8, r - 8}) {
    cairo_rectangle(cr, x - 3, front, 6, 18);
    Lit(cr, Shade(kWood, -0.2), 1.0);
  }
  SoftEllipse(cr, (l + r) / 2 + 10, 621, 100, 8, Rgb{0.1, 0.08, 0.05}, 0.35);
  Polygon(cr, {{l, front}, {l + 8, back}, {r + 6, back}, {r, front}});
  Lit(cr, Hex(0xa87444), 1.3, 0.15);
  // The grain follows the slanted ends of the slab. It is 22 deep, so by the front the left end
  // has moved 22 * 0.36, about 8, and the right end 22 * 0.27, about 6, which are the shifts of
  // the back corners.
  for (double y = back + 5; y < front; y += 5.5) {
    cairo_move_to(cr, l + 8 - (y - back) * 0.36, y);
    cairo_line_to(cr, r + 6 - (y - back) * 0.27, y);
  }
  Stroke(cr, Hex(0x6a4420), 0.8, 0.5);
  cairo_rectangle(cr, l, front, r - l, 8);
  Lit(cr, Hex(0x7a5030), 1.2);
  // The first simple things of study: pebbles, a shell, a clay bowl, a leaf with marks.
  icons::Pebble(cr, 852, 590, 10, 2);
  icons::Pebble(cr, 866, 586, 8, 1);
  icons::Shell(cr, 958, 588, 12, 3);
  Ellipse(cr, 905, 590, 11, 5);
  Lit(cr, Hex(0xb06a40), 1.0);
  Ellipse(cr, 905, 588, 8, 2.4);
  SetColor(cr, Hex(0x5a3018));
  cairo_fill(cr);
  ui::Leaf(cr, 975, 594, 22, 6, -0.3, kGrass);
}

void FoodBin(cairo_t* cr, const View& v) {
  const Box bin = PlaceBox(PlaceCode::FoodBin);
  if (!v.Sees(bin, 20)) return;
  // The opening slopes from top down to mid, and the woven front hangs from mid over 0.7 of the
  // remaining height. The legs run from mid to the bottom and are drawn first, so they show only
  // below the weave.
  const double l = bin.left + 2, r = bin.right - 2, top = bin.top + 10, mid = bin.top + 44, bottom = bin.bottom;
  SoftEllipse(cr, (l + r) / 2 + 12, bottom + 2, 60, 9, Rgb{0.1, 0.08, 0.05}, 0.4);
  for (double x : {l + 4, r - 4}) {
    cairo_rectangle(cr, x - 3, mid, 6, bottom - mid);
    Lit(cr, Shade(kWood, -0.2), 1.0);
  }
  // The open top: a dark empty inside behind a rim of bamboo.
  Polygon(cr, {{l, mid}, {l + 10, top}, {r + 8, top}, {r, mid}});
  Lit(cr, Hex(0x4a3420), 1.3, 0.1);
  Polygon(cr, {{l + 6, mid - 4}, {l + 13, top + 4}, {r + 4, top + 4}, {r - 3, mid - 4}});
  Lit(cr, Hex(0x2e2012), 0, 0.1);
  // The woven front.
  cairo_rectangle(cr, l, mid, r - l, (bottom - mid) * 0.7);
  Lit(cr, kBamboo, 1.3, 0.15);
  for (double y = mid + 4; y < mid + (bottom - mid) * 0.7; y += 4.5) {
    cairo_move_to(cr, l, y);
    cairo_line_to(cr, r, y);
  }
  Stroke(cr, Shade(kBamboo, -0.35), 0.8, 0.5);
  for (double x = l + 8; x < r; x += 10) {
    cairo_move_to(cr, x, mid);
    cairo_line_to(cr, x, mid + (bottom - mid) * 0.7);
  }
  Stroke(cr, Shade(kBamboo, -0.45), 1.2, 0.6);
}

// Marks out a building site with a cord round four stakes. The cord is drawn first, so the stakes
// stand in front of it.
void SiteStakes(cairo_t* cr, const View& v, const Box& site) {
  if (!v.Sees(site, 10)) return;
  double inset = 10;
  // These are the feet of the stakes. The back row is set 16 further in, as the stakes rise 10
  // above their feet. The site 640, 1250, 945, 1392 gets stakes at x 650 and 935 and y 1276 and
  // 1382, with the cord 6 higher.
  const double xs[2] = {site.left + inset, site.right - inset}, ys[2] = {site.top + inset + 16, site.bottom - inset};
  cairo_move_to(cr, xs[0], ys[0] - 6);
  cairo_line_to(cr, xs[1], ys[0] - 6);
  cairo_line_to(cr, xs[1], ys[1] - 6);
  cairo_line_to(cr, xs[0], ys[1] - 6);
  cairo_close_path(cr);
  Stroke(cr, Hex(0xe8dcc0), 1.0, 0.7);
  for (double x : xs)
    for (double y : ys) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y - 10);
      Stroke(cr, kWood, 2.6);
    }
}

void Graveyard(cairo_t* cr, const View& v) {
  const Box g = GraveyardBox();
  if (!v.Sees(g, 20)) return;
  Rng rng(1701);
  // Lays a stone every 9 units, leaving out the far end itself. The top wall therefore stops
  // before the right corner, where the right wall begins. A wall of no length runs no step, so
  // nothing is divided by zero. Each stone's shape comes from its place, but its size comes from
  // the shared generator, so the order of the walls matters.
  auto wall = [&](double x0, double y0, double x1, double y1) {
    double len = std::hypot(x1 - x0, y1 - y0);
    for (double t = 0; t < len; t += 9) {
      double x = x0 + (x1 - x0) * t / len, y = y0 + (y1 - y0) * t / len;
      Boulder(cr, x, y, rng.Range(4.2, 5.6), static_cast<unsigned>(x * 3 + y), Mix(kMasonry, kRock, 0.4));
    }
  };
  const double l = g.left + 6, r = g.right - 6, t = g.top + 12, b = g.bottom - 4;
  // A fixed map position, so the box must reach well past it on both sides. The wall breaks off 22
  // to either side, and the posts, 8 wide, leave 36 clear between them.
  const double gate = 1320;  // where the path from the village comes up
  wall(l, t, r, t);
  wall(l, t, l, b);
  wall(r, t, r, b);
  wall(l, b, gate - 22, b);
  wall(gate + 22, b, r, b);
  for (double x : {gate - 22, gate + 22}) {
    cairo_rectangle(cr, x - 4, b - 22, 8, 22);
    Lit(cr, kMasonry, 1.2);
  }
}

void FieldFence(cairo_t* cr, const View& v) {
  const Box f = PlaceBox(PlaceCode::Field);
  if (!v.Sees(f, 20)) return;
  const double l = f.left + 2, r = f.right - 2, t = f.top + 1, b = f.bottom + 2;
  // Draws one straight run of fence, rails first so the posts stand in front. Posts come every 24
  // units from the start, so the far end gets one only where the length divides evenly; the rails
  // reach the end either way.
  auto posts = [&](double x0, double y0, double x1, double y1, bool rails) {
    double len = std::hypot(x1 - x0, y1 - y0);
    if (rails) {
      for (double k : {4.0, 9.0}) {
        cairo_move_to(cr, x0, y0 - k);
        cairo_line_to(cr, x1, y1 - k);
      }
      Stroke(cr, Hex(0x9a7040), 1.6);
    }
    for (double s = 0; s <= len; s += 24) {
      double x = x0 + (x1 - x0) * s / len, y = y0 + (y1 - y0) * s / len;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y - 12);
      Stroke(cr, kWood, 2.8);
    }
  };
  // The top side has an opening from 1180 to 1230. It stops at 1336 and the right side starts at y
  // 1100, leaving the corner between them to the banana plants.
  posts(l, t, 1180, t, true);
  posts(1230, t, 1336, t, true);
  posts(l, t, l, b, true);
  posts(l, b, r, b, true);
  posts(r, 1100, r, b, true);
  // The corner by the scarecrow: a clump of banana plants.
  for (int i = 0; i < 6; ++i) ui::Leaf(cr, 1372, 1080, 30, 8, -M_PI / 2 + (i - 2.5) * 0.5, i % 2 ? kJungle : kGrass);
}

void LovelyHutSite(cairo_t* cr, const View& v, const MapState& s) {
  const Box hut = PlaceBox(PlaceCode::LovelyHut);
  // The test uses the size of the hut's picture, not the place's box, because the picture is what
  // gets drawn. Nothing appears until the state says the hut stands.
  if (!s.lovelyHut || !v.Sees(hut.left, hut.top, hut.left + buildings::kHutW, hut.top + buildings::kHutH)) return;
  cairo_save(cr);
  // The hut is drawn from its own origin, so the map is shifted to the corner of its place, and
  // the restore keeps that shift from moving whatever is drawn next.
  cairo_translate(cr, hut.left, hut.top);
  buildings::LovelyHut(cr, false);
  cairo_restore(cr);
}

void GongEncasement(cairo_t* cr, const View& v) {
  if (!v.Sees(610, 50, 790, 175)) return;
  const double cx = 707, cy = 117, r = 46;
  // The stone platform.
  SoftEllipse(cr, cx + 12, 168, 80, 10, Rgb{0.1, 0.08, 0.05}, 0.4);
  cairo_rectangle(cr, 628, 150, 150, 14);
  Lit(cr, Shade(kMasonry, -0.2), 1.2);
  Polygon(cr, {{628, 150}, {640, 138}, {790, 138}, {778, 150}});
  Lit(cr, kMasonry, 1.2);
  // Carved posts and the beam.
  for (double x : {648.0, 766.0}) {
    cairo_rectangle(cr, x - 6, 62, 12, 84);
    Lit(cr, Hex(0x7a4a26), 1.3);
    for (double y = 72; y < 140; y += 16) {
      Ellipse(cr, x, y, 3, 4);
      SetColor(cr, Hex(0xe8b931), 0.8);
      cairo_fill(cr);
    }
  }
  RoundedRect(cr, 632, 56, 150, 12, 4);
  Lit(cr, Hex(0x8a5a2e), 1.3);
  // The empty round bed of the gong, carved in stone.
  Ellipse(cr, cx, cy, r + 4, r + 4);
  Lit(cr, Hex(0x6a645a), 1.3, 0.1);
  Ellipse(cr, cx, cy, r, r);
  Lit(cr, Hex(0x3e3a34), 1.0, 0.12);
  for (double k : {0.72, 0.42}) {
    Ellipse(cr, cx, cy, r * k, r * k);
    Stroke(cr, Hex(0x5a544a), 1.5, 0.8);
  }
  // The cross splits the bed into quarters, the same division as the four gong pieces.
  cairo_move_to(cr, cx - r, cy);
  cairo_line_to(cr, cx + r, cy);
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx, cy + r);
  Stroke(cr, Hex(0x5a544a), 1.2, 0.8);
  // Cords that will hang it.
  cairo_move_to(cr, cx - 14, 66);
  cairo_line_to(cr, cx - 10, cy - r + 2);
  cairo_move_to(cr, cx + 14, 66);
  cairo_line_to(cr, cx + 10, cy - r + 2);
  Stroke(cr, Hex(0x5a3a1a), 1.6);
}

void CarvedWall(cairo_t* cr, const View& v) {
  if (!v.Sees(1500, 770, 1700, 1160)) return;
  // The face itself is ground (the pixel pass); the writings are cut into it.
  cairo_save(cr);
  // The writings: spirals, figures and sun signs cut into the face.
  auto spiral = [&](double x, double y, double s) {
    // Just under two turns, as 12 is about 1.9 times 2 pi, with the radius growing evenly from 0
    // to s. These helpers only add to the path; the single stroke after the loops gives the signs
    // one colour and width.
    for (double t = 0; t < 12; t += 0.2) {
      double rr = s * t / 12;
      double px = x + std::cos(t) * rr, py = y + std::sin(t) * rr;
      if (t == 0) cairo_move_to(cr, px, py);
      else cairo_line_to(cr, px, py);
    }
  };
  auto figure = [&](double x, double y) {
    cairo_arc(cr, x, y - 8, 3, 0, 2 * M_PI);
    cairo_move_to(cr, x, y - 5);
    cairo_line_to(cr, x, y + 5);
    cairo_move_to(cr, x - 6, y - 2);
    cairo_line_to(cr, x + 6, y - 2);
    cairo_move_to(cr, x, y + 5);
    cairo_line_to(cr, x - 4, y + 11);
    cairo_move_to(cr, x, y + 5);
    cairo_line_to(cr, x + 4, y + 11);
  };
  auto sun = [&](double x, double y) {
    // Without a new sub-path cairo would join the ring to the last point of the sign before it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
    for (int i = 0; i < 8; ++i) {
      double a = i * M_PI / 4;
      cairo_move_to(cr, x + std::cos(a) * 7, y + std::sin(a) * 7);
      cairo_line_to(cr, x + std::cos(a) * 11, y + std::sin(a) * 11);
    }
  };
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 4; ++col) {
      // Odd rows are shifted 12 to the right, so the signs don't stand in columns: row 1, column 0
      // lies at (1560, 878).
      double x = 1548 + col * 34 + (row % 2) * 12, y = 850 + row * 28;
      // From row 2 on, the even rows lose their first two signs, at 1548 and 1582, and the odd
      // rows lose one, at 1560.
      if (y > 900 && x < 1585) continue;  // the lower wall narrows
      // Three times the row added to the column moves the sequence by one place per row: row 0
      // begins with a spiral, row 1 with a triangle and row 2 with a sun.
      switch ((row * 3 + col) % 4) {
        case 0: spiral(x, y, 9); break;
        case 1: figure(x, y); break;
        case 2: sun(x, y); break;
        default:
          cairo_move_to(cr, x - 8, y + 6);
          cairo_line_to(cr, x, y - 8);
          cairo_line_to(cr, x + 8, y + 6);
          cairo_close_path(cr);
          break;
      }
    }
  Stroke(cr, Hex(0xe8dcc0), 1.6, 0.85);
  cairo_restore(cr);
}

void RuinsDetails(cairo_t* cr, const View& v, const MapState& s, const World& w) {
  // The flood hides the ruins, so nothing of them is drawn while it lasts.
  if (s.flooded || !v.Sees(1150, 1320, 1650, 1610)) return;
  // Broken columns standing and fallen round the mosaic.
  Rng rng(2101);
  const double columns[][2] = {{1300, 1390}, {1510, 1380}, {1560, 1520}, {1250, 1520}, {1340, 1575}, {1470, 1570}};
  for (const auto& c : columns) {
    // A column must stand at least 8 inside the ruins. The given point is its foot, and the shaft
    // rises from there. One that is left out draws no height, so the columns after it take other
    // heights.
    if (w.ruins.Shape(c[0], c[1]) > -8) continue;
    double h = rng.Range(14, 30);
    SoftEllipse(cr, c[0] + 10, c[1] + 3, 16, 5, Rgb{0.1, 0.08, 0.05}, 0.35);
    cairo_rectangle(cr, c[0] - 7, c[1] - h, 14, h);
    Lit(cr, Hex(0xd0c4aa), 1.2, 0.2);
    Ellipse(cr, c[0], c[1] - h, 7, 2.6);
    Lit(cr, Hex(0xe0d6c0), 1.0);
  }
  for (int i = 0; i < 3; ++i) {
    double x = 1200 + i * 140 + rng.Range(0, 40), y = 1440 + rng.Range(-40, 80);
    if (w.ruins.Shape(x, y) > -10) continue;
    RoundedRect(cr, x - 18, y - 5, 36, 10, 5);
    Lit(cr, Hex(0xcabea4), 1.2);
  }
}

// ---- plants and things lying about --------------------------------------------------

void HerbPlant(cairo_t* cr, const Box& b, Rgb flower, unsigned seed) {
  // The plant is rooted 6 above the lower edge of its box and grows past the top as needed. Seven
  // leaves fan out to 1.26 radians either side of upright, with the shades alternating.
  double cx = b.Cx(), cy = b.bottom - 6;
  Rng rng(seed);
  SoftEllipse(cr, cx + 6, cy + 2, 22, 6, Rgb{0.1, 0.08, 0.05}, 0.3);
  for (int i = 0; i < 7; ++i) ui::Leaf(cr, cx, cy, rng.Range(16, 22), rng.Range(5, 7), -M_PI / 2 + (i - 3) * 0.42, i % 2 ? Hex(0x3a7a2a) : Hex(0x5a9a3a));
  // A tall curling stalk with glowing flowers: plainly not a common plant.
  cairo_move_to(cr, cx, cy);
  cairo_curve_to(cr, cx - 6, cy - 14, cx + 8, cy - 22, cx + 2, cy - 32);
  Stroke(cr, Hex(0x3a6a2a), 2.0);
  // The glow has to come before the flowers, or it would veil them. Both are set about the tip of
  // the stalk, at (cx + 2, cy - 32).
  SoftEllipse(cr, cx + 2, cy - 34, 10, 10, Shade(flower, 0.4), 0.5);
  for (int i = 0; i < 3; ++i) ui::Hibiscus(cr, cx + 2 + (i - 1) * 5, cy - 32 - (i % 2) * 5, 3.4, flower);
}

void Herbs(cairo_t* cr, const View& v) {
  struct Herb {
    int code;
    uint32_t flower;
  };
  const Herb herbs[6] = {{PlaceCode::HerbPlant1, 0xd060b0}, {PlaceCode::HerbPlant2, 0xf0c030}, {PlaceCode::HerbPlant3, 0xe2455a},
                         {PlaceCode::HerbPlant4, 0xff70b0}, {PlaceCode::HerbPlant5, 0xf6a04d}, {PlaceCode::HerbPlant6, 0xfff3c4}};
  for (const Herb& h : herbs) {
    Box b = PlaceBox(h.code);
    // The seed comes from the place's code, so the six plants differ in their leaves as well as in
    // colour. The margin of 40 leaves room for the stalk and its glow.
    if (v.Sees(b, 40)) HerbPlant(cr, b, Hex(h.flower), static_cast<unsigned>(h.code) * 17);
  }
}

void TwistedWood(cairo_t* cr, const View& v) {
  const Box b = PlaceBox(PlaceCode::TwistedWood);
  if (!v.Sees(b, 60)) return;
  const double bx = b.Cx() - 6, by = b.bottom - 10;
  SoftEllipse(cr, bx + 20, by + 2, 44, 8, Rgb{0.1, 0.08, 0.05}, 0.35);
  const Rgb bark = Hex(0x8a7a66);
  // Dry vines coiled on the ground.
  for (int i = 0; i < 3; ++i) {
    // Each vine is a widening spiral, about a turn and a half long, flattened so that it seems to
    // lie on the ground.
    cairo_new_sub_path(cr);
    for (double t = 0; t < 9; t += 0.25) {
      double x = b.left + 20 + i * 26 + std::cos(t) * (6 + t), y = by - 4 + std::sin(t) * (3 + t * 0.4);
      if (t == 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    Stroke(cr, Hex(0x9a8a50), 1.6, 0.9);
  }
  // A gnarled dead tree: the trunk twists and its branches curl.
  auto branch = [&](double x0, double y0, double x1, double y1, double bend, double w) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + bend, y0 - (y0 - y1) * 0.3, x1 - bend, y1 + (y0 - y1) * 0.3, x1, y1);
    Stroke(cr, kOutline, w + 1.6, 0.7);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + bend, y0 - (y0 - y1) * 0.3, x1 - bend, y1 + (y0 - y1) * 0.3, x1, y1);
    Stroke(cr, bark, w);
  };
  branch(bx, by, bx + 4, by - 58, 14, 9);
  // The upper branches start 2 below the trunk's end, so the strokes overlap and the joint shows
  // no gap.
  branch(bx + 4, by - 56, bx - 24, by - 84, -10, 5);
  branch(bx + 4, by - 56, bx + 30, by - 90, 12, 4.5);
  branch(bx + 2, by - 36, bx + 34, by - 50, 8, 3.5);
  branch(bx - 20, by - 80, bx - 34, by - 72, -4, 2.5);
  branch(bx + 28, by - 86, bx + 40, by - 100, 4, 2.2);
}

void DryGrass(cairo_t* cr, const View& v) {
  const Box b = PlaceBox(PlaceCode::DryGrass);
  if (!v.Sees(b, 20)) return;
  // Roots start 12 below the top of the box, so even a blade of the full height of 14 rises no
  // more than 2 above it.
  Rng rng(2301);
  for (int i = 0; i < 22; ++i)
    Tuft(cr, rng.Range(b.left + 6, b.right - 6), rng.Range(b.top + 12, b.bottom - 2), rng.Range(9, 14), Hex(0xd8c07a), 2400 + i);
}

void Driftwood(cairo_t* cr, const View& v) {
  const Box b = PlaceBox(PlaceCode::DryWood);
  if (!v.Sees(b, 30)) return;
  Rng rng(2501);
  for (int i = 0; i < 10; ++i) {
    double x = rng.Range(b.left + 16, b.right - 30), y = rng.Range(b.top + 10, b.bottom - 8);
    double a = rng.Range(-0.6, 0.6), len = rng.Range(26, 48);
    // Each stick is drawn lying along x about the origin, then moved and turned by up to 0.6
    // radians. The save and restore belong inside the loop, as otherwise each turn would add to
    // the one before.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    SoftEllipse(cr, 4, 4, len * 0.55, 4, Rgb{0.1, 0.08, 0.05}, 0.3);
    RoundedRect(cr, -len / 2, -3.5, len, 7, 3.5);
    Lit(cr, Hex(0xcfc4aa), 1.1, 0.2);
    cairo_move_to(cr, len * 0.1, -2);
    cairo_line_to(cr, len * 0.3, -9);
    Stroke(cr, Hex(0xbab09a), 2.4);
    cairo_restore(cr);
  }
}

void ToolPlace(cairo_t* cr, const View& v) {
  const Box b = PlaceBox(PlaceCode::ToolPlace);
  if (!v.Sees(b, 20)) return;
  SoftEllipse(cr, b.Cx() + 6, b.Cy() + 10, 30, 8, Rgb{0.1, 0.08, 0.05}, 0.35);
  // A flat slab with uneven corners. The dark flecks are kept 6 inside the box at the sides and
  // above the slab's lower edge, so they stay on the stone.
  Polygon(cr, {{b.left - 2, b.Cy() + 10}, {b.left + 6.0, b.top + 10.0}, {b.right + 2.0, b.top + 12.0}, {b.right + 4, b.Cy() + 12}});
  Lit(cr, Hex(0x9a948a), 1.3, 0.22);
  Rng rng(2601);
  for (int i = 0; i < 6; ++i) {
    Ellipse(cr, rng.Range(b.left + 6, b.right - 6), rng.Range(b.top + 14, b.Cy() + 6), 1.6, 1.0);
    SetColor(cr, Hex(0x5a5a5a), 0.8);
    cairo_fill(cr);
  }
}

void BeachThings(cairo_t* cr, const View& v, const World& w) {
  Rng rng(2701);
  for (int i = 0; i < 60; ++i) {
    double y = rng.Range(150, 1580), x = rng.Range(20, 420);
    if (!v.Sees(x - 10, y - 10, x + 10, y + 10)) continue;
    double coast = w.ocean.Smooth(x, y);
    // Leaves a strip of beach between 14 and 46 from the ocean, and at least 8 away from the
    // jungle rim.
    if (coast < 14 || coast > 46 || w.rim.Shape(x, y) < 8) continue;
    // Every third find is a shell. As i is a multiple of 3 here, i % 12 gives variants 0, 3, 6 and
    // 9: the find with i 15 is variant 3.
    if (i % 3 == 0) icons::Shell(cr, x, y, 7, i % 12);
    else Boulder(cr, x, y, rng.Range(2.5, 4.5), 2800 + i, Mix(kRock, kSand, 0.4));
  }
}

// The first and last cell of the candidates round a view, on a lattice of
// `step` cells that does not depend on the view (so every part of the map
// picks the same candidates).
std::pair<int, int> Span(double from, double to, int margin, int step, int limit) {
  // Rounds the first cell down to a multiple of the step and never below 0; the second value is
  // one past the last cell. With margin 9 and step 3, views starting at 125 and at 137 both begin
  // at cell 3. A first cell off the lattice would make each view plant its trees in other places.
  int first = (std::max(0, int(from / 10) - margin) / step) * step;
  return {first, std::min(limit, int(to / 10) + margin + 1)};
}

// ---- the meadow and the jungle ----------------------------------------------------------

// Cells that nothing claims and that lie well inside open grass.
bool OpenMeadow(const World& w, int c, int r) {
  // The eight cells around must be free as well, so that a tuft or stone doesn't lean into a path
  // or a place next door.
  for (int dc = -1; dc <= 1; ++dc)
    for (int dr = -1; dr <= 1; ++dr)
      if (w.CodeAt(c + dc, r + dr) != 0) return false;
  double x = c * 10 + 5, y = r * 10 + 5;
  // Distances from the cell's middle, in map units of 10 to a cell: the ocean must be at least
  // nine cells away, the others between one and two.
  if (w.ocean.Smooth(x, y) < 90 || w.pond.Smooth(x, y) < 20 || w.rim.Smooth(x, y) < 12 || w.rock.Smooth(x, y) < 12 ||
      w.paths.Smooth(x, y) < 12 || w.lake.Smooth(x, y) < 16 || w.ruins.Smooth(x, y) < 12)
    return false;
  if (x < 300 && y > 1080) return false;  // the south-west beach
  return true;
}

bool ClaimedLater(int c, int r) {
  // Cells some rectangle writes when the tribe gets there: building sites and the like.
  static const CellMask claimed = MaskOf([](const WalkGridRect& rect) { return rect.when != WalkWhen::Always; });
  for (int dc = -1; dc <= 1; ++dc)
    for (int dr = -1; dr <= 1; ++dr)
      if (claimed.At(c + dc, r + dr)) return true;
  return false;
}

void Meadow(cairo_t* cr, const View& v, const World& w) {
  const uint32_t flowers[5] = {0xfff3c4, 0xf6a04d, 0xe2455a, 0xf0d060, 0xffffff};
  // Three extra cells on each side bring in plants rooted just outside the view that reach into
  // it.
  auto [c0, c1] = Span(v.l, v.r, 3, 1, kCells);
  auto [r0, r1] = Span(v.t, v.b, 3, 1, kCells);
  for (int c = c0; c < c1; ++c)
    for (int r = r0; r < r1; ++r) {
      // Choices come from a hash of the cell and a salt, not from a running generator, so a cell
      // looks the same whichever view draws it. One value picks the kind: below 0.03 flowers, 0.05
      // a tuft, 0.112 a stone, and from 0.114 up nothing. This cheap test also comes before the
      // costly distance checks.
      double pick = Hash01(c, r, 3001);
      if (pick > 0.18) continue;
      if (!OpenMeadow(w, c, r) || ClaimedLater(c, r)) continue;
      double x = c * 10 + 10 * Hash01(c, r, 3002), y = r * 10 + 10 * Hash01(c, r, 3003);
      unsigned seed = static_cast<unsigned>(c * 1000 + r);
      if (pick < 0.03) {
        // A patch of small flowers of one colour.
        Rgb colour = Hex(flowers[(c + r) % 5]);
        for (int k = 0; k < 6; ++k) {
          double fx = x + 10 * (Hash01(c, r, 3010 + k) - 0.5), fy = y + 7 * (Hash01(c, r, 3020 + k) - 0.5);
          Ellipse(cr, fx, fy, 1.4, 1.1);
          SetColor(cr, colour, 0.9);
          cairo_fill(cr);
        }
      } else if (pick < 0.11) {
        Tuft(cr, x, y, 6 + 3 * Hash01(c, r, 3005), Mix(kGrass, kMeadow, 0.4), seed);
      } else if (pick < 0.114) {
        Boulder(cr, x, y, 3 + 2 * Hash01(c, r, 3004), seed, Mix(kRock, kMeadow, 0.2));
      }
    }
}

// Boulders heaped over the island's rocks.
void RockPiles(cairo_t* cr, const View& v, const World& w) {
  auto [c0, c1] = Span(v.l, v.r, 3, 1, kCells);
  auto [r0, r1] = Span(v.t, v.b, 3, 1, kCells);
  // Rows are the outer loop, so boulders are laid from the top of the map downwards and the nearer
  // ones cover those behind.
  for (int r = r0; r < r1; ++r)
    for (int c = c0; c < c1; ++c) {
      if (!w.RockAt(c, r) || Hash01(c, r, 3301) > 0.22) continue;
      // At the rock's edge a boulder stays off its neighbours' middles.
      bool edge = !w.RockAt(c - 1, r) || !w.RockAt(c + 1, r) || !w.RockAt(c, r - 1) || !w.RockAt(c, r + 1);
      // At the edge a hash of 1 gives size 6 and a shift of 1. The outline can then reach about
      // 7.5 from the cell's middle, short of the next middle 10 away. Inside the rocks, boulders
      // grow from 8 to 16 and overlap into a heap.
      double jitter = edge ? 2 : 6, size = edge ? 3 + 3 * Hash01(c, r, 3304) : 8 + 8 * Hash01(c, r, 3304);
      double x = c * 10 + 5 + jitter * (Hash01(c, r, 3302) - 0.5), y = r * 10 + 5 + jitter * (Hash01(c, r, 3303) - 0.5);
      Boulder(cr, x, y, size, static_cast<unsigned>(c * 4000 + r), Mix(kRock, kCliff, Hash01(c, r, 3305) * 0.6));
    }
}

// Trees of the jungle on the rim: crowns standing out of the canopy, and
// bushes along its foot.
void JungleTrees(cairo_t* cr, const View& v, const World& w) {
  // Nine cells, or 90 units, cover the widest crown, a palm of about 62. The limit lies 21 cells
  // past the grid, so trees rooted beyond the right and lower edges can still reach into the
  // picture.
  auto [c0, c1] = Span(v.l, v.r, 9, 3, kCells + 21);
  auto [r0, r1] = Span(v.t, v.b, 9, 3, kCells + 21);
  for (int c = c0; c < c1; c += 3)
    for (int r = r0; r < r1; r += 3) {
      double x = c * 10 + 30 * Hash01(c, r, 3101), y = r * 10 + 30 * Hash01(c, r, 3102);
      // The rim's distance is negative inside the jungle, so turned round it tells how deep a tree
      // stands. At least 24 is asked for, which keeps crowns off the jungle's border.
      double depth = -w.rim.Smooth(x, y);
      if (depth < 24 || Hash01(c, r, 3103) > 0.45) continue;
      double s = 16 + 12 * Hash01(c, r, 3104);
      if (Hash01(c, r, 3105) < 0.35) {
        // A palm rising from the jungle.
        DrawPalmCrownBack(cr, x, y, s * 2.2);
        DrawPalmCrownFront(cr, x, y, s * 1.7);
        continue;
      }
      SoftEllipse(cr, x + s * 0.4, y + s * 0.5, s * 1.1, s * 0.6, Rgb{0.05, 0.12, 0.05}, 0.45);
      // Five overlapping lobes, 72 degrees apart, make a crown, each nudged and tinted by its own
      // salt. The lighter lobe after the loop sits up and to the left, where the light comes from.
      for (int k = 0; k < 5; ++k) {
        double a = k * 2 * M_PI / 5 + Hash01(c, r, 3110 + k);
        Ellipse(cr, x + std::cos(a) * s * 0.45, y + std::sin(a) * s * 0.35, s * 0.55, s * 0.48);
        Lit(cr, Mix(kJungle, kGrass, 0.2 + 0.3 * Hash01(c, r, 3120 + k)), 1.0, 0.25);
      }
      Ellipse(cr, x - s * 0.1, y - s * 0.15, s * 0.5, s * 0.42);
      Lit(cr, Mix(kJungle, kGrass, 0.55), 1.0, 0.25);
    }
  // Bushes where the jungle meets the meadow.
  auto [bc0, bc1] = Span(v.l, v.r, 4, 2, kCells);
  auto [br0, br1] = Span(v.t, v.b, 4, 2, kCells);
  for (int c = bc0; c < bc1; c += 2)
    for (int r = br0; r < br1; r += 2) {
      double x = c * 10 + 20 * Hash01(c, r, 3201), y = r * 10 + 20 * Hash01(c, r, 3202);
      double d = w.rim.Smooth(x, y);
      // Bushes grow in a narrow band, 2 to 10 outside the rim.
      if (d < 2 || d > 10 || Hash01(c, r, 3203) > 0.3) continue;
      // The shift of up to 20 can carry the bush out of the cell it was picked from, so the cell
      // it really stands in is worked out again and tested.
      int cc = int(x / 10), rr = int(y / 10);
      if (w.CodeAt(cc, rr) != 0 || ClaimedLater(cc, rr)) continue;
      for (int k = 0; k < 6; ++k)
        ui::Leaf(cr, x, y + 4, 10 + 6 * Hash01(c, r, 3210 + k), 3.2, -M_PI / 2 + (k - 2.5) * 0.45, k % 2 ? kJungle : kGrass);
    }
}

}  // namespace

// Draws the features that touch the given part of the map, in map units, over whatever the context
// already holds. Later calls cover earlier ones, so the order is the layering: meadow and beach
// first, then water's edges, buildings and plants, with the jungle's crowns and the coconut trees
// on top. The state decides whether the sunken piece, the dam, the hut and the ruins appear.
void DrawFeatures(cairo_t* cr, const MapState& s, const World& w, double left, double top, double right, double bottom) {
  View v{left, top, right, bottom};
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Meadow(cr, v, w);
  BeachThings(cr, v, w);
  Waterfall(cr, v, w);
  PondEdge(cr, v, w);
  LedgeStones(cr, v);
  Stream(cr, v, s, w);
  if (s.sunkenPiece) SunkenPiece(cr, v);
  FieldFence(cr, v);
  Graveyard(cr, v);
  for (int code : {PlaceCode::Hut2Site, PlaceCode::Hut3Site, PlaceCode::SewingHutSite}) SiteStakes(cr, v, PlaceBox(code));
  // This site has its bounds written out here, so they must be changed by hand if the place moves.
  SiteStakes(cr, v, Box{640, 1250, 945, 1392});
  FirePit(cr, v);
  ResearchTable(cr, v);
  FoodBin(cr, v);
  CarvedWall(cr, v);
  RuinsDetails(cr, v, s, w);
  // The rocks go before the dam, so that the east ends of its logs lie over the cliff's boulders
  // and aren't buried by them.
  RockPiles(cr, v, w);
  if (s.damBuilt) Dam(cr, v);
  GongEncasement(cr, v);
  Herbs(cr, v);
  TwistedWood(cr, v);
  DryGrass(cr, v);
  Driftwood(cr, v);
  ToolPlace(cr, v);
  LovelyHutSite(cr, v, s);
  JungleTrees(cr, v, w);
  CoconutTrees(cr, v);
}

}  // namespace artgen::island
