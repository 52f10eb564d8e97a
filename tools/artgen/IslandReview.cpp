#include "IslandReview.h"

#include <cmath>
#include <iterator>

#include "Draw.h"
#include "IslandMap.h"
#include "IslandPlaces.h"
#include "Palette.h"
#include "game/ImageFiles.h"

namespace artgen {
namespace {

using namespace palette;

const Canvas& Pic(const PictureMap& p, const std::string& name) {
  static Canvas empty(1, 1);
  auto it = p.find(name);
  return it == p.end() ? empty : *it->second;
}

const Canvas& Pic(const PictureMap& p, const ImageFile& file) { return Pic(p, std::string(file.name)); }

// One cell of a grid picture at (x, y), scaled by `percent` about the centre
// of the rectangle the unscaled cell would cover, as the game draws it.
void Cell(Canvas& dst, const Canvas& src, int columns, int rows, int index, double x, double y, double percent = 100,
          double alpha = 1.0) {
  if (src.Width() <= 1) return;
  double cw = src.Width() / columns, ch = src.Height() / rows;
  double s = percent / 100.0;
  double dx = x + cw * (1 - s) / 2, dy = y + ch * (1 - s) / 2;
  cairo_t* cr = dst.Cr();
  cairo_save(cr);
  cairo_rectangle(cr, dx, dy, cw * s, ch * s);
  cairo_clip(cr);
  cairo_translate(cr, dx, dy);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, src.Surface(), -(index % columns) * cw, -(index / columns) * ch);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// The same, in the grid the game cuts the picture into.
void Cell(Canvas& dst, const PictureMap& p, const ImageFile& sheet, int index, double x, double y,
          double percent = 100, double alpha = 1.0) {
  Cell(dst, Pic(p, sheet), sheet.columns, sheet.rows, index, x, y, percent, alpha);
}

// A cell (row, column) of a villager sheet kept in tiles.
void TiledCell(Canvas& dst, const PictureMap& p, const TiledImageFile& sheet, int row, int column, double x,
               double y, double percent) {
  const int columns = sheet.TileColumns(), rows = sheet.TileRows();
  std::string name = sheet.TileName(column / columns, row / rows);
  Cell(dst, Pic(p, name), columns, rows, (row % rows) * columns + column % columns, x, y, percent);
}

const TiledImageFile& BodiesOf(bool female) { return female ? Images::FemaleBodies : Images::MaleBodies; }
const TiledImageFile& ActionsOf(bool female) { return female ? Images::FemaleActions : Images::MaleActions; }
const ImageFile& HeadsOf(bool female, bool old) {
  if (female) return old ? Images::OldFemaleHeads : Images::FemaleHeads;
  return old ? Images::OldMaleHeads : Images::MaleHeads;
}

struct Villager {
  bool female;
  int body, head;
  int age;  // in twentieths of a year: children below 280, old heads from 1100
  int facing, frame, headCell;
  int item = 26;
  bool selected = false;
};

// The walking figure as the island view draws it (shadow, item behind or in
// front, body and head; a child's layers scaled).
void DrawVillager(Canvas& c, const PictureMap& p, const Villager& v, double x, double y) {
  const ImageFile& heads = HeadsOf(v.female, v.age >= 1100);
  const ImageFile& items = Images::CarriedItems;
  bool up = v.facing == 0 || v.facing == 3;
  c.Paint(Pic(p, Images::Shadow), x - 13, y + 19);
  if (v.selected) c.Paint(Pic(p, Images::FocusCircle), x - 13, y + 19);
  int column = 8 * v.facing + v.frame;
  if (v.age < 280) {
    double pb = v.age / 7 + 50, ph = v.age / 14 + 80;
    auto item = [&] {
      if (v.item == 26) return;
      if (v.item >= 30)
        Cell(c, p, Images::Collectables, v.item - 30, x + 5, y + 36);
      else
        Cell(c, p, items, v.item, x + 5, y + 36);
    };
    if (up) item();
    TiledCell(c, p, BodiesOf(v.female), v.body, column, x + 5, y + 13, pb);
    Cell(c, p, heads, v.head * heads.columns + v.headCell, x + 5, y + 6, ph);
    if (!up) item();
    return;
  }
  if (up && v.item != 26) Cell(c, p, items, v.item, x, y + 16);
  TiledCell(c, p, BodiesOf(v.female), v.body, column, x, y + 3, 100);
  Cell(c, p, heads, v.head * heads.columns + v.headCell, x, y - 9);
  if (!up && v.item != 26) Cell(c, p, items, v.item, x, y + 25);
}

void Ground(Canvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, x, y, w, h);
  FillVertical(cr, y, y + h, kMeadow, kGrass);
  cairo_new_path(cr);
}

void Label(Canvas& c, const std::string& text, double x, double y) {
  DrawText(c.Cr(), text, x, y, TextStyle{FontFace::SansBold, 12, kTextBrown});
}

// Everybody at the size the island view shows them, and again enlarged.
Canvas VillagerLineUp(const PictureMap& p) {
  Canvas c(1200, 900);
  Ground(c, 0, 0, 1200, 900);
  // Row 1: the four facings of women, men, children and elders at full size.
  struct Kind {
    const char* name;
    bool female;
    int age;
  };
  const Kind kinds[] = {{"woman", true, 500}, {"man", false, 500}, {"girl", true, 100}, {"boy", false, 150},
                        {"old woman", true, 1200}, {"old man", false, 1250}};
  double y = 20;
  for (int k = 0; k < 6; ++k) {
    const Kind& kind = kinds[k];
    Label(c, kind.name, 10, y + 40);
    for (int f = 0; f < 4; ++f)
      for (int frame = 0; frame < 8; frame += 2) {
        Villager v{kind.female, (k * 7 + f * 3) % 30, (k * 5 + 11) % 30, kind.age, f, frame, f};
        DrawVillager(c, p, v, 90 + f * 270 + frame * 30, y);
      }
    y += 82;
  }
  // Enlarged: thirty women and thirty men standing, facing the viewer.
  for (int sex = 0; sex < 2; ++sex) {
    for (int i = 0; i < 30; ++i) {
      Villager v{sex == 0, i, i, 500, 1, 2, i % 3 == 0 ? 4 : 1};
      double x = 20 + (i % 15) * 78, yy = 520 + sex * 190 + (i / 15) * 95;
      cairo_save(c.Cr());
      cairo_translate(c.Cr(), x, yy);
      cairo_scale(c.Cr(), 1.3, 1.3);
      cairo_translate(c.Cr(), -x, -yy);
      DrawVillager(c, p, v, x, yy);
      cairo_restore(c.Cr());
    }
  }
  return c;
}

// Walking cycles enlarged: every frame of every facing.
Canvas WalkCycles(const PictureMap& p) {
  Canvas c(1320, 1000);
  Ground(c, 0, 0, 1320, 1000);
  const Villager kinds[4] = {{true, 4, 1, 500, 0, 0, 0}, {false, 9, 12, 500, 0, 0, 0}, {true, 17, 20, 140, 0, 0, 0},
                             {false, 22, 6, 1300, 0, 0, 0}};
  for (int k = 0; k < 4; ++k)
    for (int f = 0; f < 4; ++f)
      for (int frame = 0; frame < 8; ++frame) {
        Villager v = kinds[k];
        v.facing = f;
        v.frame = frame;
        v.headCell = f;
        Canvas tmp(64, 90);
        DrawVillager(tmp, p, v, 12, 16);
        double x = 10 + frame * 40 * 1.0 + (f % 2) * 660, y = 10 + k * 245 + (f / 2) * 120;
        c.PaintScaled(tmp, x + frame * 40, y, 64 * 1.25, 90 * 1.25);
      }
  return c;
}

// The heads and the action sheets enlarged side by side.
Canvas HeadsEnlarged(const PictureMap& p, int firstRow) {
  Canvas c(1300, 1100);
  Ground(c, 0, 0, 1300, 1100);
  const ImageFile* sheets[4] = {&Images::FemaleHeads, &Images::MaleHeads, &Images::OldFemaleHeads,
                                &Images::OldMaleHeads};
  for (int s = 0; s < 4; ++s)
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < sheets[s]->columns; ++k) {
        int row = (firstRow + r * 4 + s) % sheets[s]->rows;
        Cell(c, p, *sheets[s], row * sheets[s]->columns + k, 10 + (s % 2) * 640 + k * 88 + 20,
             10 + (s / 2) * 270 + r * 88 + 20, 200);
      }
  // Actions: crouch, work and seated for a woman and a man, with their heads
  // at the offsets the game draws them at, enlarged three times.
  for (int sex = 0; sex < 2; ++sex) {
    for (int k = 0; k < 9; ++k) {
      int body = (firstRow + 3 + sex * 9) % 30, head = (firstRow + 8 + sex * 5) % 30;
      double hx = 0, hy = -9;
      int hc = 3;
      if (k < 4) hx = -2 - 2 * k, hy = -1 + 2 * k;
      else if (k < 8) hy = -10;
      else hy = -1, hc = 1;
      Canvas tmp(60, 90);
      TiledCell(tmp, p, ActionsOf(sex == 0), body, k, 10, 23, 100);
      const ImageFile& heads = HeadsOf(sex == 0, false);
      Cell(tmp, p, heads, head * heads.columns + hc, 10 + hx, 20 + hy);
      c.PaintScaled(tmp, 20 + k * 140, 560 + sex * 270, 180, 270);
    }
  }
  return c;
}

}  // namespace

