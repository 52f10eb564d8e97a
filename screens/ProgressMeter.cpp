#include "screens/ProgressMeter.h"

#include <algorithm>

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "game/ImageFiles.h"

ProgressMeter* ProgressMeter::instance_ = nullptr;

namespace {

constexpr int kTileWidth = 8;
constexpr int kTiledLength = 320;  // pixels of tiles at 100 percent
constexpr int kFillLength = 151;

struct FillColour {
  float red, green, blue, alpha;
};
constexpr FillColour kFills[] = {{0.9f, 0.5f, 0.5f, 0.9f}, {0.5f, 0.9f, 0.5f, 0.9f}, {0.5f, 0.5f, 0.9f, 0.9f}};

}  // namespace

ProgressMeter* ProgressMeter::Instance() {
  if (instance_ == nullptr) instance_ = new ProgressMeter();
  return instance_;
}

void ProgressMeter::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

ProgressMeter::ProgressMeter()
    : frame_(std::make_unique<Image>(Images::MeterFrame.name)),
      tile_(std::make_unique<Image>(Images::MeterTile.name)) {}

ProgressMeter::~ProgressMeter() = default;

void ProgressMeter::Draw(int kind, int x, int y, int percent) {
  Graphics* g = Graphics::Instance();
  if (!g) return;
  percent = std::clamp(percent, 1, 100);
  if (kind >= 0 && kind <= 2) {
    const FillColour& c = kFills[kind];
    Rect fill(x + 7, y + 5, x + 7 + percent * kFillLength / 100, y + 28);
    g->FillRect(&fill, c.red, c.green, c.blue, c.alpha);
    g->DrawImage(frame_.get(), x, y);
  } else if (kind == 3) {
    const int tiles = percent * kTiledLength / 100 / kTileWidth;
    for (int i = 0; i < tiles; ++i) g->DrawImage(tile_.get(), x + kTileWidth * i, y);
    if (tiles >= 1) g->DrawImage(frame_.get(), x, y);
  }
}
