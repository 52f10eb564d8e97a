#pragma once
#include "Canvas.h"

// Scenery pieces shared by the story pictures, the title and the logos.
namespace artgen::scenes {

void Sun(cairo_t* cr, double x, double y, double r);
// A small hut with a thatched roof, its base centred on (x, y).
void Hut(cairo_t* cr, double x, double y, double size);
// A small villager figure (for story pictures), feet at (x, y).
void Figure(cairo_t* cr, double x, double y, double height, Rgb cloth, Rgb skin, double lean = 0);
// The Gong of Wonder: a golden disc in a wooden frame.
void Gong(cairo_t* cr, double cx, double cy, double r, double glow);
// A waterfall down a cliff into a pool.
void Waterfall(cairo_t* cr, double x, double top, double w, double bottom);
// An island on the horizon.
void FarIsland(cairo_t* cr, double cx, double horizon, double w, double h, unsigned seed);
// Beach along the bottom from y to the picture's bottom.
void Beach(cairo_t* cr, double w, double y, double h);
// A leafy bush whose base is centred on (x, y).
void Bush(cairo_t* cr, double x, double y, double size, unsigned seed);
// A light parchment panel for black story text.
void StoryPanel(cairo_t* cr, double x, double y, double w, double h);

}  // namespace artgen::scenes