namespace {

// One sprite of the scenery layer: a sheet's cell (or the whole picture) at a world point.
struct Sprite {
  const ImageFile* sheet;
  int cell;  // -1: the whole picture
  int x, y;
};

// The scenery of a new game (hut 1 started, nothing else), in the order the layer adds it.
std::vector<Sprite> NewGameScenery() {
  std::vector<Sprite> s;
  s.push_back({&Images::SmallHuts, 0, 480, 576});
  s.push_back({&Images::Scaffolding, -1, 500, 676});
  s.push_back({&Images::SunkenGong, -1, 1417, 702});
  s.push_back({&Images::SmallHuts, 3, 249, 1244});
  s.push_back({&Images::Crate, 0, 62, 959});
  s.push_back({&Images::FoodStates, 0, 1087, 888});
  const int briars[14][3] = {{675, 240, 0}, {801, 230, 1}, {614, 218, 1}, {539, 178, 0}, {742, 210, 0},
                             {665, 193, 1}, {697, 187, 1}, {773, 173, 0}, {832, 168, 0}, {859, 124, 1},
                             {780, 124, 1}, {715, 143, 1}, {608, 150, 0}, {667, 141, 1}};
  for (const auto& b : briars) s.push_back({&Images::Briars, b[2], b[0], b[1]});
  s.push_back({&Images::Vines[3], -1, 1486, 879});
  s.push_back({&Images::Vines[2], -1, 1488, 857});
  s.push_back({&Images::Vines[1], -1, 1501, 837});
  s.push_back({&Images::Vines[0], -1, 1504, 800});
  s.push_back({&Images::Flood, -1, 1143, 1272});
  const int coconuts[3][7][2] = {{{388, 102}, {400, 108}, {385, 117}, {397, 120}, {385, 128}, {395, 127}, {377, 90}},
                                 {{281, 22}, {293, 28}, {278, 37}, {290, 40}, {278, 48}, {288, 47}, {271, 13}},
                                 {{513, 62}, {517, 68}, {510, 77}, {522, 80}, {510, 88}, {520, 87}, {498, 56}}};
  for (const auto& tree : coconuts) {
    for (int i = 0; i < 6; ++i) s.push_back({&Images::CarriedItems, 16, tree[i][0], tree[i][1]});
    s.push_back({&Images::LeafCover, -1, tree[6][0], tree[6][1]});
  }
  return s;
}

void DrawSprite(Canvas& c, const PictureMap& p, const Sprite& s, double x, double y) {
  if (s.cell < 0)
    c.Paint(Pic(p, *s.sheet), x, y);
  else
    Cell(c, p, *s.sheet, s.cell, x, y);
}

// The overview's offsets for a sheet, as the scenery layer draws its
// miniatures; false for sheets it leaves out.
bool OverviewOffset(const Sprite& s, int& ox, int& oy) {
  using namespace Images;
  const ImageFile* n = s.sheet;
  if (n >= std::begin(Vines) && n < std::end(Vines))
    ox = 165, oy = 41;
  else if (n == &BirdShadow || (n == &CarriedItems && s.cell == 16))
    return false;
  else if (n == &GongSmall)
    ox = 184, oy = 56;
  else if (n == &ResearchStates)
    ox = 165, oy = 51;
  else if (n == &Graves)
    ox = 190, oy = 56;
  else if (n == &SmallHuts)
    ox = 162, oy = 41;
  else if (n == &Collectables)
    return false;  // only at Exploration level 3
  else if (n == &WetFarm)
    ox = 150, oy = 26;
  else if (n == &Veggies)
    ox = 178, oy = 50;
  else if (n == &Dam)
    ox = 160, oy = 34;
  else if (n == &FoodStates)
    ox = 178, oy = 49;
  else if (n == &Flood)
    ox = 127, oy = 14;
  else if (n == &CarriedItems && (s.cell == 19 || s.cell == 20))
    ox = 185, oy = 61;
  else if (s.cell >= 0) ox = 175, oy = 41;
  else ox = 185, oy = 56;
  return true;
}

}  // namespace

