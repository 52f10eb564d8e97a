#pragma once
#include <memory>

class Image;

// The loading bar: a bamboo frame over a row of fill tiles (or over a coloured
// fill, in the other kinds).
class ProgressMeter {
 public:
  // Built on first use (by the loading screen), with its two pictures.
  static ProgressMeter* Instance();
  static void Destroy();

  // The bar of that kind with its top-left corner at (x, y), for a percent held
  // to 1..100. Kinds 0, 1 and 2 fill reddish, greenish and bluish under the
  // frame; kind 3 lays one 8-pixel tile per 2.5 percent (none at all, and no
  // frame, below that); any other kind draws nothing.
  void Draw(int kind, int x, int y, int percent);

 private:
  ProgressMeter();
  ~ProgressMeter();
  ProgressMeter(const ProgressMeter&) = delete;
  ProgressMeter& operator=(const ProgressMeter&) = delete;

  std::unique_ptr<Image> frame_;
  std::unique_ptr<Image> tile_;
  static ProgressMeter* instance_;
};
