#pragma once
#include <string>

#include "Canvas.h"

// Small pictures of the island's things, for the technology, puzzle and help
// pages, and the collectables (drawn at any size, so the island's own sheets
// can use them too).
namespace artgen::icons {

// Draws the named icon centred on (cx, cy) in a box of about size x size.
// Unknown names draw a question mark.
void Icon(cairo_t* cr, const std::string& name, double cx, double cy, double size);

// One quarter of the Gong of Wonder (0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right) of the disc centred on (cx, cy), set off from the seams.
void GongPiece(cairo_t* cr, double cx, double cy, double r, int quarter, double seam);

// Collectables: variant 0-11 (0-3 common, 4-7 uncommon, 8-11 rare).
void Butterfly(cairo_t* cr, double cx, double cy, double size, int variant);
void Shell(cairo_t* cr, double cx, double cy, double size, int variant);
void Beetle(cairo_t* cr, double cx, double cy, double size, int variant);
void Pebble(cairo_t* cr, double cx, double cy, double size, int variant);

}  // namespace artgen::icons
