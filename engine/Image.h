#pragma once
#include <memory>
#include <vector>

#include "engine/Types.h"

namespace kit {
class Surface;
class RgbaSurface;
}  // namespace kit

// One loaded picture: a PNG file (by its name) becomes an alpha surface drawn
// with per-pixel alpha, any other file a 16-bit surface drawn opaque. Loading
// writes the "Loading Graphic" lines to the log; a picture that failed to load
// is 0 x 0 and draws nothing.
class ImageData {
 public:
  ImageData() = default;  // no picture
  explicit ImageData(const char* name);
  ~ImageData();
  ImageData(const ImageData&) = delete;
  ImageData& operator=(const ImageData&) = delete;

  int GetWidth() const;
  int GetHeight() const;
  bool HasAlpha() const { return hasAlpha_; }
  const kit::Surface* GetSurface() const { return surface_.get(); }
  const kit::RgbaSurface* GetRgbaSurface() const { return rgbaSurface_.get(); }

 private:
  std::unique_ptr<kit::Surface> surface_;          // non-PNG files
  std::unique_ptr<kit::RgbaSurface> rgbaSurface_;  // PNG files
  bool hasAlpha_ = false;
};

// True when the picture file opens for reading (the first request may make
// the asset folder probe).
bool ImageFileExists(const char* name);

// True when a picture of this name is an alpha picture: its last three
// characters are "png" in any case.
bool IsAlphaPictureName(const char* name);

class Image {
 public:
  Image();  // without a picture
  explicit Image(const char* name);
  virtual ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  static std::unique_ptr<Image> ImageEmpty();

  // The current picture's size; 0 without one.
  int GetWidth() const;
  int GetHeight() const;
  bool HasAlpha() const;
  // The picture drawing copies from (on a tiled grid, the tile last selected).
  const ImageData* GetData() const { return current_; }

 protected:
  std::unique_ptr<ImageData> own_;
  const ImageData* current_ = nullptr;
};

// A picture cut into equal frames side by side (buttons, check boxes).
class StripImage : public Image {
 public:
  StripImage(const char* name, int frames);

  int GetFrameCount() const { return frames_; }
  int GetFrameWidth() const { return frameWidth_; }
  void GetFrameRect(int frame, Rect& out) const;

 private:
  int frames_;
  int frameWidth_;
};

// A picture cut into columns x rows equal cells, or a grid assembled from
// several tile files. A grid without a picture, or with more cells than
// pixels, has empty cells and draws nothing.
class GridImage : public Image {
 public:
  GridImage(const char* name, int columns, int rows);
  // Tiles "%s%d%d%s" from the prefix, the tile column, the tile row and the
  // suffix, read row after row.
  static std::unique_ptr<GridImage> GridImageTiled(const char* prefix, const char* suffix, int tilesAcross,
                                                   int tilesDown, int columns, int rows);

  int GetColumns() const { return columns_; }
  int GetRows() const { return rows_; }
  int GetCellWidth() const { return cellWidth_; }
  int GetCellHeight() const { return cellHeight_; }
  // The source rectangle of one cell; on a tiled grid this also makes the
  // cell's tile the current picture.
  void GetCellRect(int column, int row, Rect& out);

 private:
  GridImage(int columns, int rows);

  int columns_;
  int rows_;
  int cellWidth_ = 0;
  int cellHeight_ = 0;
  int tileWidth_ = 0, tileHeight_ = 0;
  int tilesAcross_ = 0, tilesDown_ = 0;
  int cellsPerTileAcross_ = 0, cellsPerTileDown_ = 0;
  std::vector<std::unique_ptr<ImageData>> tiles_;  // row after row; empty unless tiled
};
