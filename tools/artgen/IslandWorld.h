#pragma once
// Inside the island picture: the fields built once from the walk grid's
// places, and the two passes that draw a part of the world (the ground,
// pixel by pixel, then the things standing on it).
#include <cairo.h>

#include <algorithm>
#include <vector>

#include "Canvas.h"
#include "IslandMap.h"
#include "IslandPlaces.h"

namespace artgen::island {

struct World {
  // The codes the grid holds wherever nothing depends on the tribe's progress
  // (the rectangles written always, in their order), column first.
  std::vector<int> code;
  int CodeAt(int c, int r) const { return c < 0 || r < 0 || c >= kCells || r >= kCells ? 75 : code[c * kCells + r]; }

  std::vector<uint8_t> rockCell;  // cells of rock inside the island (not the rim)
  bool RockAt(int c, int r) const { return c >= 0 && r >= 0 && c < kCells && r < kCells && rockCell[c * kCells + r]; }

  Field ocean;   // the sea on the west coast, deep and shallow
  Field deep;    // its deep water
  Field pond;    // the pond and the shallow water that runs south from it
  Field stream;  // the stream before the dam, as far as it runs in the default picture
  Field lake;    // the ruins under water and the whole stream, before the dam
  Field rim;     // the island's rim and cliffs
  Field rock;    // rocks inside the island
  Field ruins;   // the ancient ruins
  Field wall;    // the rock wall carved with writings
  Field paths;   // trodden paths between the places
};

const World& TheWorld();

// The places, from the table (first rectangle of the code).
Box PlaceBox(int code);

// The burial ground as it is walled: its place, widened east to hold the
// graves' grid (ten stones 30 pixels apart from x 1233).
inline Box GraveyardBox() {
  Box g = PlaceBox(PlaceCode::BurialGround);
  g.right = std::max(g.right, 1233 + 10 * 30 + 12);
  return g;
}

// Ground colour of one world point (the pixel pass).
Rgb GroundAt(double x, double y, const MapState& state, const World& w);

// The things drawn over the ground, in world coordinates (the caller has
// moved the origin to the canvas's world position and clipped to it).
void DrawFeatures(cairo_t* cr, const MapState& state, const World& w, double left, double top, double right,
                  double bottom);

// Shared with the scenery pictures, which show the same things.
void DrawPalmTrunk(cairo_t* cr, double baseX, double baseY, double crownX, double crownY, double width);
void DrawPalmCrownBack(cairo_t* cr, double cx, double cy, double size);
void DrawPalmCrownFront(cairo_t* cr, double cx, double cy, double size);

}  // namespace artgen::island
