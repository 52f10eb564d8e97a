#pragma once
#include <functional>
#include <string>

#include "Canvas.h"
#include "Draw.h"
#include "Palette.h"
#include "game/ImageFiles.h"

// The interface's common pieces: wooden plaques for buttons, bamboo, leaves,
// panels and the screens' shared layout, so every screen has one look.
namespace artgen::ui {

enum class State { Normal = 0, Hover = 1, Pressed = 2 };

// A sheet of columns x rows cells, counted row by row; draw is called for the
// first `count` cells with the origin at the cell's top-left, clipped to it.
Canvas Sheet(int columns, int rows, int cellW, int cellH, int count, const std::function<void(cairo_t*, int cell)>& draw);
// The same in the grid the game cuts the picture into: its first `count` cells,
// or every cell.
Canvas Sheet(const ImageFile& sheet, int cellW, int cellH, int count,
             const std::function<void(cairo_t*, int cell)>& draw);
Canvas Sheet(const ImageFile& sheet, int cellW, int cellH,
             const std::function<void(cairo_t*, int cell)>& draw);

// A rounded wooden or clay plaque, the face of a button. Hover is lighter with
// a soft glow, pressed darker and sunk by 2 pixels.
void Plaque(cairo_t* cr, double x, double y, double w, double h, State state, Rgb base = Hex(0xe8c987),
            double radius = -1);

// Bamboo cane from (x, y) along its length; horizontal or vertical.
void Bamboo(cairo_t* cr, double x, double y, double length, double thickness, bool horizontal,
            Rgb colour = palette::kBamboo, double nodeEvery = 60);
// A leaf whose base is at (x, y), pointing along the angle (radians).
void Leaf(cairo_t* cr, double x, double y, double length, double width, double angle, Rgb colour);
void Hibiscus(cairo_t* cr, double x, double y, double radius, Rgb colour = palette::kHibiscus);
void Palm(cairo_t* cr, double baseX, double baseY, double height, double lean, Rgb trunk = Hex(0x7a5230),
          Rgb fronds = palette::kJungle);

// Panels: light parchment (brown text reads on it), dark wood (white text
// reads on it), and woven leaves.
void LightPanel(cairo_t* cr, double x, double y, double w, double h, double radius = 10);
void DarkPanel(cairo_t* cr, double x, double y, double w, double h, double radius = 8);
void Weave(cairo_t* cr, double x, double y, double w, double h, Rgb base, double cell = 14);

// A parchment banner for a screen title (brown lettering) centred on cx.
void TitleBanner(cairo_t* cr, double cx, double y, double w, double h);

// The common full-screen background: woven mat framed in bamboo, a title
// banner at the top and the button shelf along the bottom (buttons at
// (5, 563) and (138, 563)), with a dark strip for the white line at (588, 572).
void ScreenBase(Canvas& c, Rgb mat, bool hintStrip = true);

// Sky, sea and island far away: the shared scenery of the story pictures.
void Seascape(Canvas& c, double horizon, Rgb skyTop, Rgb skyBottom, Rgb sea, unsigned seed);

}  // namespace artgen::ui
