// The villager sheets: bodies and action poses in tiles (thirty outfits per
// sex), the heads young and old, and the pictures drawn round a villager:
// its shadow, the selection ring, the remains waiting for burial, the ripple
// of a swimmer and the Elder Totems.
#include <cmath>
#include <string>

#include "Catalog.h"
#include "Draw.h"
#include "Figures.h"
#include "Palette.h"
#include "Rng.h"
#include "Ui.h"
#include "game/ImageFiles.h"

namespace artgen {
namespace {

using namespace palette;
using figures::Sex;

// Calls draw(cr, column, row) once per cell with the origin at the cell's
// top-left, clipped to it.
template <typename F>
Canvas Grid(int columns, int rows, int cellW, int cellH, F draw) {
  return ui::Sheet(columns, rows, cellW, cellH, columns * rows, [&](cairo_t* cr, int i) { draw(cr, i % columns, i / columns); });
}

template <typename F>
Canvas Grid(const ImageFile& sheet, int cellW, int cellH, F draw) {
  return Grid(sheet.columns, sheet.rows, cellW, cellH, draw);
}

const TiledImageFile& BodiesOf(Sex sex) {
  return sex == Sex::Female ? Images::FemaleBodies : Images::MaleBodies;
}
const TiledImageFile& ActionsOf(Sex sex) {
  return sex == Sex::Female ? Images::FemaleActions : Images::MaleActions;
}
const ImageFile& HeadsOf(Sex sex, bool old) {
  if (sex == Sex::Female) return old ? Images::OldFemaleHeads : Images::FemaleHeads;
  return old ? Images::OldMaleHeads : Images::MaleHeads;
}

// A body tile: its share of the facings (columns) and of the outfits (rows).
Canvas BodyTile(Sex sex, int tileColumn, int tileRow) {
  const TiledImageFile& sheet = BodiesOf(sex);
  const int columns = sheet.TileColumns(), rows = sheet.TileRows();
  return Grid(columns, rows, figures::kBodyW, figures::kBodyH, [&](cairo_t* cr, int k, int r) {
    figures::Body(cr, sex, tileRow * rows + r, tileColumn * columns + k);
  });
}

Canvas ActionTile(Sex sex, int tileRow) {
  const TiledImageFile& sheet = ActionsOf(sex);
  const int rows = sheet.TileRows();
  return Grid(sheet.TileColumns(), rows, figures::kBodyW, figures::kBodyH,
              [&](cairo_t* cr, int k, int r) { figures::Action(cr, sex, tileRow * rows + r, k); });
}

Canvas HeadSheet(Sex sex, bool old) {
  return Grid(HeadsOf(sex, old), figures::kHeadW, figures::kHeadH,
              [&](cairo_t* cr, int k, int r) { figures::Head(cr, sex, r, old, k); });
}

// The ground under a villager's feet: the feet stand 46 pixels down and 33
// across in these pictures, which the game draws 13 pixels left of and 19
// below the figure's box.
constexpr int kGroundW = 66, kGroundH = 56;
constexpr double kFootX = 33, kFootY = 46;

Canvas Shadow() {
  Canvas c(kGroundW, kGroundH);
  GroundShadow(c.Cr(), kFootX + 1.5, kFootY, 17, 6.1, 0.5);
  return c;
}

Canvas SelectionRing() {
  Canvas c(kGroundW, kGroundH);
  cairo_t* cr = c.Cr();
  // A glowing ring round the feet, brighter at the front.
  Ellipse(cr, kFootX, kFootY, 22, 8.5);
  SetColor(cr, kHighlight, 0.35);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  Ellipse(cr, kFootX, kFootY, 22, 8.5);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, kFootY - 9, 0, kFootY + 9);
  cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.85, 0.3, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.97, 0.6, 1.0);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 4; ++i) {  // four small marks round it
    double a = M_PI / 4 + i * M_PI / 2;
    Ellipse(cr, kFootX + std::cos(a) * 22, kFootY + std::sin(a) * 8.5, 1.8, 1.4);
    SetColor(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
  }
  return c;
}

