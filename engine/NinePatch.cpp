#include "engine/NinePatch.h"

#include "engine/Graphics.h"
#include "engine/Image.h"

namespace {

// Whole cells covering size; a single cell becomes two, so there is always a
// pair of corners. No cells at all for an empty picture or size.
int CellCount(int size, int cell) {
  if (cell <= 0 || size <= 0) return 0;
  int n = (size + cell - 1) / cell;
  return n == 1 ? 2 : n;
}

}  // namespace

NinePatch::NinePatch(GridImage* cells, int width, int height) : cells_(cells) {
  if (cells_) {
    Rect first;
    cells_->GetCellRect(0, 0, first);
    cellWidth_ = first.Width();
    cellHeight_ = first.Height();
  }
  columns_ = CellCount(width, cellWidth_);
  rows_ = CellCount(height, cellHeight_);
  if (columns_ == 0 || rows_ == 0) columns_ = rows_ = 0;
}

// The frame pictures are laid out so: top-left corner 8, top edge 1, top-right
// corner 0; left edge 3, centre 7, right edge 2; bottom-left corner 5, bottom
// edge 4, bottom-right corner 6.
int NinePatch::CellIndexAt(int column, int row) const {
  static constexpr int kTop[3] = {8, 1, 0}, kMiddle[3] = {3, 7, 2}, kBottom[3] = {5, 4, 6};
  const int* band = row == 0 ? kTop : row == rows_ - 1 ? kBottom : kMiddle;
  return band[column == 0 ? 0 : column == columns_ - 1 ? 2 : 1];
}

void NinePatch::Draw(int x, int y, float opacity) {
  Graphics* g = Graphics::Instance();
  if (!g || !cells_) return;
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      g->DrawImageCellIndexAlpha(cells_, x + c * cellWidth_, y + r * cellHeight_, CellIndexAt(c, r), opacity);
}