void DrawOverviewIsland(Canvas& screen, const PictureMap& p) {
  cairo_t* cr = screen.Cr();
  cairo_save(cr);
  cairo_rectangle(cr, 190, 62, 418, 420);
  cairo_clip(cr);
  for (const Sprite& s : NewGameScenery()) {
    int ox, oy;
    if (!OverviewOffset(s, ox, oy)) continue;
    const Canvas& pic = Pic(p, *s.sheet);
    int w = s.cell < 0 ? pic.Width() : pic.Width() / s.sheet->columns;
    int h = s.cell < 0 ? pic.Height() : pic.Height() / s.sheet->rows;
    double x = (s.x - w) / 4 + ox, y = (s.y - h) / 4 + oy;
    if (s.cell < 0) {
      Canvas one(pic.Width(), pic.Height());
      one.Paint(pic, 0, 0);
      Cell(screen, one, 1, 1, 0, x, y, 25);
    } else {
      Cell(screen, p, *s.sheet, s.cell, x, y, 25);
    }
  }
  // Villagers at a quarter, placed from (175, 41) as the overview places them.
  const int people[][7] = {{1, 12, 4, 500, 1, 760, 640}, {0, 3, 16, 520, 2, 880, 660}, {1, 22, 27, 130, 0, 980, 690},
                           {0, 25, 2, 1300, 2, 840, 790}, {1, 5, 8, 600, 1, 1040, 760}, {0, 14, 11, 700, 0, 300, 520}};
  for (const auto& v : people) {
    const ImageFile& heads = HeadsOf(v[0] != 0, v[3] >= 1100);
    bool child = v[3] < 280;
    double pb = child ? (v[3] / 7 + 50) / 4.0 : 25, ph = child ? (v[3] / 14 + 80) / 4.0 : 25;
    int dx = child ? 5 : 0, bodyDy = child ? 13 : 3, headDy = child ? 5 : -9;
    TiledCell(screen, p, BodiesOf(v[0] != 0), v[1], 8 * v[4] + 2, (v[5] + dx) / 4 + 175,
              (v[6] + bodyDy) / 4 + 41, pb);
    Cell(screen, p, heads, v[2] * heads.columns + v[4], (v[5] + dx) / 4 + 175, (v[6] + headDy) / 4 + 41, ph);
  }
  cairo_restore(cr);
}

