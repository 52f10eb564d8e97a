#pragma once
#include <memory>

class Graphics;
class Image;

// The villager detail screen's bars: the five skills and the health, each a row
// of equal slices, one for every 16 pixels of a 256-pixel bar. A service made
// on first use (by the detail screen) and destroyed at shut-down.
class StatusMeters {
 public:
  // The meter kinds: the five skill rows, then the health bar.
  static constexpr int kFarming = 3, kBuilding = 4, kResearch = 5, kHealing = 6, kParenting = 7, kHealth = 8;
  static constexpr int kFullLength = 256, kSliceWidth = 16;
  static constexpr int kSlicesX = 462;

  static StatusMeters* Instance();
  static void Destroy();

  // One meter for a value in percent (held to 0 to 100), in screen pixels;
  // any other kind draws nothing.
  void DrawMeter(int kind, int value);

  // The bar's length in pixels and its whole slices for a value.
  static int Length(int value);
  static int Slices(int value) { return Length(value) / kSliceWidth; }

 private:
  explicit StatusMeters(Graphics* graphics);
  ~StatusMeters();
  StatusMeters(const StatusMeters&) = delete;
  StatusMeters& operator=(const StatusMeters&) = delete;

  Graphics* graphics_;
  std::unique_ptr<Image> skillSlice_;
  std::unique_ptr<Image> healthSlice_;
  std::unique_ptr<Image> healthBulb_;
  static StatusMeters* instance_;
};
