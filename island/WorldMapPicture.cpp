/*
 * Cuts the island's ground into a grid of images and draws them shifted by the scroll. Load fills
 * the tiles and their rectangles, which Draw then relies on.
 */
#include "island/WorldMapPicture.h"

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "game/ImageFiles.h"

WorldMapPicture::WorldMapPicture() = default;

// Defined here because deleting the tiles needs the full Image type, which the header only
// declares.
WorldMapPicture::~WorldMapPicture() = default;

bool WorldMapPicture::Load() {
  viewRect = Rect(0, 0, 800, 600);
  pictureWidth = pictureHeight = 2048;
  tileWidth = tileHeight = 512;
  for (int row = 0; row < kTilesDown; ++row) {
    for (int column = 0; column < kTilesAcross; ++column) {
      const int i = row * kTilesAcross + column;
      tileRects_[i] =
          Rect(column * tileWidth, row * tileHeight, (column + 1) * tileWidth, (row + 1) * tileHeight);
      tiles_[i] = std::make_unique<Image>(Images::MapTiles[row][column].name);
    }
  }
  return true;
}

bool WorldMapPicture::Draw(int scrollX, int scrollY) {
  Graphics* graphics = Graphics::Instance();
  if (graphics == nullptr) return false;
  for (int i = 0; i < kTiles; ++i) {
    // Before Load the tiles are null and are skipped.
    if (tiles_[i])
      graphics->DrawImage(tiles_[i].get(), tileRects_[i].left - scrollX, tileRects_[i].top - scrollY);
  }
  return true;
}
