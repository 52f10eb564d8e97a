/*
 * Loads pictures from files and works out which part of them a strip frame or grid cell covers.
 * ImageData holds one file's pixels in one of two surfaces, chosen by the end of its name, and an
 * Image reads size and alpha through its current_ pointer. A grid cut into tiles owns several
 * ImageData, and GetCellRect moves current_ to the one holding the requested cell. So GetCellRect
 * must run before current_ is used to draw that cell.
 */
#include "engine/Image.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/kit/Surface.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FileSystem.h"

namespace {

std::string ImagePath(const char* name) {
  App* app = App::Instance();
  return app ? app->GetImagePath(name) : std::string();
}

void LogLoadResult(kit::Result result) {
  Log* log = Log::Instance();
  if (result == kit::kOk) {
    log->Printf(" - Success!\n");
    return;
  }
  if (result == kit::kBitmapNotFound) {
    log->Printf("  - Error: BITMAPNOTFOUND: The specified bitmap could not be found");
  } else if (result == kit::kInvalidBitmap) {
    log->Printf("  - Error: INVALIDBITMAP: The bitmap file could not be parsed.");
  } else {
    log->Printf("  - Error: %x", static_cast<unsigned>(result));
  }
  log->Printf(" ");
}

}  // namespace

// Compares only the last three characters, in either case and without needing a dot: "A.PNG" and
// "xpng" both pass. The casts matter because tolower is undefined for negative char values.
bool IsAlphaPictureName(const char* name) {
  if (!name) return false;
  size_t length = std::strlen(name);
  if (length < 3) return false;
  const char* tail = name + length - 3;
  return std::tolower(static_cast<unsigned char>(tail[0])) == 'p' &&
         std::tolower(static_cast<unsigned char>(tail[1])) == 'n' &&
         std::tolower(static_cast<unsigned char>(tail[2])) == 'g';
}

bool ImageFileExists(const char* name) {
  if (!name || !*name || !platform::IsInstalled()) return false;
  std::string path = ImagePath(name);
  return !path.empty() && platform::Get().files->ReadFile(path, 0).has_value();
}

ImageData::ImageData(const char* name) {
  // With no name neither surface is created and nothing is logged, so width and height read as 0.
  if (!name || !*name) return;
  hasAlpha_ = IsAlphaPictureName(name);
  std::string path = ImagePath(name);
  kit::Result result;
  if (hasAlpha_) {
    rgbaSurface_ = std::make_unique<kit::RgbaSurface>();
    result = rgbaSurface_->CreateFromFile(kit::kSystemMemory, path);
  } else {
    surface_ = std::make_unique<kit::Surface>();
    result = surface_->CreateFromFile(kit::kSystemMemory, path);
  }
  Log::Instance()->Printf(" Loading Graphic -> %s", name);
  LogLoadResult(result);
}

ImageData::~ImageData() = default;

int ImageData::GetWidth() const {
  if (surface_) return surface_->GetWidth();
  return rgbaSurface_ ? rgbaSurface_->GetWidth() : 0;
}

int ImageData::GetHeight() const {
  if (surface_) return surface_->GetHeight();
  return rgbaSurface_ ? rgbaSurface_->GetHeight() : 0;
}

Image::Image() = default;

// current_ is initialised from own_, so own_ has to be declared before it in the class.
Image::Image(const char* name) : own_(std::make_unique<ImageData>(name)), current_(own_.get()) {}

Image::~Image() = default;

std::unique_ptr<Image> Image::ImageEmpty() { return std::make_unique<Image>(); }

// In a tiled grid the size is that of the tile GetCellRect last chose, not of the whole grid.
int Image::GetWidth() const { return current_ ? current_->GetWidth() : 0; }
int Image::GetHeight() const { return current_ ? current_->GetHeight() : 0; }
bool Image::HasAlpha() const { return current_ && current_->HasAlpha(); }

