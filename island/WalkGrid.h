#pragma once
#include <cstdint>

#include "engine/Types.h"
#include "island/PlaceCode.h"

class Game;
class Graphics;

// The island's map of what stands where: 168 x 168 cells of 10 x 10 world
// pixels, one place code each. Every question about a point of the island
// (can a walker step here, which place was a villager dropped on, is it
// water) reads it. It is rebuilt wholly from the tribe's progress whenever
// that may have changed; between rebuilds only the collectable spawner writes
// into it.
class WalkGrid {
 public:
  static constexpr int kColumns = 168;
  static constexpr int kRows = 168;
  static constexpr int kCellSize = 10;

  // The one grid, made from the game and the graphics given when there is
  // none yet. Its cells read 0 until the first Build.
  static WalkGrid& Make(Game& game, Graphics* graphics);
  // The one grid; made on first use from the game and the graphics that
  // exist at that moment.
  static WalkGrid* Instance();
  static void Destroy();

  // Clears every cell and fills it again from the rectangle table by the
  // game's current progress. Opening a building site also marks its project
  // as started (progress 0 becomes 1), so the site stays open from then on.
  void Build();

  // Writes the code into every cell the rectangle touches: columns from
  // left / 10 up to and including the cell that holds right - 1 (so a span
  // ending on a multiple of 10 stops before that cell), rows likewise. False
  // when the rectangle starts beyond the last column or row (it is then
  // pulled in to the last one); ends beyond the grid are cut, negative
  // coordinates count as 0.
  bool FillRect(const Rect& area, int32_t code);
  // The same cells as FillRect, but only those a walker may stand on (free
  // ground and 25 to 74) take the code: a find lying by a wall, a tree or the
  // sea leaves those cells as they were.
  bool FillWalkableRect(const Rect& area, int32_t code);

  // The code of the cell holding world point (x, y); Outside (75) off the
  // grid. Division truncates toward zero, so x from -9 to -1 reads column 0.
  int32_t GetCell(int x, int y) const;

  // A development overlay: every cell but free ground tinted by its group,
  // over the island view at the camera.
  void DebugDraw();

 private:
  WalkGrid(Game& game, Graphics* graphics);
  template <typename Keep>
  bool Fill(const Rect& area, int32_t code, Keep keep);

  Game* game_;
  Graphics* graphics_;
  int32_t cells_[kColumns][kRows] = {};  // column first
  static WalkGrid* instance_;
};
