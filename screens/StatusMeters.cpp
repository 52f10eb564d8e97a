/*
 * Draws a villager's meters as rows of slice images. DrawMeter turns the value into whole slices
 * through Length and Slices, then picks the row and picture by kind. The single instance is
 * created by the first call of Instance and lives until Destroy.
 */
#include "screens/StatusMeters.h"

#include <algorithm>

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "game/ImageFiles.h"

namespace {

// The row of each skill bar, kinds 3 to 7.
constexpr int kSkillRows[] = {223, 265, 308, 351, 392};
constexpr int kHealthRow = 94;
constexpr int kBulbX = 417, kBulbY = 88;

}  // namespace

StatusMeters* StatusMeters::instance_ = nullptr;

StatusMeters* StatusMeters::Instance() {
  // The Graphics pointer is taken once, here; if it is null at that moment, DrawMeter draws
  // nothing until the instance is destroyed and made again.
  if (instance_ == nullptr) instance_ = new StatusMeters(Graphics::Instance());
  return instance_;
}

void StatusMeters::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

StatusMeters::StatusMeters(Graphics* graphics)
    : graphics_(graphics),
      skillSlice_(std::make_unique<Image>(Images::MeterSliceBlue.name)),
      healthSlice_(std::make_unique<Image>(Images::MeterSliceRed.name)),
      healthBulb_(std::make_unique<Image>(Images::HealthBulb.name)) {}

StatusMeters::~StatusMeters() = default;

// Multiplies before dividing to keep the fraction: 50 gives 128 pixels and 8 slices, while 6 gives
// 15 pixels and no slice.
int StatusMeters::Length(int value) { return std::clamp(value, 0, 100) * kFullLength / 100; }

void StatusMeters::DrawMeter(int kind, int value) {
  if (!graphics_) return;
  const int slices = Slices(value);
  auto row = [&](Image* slice, int y) {
    for (int i = 0; i < slices; ++i) graphics_->DrawImage(slice, kSlicesX + kSliceWidth * i, y);
  };
  if (kind >= kFarming && kind <= kParenting) {
    // Kind 3 takes entry 0 and kind 7 entry 4, so the table needs one row per skill in kind order.
    row(skillSlice_.get(), kSkillRows[kind - kFarming]);
  } else if (kind == kHealth && Length(value) != 0) {
    // A sliver of health shows the bulb alone.
    graphics_->DrawImage(healthBulb_.get(), kBulbX, kBulbY);
    row(healthSlice_.get(), kHealthRow);
  }
}
