// Full-screen backgrounds, logos and the story pictures. Where a screen's
// labels lie over a picture, the picture gives them a plate of the right
// lightness: parchment under brown or black lettering, dark wood under white.
#include <array>
#include <cmath>
#include <string>

#include "Catalog.h"
#include "IslandMap.h"
#include "Rng.h"
#include "Scenes.h"
#include "Ui.h"
#include "game/ImageFiles.h"

namespace artgen {
namespace {

using namespace palette;
using namespace scenes;

TextStyle Lettering(double size, Rgb colour, Align align = Align::Centre, FontFace face = FontFace::SerifBold) {
  TextStyle s;
  s.face = face;
  s.size = size;
  s.colour = colour;
  s.align = align;
  return s;
}

// ---- title ------------------------------------------------------------------

Canvas Title() {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  ui::Seascape(c, 300, Hex(0xf7b26a), Hex(0xfde2a8), kDeepOcean, 11);
  Sun(cr, 560, 250, 40);
  FarIsland(cr, 690, 300, 200, 40, 3);
  // Jungle on the left with the pond under the logo, fed by a little fall.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 330, 0);
  cairo_curve_to(cr, 360, 140, 330, 300, 300, 600);
  cairo_line_to(cr, 0, 600);
  cairo_close_path(cr);
  FillVertical(cr, 0, 600, Hex(0x2e6b34), Hex(0x1d4a25));
  cairo_new_path(cr);
  Rng rng("title");
  for (int i = 0; i < 40; ++i)
    ui::Leaf(cr, rng.Range(0, 330), rng.Range(0, 560), rng.Range(30, 60), rng.Range(7, 13), rng.Range(0, 6.28),
             Mix(kJungle, kGrass, rng.Range(0.0, 0.6)));
  Ellipse(cr, 150, 100, 135, 78);
  FillRadial(cr, 130, 85, 150, Hex(0x7fd0dc), kPond);
  SoftOutline(cr, 2, 0.6);
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    double x = rng.Range(50, 250), y = rng.Range(60, 150);
    Ellipse(cr, x, y, 10, 6);
    SetColor(cr, kGrass);
    cairo_fill(cr);
    if (i % 2 == 0) ui::Hibiscus(cr, x + 4, y - 2, 4, Hex(0xf7a0c0));
  }
  // The beach and the sea's edge on the right.
  cairo_move_to(cr, 330, 600);
  cairo_curve_to(cr, 360, 480, 520, 450, 800, 430);
  cairo_line_to(cr, 800, 600);
  cairo_close_path(cr);
  FillVertical(cr, 430, 600, Shade(kSand, 0.1), kWetSand);
  cairo_new_path(cr);
  cairo_move_to(cr, 330, 600);
  cairo_curve_to(cr, 360, 480, 520, 450, 800, 430);
  SetColor(cr, kFoam, 0.9);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  ui::Palm(cr, 720, 520, 230, -60);
  ui::Palm(cr, 610, 540, 170, -30);
  Hut(cr, 470, 520, 70);
  Figure(cr, 540, 560, 40, kHibiscus, Hex(0xb57a50));
  Figure(cr, 565, 562, 30, Hex(0x3fa0c8), Hex(0xc98e60));
  // Reeds and a flat stone at the bottom-left, where the dragonflies rest.
  Ellipse(cr, 55, 585, 60, 18);
  FillVertical(cr, 567, 603, Shade(kRock, 0.2), Shade(kRock, -0.2));
  SoftOutline(cr, 1.5, 0.6);
  cairo_new_path(cr);
  for (int i = 0; i < 9; ++i) {
    double x = 100 + i * 9;
    cairo_move_to(cr, x, 600);
    cairo_curve_to(cr, x + 2, 570, x - 4, 540, x + (i % 3 - 1) * 8, 510 + (i % 2) * 15);
  }
  SetColor(cr, Hex(0x5a8a30));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  return c;
}

// Drawn at (16, 140) at half opacity, behind the menu (x 138-265, y 190-458)
// and the tribe's name (centred on x 198 at y 478).
Canvas MenuBoxes() {
  Canvas c(250, 380);
  cairo_t* cr = c.Cr();
  RoundedRect(cr, 2, 2, 246, 376, 22);
  FillVertical(cr, 2, 378, Hex(0x3b2413), Hex(0x1d120a));
  SoftOutline(cr, 2, 0.8);
  cairo_new_path(cr);
  // One soft band for each menu entry, and a plate for the tribe's name.
  for (int i = 0; i < 5; ++i) {
    RoundedRect(cr, 118, 46 + i * 40, 128, 32, 12);
    SetColor(cr, Rgb{0, 0, 0}, 0.35);
    cairo_fill(cr);
  }
  RoundedRect(cr, 20, 334, 210, 36, 14);
  SetColor(cr, kHighlight, 0.55);
  cairo_fill(cr);
  return c;
}

Canvas GameLogo() {
  Canvas c(290, 150);
  cairo_t* cr = c.Cr();
  ui::Hibiscus(cr, 250, 40, 16);
  ui::Leaf(cr, 250, 40, 40, 9, -0.4, kJungle);
  ui::Leaf(cr, 30, 120, 70, 14, -2.2, kJungle);
  ui::Leaf(cr, 30, 120, 64, 12, -1.3, kGrass);
  ui::Leaf(cr, 262, 120, 70, 14, -0.9, kJungle);
  TextStyle t = Lettering(72, Hex(0xffd45a));
  t.outline = 4;
  t.outlineColour = Hex(0x5a2a08);
  t.shadow = 4;
  DrawText(cr, "Tiwara", 145, 112, t);
  TextStyle s = Lettering(18, Hex(0xfff3c4));
  s.outline = 2;
  s.outlineColour = Hex(0x5a2a08);
  DrawText(cr, "an island of your own", 145, 140, s);
  return c;
}

// A ribbon with the game's second name; the left of the picture is left clear
// so it sits beside the big logo on the title screen.
Canvas SmallLogo() {
  Canvas c(394, 64);
  cairo_t* cr = c.Cr();
  double x0 = 44, x1 = 390;
  cairo_move_to(cr, x0, 10);
  cairo_line_to(cr, x1, 10);
  cairo_line_to(cr, x1 - 16, 32);
  cairo_line_to(cr, x1, 54);
  cairo_line_to(cr, x0, 54);
  cairo_line_to(cr, x0 + 16, 32);
  cairo_close_path(cr);
  FillVertical(cr, 10, 54, Hex(0xf08a3a), Hex(0xb8501a));
  SoftOutline(cr, 1.8, 0.8);
  cairo_new_path(cr);
  TextStyle t = Lettering(34, Hex(0xfff3c4));
  t.outline = 2;
  t.outlineColour = Hex(0x5a2008);
  DrawText(cr, "Sundrift", (x0 + x1) / 2, 45, t);
  return c;
}

Canvas Emblem(const std::string& top, const std::string& bottom, bool turtle) {
  Canvas c(157, 120);
  cairo_t* cr = c.Cr();
  Ellipse(cr, 78, 50, 44, 44);
  FillRadial(cr, 70, 40, 56, Hex(0xfff3c4), Hex(0xe0b070));
  SoftOutline(cr, 2, 0.8);
  cairo_new_path(cr);
  if (turtle) {
    Ellipse(cr, 78, 52, 24, 18);
    FillRadial(cr, 74, 46, 28, Hex(0x8ac060), Hex(0x3a7a2a));
    SoftOutline(cr, 1.4, 0.8);
    cairo_new_path(cr);
    Ellipse(cr, 78, 30, 7, 7);
    SetColor(cr, Hex(0x6aa04a));
    cairo_fill(cr);
    for (double dx : {-20.0, 20.0})
      for (double dy : {-10.0, 14.0}) {
        Ellipse(cr, 78 + dx, 52 + dy, 6, 4);
        SetColor(cr, Hex(0x6aa04a));
        cairo_fill(cr);
      }
  } else {
    Sun(cr, 78, 50, 18);
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, 44, 70 + i * 6);
      cairo_curve_to(cr, 60, 64 + i * 6, 96, 76 + i * 6, 112, 70 + i * 6);
    }
    SetColor(cr, kDeepOcean, 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  TextStyle t = Lettering(15, Hex(0xfff3c4), Align::Centre, FontFace::SansBold);
  t.outline = 2;
  t.outlineColour = Hex(0x3b2413);
  DrawText(cr, top, 78, 108, t);
  if (!bottom.empty()) DrawText(cr, bottom, 78, 118, Lettering(9, kTextBrown, Align::Centre, FontFace::SansBold));
  return c;
}

// ---- start-up and loading ------------------------------------------------------

Canvas Card(const std::string& line1, const std::string& line2, const std::string& line3, unsigned seed) {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  ui::Seascape(c, 380, Hex(0x6ab8d8), Hex(0xd8f0f0), kShallow, seed);
  Sun(cr, 400, 380, 60);
  Beach(cr, 800, 500, 600);
  ui::Palm(cr, 90, 560, 260, 40);
  ui::Palm(cr, 720, 560, 240, -50);
  TextStyle t = Lettering(46, Hex(0xfff3c4));
  t.outline = 3;
  t.outlineColour = Hex(0x3b2413);
  t.shadow = 3;
  DrawText(cr, line1, 400, 200, t);
  TextStyle s = Lettering(24, kTextBrown, Align::Centre, FontFace::SansBold);
  s.outline = 2;
  s.outlineColour = kHighlight;
  DrawText(cr, line2, 400, 250, s);
  DrawText(cr, line3, 400, 285, s);
  return c;
}

Canvas Loading() {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  ui::Seascape(c, 330, Hex(0x7ac4e0), Hex(0xe6f6f0), kShallow, 21);
  FarIsland(cr, 400, 330, 520, 70, 5);
  Beach(cr, 800, 470, 600);
  ui::Palm(cr, 70, 600, 300, 50);
  ui::Palm(cr, 740, 600, 280, -60);
  Rng rng("loading");
  for (int i = 0; i < 8; ++i) {
    Ellipse(cr, rng.Range(150, 650), rng.Range(530, 590), rng.Range(6, 12), rng.Range(3, 6));
    SetColor(cr, Hex(0xf0c0a0));
    cairo_fill(cr);
  }
  return c;
}

// ---- the story pages -----------------------------------------------------------

Canvas Intro1() {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  ui::Seascape(c, 250, Hex(0x8fd3e8), Hex(0xe0f4f0), kShallow, 31);
  // Green hills behind the falls.
  cairo_move_to(cr, 0, 250);
  cairo_curve_to(cr, 150, 150, 300, 170, 400, 200);
  cairo_curve_to(cr, 520, 160, 680, 150, 800, 250);
  cairo_close_path(cr);
  FillVertical(cr, 150, 250, Hex(0x5a9a4a), Hex(0x3a7a3a));
  cairo_new_path(cr);
  Waterfall(cr, 360, 40, 90, 330);
  Ellipse(cr, 405, 340, 230, 32);
  FillRadial(cr, 405, 340, 230, Hex(0x9fe0e8), kPond);
  cairo_new_path(cr);
  // Two villagers tumbling down with the water.
  Figure(cr, 390, 150, 36, kHibiscus, Hex(0xb57a50), 2.5);
  Figure(cr, 425, 225, 34, Hex(0x3fa0c8), Hex(0xc98e60), -2.2);
  for (double x : {110.0, 690.0}) {
    Ellipse(cr, x, 372, 120, 26);
    FillVertical(cr, 346, 398, Shade(kSand, 0.1), kWetSand);
    cairo_new_path(cr);
  }
  ui::Palm(cr, 90, 380, 240, 30);
  ui::Palm(cr, 720, 380, 220, -40);
  Bush(cr, 150, 360, 60, 5);
  Bush(cr, 650, 360, 60, 6);
  StoryPanel(cr, 90, 362, 616, 196);
  return c;
}

Canvas Intro2() {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  ui::Seascape(c, 200, Hex(0xf7b26a), Hex(0xfde2a8), kDeepOcean, 41);
  Beach(cr, 800, 330, 600);
  ui::Palm(cr, 120, 520, 280, 30);
  // Two small children alone on the sand.
  Figure(cr, 190, 500, 44, Hex(0xf0c040), Hex(0xb57a50));
  Figure(cr, 235, 505, 36, Hex(0x7cb342), Hex(0x8a5a3a));
  Hut(cr, 90, 560, 60);
  StoryPanel(cr, 320, 210, 450, 200);
  return c;
}

Canvas Intro3() {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  ui::Seascape(c, 220, Hex(0xb8a8e0), Hex(0xffd8a8), kShallow, 51);
  Sun(cr, 630, 215, 34);
  Beach(cr, 800, 290, 600);
  Hut(cr, 220, 330, 90);
  Hut(cr, 350, 320, 70);
  ui::Palm(cr, 520, 350, 200, -30);
  Figure(cr, 290, 345, 40, kHibiscus, Hex(0xb57a50));
  Figure(cr, 320, 348, 30, Hex(0xf0c040), Hex(0xc98e60));
  Figure(cr, 410, 345, 42, Hex(0x3fa0c8), Hex(0x8a5a3a));
  StoryPanel(cr, 90, 362, 616, 230);
  return c;
}

Canvas GameWon() {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  ui::Seascape(c, 300, Hex(0x6ab8e8), Hex(0xfde8b8), kShallow, 61);
  // A rainbow over the restored gong.
  const uint32_t bands[] = {0xe85050, 0xf09a40, 0xf8e060, 0x70c050, 0x50a0e0, 0x8060c0};
  for (int i = 0; i < 6; ++i) {
    cairo_arc(cr, 400, 360, 330 - i * 12, M_PI, 2 * M_PI);
    SetColor(cr, Hex(bands[i]), 0.45);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
  }
  Beach(cr, 800, 300, 600);
  Gong(cr, 400, 200, 95, 1.0);
  Rng rng("gamewin");
  for (int i = 0; i < 40; ++i) {
    double x = rng.Range(200, 600), y = rng.Range(60, 340), r = rng.Range(1.5, 4);
    Ellipse(cr, x, y, r, r);
    SetColor(cr, Hex(0xfffbe0), 0.9);
    cairo_fill(cr);
  }
  for (int i = 0; i < 7; ++i) Figure(cr, 150 + i * 85 + (i > 3 ? 20 : 0), 352, 38 - (i % 3) * 6, Hex(bands[i % 6]), Hex(0xb57a50));
  StoryPanel(cr, 90, 364, 616, 196);
  return c;
}

// ---- game screens ---------------------------------------------------------------

// The six technology slots: three recesses 96 pixels apart, where the bought
// levels' pictures appear, and a dark plate for the area's white caption.
Canvas TechBackground() {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  ui::ScreenBase(c, Hex(0xa8844e));
  const double px[] = {98, 416}, py[] = {54, 191, 328};
  for (double x : px)
    for (double y : py) {
      ui::LightPanel(cr, x - 10, y - 8, 306, 132, 12);
      for (int k = 0; k < 3; ++k) {
        ui::DarkPanel(cr, x + k * 96 + 2, y + 1, 92, 82, 8);
        TextStyle t = Lettering(28, kHighlight);
        t.alpha = 0.18;
        DrawText(cr, std::to_string(k + 1), x + k * 96 + 48, y + 54, t);
      }
      ui::DarkPanel(cr, x - 2, y + 88, 178, 32, 8);
    }
  return c;
}

// Sixteen windows (160 x 118 from (80, 50)) left clear for the puzzle pictures.
Canvas PuzzlePanel() {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 800, 600);
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 4; ++k) cairo_rectangle(cr, 80 + 160 * k + 3, 50 + 118 * r + 3, 154, 112);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  ui::ScreenBase(c, Hex(0x9a7a4a), false);
  // Bamboo lattice around the windows.
  for (int k = 0; k <= 4; ++k) ui::Bamboo(cr, 80 + 160 * k - 4, 44, 484, 8, false);
  for (int r = 0; r <= 4; ++r) ui::Bamboo(cr, 72, 50 + 118 * r - 4, 656, 8, true);
  cairo_restore(cr);
  return c;
}

