// The villagers away from the island view: everyone on the overview map, the
// detail screen's portrait with the nursed babies and the parents' figures,
// and the still figure of the story, find and outfit dialogs.
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "island/PlaceCode.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "island/village/VillagerPictures.h"

using namespace villager_pictures;

namespace {

// Draws villagers as scaled pictures from the shared sheets. DrawOverview goes through drawOrder
// and picks one picture per villager; the other three methods take a single index, look it up with
// Get and draw nothing when the villager or graphics_ is missing. DrawPortrait and DrawIcon share
// portraitHeadCell: the portrait changes it now and then, while the icon sets it to a fixed cell,
// so a portrait drawn after an icon starts from that cell.
constexpr int kOverviewPercent = 25;
constexpr int kStillColumn = 11;  // of the body sheets: standing still, facing the viewer

// The portrait on the detail screen.
constexpr int kPortraitX = 120;
constexpr int kPortraitChildBodyY = 253, kPortraitChildHeadY = 242;
constexpr int kPortraitBodyY = 233, kPortraitHeadY = 212;
constexpr int kPortraitPercent = 200;
struct At {
  int x, y;
};
constexpr At kPortraitBabies[] = {{120, 253}, {115, 245}, {120, 240}};

// The parents beside it, young and standing, a little faded.
constexpr float kParentsOpacity = 0.8f;
constexpr int kFatherHeadColumn = 1, kMotherHeadColumn = 2;
constexpr At kFatherBody = {80, 170}, kFatherHead = {80, 160}, kMotherBody = {160, 170},
             kMotherHead = {160, 160};

constexpr int32_t kIconHeadCell = 2;

}  // namespace

// The first picture that fits wins, so the order of the tests matters: a totem is drawn as a totem
// whatever its health, and a child is drawn whole even in water, because both leave before the
// later tests.
void Village::DrawOverview() {
  if (graphics_ == nullptr) return;
  for (int32_t index : drawOrder) {
    const Villager* found = Get(index);
    if (found == nullptr || found->inUse == 0 || found->animState == AnimState::Hidden) continue;
    const Villager& v = *found;
    Placement placement{true, v.x, v.y, kOverviewPercent, kOverviewPercent, kOverviewPercent};
    int x, y;
    if (v.isTotem != 0) {
      placement.At(0, -65, x, y);
      DrawCellIndex(*graphics_, sheets.totems.get(), x, y, v.firstNameIndex % 8, kOverviewPercent);
      continue;
    }
    if (v.health <= 0) {
      placement.At(0, 0, x, y);
      DrawCellIndex(*graphics_, sheets.skeleton.get(), x, y, v.firstNameIndex % 4, kOverviewPercent);
      continue;
    }
    if (v.IsChild()) {
      // Divided by 4 to match kOverviewPercent, so the two must change together. The division
      // drops the remainder: 90 percent becomes 22.
      placement.bodyPercent = ChildBodyPercent(v.age) / 4;
      placement.headPercent = ChildHeadPercent(v.age) / 4;
      DrawLayers(*graphics_, sheets, v, OverviewChild(v.animState), placement);
      continue;
    }
    // Only the head shows in water. The cell is taken 20 right of and 65 below the stored
    // position, and a dragged villager is left out so that it stays whole while held over water.
    if (v.dragged == 0 && walkGrid_->GetCell(v.x + 20, v.y + 65) == PlaceCode::Water) {
      placement.At(0, 31, x, y);
      DrawCell(*graphics_, HeadSheet(sheets, v), x, y, v.headVariant, v.headCell, kOverviewPercent);
      continue;
    }
    DrawLayers(*graphics_, sheets, v, OverviewAdult(v.animState), placement);
  }
}

