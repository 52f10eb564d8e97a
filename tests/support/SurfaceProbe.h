#pragma once
// Reading and resetting a 565 surface (the back buffer above all) in pixel tests.
#include <algorithm>
#include <cstdint>

#include "engine/Types.h"
#include "engine/kit/Surface.h"

namespace testing_support {

inline void FillSurface(kit::Surface& s, uint16_t colour) {
  for (int y = 0; y < s.GetHeight(); ++y) std::fill(s.Row(y), s.Row(y) + s.GetWidth(), colour);
}

// The bounding box of every pixel that is not the background (empty: none).
inline Rect ChangedArea(const kit::Surface& s, uint16_t background) {
  Rect r(s.GetWidth(), s.GetHeight(), 0, 0);
  for (int y = 0; y < s.GetHeight(); ++y) {
    const uint16_t* row = s.Row(y);
    for (int x = 0; x < s.GetWidth(); ++x)
      if (row[x] != background) {
        r.left = std::min(r.left, x), r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1), r.bottom = std::max(r.bottom, y + 1);
      }
  }
  return r.right > r.left ? r : Rect();
}

}  // namespace testing_support