// The collections: four panels of twelve slots and the gong's frame in the middle.
Canvas CollectionsBackground() {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  ui::ScreenBase(c, Hex(0xa0844a));
  struct Panel {
    double x, y;
    double cols[4], rows[3];
    double labelX, labelY, countX, countY;
  };
  const Panel panels[] = {
      {8, 52, {7, 68, 129, 184}, {95, 146, 202}, 126, 61, 121, 265},
      {548, 52, {554, 614, 673, 732}, {95, 149, 203}, 672, 61, 672, 265},
      {0, 305, {4, 65, 126, 187}, {345, 401, 457}, 125, 314, 121, 518},
      {548, 305, {557, 616, 674, 728}, {352, 406, 457}, 672, 314, 672, 518},
  };
  for (const auto& p : panels) {
    ui::LightPanel(cr, p.x + 2, p.y, 248, 248, 14);
    for (double x : p.cols)
      for (double y : p.rows) {
        Ellipse(cr, x + 27, y + 25, 24, 21);
        SetColor(cr, kWood, 0.16);
        cairo_fill_preserve(cr);
        SetColor(cr, kWood, 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
  }
  // The gong's stand and the outline of the wheel still to be rebuilt.
  ui::LightPanel(cr, 262, 92, 276, 374, 16);
  // A carved wooden ring holds the wheel.
  Ellipse(cr, 389, 268, 118, 118);
  FillRadial(cr, 370, 250, 130, Hex(0xb07a40), Hex(0x6a4220));
  SoftOutline(cr, 1.8, 0.8);
  cairo_new_path(cr);
  Ellipse(cr, 389, 268, 106, 106);
  FillRadial(cr, 389, 268, 106, Hex(0x5a3a1a), Hex(0x3b2413));
  cairo_new_path(cr);
  double dashes[] = {6, 5};
  cairo_set_dash(cr, dashes, 2, 0);
  Ellipse(cr, 389, 268, 104, 104);
  cairo_move_to(cr, 389, 162);
  cairo_line_to(cr, 389, 374);
  cairo_move_to(cr, 283, 268);
  cairo_line_to(cr, 495, 268);
  SetColor(cr, kHighlight, 0.55);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  return c;
}

// The villager detail screen: portrait and parents on the left, meters on the right.
Canvas DetailBackground() {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  ui::ScreenBase(c, Hex(0xa8844e), true);
  // Left column: name, portrait, parents, age and gender.
  ui::LightPanel(cr, 14, 44, 236, 490, 14);
  ui::DarkPanel(cr, 40, 106, 176, 32, 8);          // name field
  Ellipse(cr, 140, 262, 80, 80);                   // portrait (with the parents above it)
  FillRadial(cr, 140, 250, 90, Hex(0xbfe6ec), Hex(0x6ab0c0));
  SoftOutline(cr, 2, 0.7);
  cairo_new_path(cr);
  ui::Leaf(cr, 70, 330, 40, 9, -2.6, kJungle);
  ui::Leaf(cr, 212, 330, 40, 9, -0.5, kJungle);
  ui::DarkPanel(cr, 150, 396, 96, 32, 8);          // age value
  ui::DarkPanel(cr, 150, 433, 96, 32, 8);          // gender value
  // Status and skills.
  ui::LightPanel(cr, 262, 44, 524, 470, 14);
  ui::DarkPanel(cr, 276, 86, 126, 30, 8);          // health state
  ui::DarkPanel(cr, 276, 126, 164, 32, 8);         // nursing caption
  ui::DarkPanel(cr, 450, 126, 180, 32, 8);         // nursing value
  // Health bar trough and the five skill troughs (slices every 16 px from 462).
  ui::DarkPanel(cr, 458, 90, 264, 28, 10);
  const double rows[] = {223, 265, 308, 351, 392};
  for (double y : rows) {
    ui::DarkPanel(cr, 458, y - 3, 264, 26, 9);
    // The preferred-skill box the check mark is drawn into.
    RoundedRect(cr, 752, y - 7, 32, 30, 6);
    FillVertical(cr, y - 7, y + 23, Hex(0xf6e7c0), Hex(0xe2c98c));
    SoftOutline(cr, 1.5, 0.8);
    cairo_new_path(cr);
  }
  ui::DarkPanel(cr, 440, 430, 300, 34, 8);         // likes
  ui::DarkPanel(cr, 440, 472, 300, 34, 8);         // dislikes
  // Sort row.
  ui::LightPanel(cr, 14, 520, 772, 36, 12);
  return c;
}

// The overview: a bamboo frame round the quarter-scale island in (190, 62)-(608, 482).
// The island here is drawn from the places' rectangles; the island pictures
// will replace it with the world map scaled down.
// The island at a quarter of its size, from the world map itself, so the
// overview shows every place where the island view does. The map area is
// (190, 62) to (608, 482): one map pixel for four world pixels.
void IslandMiniature(Canvas& c, double ox, double oy) {
  const double w = 608 - ox, h = 482 - oy;
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_rectangle(cr, ox, oy, w, h);
  cairo_clip(cr);
  cairo_translate(cr, ox, oy);
  cairo_scale(cr, 0.25, 0.25);
  cairo_set_source_surface(cr, island::WorldMap().Surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

Canvas OverviewBackground() {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  ui::ScreenBase(c, Hex(0xa0844a), false);
  IslandMiniature(c, 190, 62);
  ui::Bamboo(cr, 180, 52, 438, 10, true);
  ui::Bamboo(cr, 180, 482, 438, 10, true);
  ui::Bamboo(cr, 180, 52, 440, 10, false);
  ui::Bamboo(cr, 608, 52, 440, 10, false);
  // A compass and a few leaves beside the map.
  double cx = 700, cy = 150;
  Ellipse(cr, cx, cy, 48, 48);
  FillRadial(cr, cx - 10, cy - 10, 60, Hex(0xfff3c4), Hex(0xd8b070));
  SoftOutline(cr, 1.8, 0.8);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - 40);
  cairo_line_to(cr, cx + 8, cy);
  cairo_line_to(cr, cx, cy + 40);
  cairo_line_to(cr, cx - 8, cy);
  cairo_close_path(cr);
  SetColor(cr, kHibiscus);
  cairo_fill(cr);
  DrawText(cr, "N", cx, cy - 46, Lettering(16, kTextBrown));
  ui::Palm(cr, 90, 420, 200, 20);
  ui::Hibiscus(cr, 700, 400, 14);
  ui::Leaf(cr, 700, 400, 50, 11, 0.8, kJungle);
  ui::Leaf(cr, 700, 400, 50, 11, 2.4, kGrass);
  // The counters' row: captions on parchment, values on dark wood.
  ui::LightPanel(cr, 12, 514, 776, 40, 12);
  for (double x : {221.0, 483.0, 748.0}) ui::DarkPanel(cr, x - 48, 524, 96, 28, 8);
  return c;
}

}  // namespace

void AddScreens(Catalog& catalog) {
  const char* g = "screens";
  catalog.Picture(Images::TitleBackground.name, g, Title, 3);
  catalog.Picture(Images::MenuBoxes.name, g, MenuBoxes);
  catalog.Picture(Images::Logo.name, g, GameLogo);
  catalog.Picture(Images::SmallLogo.name, g, SmallLogo);
  catalog.Picture(Images::MakerLogo.name, g, [] { return Emblem("Tiwara team", "made with care", true); });
  catalog.Picture(Images::PublisherLogo.name, g,
                  [] { return Emblem("Free software", "open to all", false); });
  // One start-up card, naming the game and its makers: the splash shows every
  // card that exists for about four seconds, and the title follows the loading
  // screen within a second more. The credits page names the free software.
  catalog.Picture(
      Images::SplashPictures[0].name, g,
      [] { return Card("Tiwara: Sundrift", "a game of island life", "by the Tiwara team", 71); }, 3);
  for (int card = Images::kShippedSplashPictures; card < int(std::size(Images::SplashPictures)); ++card)
    catalog.Retire(Images::SplashPictures[card].name);
  catalog.Picture(Images::LoadingBackground.name, g, Loading, 3);
  catalog.Picture(Images::IntroBackgrounds[0].name, g, Intro1, 3);
  catalog.Picture(Images::IntroBackgrounds[1].name, g, Intro2, 3);
  catalog.Picture(Images::IntroBackgrounds[2].name, g, Intro3, 3);
  catalog.Picture(Images::GameWonBackground.name, g, GameWon, 3);
  catalog.Picture(Images::TechBackground.name, g, TechBackground, 3);
  catalog.Picture(Images::PuzzlesBackground.name, g, PuzzlePanel, 3);
  catalog.Picture(Images::CollectionsBackground.name, g, CollectionsBackground, 3);
  catalog.Picture(Images::DetailBackground.name, g, DetailBackground, 3);
  catalog.Picture(Images::OverviewBackground.name, g, OverviewBackground, 3);
}

}  // namespace artgen
