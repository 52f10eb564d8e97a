// Walks, wanders, swims and the other motions, over the walk grid.
#include <algorithm>
#include <cmath>

#include "island/WalkGrid.h"
#include "island/village/Village.h"

namespace {

constexpr int kCell = WalkGrid::kCellSize;

}  // namespace

Point Village::ReachableTarget(int villager, int32_t x, int32_t y) const {
  const Villager* v = Get(villager);
  const bool child = v != nullptr && v->IsChild();
  auto enterable = [this, child](int column, int row) {
    const int32_t code = walkGrid_->GetCell(column * kCell, row * kCell);
    return !IsBlockedCode(code) && code != PlaceCode::Outside && !(child && code == PlaceCode::Water);
  };
  const bool onGrid = x >= 0 && y >= 0 && x < WalkGrid::kColumns * kCell && y < WalkGrid::kRows * kCell;
  if (onGrid && enterable(x / kCell, y / kCell)) return {x, y};

  // Rings of cells around the target's cell, outward; the first ring that
  // holds an open cell bounds how far a nearer one can still lie.
  const int column = std::clamp(x / kCell, 0, WalkGrid::kColumns - 1);
  const int row = std::clamp(y / kCell, 0, WalkGrid::kRows - 1);
  int64_t bestDistance = -1;
  Point best{x, y};
  auto consider = [&](int c, int r) {
    if (c < 0 || r < 0 || c >= WalkGrid::kColumns || r >= WalkGrid::kRows || !enterable(c, r)) return;
    const Point middle{c * kCell + kCell / 2, r * kCell + kCell / 2};
    const int64_t dx = middle.x - x, dy = middle.y - y;
    if (bestDistance < 0 || dx * dx + dy * dy < bestDistance) {
      bestDistance = dx * dx + dy * dy;
      best = middle;
    }
  };
  consider(column, row);
  int lastRing = WalkGrid::kColumns;
  for (int ring = 1; ring <= lastRing; ++ring) {
    for (int c = column - ring; c <= column + ring; ++c) {
      consider(c, row - ring);
      consider(c, row + ring);
    }
    for (int r = row - ring + 1; r < row + ring; ++r) {
      consider(column - ring, r);
      consider(column + ring, r);
    }
    // A cell of a later ring can still be nearer than a corner of this one.
    if (bestDistance >= 0 && lastRing == WalkGrid::kColumns) lastRing = ring + ring / 2 + 2;
  }
  return best;
}
