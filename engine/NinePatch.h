#pragma once

class GridImage;

// A frame of any size drawn from the nine cells of a 3 x 3 picture: corners,
// edges repeated along the sides and a centre repeated inside, in whole cells.
class NinePatch {
 public:
  // The cell size is that of the picture's first cell; the frame is the asked
  // size rounded up to whole cells, at least 2 x 2. A picture that failed to
  // load (cells of size 0) gives a 0 x 0 frame that draws nothing.
  NinePatch(GridImage* cells, int width, int height);
  virtual ~NinePatch() = default;

  int GetWidth() const { return columns_ * cellWidth_; }
  int GetHeight() const { return rows_ * cellHeight_; }
  int GetColumns() const { return columns_; }
  int GetRows() const { return rows_; }

  // Draws the frame with its top-left corner at (x, y), every cell at the opacity 0 to 1.
  void Draw(int x, int y, float opacity);
  // The picture cell (row x 3 + column) that frame cell (column, row) shows.
  int CellIndexAt(int column, int row) const;

 private:
  GridImage* cells_;  // not owned
  int cellWidth_ = 0;
  int cellHeight_ = 0;
  int columns_ = 0;
  int rows_ = 0;
};
