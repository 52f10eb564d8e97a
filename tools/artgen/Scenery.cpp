// The scenery the game lays over the island picture as the tribe gets on:
// buildings in their stages, the research table's upgrades, the food in the
// bin, the crops, the scarecrow, the graves, the gong and its pieces, the
// briars, the vines over the carved wall, the debris over the mosaic, the
// crate, the cauldron's cover, the spears, the fire pit's wood pile, the
// palms' leaf cover and the waves along the west shore.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Buildings.h"
#include "Catalog.h"
#include "Draw.h"
#include "Icons.h"
#include "IslandMap.h"
#include "IslandPlaces.h"
#include "Palette.h"
#include "Rng.h"
#include "Ui.h"
#include "game/ImageFiles.h"

namespace artgen {
namespace {

using namespace palette;

void Lit(cairo_t* cr, Rgb c, double outline = 1.2, double light = 0.22) { FillLit(cr, c, outline, light); }

void Stroke(cairo_t* cr, Rgb c, double w, double alpha = 1.0) { StrokePath(cr, c, w, alpha); }

void Shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.4) {
  GroundShadow(cr, cx, cy, rx, ry, alpha);
}

void Pole(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c) { Rod(cr, x0, y0, x1, y1, w, c); }

Canvas One(int w, int h, const std::function<void(cairo_t*)>& draw) {
  Canvas c(w, h);
  draw(c.Cr());
  return c;
}

// ---- buildings -------------------------------------------------------------------------

// The huts in their stages; the fourth cell is the broken lovely hut, laid
// on the ground the island picture shows there without the whole hut, so it
// hides the hut the picture holds.
Canvas SmallHuts() {
  using namespace buildings;
  return ui::Sheet(Images::SmallHuts, kHutW, kHutH, [](cairo_t* cr, int cell) {
    if (cell < 3) {
      Hut(cr, cell);
      return;
    }
    const island::Box site = island::RectsOf(PlaceCode::LovelyHut).front();
    Canvas ground(kHutW, kHutH);
    island::RenderWorld(ground, site.left, site.top, island::MapState{.lovelyHut = false});
    // Only where the whole hut stands, fading out well before the cell's edge.
    cairo_save(cr);
    cairo_set_source_surface(cr, ground.Surface(), 0, 0);
    cairo_pattern_t* mask = cairo_pattern_create_radial(104, 84, 60, 104, 84, 118);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 0.75, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
    cairo_matrix_t squash;
    cairo_matrix_init_translate(&squash, 104, 84);
    cairo_matrix_scale(&squash, 1.0, 1.45);
    cairo_matrix_translate(&squash, -104, -84);
    cairo_pattern_set_matrix(mask, &squash);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_restore(cr);
    LovelyHut(cr, true);
  });
}

// ---- the research table, the food bin and the fire pit ------------------------------

void Jar(cairo_t* cr, double x, double y, double h, Rgb c) {
  RoundedRect(cr, x - h * 0.3, y - h, h * 0.6, h, h * 0.2);
  Lit(cr, c, 1.0);
  cairo_rectangle(cr, x - h * 0.2, y - h - 2, h * 0.4, 3);
  Lit(cr, kWood, 0.8);
}

// Upgrades on the research table: the table top runs from x 21 to the
// picture's right edge at y 26 (back) to 48 (front).
Canvas ResearchStates() {
  return ui::Sheet(Images::ResearchStates, 200, 88, [](cairo_t* cr, int level) {
    // Both levels: jars of samples, a rack of scrolls and tools.
    Jar(cr, 44, 40, 12, Hex(0xd8f0f4));
    Jar(cr, 56, 42, 10, Hex(0x60b060));
    Jar(cr, 66, 39, 13, Hex(0xc07a40));
    for (int i = 0; i < 3; ++i) {
      RoundedRect(cr, 92 + i * 9, 28, 7, 16, 3);
      Lit(cr, kParchment, 0.9);
    }
    Pole(cr, 88, 34, 122, 34, 2, kBamboo);
    icons::Icon(cr, "mortar", 140, 36, 16);
    icons::Icon(cr, "beaker", 160, 34, 16);
    if (level == 0) return;
    // A star gazer's tube on its stand and a chart hung behind the table.
    Pole(cr, 30, 6, 30, 30, 2.6, kWood);
    Pole(cr, 186, 4, 186, 30, 2.6, kWood);
    Pole(cr, 30, 8, 186, 6, 2.2, kWood);
    RoundedRect(cr, 100, 8, 40, 22, 2);
    Lit(cr, kParchment, 1.0);
    icons::Icon(cr, "stars", 120, 19, 18);
    Pole(cr, 172, 44, 178, 26, 2, kWood);
    Pole(cr, 184, 44, 178, 26, 2, kWood);
    cairo_save(cr);
    cairo_translate(cr, 178, 24);
    cairo_rotate(cr, -0.6);
    RoundedRect(cr, -14, -3.5, 28, 7, 3);
    Lit(cr, Hex(0xc8a040), 1.0);
    cairo_restore(cr);
    Ellipse(cr, 78, 40, 6, 6);
    Lit(cr, Hex(0x8a50b0), 0.9);
  });
}

// Food heaped in the bin, in the part of it this picture covers.
Canvas FoodStates() {
  return ui::Sheet(Images::FoodStates, 96, 104, [](cairo_t* cr, int level) {
    Rng rng(4100 + level);
    int items = level == 0 ? 6 : level == 1 ? 14 : 26;
    double top = level == 2 ? 4 : level == 1 ? 14 : 22;
    for (int i = 0; i < items; ++i) {
      double x = rng.Range(36, 90), y = rng.Range(top, 44) + (x < 44 ? 4 : 0);
      switch (i % 5) {
        case 0: {
          Ellipse(cr, x, y, 5.5, 5);
          Lit(cr, Hex(0x6a4a22), 1.0);
          break;
        }
        case 1: {
          cairo_save(cr);
          cairo_translate(cr, x, y);
          cairo_rotate(cr, rng.Range(-0.4, 0.4));
          cairo_move_to(cr, -8, 0);
          cairo_curve_to(cr, -3, -4, 4, -4, 6, 0);
          cairo_curve_to(cr, 4, 4, -3, 4, -8, 0);
          Lit(cr, Hex(0x4fa0c0), 0.9);
          cairo_move_to(cr, 5, 0);
          cairo_line_to(cr, 9, -3);
          cairo_line_to(cr, 9, 3);
          cairo_close_path(cr);
          Lit(cr, Hex(0x3a80a0), 0.8);
          cairo_restore(cr);
          break;
        }
        case 2:
          Ellipse(cr, x, y, 4.5, 4.5);
          Lit(cr, Hex(0xe05030), 0.9);
          break;
        case 3:
          Ellipse(cr, x, y, 6, 3.5);
          Lit(cr, Hex(0xf0c040), 0.9);
          break;
        default:
          ui::Leaf(cr, x - 5, y + 2, 12, 3.5, -0.4, kGrass);
          break;
      }
    }
  });
}

Canvas WoodPile() {
  return One(80, 56, [](cairo_t* cr) {
    Shadow(cr, 44, 40, 34, 8);
    for (int i = 0; i < 5; ++i) {
      double a = -0.9 + i * 0.45;
      Pole(cr, 40 - std::sin(a) * 26, 42 - std::cos(a) * 2, 40 + std::sin(a) * 6, 16, 4.5, i % 2 ? kWood : Shade(kWood, 0.15));
    }
    for (int i = 0; i < 3; ++i) {
      RoundedRect(cr, 14 + i * 4, 38 - i * 5, 52 - i * 8, 6, 3);
      Lit(cr, Shade(kWood, -0.05 + i * 0.08), 1.0);
    }
  });
}

// ---- the field -----------------------------------------------------------------------

void Plant(cairo_t* cr, int kind, double x, double y, double s) {
  switch (kind) {
    case 0:  // greens
      for (int i = 0; i < 6; ++i) ui::Leaf(cr, x, y, s * 0.6, s * 0.22, -M_PI / 2 + (i - 2.5) * 0.55, i % 2 ? kGrass : kMeadow);
      break;
    case 1:  // maize
      for (int i = 0; i < 4; ++i) ui::Leaf(cr, x, y, s * 0.9, s * 0.12, -M_PI / 2 + (i - 1.5) * 0.35, kGrass);
      Ellipse(cr, x + 2, y - s * 0.55, s * 0.1, s * 0.25);
      Lit(cr, Hex(0xf0c840), 0.8);
      break;
    case 2:  // pumpkins on their vine
      ui::Leaf(cr, x - s * 0.3, y, s * 0.5, s * 0.2, -2.4, kGrass);
      ui::Leaf(cr, x + s * 0.3, y, s * 0.5, s * 0.2, -0.7, kJungle);
      Ellipse(cr, x, y - s * 0.1, s * 0.32, s * 0.24);
      Lit(cr, Hex(0xe08a2a), 1.0);
      break;
    case 3:  // taro: broad heart leaves
      for (int i = 0; i < 3; ++i) ui::Leaf(cr, x, y, s * 0.75, s * 0.36, -M_PI / 2 + (i - 1) * 0.7, i == 1 ? kJungle : kGrass);
      break;
    case 4:  // tomatoes on a stake
      Pole(cr, x, y, x, y - s * 0.8, 1.6, kWood);
      for (int i = 0; i < 4; ++i) ui::Leaf(cr, x, y - s * 0.2 * i, s * 0.35, s * 0.12, i % 2 ? -0.6 : -2.5, kGrass);
      for (int i = 0; i < 3; ++i) {
        Ellipse(cr, x + (i - 1) * s * 0.18, y - s * 0.35 - i * s * 0.12, s * 0.08, s * 0.08);
        Lit(cr, Hex(0xe03a2a), 0.6);
      }
      break;
    default:  // sweet potato vines
      for (int i = 0; i < 7; ++i) ui::Leaf(cr, x + (i - 3) * s * 0.12, y, s * 0.35, s * 0.15, -M_PI / 2 + (i - 3) * 0.45, i % 2 ? Hex(0x8a6ab0) : kGrass);
      break;
  }
}

Canvas Veggies() {
  return ui::Sheet(Images::Veggies, 96, 96, [](cairo_t* cr, int kind) {
    Rng rng(4200 + kind);
    for (int row = 0; row < 3; ++row)
      for (int k = 0; k < 3; ++k) {
        double x = 22 + k * 26 + rng.Range(-3, 3) + (row % 2) * 10, y = 36 + row * 20 + rng.Range(-2, 2);
        Shadow(cr, x + 4, y + 1, 10, 3, 0.3);
        Plant(cr, kind, x, y, 24);
      }
  });
}

Canvas Scarecrow() {
  return ui::Sheet(Images::Scarecrow, 48, 80, [](cairo_t* cr, int done) {
    Shadow(cr, 30, 76, 16, 4);
    Pole(cr, 24, 78, 24, 16, 3.2, kWood);
    Pole(cr, 8, 32, 40, 30, 2.8, kWood);
    if (!done) {
      for (int i = 0; i < 3; ++i) Pole(cr, 10 + i * 4, 78, 34 + i * 3, 74 - i * 2, 2.2, Shade(kBamboo, -0.1));
      return;
    }
    // A shirt of leaves, a straw head and a wide hat, with rag arms.
    Polygon(cr, {{14, 30}, {34, 29}, {32, 56}, {16, 56}});
    Lit(cr, Hex(0x5a8ac0), 1.1);
    for (double x : {8.0, 40.0}) {
      Ellipse(cr, x, 32, 4, 3);
      Lit(cr, kThatch, 0.9);
    }
    Ellipse(cr, 24, 20, 7, 7.5);
    Lit(cr, Hex(0xe0c070), 1.1);
    Ellipse(cr, 21.5, 19, 1.2, 1.2);
    Ellipse(cr, 26.5, 19, 1.2, 1.2);
    SetColor(cr, kOutline);
    cairo_fill(cr);
    Ellipse(cr, 24, 13, 13, 3.5);
    Lit(cr, Hex(0xb08040), 1.1);
    Ellipse(cr, 24, 10, 7, 4.5);
    Lit(cr, Hex(0xc09050), 1.1);
    for (int i = 0; i < 5; ++i) Pole(cr, 18 + i * 3, 56, 17 + i * 3.5, 63, 1.4, kThatch);
  });
}

// ---- the burial ground -----------------------------------------------------------------

Canvas Graves() {
  return ui::Sheet(Images::Graves, 30, 30, [](cairo_t* cr, int k) {
    Shadow(cr, 17, 26, 12, 3.5);
    // A low mound of earth with its marker.
    Ellipse(cr, 15, 24, 12, 4);
    Lit(cr, Hex(0x8a6a45), 0.9, 0.15);
    switch (k) {
      case 0:
        RoundedRect(cr, 8, 4, 14, 20, 6);
        Lit(cr, kMasonry, 1.1);
        cairo_move_to(cr, 11, 11);
        cairo_line_to(cr, 19, 11);
        Stroke(cr, Shade(kMasonry, -0.4), 1);
        break;
      case 1:
        Pole(cr, 15, 25, 15, 5, 3, kWood);
        Pole(cr, 9, 10, 21, 10, 2.6, kWood);
        ui::Leaf(cr, 15, 8, 7, 2, -2.0, kGrass);
        break;
      case 2:
        for (int i = 0; i < 3; ++i) {
          Ellipse(cr, 15 + (i - 1) * 2, 21 - i * 5, 7 - i * 1.5, 4 - i * 0.7);
          Lit(cr, Mix(kRock, kMasonry, i * 0.3), 1.0);
        }
        break;
      default:
        Polygon(cr, {{9, 24}, {10, 6}, {15, 3}, {20, 6}, {21, 24}});
        Lit(cr, Hex(0x9a948a), 1.1);
        Ellipse(cr, 15, 12, 2.6, 2.6);
        Stroke(cr, Hex(0x5a544a), 1);
        break;
    }
  });
}

Canvas GraveFlowers() {
  return ui::Sheet(Images::GraveFlowers, 30, 30, [](cairo_t* cr, int k) {
    const uint32_t colours[3] = {0xe2455a, 0xf0d060, 0xfff6e8};
    for (int i = 0; i < 4; ++i) ui::Leaf(cr, 8 + i * 5, 27, 7, 2, -1.2 - i * 0.15, kGrass);
    for (int i = 0; i < 3; ++i) ui::Hibiscus(cr, 9 + i * 6, 24 - (i % 2) * 3, 3, Hex(colours[k]));
  });
}

// ---- the gong and its surroundings ----------------------------------------------------------

// The four pieces of the gong, each in the cell placed where its quarter of
// the round bed lies (the bed's middle is at (707, 117) on the island).
Canvas GongSmall() {
  const double corner[4][2] = {{707 - 663, 117 - 70}, {707 - 702, 117 - 71}, {707 - 663, 117 - 112}, {707 - 704, 117 - 116}};
  return ui::Sheet(Images::GongSmall, 48, 48,
                   [&](cairo_t* cr, int k) { icons::GongPiece(cr, corner[k][0], corner[k][1], 43, k, 0.8); });
}

Canvas TinyFlowers() {
  return ui::Sheet(Images::TinyFlowers, 20, 20, [](cairo_t* cr, int k) {
    const uint32_t colours[4] = {0xfff3c4, 0xf6a0c0, 0xf0d060, 0xb070d0};
    for (int i = 0; i < 3; ++i) ui::Leaf(cr, 10, 17, 6, 1.8, -M_PI / 2 + (i - 1) * 0.6, kGrass);
    for (int i = 0; i < 3; ++i) {
      double x = 6 + i * 4, y = 9 + (i % 2) * 3;
      for (int p = 0; p < 5; ++p) {
        double a = p * 2 * M_PI / 5;
        Ellipse(cr, x + std::cos(a) * 1.4, y + std::sin(a) * 1.4, 1.1, 1.1);
        SetColor(cr, Hex(colours[k]));
        cairo_fill(cr);
      }
      Ellipse(cr, x, y, 0.8, 0.8);
      SetColor(cr, Hex(0xe08a20));
      cairo_fill(cr);
    }
  });
}

// Thorny bushes, as wide as the walk grid's bushes.
Canvas Briars() {
  return ui::Sheet(Images::Briars, 83, 73, [](cairo_t* cr, int k) {
    Rng rng(4300 + k);
    Shadow(cr, 46, 62, 36, 9, 0.45);
    for (int i = 0; i < 13; ++i) {
      double x = rng.Range(14, 69), y = rng.Range(20, 56), r = rng.Range(9, 15);
      Ellipse(cr, x, y, r, r * 0.8);
      Lit(cr, Mix(Hex(0x2a4a22), Hex(0x4a6a2a), rng.Uniform()), 1.0, 0.25);
    }
    // Thorny canes arching out of it.
    for (int i = 0; i < 9; ++i) {
      double x0 = rng.Range(20, 63), y0 = rng.Range(30, 55), a = rng.Range(-M_PI * 0.95, -M_PI * 0.05), len = rng.Range(14, 24);
      double x1 = x0 + std::cos(a) * len, y1 = y0 + std::sin(a) * len;
      cairo_move_to(cr, x0, y0);
      cairo_curve_to(cr, x0, y0 - 8, x1, y1 - 4, x1, y1);
      Stroke(cr, Hex(0x6a4a2a), 1.6);
      for (double t = 0.3; t < 1.0; t += 0.25) {
        double tx = x0 + (x1 - x0) * t, ty = y0 + (y1 - y0) * t - 4 * std::sin(t * M_PI);
        cairo_move_to(cr, tx, ty);
        cairo_line_to(cr, tx + 2.5, ty - 2);
      }
      Stroke(cr, Hex(0xd8c8a0), 1.0);
    }
    for (int i = 0; i < 6; ++i) {
      Ellipse(cr, rng.Range(18, 66), rng.Range(22, 52), 1.6, 1.6);
      SetColor(cr, k ? Hex(0xa03a8a) : Hex(0xc0302a));
      cairo_fill(cr);
    }
  });
}

// ---- the carved wall's vines --------------------------------------------------------------

// One layer of vines. The layers lie one under the other from the top of
// the wall (layer 1) to its foot (layer 4); each is drawn at its own place,
// so its leaves cover the band of writings it is given.
Canvas Vines(int layer) {
  const int origins[4][2] = {{1504, 800}, {1501, 837}, {1488, 857}, {1486, 879}};
  const double bands[4][2] = {{815, 905}, {870, 955}, {920, 1000}, {975, 1045}};
  return One(200, 168, [&](cairo_t* cr) {
    const double ox = origins[layer - 1][0], oy = origins[layer - 1][1];
    const double top = bands[layer - 1][0] - oy, bottom = bands[layer - 1][1] - oy;
    Rng rng(4400 + layer);
    // Stems hanging down over the face.
    for (int i = 0; i < 9; ++i) {
      double x = 1528 - ox + i * 18 + rng.Range(-4, 4);
      cairo_move_to(cr, x, std::max(0.0, top - 12));
      cairo_curve_to(cr, x + rng.Range(-8, 8), (top + bottom) / 2, x + rng.Range(-10, 10), bottom - 10, x + rng.Range(-6, 6), bottom + 6);
      Stroke(cr, Hex(0x4a5a2a), 1.8);
    }
    // Leaves thick enough to hide the carving behind them.
    for (int i = 0; i < 230; ++i) {
      double x = rng.Range(1526 - ox, 1684 - ox), y = rng.Range(top, bottom);
      double a = rng.Range(0, 2 * M_PI);
      ui::Leaf(cr, x, y, rng.Range(9, 14), rng.Range(3.5, 5), a, Mix(kJungle, kGrass, rng.Range(0.0, 0.8)));
    }
    for (int i = 0; i < 6; ++i) ui::Hibiscus(cr, rng.Range(1530 - ox, 1680 - ox), rng.Range(top, bottom), 2.6, Hex(0xf0a0c0));
  });
}

// ---- the mosaic's debris -----------------------------------------------------------------

// A heap of earth, stones and creepers, opaque in the middle and soft at its
// rim. Cells 128 x 112.
void Debris(cairo_t* cr, unsigned seed) {
  Rng rng(seed);
  for (int i = 0; i < 10; ++i) {
    double x = rng.Range(34, 94), y = rng.Range(32, 80), rx = rng.Range(24, 34), ry = rng.Range(16, 24);
    Shadow(cr, x + 6, y + 6, rx + 6, ry + 4, 0.25);
    Ellipse(cr, x, y, rx, ry);
    Lit(cr, Mix(Hex(0x8a6a45), Hex(0x9a7a50), rng.Uniform()), 0.8, 0.18);
  }
  for (int i = 0; i < 14; ++i) {
    double x = rng.Range(24, 104), y = rng.Range(24, 88), r = rng.Range(3, 8);
    Ellipse(cr, x, y, r, r * 0.8);
    Lit(cr, Mix(kRock, kMasonry, rng.Uniform()), 1.0, 0.25);
  }
  for (int i = 0; i < 10; ++i) ui::Leaf(cr, rng.Range(24, 104), rng.Range(24, 88), rng.Range(8, 14), 3, rng.Range(0, 6.28), kJungle);
  for (int i = 0; i < 4; ++i) {
    double x = rng.Range(30, 98), y = rng.Range(30, 82);
    cairo_move_to(cr, x - 12, y);
    cairo_curve_to(cr, x - 4, y - 8, x + 4, y + 8, x + 12, y - 2);
    Stroke(cr, Hex(0x5a6a2a), 1.6);
  }
}

Canvas MosaicCovers(const ImageFile& sheet, unsigned base) {
  return ui::Sheet(sheet, 128, 112, [=](cairo_t* cr, int k) { Debris(cr, base + static_cast<unsigned>(k)); });
}

// ---- small things ------------------------------------------------------------------------

// The crate, standing half in the shallows from (75, 963) to (148, 1027):
// the cells the walk grid gives it.
Canvas Crate() {
  return ui::Sheet(Images::Crate, 96, 80, [](cairo_t* cr, int open) {
    Shadow(cr, 56, 72, 44, 8, 0.45);
    const double l = 12, r = 74, top = 20, front = 70, side = 14;
    cairo_rectangle(cr, l, top, r - l, front - top);
    Lit(cr, Hex(0xa0703c), 1.3, 0.15);
    Polygon(cr, {{r, top}, {r + side, top - 16}, {r + side, front - 16}, {r, front}});
    Lit(cr, Hex(0x7a5028), 1.3, 0.15);
    for (double y : {36.0, 53.0}) {
      cairo_move_to(cr, l, y);
      cairo_line_to(cr, r, y);
    }
    Stroke(cr, Hex(0x5a3a1a), 1, 0.6);
    Polygon(cr, {{l, top}, {l + side, top - 16}, {r + side, top - 16}, {r, top}});
    if (!open) {
      Lit(cr, Hex(0xb88048), 1.3, 0.15);
      // A rope round it.
      cairo_move_to(cr, 40, top);
      cairo_line_to(cr, 40, front);
      cairo_move_to(cr, 40, top);
      cairo_line_to(cr, 54, top - 16);
      Stroke(cr, Hex(0xd8c08a), 2.2);
      return;
    }
    Lit(cr, Hex(0x2a1a0e), 1.2, 0.05);
    // The lid leaning against it.
    Polygon(cr, {{1, 78}, {6, 34}, {15, 36}, {12, 79}});
    Lit(cr, Hex(0xb88048), 1.2, 0.15);
  });
}

Canvas CoveredPot() {
  return One(48, 44, [](cairo_t* cr) {
    Shadow(cr, 26, 36, 20, 5);
    Ellipse(cr, 24, 34, 20, 6);
    Lit(cr, kSand, 0.8, 0.1);
    cairo_move_to(cr, 8, 22);
    cairo_curve_to(cr, 6, 40, 42, 40, 40, 22);
    cairo_close_path(cr);
    Lit(cr, Hex(0x4a4440), 1.2);
    for (int i = 0; i < 5; ++i) ui::Leaf(cr, 10 + i * 7, 22, 14, 4, -0.5 - i * 0.3, i % 2 ? kJungle : kGrass);
    Ellipse(cr, 24, 36, 18, 3);
    Lit(cr, Mix(kSand, kWetSand, 0.5), 0, 0.1);
  });
}

Canvas LeaningSpears() {
  return One(48, 72, [](cairo_t* cr) {
    Shadow(cr, 30, 66, 16, 4);
    for (int i = 0; i < 3; ++i) {
      double x0 = 12 + i * 9, x1 = 30 + i * 5;
      Pole(cr, x0, 68, x1, 8 + i * 3, 2.2, kWood);
      cairo_move_to(cr, x1 - 3, 10 + i * 3);
      cairo_line_to(cr, x1 + 1.5, -2 + i * 3);
      cairo_line_to(cr, x1 + 4, 12 + i * 3);
      cairo_close_path(cr);
      Lit(cr, Hex(0x8a8e94), 0.9);
    }
  });
}

Canvas SpearTips() {
  return One(40, 30, [](cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
      cairo_save(cr);
      cairo_translate(cr, 10 + i * 10, 16 + (i % 2) * 4);
      cairo_rotate(cr, -0.4 + i * 0.3);
      cairo_move_to(cr, 0, -9);
      cairo_line_to(cr, 4, 3);
      cairo_line_to(cr, 0, 7);
      cairo_line_to(cr, -4, 3);
      cairo_close_path(cr);
      Lit(cr, i == 1 ? Hex(0x3a3a40) : Hex(0x707880), 1.0, 0.3);
      cairo_restore(cr);
    }
  });
}

