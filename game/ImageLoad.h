#pragma once
#include <memory>

#include "engine/Image.h"
#include "game/ImageFiles.h"

// Loads a picture of the table cut into its grid. Each load writes its log
// lines; a missing or broken file gives an empty sheet.
inline std::unique_ptr<GridImage> LoadGrid(const ImageFile& file) {
  return std::make_unique<GridImage>(file.name, file.columns, file.rows);
}

inline std::unique_ptr<GridImage> LoadTiledGrid(const TiledImageFile& file) {
  return GridImage::GridImageTiled(file.prefix, file.suffix, file.tilesAcross, file.tilesDown, file.columns,
                                   file.rows);
}
