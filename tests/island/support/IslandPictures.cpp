/*
 * Writes flat single-colour PNG files whose pixel sizes come from the column and row counts in the
 * game's own image tables, so each picture divides into whole test cells. Both public functions
 * make the folder and then go through WriteGrid; tiled sheets pass through WriteTiles first, one
 * file per tile.
 */
#include "tests/island/support/IslandPictures.h"

#include <string>

#include "game/ImageFiles.h"
#include "island/SceneryLayer.h"
#include "tests/support/PictureFiles.h"

namespace island_testing {

namespace {

// A grid of 5 columns and 2 rows gives a picture of 40 by 24 pixels.
void WriteGrid(const std::filesystem::path& folder, const std::string& name, int columns, int rows) {
  testing_support::WriteSolidPng(folder / name, columns * kTestCellWidth, rows * kTestCellHeight, 200, 120,
                                 60, 255);
}

void WriteGrid(const std::filesystem::path& folder, const ImageFile& file) {
  WriteGrid(folder, file.name, file.columns, file.rows);
}

// The tile files, each holding its share of the cells.
void WriteTiles(const std::filesystem::path& folder, const TiledImageFile& sheet) {
  // A sheet of 2 tiles across and 3 down gives six files, the top row first.
  for (int down = 0; down < sheet.tilesDown; ++down)
    for (int across = 0; across < sheet.tilesAcross; ++across)
      WriteGrid(folder, sheet.TileName(across, down), sheet.TileColumns(), sheet.TileRows());
}

}  // namespace

void WriteVillagerPictures(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  using namespace Images;
  for (const ImageFile& sheet : {FemaleHeads, OldFemaleHeads, MaleHeads, OldMaleHeads, Totems, Shadow,
                                 FocusCircle, CarriedItems, Collectables, Skeleton, Ripple})
    WriteGrid(folder, sheet);
  for (const TiledImageFile& sheet : {FemaleBodies, MaleBodies, FemaleActions, MaleActions})
    WriteTiles(folder, sheet);
}

void WriteSceneryPictures(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const ImageFile& picture : kSceneryPictures) WriteGrid(folder, picture);
}

}  // namespace island_testing
