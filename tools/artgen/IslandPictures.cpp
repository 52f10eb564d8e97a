// The island's ground: the sixteen map tiles cut from the one world map, and
// the opaque patches the scenery lays over it (the dam, the watered field,
// the flood over the ruins, the gong piece under the pond), each drawn by
// the same drawing in its changed state so it meets the map at its edges.
#include <string>

#include "Catalog.h"
#include "IslandMap.h"
#include "IslandPlaces.h"
#include "game/ImageFiles.h"

namespace artgen {
namespace {

using island::MapState;

Canvas Crop(const Canvas& source, int x, int y, int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.Cr();
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, source.Surface(), -x, -y);
  cairo_paint(cr);
  return c;
}

Canvas Patch(int x, int y, int w, int h, MapState state) {
  Canvas c(w, h);
  island::RenderWorld(c, x, y, state);
  return c;
}

}  // namespace

void AddIslandPictures(Catalog& catalog) {
  const char* g = "island map";
  const int tile = island::kMapSize / Images::kMapTilesAcross;
  static_assert(Images::kMapTilesAcross == Images::kMapTilesDown, "square tiles of a square map");
  for (int row = 0; row < Images::kMapTilesDown; ++row)
    for (int column = 0; column < Images::kMapTilesAcross; ++column) {
      catalog.Picture(
          Images::MapTiles[row][column].name, g,
          [=] { return Crop(island::WorldMap(), column * tile, row * tile, tile, tile); }, 30);
    }
  catalog.Picture(
      Images::Dam.name, g, [] { return Patch(1346, 1087, 240, 224, MapState{.damBuilt = true}); }, 4);
  catalog.Picture(
      Images::WetFarm.name, g, [] { return Patch(1027, 1018, 320, 288, MapState{.damBuilt = true}); }, 5);
  catalog.Picture(
      Images::Flood.name, g, [] { return Patch(1143, 1272, 504, 384, MapState{.flooded = true}); }, 8);
  catalog.Picture(Images::SunkenGong.name, g,
                  [] { return Patch(1417, 702, 64, 48, MapState{.sunkenPiece = true}); });
}

}  // namespace artgen
