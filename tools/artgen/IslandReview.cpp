#include "IslandReview.h"

#include <cmath>

#include "Draw.h"
#include "Palette.h"

namespace artgen {
namespace {

using namespace palette;

const Canvas& Pic(const PictureMap& p, const std::string& name) {
  static Canvas empty(1, 1);
  auto it = p.find(name);
  return it == p.end() ? empty : *it->second;
}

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

// A cell of a villager sheet kept in tiles (16 x 10 body cells, 9 x 10 action cells per tile).
void TiledCell(Canvas& dst, const PictureMap& p, const std::string& prefix, int tileColumns, int row, int column,
               double x, double y, double percent) {
  int perTileX = tileColumns == 2 ? 16 : 9;
  std::string name = prefix + std::to_string(column / perTileX) + std::to_string(row / 10) + ".png";
  Cell(dst, Pic(p, name), perTileX, 10, (row % 10) * perTileX + column % perTileX, x, y, percent);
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
  std::string sex = v.female ? "female_" : "male_";
  std::string heads = sex + (v.age >= 1100 ? "heads_old.png" : "heads.png");
  const Canvas& items = Pic(p, "carrying.png");
  bool up = v.facing == 0 || v.facing == 3;
  c.Paint(Pic(p, "peep_shadow1.png"), x - 13, y + 19);
  if (v.selected) c.Paint(Pic(p, "focus_circle.png"), x - 13, y + 19);
  int column = 8 * v.facing + v.frame;
  if (v.age < 280) {
    double pb = v.age / 7 + 50, ph = v.age / 14 + 80;
    if (up && v.item != 26) Cell(c, items, 13, 2, v.item, x + 5, y + 36);
    TiledCell(c, p, sex + "bodies", 2, v.body, column, x + 5, y + 13, pb);
    Cell(c, Pic(p, heads), 7, 30, v.head * 7 + v.headCell, x + 5, y + 6, ph);
    if (!up && v.item != 26) Cell(c, items, 13, 2, v.item, x + 5, y + 36);
    return;
  }
  if (up && v.item != 26) Cell(c, items, 13, 2, v.item, x, y + 16);
  TiledCell(c, p, sex + "bodies", 2, v.body, column, x, y + 3, 100);
  Cell(c, Pic(p, heads), 7, 30, v.head * 7 + v.headCell, x, y - 9);
  if (!up && v.item != 26) Cell(c, items, 13, 2, v.item, x, y + 25);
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
  const char* sheets[4] = {"female_heads.png", "male_heads.png", "female_heads_old.png", "male_heads_old.png"};
  for (int s = 0; s < 4; ++s)
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 7; ++k) {
        int row = (firstRow + r * 4 + s) % 30;
        Cell(c, Pic(p, sheets[s]), 7, 30, row * 7 + k, 10 + (s % 2) * 640 + k * 88 + 20, 10 + (s / 2) * 270 + r * 88 + 20,
             200);
      }
  // Actions: crouch, work and seated for a woman and a man, with their heads
  // at the offsets the game draws them at, enlarged three times.
  for (int sex = 0; sex < 2; ++sex) {
    std::string prefix = sex == 0 ? "female_" : "male_";
    for (int k = 0; k < 9; ++k) {
      int body = (firstRow + 3 + sex * 9) % 30, head = (firstRow + 8 + sex * 5) % 30;
      double hx = 0, hy = -9;
      int hc = 3;
      if (k < 4) hx = -2 - 2 * k, hy = -1 + 2 * k;
      else if (k < 8) hy = -10;
      else hy = -1, hc = 1;
      Canvas tmp(60, 90);
      TiledCell(tmp, p, prefix + "actions", 1, body, k, 10, 23, 100);
      Cell(tmp, Pic(p, prefix + "heads.png"), 7, 30, head * 7 + hc, 10 + hx, 20 + hy);
      c.PaintScaled(tmp, 20 + k * 140, 560 + sex * 270, 180, 270);
    }
  }
  return c;
}

}  // namespace

void DrawIslandView(Canvas& screen, const PictureMap& pictures, int cameraX, int cameraY) {
  (void)screen;
  (void)pictures;
  (void)cameraX;
  (void)cameraY;
}

std::vector<std::pair<std::string, Canvas>> IslandReviews(const PictureMap& p) {
  std::vector<std::pair<std::string, Canvas>> out;
  out.emplace_back("villagers.png", VillagerLineUp(p));
  out.emplace_back("villager-walks.png", WalkCycles(p));
  out.emplace_back("villager-heads.png", HeadsEnlarged(p, 0));
  out.emplace_back("villager-heads2.png", HeadsEnlarged(p, 15));
  return out;
}

}  // namespace artgen
