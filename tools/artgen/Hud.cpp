// The main screen's panel: it covers the whole screen around the island view,
// which it leaves transparent, and gives the HUD's captions (brown, on
// parchment), values (white, on dark wood), buttons and the tip spot a place.
#include <cmath>

#include "Catalog.h"
#include "Ui.h"
#include "game/ImageFiles.h"

namespace artgen {
namespace {

using namespace palette;

// The island view, left open.
constexpr double kViewL = 205, kViewT = 5, kViewR = 795, kViewB = 480;

void StatPanel(cairo_t* cr, double captionY, double valueY) {
  ui::LightPanel(cr, 14, captionY - 6, 176, valueY - captionY + 32, 12);
  ui::DarkPanel(cr, 40, valueY - 3, 120, 26, 7);
}

Canvas MainPanel() {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  // Everything but the view.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 800, 600);
  cairo_rectangle(cr, kViewL, kViewT, kViewR - kViewL, kViewB - kViewT);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  ui::Weave(cr, 0, 0, 800, 600, Hex(0xb98a4e), 16);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 205, 0);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0.2, 0.1, 0.03, 0.25);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.2, 0.1, 0.03, 0.0);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);

  // The view's frame: bamboo canes round the window, lashed at the corners.
  ui::Bamboo(cr, kViewL - 9, 0, 609, 9, true);
  ui::Bamboo(cr, kViewL - 9, kViewB - 1, 609, 10, true);
  ui::Bamboo(cr, kViewL - 9, 0, 490, 9, false);
  ui::Bamboo(cr, kViewR, 0, 490, 5, false);
  for (double x : {kViewL - 4.5, 797.5})
    for (double y : {4.0, kViewB + 4}) {
      Ellipse(cr, x, y, 5, 5);
      SetColor(cr, Hex(0x7a5a2a));
      cairo_fill_preserve(cr);
      SoftOutline(cr, 1, 0.7);
      cairo_new_path(cr);
    }
  // Leaves creeping over the frame's lower corners, outside the view.
  ui::Leaf(cr, kViewL - 6, kViewB + 4, 40, 9, -2.6, kJungle);
  ui::Leaf(cr, kViewL - 6, kViewB + 4, 36, 8, 2.3, kGrass);
  ui::Hibiscus(cr, kViewL - 8, kViewB + 6, 8);

  // Left column: a little sun over the village's numbers.
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    cairo_move_to(cr, 100 + std::cos(a) * 11, 20 + std::sin(a) * 11);
    cairo_line_to(cr, 100 + std::cos(a) * 17, 20 + std::sin(a) * 17);
  }
  SetColor(cr, Hex(0xffc24a));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  Ellipse(cr, 100, 20, 9, 9);
  FillRadial(cr, 97, 17, 12, Hex(0xfff0a0), Hex(0xf0a030));
  SoftOutline(cr, 1.2, 0.7);
  cairo_new_path(cr);
  ui::Leaf(cr, 60, 22, 30, 6, M_PI, kGrass);
  ui::Leaf(cr, 140, 22, 30, 6, 0, kGrass);

  StatPanel(cr, 46, 86);    // Population
  StatPanel(cr, 122, 161);  // Food
  StatPanel(cr, 198, 237);  // Tech Points

  // Where the buttons stand: a bamboo rack behind them.
  ui::Bamboo(cr, 10, 300, 300, 8, false, Shade(kBamboo, -0.1));
  ui::Bamboo(cr, 186, 300, 300, 8, false, Shade(kBamboo, -0.1));
  for (double y : {352.0, 400.0, 441.0, 497.0, 546.0}) ui::Bamboo(cr, 8, y + 18, 190, 6, true, Shade(kBamboo, -0.15));
  ui::Palm(cr, 40, 348, 60, 8, Hex(0x7a5230), kJungle);
  ui::Hibiscus(cr, 170, 292, 9);
  ui::Leaf(cr, 160, 296, 26, 6, -0.5, kJungle);

  // The tip spot: a shell with a question mark.
  Ellipse(cr, 196, 536, 21, 24);
  FillRadial(cr, 190, 526, 30, Hex(0xfff3d6), Hex(0xe0a878));
  SoftOutline(cr, 1.6, 0.8);
  cairo_new_path(cr);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, 196, 560);
    cairo_line_to(cr, 196 + i * 8, 516);
  }
  SetColor(cr, Hex(0xb07850), 0.4);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  TextStyle q{FontFace::SerifBold, 26, kTextBrown, 1, Align::Centre, 1.2, kHighlight};
  DrawText(cr, "?", 196, 546, q);

  // Bottom panel: captions on parchment, values on dark wood, the status line.
  ui::LightPanel(cr, 222, 484, 96, 82, 10);
  ui::DarkPanel(cr, 322, 485, 352, 82, 9);
  for (double y : {512.0, 539.0}) {
    cairo_move_to(cr, 330, y);
    cairo_line_to(cr, 666, y);
  }
  SetColor(cr, kHighlight, 0.12);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  ui::DarkPanel(cr, 222, 571, 570, 26, 8);
  ui::Bamboo(cr, 205, 566, 595, 5, true, Shade(kBamboo, -0.1));
  // Beside the Detail button.
  ui::Leaf(cr, 736, 530, 40, 9, 0.6, kJungle);
  ui::Leaf(cr, 736, 530, 36, 8, -0.2, kGrass);
  ui::Hibiscus(cr, 740, 538, 9);
  // The view stays open whatever was drawn near its edges.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, kViewL, kViewT, kViewR - kViewL, kViewB - kViewT);
  cairo_fill(cr);
  return c;
}

}  // namespace

void AddHud(Catalog& catalog) { catalog.Picture(Images::MainPanel.name, "main screen", MainPanel); }

}  // namespace artgen