void DrawPortrait(Canvas& screen, const PictureMap& p) {
  // A young mother at twice the island's size, with her baby; her parents small beside her.
  using namespace Images;
  const int heads = FemaleHeads.columns;
  TiledCell(screen, p, FemaleBodies, 16, 11, 120, 233, 200);
  Cell(screen, p, FemaleHeads, 19 * heads + 2, 120, 212, 200);
  Cell(screen, p, CarriedItems, 3, 120, 253, 200);
  TiledCell(screen, p, MaleBodies, 6, 11, 80, 170, 100);
  Cell(screen, p, MaleHeads, 17 * heads + 1, 80, 160, 100, 0.8);
  TiledCell(screen, p, FemaleBodies, 22, 11, 160, 170, 100);
  Cell(screen, p, FemaleHeads, 21 * heads + 2, 160, 160, 100, 0.8);
}

void DrawIslandView(Canvas& screen, const PictureMap& p, int cameraX, int cameraY) {
  cairo_t* cr = screen.Cr();
  cairo_save(cr);
  cairo_rectangle(cr, 205, 5, 590, 475);
  cairo_clip(cr);
  for (int r = 0; r < Images::kMapTilesDown; ++r)
    for (int c = 0; c < Images::kMapTilesAcross; ++c)
      screen.Paint(Pic(p, Images::MapTiles[r][c]), 512 * c - cameraX, 512 * r - cameraY);
  // The shore waves at a moment of their swing.
  screen.Paint(Pic(p, Images::MediumWaves), (-2580 + 3000) / 10 - cameraX, 138 - cameraY, 0.4);
  screen.Paint(Pic(p, Images::BigWave), (-3340 + 2000) / 10 - cameraX, 508 - cameraY, 0.8);
  screen.Paint(Pic(p, Images::Shore1), 30 - cameraX, 128 - cameraY, 0.4);
  screen.Paint(Pic(p, Images::Shore2), 30 - cameraX, 571 - cameraY, 0.4);
  for (const Sprite& s : NewGameScenery()) DrawSprite(screen, p, s, s.x - cameraX, s.y - cameraY);
  // The falls' water, as the main screen places it.
  const int fallsA[7][2] = {{1649, 282}, {1641, 340}, {1607, 400}, {1524, 496}, {1559, 524}, {1547, 579}, {1530, 555}};
  for (const auto& f : fallsA)
    Cell(screen, p, Images::WaterfallA, (f[0] + f[1]) % 24, f[0] - cameraX, f[1] - cameraY);
  const int foam[8][2] = {{1520, 560}, {1534, 574}, {1496, 595}, {1507, 608}, {1518, 623}, {1534, 627}, {1550, 639}, {1574, 656}};
  for (const auto& f : foam)
    Cell(screen, p, Images::Foam, (f[0] + f[1]) % Images::Foam.Cells(), f[0] - cameraX, f[1] - cameraY);
  // Villagers about the village centre, back to front.
  struct Placed {
    Villager v;
    int x, y;
  };
  std::vector<Placed> people = {
      {{true, 12, 4, 500, 1, 2, 1, 26, true}, 760, 640},       // a woman, selected, facing the viewer
      {{false, 3, 16, 520, 2, 0, 2, 1}, 880, 660},             // a man walking down-left with wood
      {{true, 22, 27, 130, 0, 4, 0}, 980, 690},                // a girl walking away
      {{false, 7, 9, 90, 3, 6, 3, 42}, 640, 700},              // a boy walking up-left with a shell
      {{true, 18, 19, 1250, 1, 3, 4}, 700, 760},               // an old woman
      {{false, 25, 2, 1300, 2, 2, 2}, 840, 790},               // an old man
      {{true, 5, 8, 600, 1, 1, 1, 3}, 1040, 760},              // a mother with her baby
      {{false, 14, 11, 700, 0, 5, 0, 16}, 1180, 820},          // a man carrying coconuts
      {{true, 28, 26, 420, 2, 7, 5}, 960, 880},                // a woman, cheering
  };
  for (const Placed& pl : people) DrawVillager(screen, p, pl.v, pl.x - cameraX, pl.y - cameraY);
  cairo_restore(cr);
}

