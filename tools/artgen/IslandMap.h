#pragma once
#include "Canvas.h"

// The island picture: the whole 2048 x 2048 world map, drawn once from the
// walk grid's places, and the same drawing for any part of it in a changed
// state (so the opaque patches the scenery lays over the map match it).
namespace artgen::island {

// What the picture shows where the scenery can change it. The map itself
// shows the default: the stream running into the dry ruins, the field dry,
// the pond without the gong piece, the lovely hut repaired.
struct MapState {
  bool damBuilt = false;     // the dam across the stream, the field watered
  bool flooded = false;      // the lake over the ruins
  bool sunkenPiece = false;  // the gong piece under the pond's water
  bool lovelyHut = true;     // the repaired lovely hut stands
};

// Draws the world from (originX, originY) into the canvas, which covers
// canvas-size world pixels from there. The drawing depends only on the world
// position, so any two parts agree where they overlap.
void RenderWorld(Canvas& canvas, int originX, int originY, const MapState& state);

// The whole map in its default state, rendered once (in bands, in parallel)
// and shared by every picture cut from it.
const Canvas& WorldMap();

// The west coast: the x of the water's edge at world y (139 to 1125), and
// whether y lies on that coast.
double CoastX(double y);

// The palm crowns of the three coconut trees, where the leaf cover goes
// (its top-left), and the crown's front leaves drawn with the origin at that point.
void PalmCrownFront(cairo_t* cr);
constexpr int kLeafCoverW = 76, kLeafCoverH = 64;

}  // namespace artgen::island