// The remains of a villager waiting for burial: a body lying under a mat of
// woven leaves with a few flowers.
Canvas Remains() {
  return Grid(Images::Skeleton, 48, 65, [](cairo_t* cr, int k, int) {
    const uint32_t mats[4] = {0xc9a45c, 0x9ccc65, 0xd9c08a, 0xb0874a};
    Rgb mat = Hex(mats[k]);
    Ellipse(cr, 25, 60, 22, 4.5);
    SetColor(cr, Rgb{0.12, 0.08, 0.04}, 0.3);
    cairo_fill(cr);
    // The shape of the body under the mat, head to the left.
    Ellipse(cr, 9, 52, 6.5, 5.5);
    FillVertical(cr, 46, 58, Shade(mat, 0.2), Shade(mat, -0.2));
    SoftOutline(cr, 1.1, 0.75);
    cairo_new_path(cr);
    RoundedRect(cr, 12, 46, 32, 13, 6);
    FillVertical(cr, 46, 59, Shade(mat, 0.2), Shade(mat, -0.2));
    SoftOutline(cr, 1.1, 0.75);
    cairo_new_path(cr);
    // Weave lines.
    cairo_save(cr);
    RoundedRect(cr, 12, 46, 32, 13, 6);
    cairo_clip(cr);
    for (double x = 14; x < 46; x += 3.5) {
      cairo_move_to(cr, x, 46);
      cairo_line_to(cr, x - 2, 59);
    }
    SetColor(cr, Shade(mat, -0.35), 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Flowers laid on it, each of the four differently.
    Rng rng(static_cast<uint64_t>(k) * 31 + 7);
    const uint32_t petals[4] = {0xe2455a, 0xfff3c4, 0xf6a04d, 0xb070d0};
    for (int i = 0; i < 2 + k % 2; ++i)
      ui::Hibiscus(cr, 18 + i * 9 + rng.Range(-1, 1), 50 + rng.Range(-1, 2), 2.8, Hex(petals[(k + i) % 4]));
    ui::Leaf(cr, 30, 52, 10, 2.5, -0.4, kJungle);
  });
}

// The swimmer's ripple: rings spreading from the neck, one step a second.
Canvas Ripple() {
  return Grid(Images::Ripple, 64, 44, [](cairo_t* cr, int k, int) {
    for (int ring = 0; ring < 3; ++ring) {
      double t = (ring + k / 4.0) / 3.0;  // 0 .. 1 outward
      double rx = 12 + t * 18, ry = 4 + t * 7;
      Ellipse(cr, 32, 30, rx, ry);
      SetColor(cr, kFoam, 0.95 * (1 - t * 0.8));
      cairo_set_line_width(cr, 2.2 - t);
      cairo_stroke(cr);
    }
    // Darker water close round the neck.
    Ellipse(cr, 32, 30, 11, 3.8);
    SetColor(cr, kDeepOcean, 0.35);
    cairo_fill(cr);
  });
}

// The eight Elder Totems: carved poles on a stone, each with its own faces
// and crest. The base stands where a villager's feet would, 35 pixels lower.
Canvas Totems() {
  return Grid(Images::Totems, 40, 110, [](cairo_t* cr, int k, int) {
    const uint32_t woods[8] = {0x8b5a2b, 0xa0704a, 0x6e4b2e, 0x9a6a38, 0x7a5230, 0xb08050, 0x5a3a22, 0x8f8a7e};
    const uint32_t paints[8] = {0xc0392b, 0x2a9d8f, 0xe8b931, 0x3a5fa0, 0xe07b39, 0x7b4fa0, 0x5a9e3a, 0xe2455a};
    Rgb wood = Hex(woods[k]), paint = Hex(paints[k]);
    const double cx = 17;
    // Stone base.
    Ellipse(cr, cx, 104, 14, 4.5);
    SetColor(cr, Rgb{0.12, 0.08, 0.04}, 0.25);
    cairo_fill(cr);
    RoundedRect(cr, cx - 12, 94, 24, 10, 3);
    FillVertical(cr, 94, 104, Shade(kMasonry, 0.15), Shade(kMasonry, -0.25));
    SoftOutline(cr, 1.1, 0.75);
    cairo_new_path(cr);
    // Three or four carved sections.
    int sections = 3 + k % 2;
    double top = 28, bottom = 95, h = (bottom - top) / sections;
    for (int s = 0; s < sections; ++s) {
      double y = top + s * h, w = 8.5 + ((s + k) % 3) * 0.8;
      RoundedRect(cr, cx - w, y, w * 2, h - 0.5, 3);
      FillVertical(cr, y, y + h, Shade(wood, 0.2), Shade(wood, -0.25));
      SoftOutline(cr, 1.1, 0.8);
      cairo_new_path(cr);
      // A face: eyes, a mouth, painted brows.
      double ey = y + h * 0.35;
      for (double side : {-1.0, 1.0}) {
        Ellipse(cr, cx + side * 3.6, ey, 2.0, (s + k) % 2 ? 2.4 : 1.6);
        SetColor(cr, kHighlight);
        cairo_fill(cr);
        Ellipse(cr, cx + side * 3.6, ey + 0.3, 0.9, 1.0);
        SetColor(cr, Hex(0x2a1a10));
        cairo_fill(cr);
        cairo_move_to(cr, cx + side * 1.5, ey - 3);
        cairo_line_to(cr, cx + side * 6, ey - 3.8);
      }
      SetColor(cr, paint);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      if ((s + k) % 3 == 0) {  // an open mouth with teeth
        RoundedRect(cr, cx - 4, y + h * 0.6, 8, h * 0.25, 1.5);
        SetColor(cr, Hex(0x3a1a10));
        cairo_fill(cr);
        cairo_rectangle(cr, cx - 3.5, y + h * 0.6, 7, 1);
        SetColor(cr, kHighlight);
        cairo_fill(cr);
      } else {
        cairo_move_to(cr, cx - 4, y + h * 0.68);
        cairo_curve_to(cr, cx - 1, y + h * 0.82, cx + 1, y + h * 0.82, cx + 4, y + h * 0.68);
        SetColor(cr, Hex(0x3a1a10));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      }
      // A painted band between sections.
      cairo_rectangle(cr, cx - w, y + h - 2, w * 2, 1.6);
      SetColor(cr, paint, 0.8);
      cairo_fill(cr);
    }
    // The crest: wings, feathers or leaves, by totem.
    double ty = top;
    switch (k % 4) {
      case 0:  // spread wings
        for (double side : {-1.0, 1.0}) {
          cairo_move_to(cr, cx, ty + 4);
          cairo_curve_to(cr, cx + side * 8, ty - 6, cx + side * 17, ty - 4, cx + side * 18, ty + 6);
          cairo_curve_to(cr, cx + side * 12, ty + 3, cx + side * 6, ty + 6, cx, ty + 8);
          cairo_close_path(cr);
          FillVertical(cr, ty - 6, ty + 8, Shade(paint, 0.25), Shade(paint, -0.2));
          SoftOutline(cr, 1.0, 0.8);
          cairo_new_path(cr);
        }
        break;
      case 1:  // feathers
        for (int i = -2; i <= 2; ++i)
          ui::Leaf(cr, cx + i * 2, ty + 2, 14 - std::abs(i) * 2, 2.4, -M_PI / 2 + i * 0.3,
                   i % 2 ? paint : Shade(paint, 0.3));
        break;
      case 2:  // a sun disc
        Ellipse(cr, cx, ty - 3, 8, 8);
        FillRadial(cr, cx - 2, ty - 5, 10, Hex(0xfff0a0), Hex(0xe8a020));
        SoftOutline(cr, 1.0, 0.8);
        cairo_new_path(cr);
        break;
      default:  // leaves
        for (int i = 0; i < 5; ++i)
          ui::Leaf(cr, cx, ty + 3, 13, 3, -M_PI / 2 + (i - 2) * 0.45, i % 2 ? kJungle : kGrass);
        break;
    }
  });
}

}  // namespace