namespace {

// Six island views (590 x 475, as the main screen shows them) across the island.
Canvas IslandViews(const PictureMap& p) {
  const int cameras[6][2] = {{-205, 60}, {250, 620}, {885, -5}, {885, 330}, {-205, 1205}, {885, 1205}};
  Canvas c(2 * 600, 3 * 485);
  for (int i = 0; i < 6; ++i) {
    Canvas screen(800, 600);
    DrawIslandView(screen, p, cameras[i][0], cameras[i][1]);
    Canvas view(590, 475);
    view.Paint(screen, -205, -5);
    c.Paint(view, (i % 2) * 600 + 5, (i / 2) * 485 + 5);
  }
  return c;
}

}  // namespace

namespace {

// Which rectangles of the walk grid's table a new game writes (hut 1
// started, nothing else; the crate shut, no fire, the dam not built, every
// bush standing).
bool InNewGame(const WalkGridRect& r) {
  switch (r.when) {
    case WalkWhen::Always:
    case WalkWhen::Hut1Site:
    case WalkWhen::CrateClosed:
    case WalkWhen::FireOut:
    case WalkWhen::DamOpen:
    case WalkWhen::BushStanding:
      return true;
    default:
      return false;
  }
}

// The tint of a code's group, as the grid's own overlay colours them.
bool GroupColour(int code, Rgb& c) {
  if (code == 1) c = Rgb{0.9, 0.5, 0.5};
  else if (code >= 2 && code <= 22) c = Rgb{0.8, 0.8, 0.5};
  else if (code == 24) c = Rgb{0.5, 0.9, 0.5};
  else if (code >= 25 && code <= 74) c = Rgb{0.8, 0.8, 0.9};
  else if (code >= 76 && code <= 79) c = Rgb{0.2, 0.2, 0.9};
  else return false;
  return true;
}

// The check picture: the map with the grid of a new game over it, each cell
// tinted by its code's group, and every rectangle of the table outlined with
// its code (dashed where the tribe's progress decides it).
Canvas GridCheck() {
  Canvas c(island::kWorld, island::kWorld);
  c.Paint(island::WorldMap(), 0, 0);
  cairo_t* cr = c.Cr();
  std::vector<int> code(island::kCells * island::kCells, 0);
  for (int i = 0; i < kWalkGridRectCount; ++i) {
    const WalkGridRect& r = kWalkGridRects[i];
    if (!InNewGame(r)) continue;
    island::CellSpan span = island::CellsOf(r);
    for (int col = span.c0; col < span.c1; ++col)
      for (int row = span.r0; row < span.r1; ++row) code[col * island::kCells + row] = r.code;
  }
  for (int col = 0; col < island::kCells; ++col)
    for (int row = 0; row < island::kCells; ++row) {
      Rgb tint;
      if (!GroupColour(code[col * island::kCells + row], tint)) continue;
      cairo_rectangle(cr, col * 10 + 1, row * 10 + 1, 8, 8);
      SetColor(cr, tint, 0.38);
      cairo_fill(cr);
    }
  TextStyle label{FontFace::SansBold, 11, Rgb{1, 1, 1}, 1, Align::Left, 2.2, Rgb{0.1, 0.05, 0.0}};
  for (int i = 0; i < kWalkGridRectCount; ++i) {
    const WalkGridRect& r = kWalkGridRects[i];
    island::CellSpan span = island::CellsOf(r);
    if (span.c1 <= span.c0 || span.r1 <= span.r0) continue;
    cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, std::max(1, r.right - r.left), std::max(1, r.bottom - r.top));
    const double dash[2] = {4, 3};
    cairo_set_dash(cr, dash, r.when == WalkWhen::Always ? 0 : 2, 0);
    SetColor(cr, Rgb{0.1, 0.05, 0.0}, 0.85);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    if (r.right - r.left >= 18 && r.bottom - r.top >= 12)
      DrawText(cr, std::to_string(r.code), r.left + 3, r.top + 12, label);
  }
  return c;
}

}  // namespace

std::vector<std::pair<std::string, Canvas>> IslandReviews(const PictureMap& p) {
  std::vector<std::pair<std::string, Canvas>> out;
  out.emplace_back("island-views.png", IslandViews(p));
  out.emplace_back("island-grid.png", GridCheck());
  {
    Canvas whole(island::kWorld, island::kWorld);
    whole.Paint(island::WorldMap(), 0, 0);
    out.emplace_back("island.png", std::move(whole));
  }
  out.emplace_back("villagers.png", VillagerLineUp(p));
  out.emplace_back("villager-walks.png", WalkCycles(p));
  out.emplace_back("villager-heads.png", HeadsEnlarged(p, 0));
  out.emplace_back("villager-heads2.png", HeadsEnlarged(p, 15));
  return out;
}

}  // namespace artgen
