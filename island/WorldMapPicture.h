#pragma once
#include <array>
#include <memory>

#include "engine/Types.h"

class Image;

// The island's ground: a 2048 x 2048 picture of 4 x 4 tiles of 512 x 512,
// drawn under everything else of the island view, shifted by the camera.
class WorldMapPicture {
 public:
  static constexpr int kTilesAcross = 4, kTilesDown = 4;
  static constexpr int kTiles = kTilesAcross * kTilesDown;

  // Nothing loaded yet.
  WorldMapPicture();
  // Deletes the tiles that were made.
  ~WorldMapPicture();
  WorldMapPicture(const WorldMapPicture&) = delete;
  WorldMapPicture& operator=(const WorldMapPicture&) = delete;

  // Sets the sizes and makes the sixteen tiles (Images::MapTiles);
  // a tile that does not load is logged and draws nothing.
  bool Load();
  // Every tile at its place less the scroll, row after row, left to right;
  // false, drawing nothing, while there is no Graphics.
  bool Draw(int scrollX, int scrollY);

  // Row r, column c at index r x 4 + c.
  const Image* Tile(int row, int column) const { return tiles_[row * kTilesAcross + column].get(); }
  const Rect& TileRect(int row, int column) const { return tileRects_[row * kTilesAcross + column]; }

  Rect viewRect;
  int pictureWidth = 0, pictureHeight = 0;
  int tileWidth = 0, tileHeight = 0;

 private:
  std::array<std::unique_ptr<Image>, kTiles> tiles_;
  std::array<Rect, kTiles> tileRects_{};
};