void Village::DrawPortrait(int villager) {
  const Villager* found = Get(villager);
  if (found == nullptr || graphics_ == nullptr) return;
  const Villager& v = *found;
  // Draws 0 to 20 of 1000 pass, so about 2 percent of the calls pick a head cell from 0 to 6;
  // between them the head keeps its cell.
  if (Random(1000) < 21) portraitHeadCell = Random(7);

  if (v.IsChild()) {
    // Both parts grow with age, the head half as fast: at age 70 the body is 2 * 10 + 100 = 120
    // percent and the head 2 * 5 + 160 = 170.
    DrawCell(*graphics_, BodySheet(sheets, v), kPortraitX, kPortraitChildBodyY, v.bodyVariant,
             v.frame + kStillColumn, 2 * (v.age / 7) + 100);
    DrawCell(*graphics_, HeadSheet(sheets, v), kPortraitX, kPortraitChildHeadY, v.headVariant,
             portraitHeadCell, 2 * (v.age / 14) + 160);
  } else {
    DrawCell(*graphics_, BodySheet(sheets, v), kPortraitX, kPortraitBodyY, v.bodyVariant, kStillColumn,
             kPortraitPercent);
    DrawCell(*graphics_, HeadSheet(sheets, v), kPortraitX, kPortraitHeadY, v.headVariant, portraitHeadCell,
             kPortraitPercent);
  }

  if (v.babySince == 0) return;
  // With babySince set there is at least one baby: a count of 0 shows one, 3 shows three and
  // another value shows two.
  const int babies = v.babyCount == 3 ? 3 : v.babyCount != 0 ? 2 : 1;
  for (int i = 0; i < babies; ++i) {
    DrawCellIndex(*graphics_, sheets.carriedItems.get(), kPortraitBabies[i].x, kPortraitBabies[i].y,
                  v.heldItem, kPortraitPercent);
  }
}

void Village::DrawParents(int villager) {
  const Villager* v = Get(villager);
  if (v == nullptr || graphics_ == nullptr || v->fatherName[0] == 0 || v->motherName[0] == 0) return;
  GridImage* maleBodies = sheets.maleBodies.get();
  GridImage* femaleBodies = sheets.femaleBodies.get();
  // The column counts of the male sheets serve the female ones too, so both must be equally wide.
  // A cell index is row * columns + column: with 20 columns, body 3 standing still is 3 * 20 + 11
  // = 71.
  const int bodyColumns = maleBodies->GetColumns(), headColumns = sheets.maleHeads->GetColumns();
  DrawCellIndexAlpha(*graphics_, maleBodies, kFatherBody.x, kFatherBody.y,
                     v->fatherBody * bodyColumns + kStillColumn, kParentsOpacity);
  DrawCellIndexAlpha(*graphics_, sheets.maleHeads.get(), kFatherHead.x, kFatherHead.y,
                     v->fatherHead * headColumns + kFatherHeadColumn, kParentsOpacity);
  DrawCellIndexAlpha(*graphics_, femaleBodies, kMotherBody.x, kMotherBody.y,
                     v->motherBody * bodyColumns + kStillColumn, kParentsOpacity);
  DrawCellIndexAlpha(*graphics_, sheets.femaleHeads.get(), kMotherHead.x, kMotherHead.y,
                     v->motherHead * headColumns + kMotherHeadColumn, kParentsOpacity);
}

void Village::DrawIcon(int villager, int x, int y) {
  portraitHeadCell = kIconHeadCell;
  const Villager* found = Get(villager);
  if (found == nullptr || graphics_ == nullptr) return;
  const Villager& v = *found;
  // Moves shadow, body and head together. From a y of 100 a child's body lands at 90 and its head
  // at 82, an adult's at 80 and 70.
  if (v.IsChild()) y -= 10;
  graphics_->DrawImage(sheets.shadow.get(), x, y);
  if (v.IsChild()) {
    DrawCell(*graphics_, BodySheet(sheets, v), x + 20, y, v.bodyVariant, v.frame + kStillColumn,
             ChildBodyPercent(v.age));
    DrawCell(*graphics_, HeadSheet(sheets, v), x + 20, y - 8, v.headVariant, portraitHeadCell,
             ChildHeadPercent(v.age));
  } else {
    DrawCell(*graphics_, BodySheet(sheets, v), x + 20, y - 20, v.bodyVariant, kStillColumn, 100);
    DrawCell(*graphics_, HeadSheet(sheets, v), x + 20, y - 30, v.headVariant, portraitHeadCell, 100);
  }
}