// ---- the waves along the west shore -------------------------------------------------------

// The coast as the island picture draws it, from world y0 to y1.
std::vector<double> Coast(int y0, int y1, int smooth) {
  std::vector<double> xs;
  for (int y = y0; y <= y1; ++y) xs.push_back(island::CoastX(y + 0.5));
  // A little smoothing: the foam follows the sand, not each pixel of it.
  std::vector<double> out(xs.size());
  for (size_t i = 0; i < xs.size(); ++i) {
    double sum = 0;
    int n = 0;
    for (int k = -smooth; k <= smooth; ++k) {
      size_t j = std::clamp<long>(static_cast<long>(i) + k, 0, static_cast<long>(xs.size()) - 1);
      sum += xs[j];
      ++n;
    }
    out[i] = sum / n;
  }
  return out;
}

// Shore foam: drawn with its left edge 21 to 40 pixels right of the world's
// edge, it washes up and down the wet sand. The foam line lies 30 pixels
// left of the coast in the picture.
Canvas ShoreFoam(int worldY, int height) {
  std::vector<double> coast = Coast(worldY, worldY + height, 6);
  int width = static_cast<int>(*std::max_element(coast.begin(), coast.end())) + 16;
  Canvas c(width, height);
  cairo_t* cr = c.Cr();
  auto line = [&](double off) {
    for (int y = 0; y < height; ++y) {
      double x = coast[y] - 30 + off + 2.5 * std::sin(y * 0.11) + 1.5 * std::sin(y * 0.37);
      if (coast[y] <= 1) {
        cairo_new_sub_path(cr);
        continue;
      }
      if (y == 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
  };
  line(-5);
  Stroke(cr, kFoam, 12, 0.35);
  line(0);
  Stroke(cr, Rgb{1, 1, 1}, 3.2, 0.9);
  Rng rng(static_cast<uint64_t>(worldY));
  for (int i = 0; i < height / 3; ++i) {
    int y = rng.Below(height);
    if (coast[y] <= 1) continue;
    Ellipse(cr, coast[y] - 30 - rng.Range(2, 12), y, rng.Range(1, 2.6), rng.Range(0.8, 1.8));
    SetColor(cr, Rgb{1, 1, 1}, 0.85);
    cairo_fill(cr);
  }
  return c;
}

// A rolling wave: crests parallel to the coast, `gaps` pixels out from it
// when the picture's left edge stands at `leftAtShore`.
Canvas RollingWave(int worldY, int height, double leftAtShore, std::vector<double> gaps, double strength) {
  // Out at sea the crests follow the coast's broad line, not its bays.
  std::vector<double> coast = Coast(worldY, worldY + height, 40);
  int width = static_cast<int>(*std::max_element(coast.begin(), coast.end()) - leftAtShore) + 20;
  Canvas c(std::max(width, 60), height);
  cairo_t* cr = c.Cr();
  for (size_t g = 0; g < gaps.size(); ++g) {
    for (int y = 0; y < height; ++y) {
      double x = coast[y] - leftAtShore - gaps[g] + 4 * std::sin(y * 0.05 + g);
      if (y == 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    cairo_path_t* crest = cairo_copy_path(cr);
    Stroke(cr, kShallow, 14 * strength, 0.35);
    cairo_append_path(cr, crest);
    Stroke(cr, Rgb{1, 1, 1}, 3.0 * strength, 0.85);
    cairo_path_destroy(crest);
  }
  // Fade towards the top and bottom so the wave has no hard ends.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_pattern_t* v = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 0.2, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(v, 0.8, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
  return c;
}

}  // namespace

void AddScenery(Catalog& catalog) {
  const char* g = "scenery";
  using namespace buildings;
  catalog.Picture(Images::Scaffolding.name, g, [] { return One(kScaffoldW, kScaffoldH, Scaffolding); });
  catalog.Picture(Images::SmallHuts.name, g, SmallHuts, 4);
  catalog.Picture(Images::Hospital.name, g, [] { return One(kHospitalW, kHospitalH, Hospital); });
  catalog.Picture(Images::SewingHut.name, g, [] { return One(kHutW, kHutH, SewingHut); });
  catalog.Picture(Images::ResearchStates.name, g, ResearchStates);
  catalog.Picture(Images::FoodStates.name, g, FoodStates);
  catalog.Picture(Images::WoodPile.name, g, WoodPile);
  catalog.Picture(Images::Veggies.name, g, Veggies);
  catalog.Picture(Images::Scarecrow.name, g, Scarecrow);
  catalog.Picture(Images::Graves.name, g, Graves);
  catalog.Picture(Images::GraveFlowers.name, g, GraveFlowers);
  catalog.Picture(Images::GongSmall.name, g, GongSmall);
  catalog.Picture(Images::TinyFlowers.name, g, TinyFlowers);
  catalog.Picture(Images::Briars.name, g, Briars);
  for (int layer = 1; layer <= int(std::size(Images::Vines)); ++layer)
    catalog.Picture(Images::Vines[layer - 1].name, g, [layer] { return Vines(layer); });
  catalog.Picture(Images::MosaicCovers1.name, g, [] { return MosaicCovers(Images::MosaicCovers1, 4500); });
  catalog.Picture(Images::MosaicCovers2.name, g, [] { return MosaicCovers(Images::MosaicCovers2, 4600); });
  catalog.Picture(Images::Crate.name, g, Crate);
  catalog.Picture(Images::CoveredPot.name, g, CoveredPot);
  catalog.Picture(Images::LeaningSpears.name, g, LeaningSpears);
  catalog.Picture(Images::SpearTips.name, g, SpearTips);
  catalog.Picture(Images::LeafCover.name, g,
                  [] { return One(island::kLeafCoverW, island::kLeafCoverH, island::PalmCrownFront); });
  catalog.Picture(
      Images::Shore1.name, g, [] { return ShoreFoam(128, 470); }, 2);
  catalog.Picture(
      Images::Shore2.name, g, [] { return ShoreFoam(571, 560); }, 2);
  catalog.Picture(
      Images::MediumWaves.name, g,
      [] {
        return RollingWave(138, 220, 122, {40, 78}, 0.8);
      },
      2);
  catalog.Picture(
      Images::BigWave.name, g, [] { return RollingWave(508, 260, -74, {50}, 1.3); }, 2);
}

}  // namespace artgen