void AddVillagers(Catalog& catalog) {
  const char* g = "villagers";
  for (Sex sex : {Sex::Female, Sex::Male}) {
    const TiledImageFile& bodies = BodiesOf(sex);
    for (int row = 0; row < bodies.tilesDown; ++row) {
      for (int column = 0; column < bodies.tilesAcross; ++column)
        catalog.Picture(
            bodies.TileName(column, row), g, [sex, column, row] { return BodyTile(sex, column, row); }, 8);
    }
    const TiledImageFile& actions = ActionsOf(sex);
    for (int row = 0; row < actions.tilesDown; ++row)
      catalog.Picture(
          actions.TileName(0, row), g, [sex, row] { return ActionTile(sex, row); }, 5);
    catalog.Picture(
        HeadsOf(sex, false).name, g, [sex] { return HeadSheet(sex, false); }, 6);
    catalog.Picture(
        HeadsOf(sex, true).name, g, [sex] { return HeadSheet(sex, true); }, 6);
  }
  catalog.Picture(Images::Shadow.name, g, Shadow);
  catalog.Picture(Images::FocusCircle.name, g, SelectionRing);
  catalog.Picture(Images::Skeleton.name, g, Remains);
  catalog.Picture(Images::Ripple.name, g, Ripple);
  catalog.Picture(Images::Totems.name, g, Totems);
}

}  // namespace artgen