// The base class loads the picture first, so its width is known here. The division drops the
// remainder: 100 pixels in 3 frames gives 33 each.
StripImage::StripImage(const char* name, int frames)
    : Image(name), frames_(frames), frameWidth_(frames > 0 ? GetWidth() / frames : 0) {}

void StripImage::GetFrameRect(int frame, Rect& out) const {
  int left = frame * frameWidth_;
  out = Rect(left, 0, left + frameWidth_, GetHeight());
}

GridImage::GridImage(int columns, int rows) : columns_(columns), rows_(rows) {}

GridImage::GridImage(const char* name, int columns, int rows) : Image(name), columns_(columns), rows_(rows) {
  cellWidth_ = columns > 0 ? GetWidth() / columns : 0;
  cellHeight_ = rows > 0 ? GetHeight() / rows : 0;
}

std::unique_ptr<GridImage> GridImage::GridImageTiled(const char* prefix, const char* suffix, int tilesAcross,
                                                     int tilesDown, int columns, int rows) {
  std::unique_ptr<GridImage> grid(new GridImage(columns, rows));
  grid->tilesAcross_ = std::max(0, tilesAcross);
  grid->tilesDown_ = std::max(0, tilesDown);
  int rowWidth = 0, totalHeight = 0;
  // Tiles are stored row by row, which the index in GetCellRect depends on.
  for (int r = 0; r < grid->tilesDown_; ++r) {
    rowWidth = 0;
    const ImageData* last = nullptr;
    for (int c = 0; c < grid->tilesAcross_; ++c) {
      // Column comes before row: prefix "map", c = 1, r = 0 and suffix ".png" give "map10.png".
      std::string name = std::string(prefix ? prefix : "") + std::to_string(c) + std::to_string(r) +
                         (suffix ? suffix : "");
      grid->tiles_.push_back(std::make_unique<ImageData>(name.c_str()));
      last = grid->tiles_.back().get();
      rowWidth += last->GetWidth();
    }
    if (last) totalHeight += last->GetHeight();
  }
  if (!grid->tiles_.empty()) {
    grid->tileWidth_ = grid->tiles_.front()->GetWidth();
    grid->tileHeight_ = grid->tiles_.front()->GetHeight();
  }
  // rowWidth holds the last row's sum, while totalHeight took one tile per row. Two 256-pixel
  // tiles across and 8 columns give cells 64 wide, 4 to a tile.
  grid->cellWidth_ = columns > 0 ? rowWidth / columns : 0;
  grid->cellHeight_ = rows > 0 ? totalHeight / rows : 0;
  // A missing tile or a tile smaller than a cell leaves these 0: such a grid
  // has empty cells rather than a division by zero.
  grid->cellsPerTileAcross_ = grid->cellWidth_ > 0 ? grid->tileWidth_ / grid->cellWidth_ : 0;
  grid->cellsPerTileDown_ = grid->cellHeight_ > 0 ? grid->tileHeight_ / grid->cellHeight_ : 0;
  return grid;
}

void GridImage::GetCellRect(int column, int row, Rect& out) {
  if (!tiles_.empty()) {
    if (cellsPerTileAcross_ <= 0 || cellsPerTileDown_ <= 0 || column < 0 || row < 0) {
      // current_ still points at the earlier tile here, so only the rectangle tells the caller
      // there is no such cell.
      out = Rect();
      return;
    }
    int tileColumn = column / cellsPerTileAcross_, tileRow = row / cellsPerTileDown_;
    if (tileColumn >= tilesAcross_ || tileRow >= tilesDown_) {
      out = Rect();
      return;
    }
    // The tile must be found before column and row are reduced to positions inside it. With 4
    // cells per tile each way, column 5, row 1 is in tile column 1, row 0, at local column 1, row
    // 1.
    current_ = tiles_[size_t(tileRow) * tilesAcross_ + tileColumn].get();
    column %= cellsPerTileAcross_;
    row %= cellsPerTileDown_;
  }
  int left = column * cellWidth_, top = row * cellHeight_;
  out = Rect(left, top, left + cellWidth_, top + cellHeight_);
}
