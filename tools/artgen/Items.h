#pragma once
#include <cairo.h>

// The carried items and the collectables, shared by their sheets and by the
// scenery that shows the same things (the cauldron, the find in the crate).
namespace artgen {

constexpr int kItemCell = 40;

// One cell of the carried-items sheet (0-25), drawn in a 40 x 40 cell at the origin;
// the thing sits where the hands hold it, a little above the cell's middle.
void DrawCarriedItem(cairo_t* cr, int cell);
// A collectable or mushroom of kind 0-49 centred on (cx, cy).
void DrawCollectable(cairo_t* cr, int kind, double cx, double cy, double size);

}  // namespace artgen
