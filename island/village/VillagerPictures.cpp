/*
 * Turns a villager's pose, facing and frame into sprite cells and draws them in the island view or
 * on the overview map. Constant tables list a pose's layers from back to front, and four picture
 * functions pick a table by animState. DrawLayers walks that table: Shows drops layers the facing
 * hides, Placement::At turns offsets into screen points, ColumnOf and the sheet functions choose
 * the cell, and the drawing helpers skip cells the grid lacks. No state is kept between calls;
 * within DrawLayers the last drawn item carries over, so a Babies layer must come after its Item.
 */
#include "island/village/VillagerPictures.h"

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "island/village/Village.h"

namespace villager_pictures {

namespace {

// Age counts in 1/20 year, so 1100 is 55 years.
constexpr int32_t kOldAge = 1100;  // from here an adult has the old head

// These builders fill Layer by position; the two zeros are xPerFrame and yPerFrame, needed only to
// reach lifted.
constexpr Layer Item(int16_t x, int16_t y, When when = When::Always, bool lifted = false) {
  return {Part::Item, Column::None, x, y, when, 0, 0, lifted};
}
constexpr Layer Find(int16_t x, int16_t y, When when = When::Always) {
  return {Part::CollectableItem, Column::None, x, y, when};
}
// The second point is used for triplets alone.
constexpr Layer Babies(int16_t x, int16_t y, int16_t x2, int16_t y2, When when) {
  return {Part::Babies, Column::None, x, y, when, 0, 0, false, x2, y2};
}
constexpr Layer Body(Column column, int16_t x, int16_t y, bool lifted = false) {
  return {Part::Body, column, x, y, When::Always, 0, 0, lifted};
}
constexpr Layer Action(Column column, int16_t x, int16_t y, bool lifted = false) {
  return {Part::Action, column, x, y, When::Always, 0, 0, lifted};
}
constexpr Layer Head(Column column, int16_t x, int16_t y, bool lifted = false) {
  return {Part::Head, column, x, y, When::Always, 0, 0, lifted};
}
// A crouching head moves down and forward with the frame.
constexpr Layer CrouchingHead(int16_t x, int16_t y) {
  // For a child at (-2, 10), frame 3 puts the head at (-8, 16).
  return {Part::Head, Column::Three, x, y, When::Always, -2, 2};
}

constexpr bool kLifted = true;
using C = Column;
using W = When;

// ---- The island view ------------------------------------------------------------

constexpr Layer kChildCrouch[] = {Find(-5, 33), Action(C::Frame, 0, 13), CrouchingHead(-2, 10)};
constexpr Layer kChildSit[] = {Action(C::Seated, 0, 10), Head(C::HeadCell, 0, 9), Item(0, 20, W::Towards)};
// Every layer of a jump is lifted, so item, body and head rise together by animA.
constexpr Layer kChildJump[] = {Item(0, 21, W::Always, kLifted), Body(C::FramePlus4, 0, 13, kLifted),
                                Head(C::OneOrThree, 0, 5, kLifted)};
// The find is listed twice at the same point, but a facing shows at most one: behind the body
// going away, in front coming towards.
constexpr Layer kChildWalk[] = {Find(5, 36, W::Away), Body(C::Walking, 5, 13), Head(C::HeadCell, 5, 6),
                                Find(5, 36, W::Towards)};

// Each Babies layer directly follows an Item with the same When, because it copies the item drawn
// just before it.
constexpr Layer kAdultWalk[] = {Item(0, 16, W::Away),    Babies(-5, 10, 0, 5, W::Away),
                                Body(C::Walking, 0, 3),  Head(C::HeadCell, 0, -9),
                                Item(0, 25, W::Towards), Babies(-5, 18, 0, 13, W::Towards)};
constexpr Layer kAdultDiveSeated[] = {Item(0, 16, W::Away),    Babies(-5, 10, 0, 5, W::Away),
                                      Action(C::Seated, 0, 3), Head(C::HeadCell, 0, -1),
                                      Item(0, 25, W::Towards), Babies(-5, 18, 0, 13, W::Towards)};
constexpr Layer kAdultCrouch[] = {Item(-5, 33), Action(C::Frame, 0, 3), CrouchingHead(-2, -1)};
// With only Towards items, a sitting adult facing away shows neither item nor babies.
constexpr Layer kAdultSit[] = {Action(C::Seated, 0, 3), Head(C::HeadCell, 0, -1), Item(0, 20, W::Towards),
                               Babies(-5, 25, 0, 29, W::Towards)};
constexpr Layer kAdultWork[] = {Item(0, 21), Action(C::FramePlus4, 0, 3), Head(C::Three, 0, -10)};
// Climbing takes its cells from the action sheet, while jumping uses the same columns of the body
// sheet.
constexpr Layer kAdultClimb[] = {Item(0, 21, W::Always, kLifted), Action(C::FramePlus4, 0, 3, kLifted),
                                 Head(C::OneOrThree, 0, -10, kLifted)};
constexpr Layer kAdultJump[] = {Item(0, 21, W::Always, kLifted), Body(C::FramePlus4, 0, 3, kLifted),
                                Head(C::OneOrThree, 0, -10, kLifted)};

// ---- The overview map (offsets in world pixels) -------------------------------------

constexpr Layer kOverviewChildSit[] = {Action(C::Seated, 0, 10), Head(C::HeadCell, 0, 9)};
constexpr Layer kOverviewChildJump[] = {Body(C::FramePlus4, 0, 13, kLifted),
                                        Head(C::OneOrThree, 0, 5, kLifted)};
constexpr Layer kOverviewChildWalk[] = {Find(5, 56, W::Away), Body(C::Walking, 5, 13),
                                        Head(C::HeadCell, 5, 5), Find(5, 56, W::Towards)};

// Placement::At divides these offsets by 4 together with the villager's point, so a change of 4
// here moves a layer by one map pixel.
constexpr Layer kOverviewAdultWalk[] = {Item(0, 76, W::Away), Body(C::Walking, 0, 3),
                                        Head(C::HeadCell, 0, -9), Item(0, 85, W::Towards)};
constexpr Layer kOverviewAdultCrouch[] = {Action(C::Frame, 0, 3), CrouchingHead(-2, -1)};
constexpr Layer kOverviewAdultSit[] = {Action(C::Seated, 0, 3), Head(C::HeadCell, 0, -1),
                                       Item(0, 80, W::Towards)};
constexpr Layer kOverviewAdultWork[] = {Item(0, 81), Action(C::FramePlus4, 0, 3), Head(C::Three, 0, -10)};
constexpr Layer kOverviewAdultClimb[] = {Item(0, 81, W::Always, kLifted),
                                         Action(C::FramePlus4, 0, 3, kLifted),
                                         Head(C::OneOrThree, 0, -10, kLifted)};

bool IsWalkingPose(int32_t animState) {
  return animState == AnimState::Normal || animState == AnimState::FacingAway || animState == AnimState::Dive;
}

bool FacingAway(int32_t facing) { return facing == Facing::UpRight || facing == Facing::UpLeft; }

// A facing outside the four diagonal ones shows only the Always layers.
bool Shows(When when, int32_t facing) {
  switch (when) {
    case When::Away:
      return FacingAway(facing);
    case When::Towards:
      return facing == Facing::DownRight || facing == Facing::DownLeft;
    default:
      return true;
  }
}

// Walking frames lie in blocks of 8 columns per facing: facing 2 with frame 3 is column 19. The
// default of -1 is a column HasCell refuses.
int ColumnOf(Column column, const Villager& v) {
  switch (column) {
    case Column::Frame:
      return v.frame;
    case Column::FramePlus4:
      return v.frame + 4;
    case Column::Seated:
      return 8;
    case Column::Walking:
      return 8 * v.facing + v.frame;
    case Column::HeadCell:
      return v.headCell;
    case Column::Three:
      return 3;
    case Column::OneOrThree:
      return v.frame == 3 ? 1 : 3;
    default:
      return -1;
  }
}

// Row and column come from villager fields such as bodyVariant and headCell, so they are checked
// against the grid before drawing.
bool HasCell(const GridImage* grid, int row, int column) {
  return grid != nullptr && row >= 0 && column >= 0 && row < grid->GetRows() && column < grid->GetColumns();
}

}  // namespace

// Poses without a child table, such as Work or Climb, fall back to the walking picture. The
// returned span refers to a constant table, so it stays valid after the call.
Picture IslandChild(int32_t animState) {
  switch (animState) {
    case AnimState::Crouch:
      return kChildCrouch;
    case AnimState::Sit:
      return kChildSit;
    case AnimState::Jump:
      return kChildJump;
    default:
      return kChildWalk;
  }
}

Picture IslandAdult(int32_t animState, bool diveSeated) {
  // The three walking poses share one table and are handled before the switch; diveSeated matters
  // only for Dive.
  if (IsWalkingPose(animState))
    return animState == AnimState::Dive && diveSeated ? kAdultDiveSeated : kAdultWalk;
  switch (animState) {
    case AnimState::Crouch:
      return kAdultCrouch;
    case AnimState::Sit:
      return kAdultSit;
    case AnimState::Work:
      return kAdultWork;
    case AnimState::Climb:
      return kAdultClimb;
    case AnimState::Jump:
      return kAdultJump;
    default:
      return {};  // PoseSix and PoseSeven show only the ground layer
  }
}

// A crouching child has no table of its own here and appears walking.
Picture OverviewChild(int32_t animState) {
  switch (animState) {
    case AnimState::Sit:
      return kOverviewChildSit;
    case AnimState::Jump:
      return kOverviewChildJump;
    default:
      return kOverviewChildWalk;
  }
}

Picture OverviewAdult(int32_t animState) {
  if (IsWalkingPose(animState)) return kOverviewAdultWalk;
  switch (animState) {
    case AnimState::Crouch:
      return kOverviewAdultCrouch;
    case AnimState::Sit:
      return kOverviewAdultSit;
    case AnimState::Work:
      return kOverviewAdultWork;
    case AnimState::Climb:
      return kOverviewAdultClimb;
    case AnimState::Jump:
      return kAdultJump;
    default:
      return {};
  }
}

void Placement::At(int dx, int dy, int& outX, int& outY) const {
  if (overview) {
    // Truncating toward zero, as the map's quarter scale always has.
    outX = (x + dx) / 4 + 175;
    // The offset is added before dividing: a villager at y 600 with offset 3 gives 603 / 4 = 150,
    // plus 41 is 191.
    outY = (y + dy) / 4 + 41;
  } else {
    outX = x + dx;
    outY = y + dy;
  }
}

// Whole-number division makes growth go in steps. At age 140 (7 years) the body is at 140 / 7 + 50
// = 70 percent.
int ChildBodyPercent(int32_t age) { return age / 7 + 50; }
// The head starts larger and grows more slowly than the body: 80 percent at age 0, 90 at age 140.
int ChildHeadPercent(int32_t age) { return age / 14 + 80; }

GridImage* BodySheet(const VillagerSheets& s, const Villager& v) {
  return v.sex == 1 ? s.maleBodies.get() : s.femaleBodies.get();
}

GridImage* ActionSheet(const VillagerSheets& s, const Villager& v) {
  return v.sex == 1 ? s.maleActions.get() : s.femaleActions.get();
}

GridImage* HeadSheet(const VillagerSheets& s, const Villager& v) {
  // Old age changes only the head sheet; body and action sheets depend on sex alone.
  const bool old = !v.IsChild() && v.age >= kOldAge;
  if (v.sex == 1) return old ? s.oldMaleHeads.get() : s.maleHeads.get();
  return old ? s.oldFemaleHeads.get() : s.femaleHeads.get();
}

void DrawCell(Graphics& graphics, GridImage* grid, int x, int y, int row, int column, int percent) {
  if (!HasCell(grid, row, column)) return;
  if (percent == 0) {
    graphics.DrawImageCell(grid, x, y, row, column);
  } else {
    graphics.DrawImageCellScaled(grid, x, y, row, column, percent);
  }
}

void DrawCellIndex(Graphics& graphics, GridImage* grid, int x, int y, int index, int percent) {
  // Valid indexes run from 0 to columns times rows less one: a grid of 5 by 4 has 0 to 19.
  if (grid == nullptr || index < 0 || index >= grid->GetColumns() * grid->GetRows()) return;
  if (percent == 0) {
    graphics.DrawImageCellIndex(grid, x, y, index);
  } else {
    graphics.DrawImageCellIndexScaled(grid, x, y, index, percent);
  }
}

void DrawCellIndexAlpha(Graphics& graphics, GridImage* grid, int x, int y, int index, float opacity) {
  if (grid == nullptr || index < 0 || index >= grid->GetColumns() * grid->GetRows()) return;
  graphics.DrawImageCellIndexAlpha(grid, x, y, index, opacity);
}

// Layers are painted in table order, so a later one covers an earlier one.
void DrawLayers(Graphics& graphics, const VillagerSheets& sheets, const Villager& v, Picture picture,
                const Placement& placement) {
  // The item's sheet and cell as last drawn, for the babies that follow it.
  GridImage* itemSheet = nullptr;
  int itemCell = -1;
  for (const Layer& layer : picture) {
    if (!Shows(layer.when, v.facing)) continue;
    int x, y;
    // Lifting subtracts animA because y grows downwards. An adult's crouching head, at (-2, -1)
    // with -2 and 2 per frame, has the offset (-6, 3) at frame 2.
    placement.At(layer.x + layer.xPerFrame * v.frame,
                 layer.y + layer.yPerFrame * v.frame - (layer.lifted ? v.animA : 0), x, y);
    switch (layer.part) {
      case Part::Item:
      case Part::CollectableItem: {
        // Cleared first, so that when nothing is held or the cell does not exist, a following
        // Babies layer draws nothing.
        itemSheet = nullptr;
        if (v.heldItem == HeldItem::Nothing) break;
        GridImage* sheet = sheets.carriedItems.get();
        int cell = v.heldItem;
        if (layer.part == Part::CollectableItem && v.heldItem > HeldItem::Nothing) {
          sheet = sheets.collectables.get();
          cell = v.heldItem - HeldItem::FirstCollectable;
        }
        // DrawCellIndex makes the same check, but it is needed here too so that itemSheet is set
        // only for an item that could be drawn.
        if (sheet == nullptr || cell < 0 || cell >= sheet->GetColumns() * sheet->GetRows()) break;
        DrawCellIndex(graphics, sheet, x, y, cell, placement.itemPercent);
        itemSheet = sheet;
        itemCell = cell;
        break;
      }
      case Part::Babies: {
        // A single baby is the held item itself, so babyCount 0 adds no copy.
        if (itemSheet == nullptr || v.babyCount == 0) break;
        DrawCellIndex(graphics, itemSheet, x, y, itemCell, placement.itemPercent);
        if (v.babyCount == 3) {
          int x2, y2;
          // The third baby's point is used as it stands, without the per-frame shift or lift
          // applied to the first point.
          placement.At(layer.x2, layer.y2, x2, y2);
          DrawCellIndex(graphics, itemSheet, x2, y2, itemCell, placement.itemPercent);
        }
        break;
      }
      case Part::Body:
        DrawCell(graphics, BodySheet(sheets, v), x, y, v.bodyVariant, ColumnOf(layer.column, v),
                 placement.bodyPercent);
        break;
      case Part::Action:
        DrawCell(graphics, ActionSheet(sheets, v), x, y, v.bodyVariant, ColumnOf(layer.column, v),
                 placement.bodyPercent);
        break;
      // Heads have their own percent because a child's head and body are scaled differently.
      case Part::Head:
        DrawCell(graphics, HeadSheet(sheets, v), x, y, v.headVariant, ColumnOf(layer.column, v),
                 placement.headPercent);
        break;
    }
  }
}

}  // namespace villager_pictures
