#pragma once
#include <cstdint>
#include <span>

#include "island/village/Villager.h"

class Graphics;
class GridImage;
struct VillagerSheets;

// How a villager's picture is put together from the village's sheets: the
// layers of each pose, back to front, and the one routine that draws them in
// the island view and on the overview map. Internal to the village's drawing.
namespace villager_pictures {

enum class Part : uint8_t {
  Item,             // the carried-items cell of heldItem
  CollectableItem,  // the same, or a collectable's cell for a child's find
  Babies,           // more copies of the item just drawn: twins at (x, y), triplets also at (x2, y2)
  Body,             // the body sheet of the villager's sex
  Action,           // the action sheet of its sex
  Head,             // its head sheet (the old one for old adults)
};

// The sheet column a layer takes; f is the villager's frame.
enum class Column : uint8_t {
  None,        // items take their cell from what is held
  Frame,       // f
  FramePlus4,  // f + 4: working, climbing and jumping frames
  Seated,      // 8
  Walking,     // 8 x facing + f
  HeadCell,    // the villager's own head column
  Three,       // 3: the head bent over work
  OneOrThree,  // 1 when f is 3, else 3
};

// Which facings show a layer: walking away from the viewer (UpRight, UpLeft)
// an item is behind the body, walking towards it in front.
enum class When : uint8_t { Always, Away, Towards };

// One layer at (x + xPerFrame x f, y + yPerFrame x f), raised by the climb or
// jump height when lifted.
struct Layer {
  Part part;
  Column column;
  int16_t x, y;
  When when = When::Always;
  int16_t xPerFrame = 0, yPerFrame = 0;
  bool lifted = false;
  int16_t x2 = 0, y2 = 0;  // the third baby
};
using Picture = std::span<const Layer>;

// The pictures of each AnimState; an empty picture draws nothing.
Picture IslandChild(int32_t animState);
// diveSeated: a diver with an odd first name sits on the pond's ledge.
Picture IslandAdult(int32_t animState, bool diveSeated);
Picture OverviewChild(int32_t animState);
Picture OverviewAdult(int32_t animState);

// Where and how big one villager's layers are drawn. A percent of 0 draws the
// cells unscaled; any other value scales them about the unscaled cell.
struct Placement {
  bool overview = false;  // a quarter of the world from (175, 41); else (x, y) is the screen point
  int x = 0, y = 0;       // the villager's screen point, or its world point on the overview
  int bodyPercent = 0, headPercent = 0, itemPercent = 0;

  // The screen point of an offset from the villager's point.
  void At(int dx, int dy, int& outX, int& outY) const;
};

// The island's and the overview's sizes of a child's body and head.
int ChildBodyPercent(int32_t age);
int ChildHeadPercent(int32_t age);

// The sheets of the villager's sex and age.
GridImage* BodySheet(const VillagerSheets& sheets, const Villager& v);
GridImage* ActionSheet(const VillagerSheets& sheets, const Villager& v);
GridImage* HeadSheet(const VillagerSheets& sheets, const Villager& v);

// One cell, only when the grid has it: a value from outside the sheet (a
// find in the hands of a villager who grew up holding it, a damaged look)
// draws nothing. A percent of 0 draws unscaled.
void DrawCell(Graphics& graphics, GridImage* grid, int x, int y, int row, int column, int percent);
void DrawCellIndex(Graphics& graphics, GridImage* grid, int x, int y, int index, int percent);
void DrawCellIndexAlpha(Graphics& graphics, GridImage* grid, int x, int y, int index, float opacity);

// The picture's layers for the villager, back to front.
void DrawLayers(Graphics& graphics, const VillagerSheets& sheets, const Villager& v, Picture picture,
                const Placement& placement);

}  // namespace villager_pictures
