// The villagers in the island view: the ground layer, totems and remains,
// swimmers and their ripples, the splashes of villagers in shallow water, the
// figures of every pose, and the vision the restored gong grants.
#include "engine/App.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "island/PlaceCode.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "island/village/VillagerPictures.h"

using namespace villager_pictures;

namespace {

// The vision: a woman of the female sheets, half seen, above the gong.
constexpr int kVisionBodyCell = 234;  // row 7, column 10
constexpr int kVisionHeadCell = 175;  // row 25, column 0 of the old heads
constexpr int kVisionX = 1385, kVisionBodyY = 50, kVisionHeadY = 37;
constexpr float kVisionOpacity = 0.5f;

constexpr float kDraggedShadowOpacity = 0.5f;
constexpr float kRippleOpacity = 0.4f;

// A splash in the water under the villagers, from the next frame on.
void Splash(int x, int y) {
  EffectSprites::Instance()->Spawn(EffectKind::Waves, x, y, 1, false, EffectMotion::Still,
                                   EffectLayer::WorldBack);
}

}  // namespace

void Village::DrawWorld() {
  const GameRecord& record = game_->record;
  const int32_t cameraX = record.cameraX, cameraY = record.cameraY;
  const uint32_t now = static_cast<uint32_t>(App::ElapsedSeconds());

  const uint32_t visionUntil = static_cast<uint32_t>(game_->apparitionUntil);
  if (record.projects[WorkTarget::RestoredGong].done != 0 && visionUntil != 0 && now < visionUntil) {
    if (graphics_ != nullptr) {
      DrawCellIndexAlpha(*graphics_, sheets.femaleBodies.get(), kVisionX - cameraX, kVisionBodyY - cameraY,
                         kVisionBodyCell, kVisionOpacity);
      DrawCellIndexAlpha(*graphics_, sheets.oldFemaleHeads.get(), kVisionX - cameraX, kVisionHeadY - cameraY,
                         kVisionHeadCell, kVisionOpacity);
    }
  } else if (visionUntil != 0 && now > visionUntil) {
    game_->apparitionUntil = 0;
  }

  for (int32_t index : drawOrder) {
    const Villager* found = Get(index);
    if (found == nullptr || found->inUse == 0 || found->animState == AnimState::Hidden) continue;
    const Villager& v = *found;
    const int sx = v.x - cameraX, sy = v.y - cameraY;

    // The ground: a shadow (fainter and lower while lifted), and the ring of the selected.
    if (v.animState != AnimState::Climb && v.health > 0 && graphics_ != nullptr) {
      if (v.dragged != 0) {
        graphics_->DrawImageAlpha(sheets.shadow.get(), sx - 13, sy + 39, kDraggedShadowOpacity);
      } else {
        graphics_->DrawImage(sheets.shadow.get(), sx - 13, sy + 19);
        if (v.selected != 0) graphics_->DrawImage(sheets.focusCircle.get(), sx - 13, sy + 19);
      }
    }

    if (v.isTotem != 0) {
      if (graphics_ != nullptr) {
        graphics_->DrawImage(sheets.shadow.get(), sx - 17, sy + 59);
        DrawCellIndex(*graphics_, sheets.totems.get(), sx, sy, v.firstNameIndex % 8, 0);
      }
      continue;
    }
    if (v.health <= 0) {
      if (graphics_ != nullptr)
        DrawCellIndex(*graphics_, sheets.skeleton.get(), sx, sy, v.firstNameIndex % 4, 0);
      continue;
    }

    const int32_t foot = walkGrid_->GetCell(v.x + 20, v.y + 65);
    const bool dragged = v.dragged != 0;
    Placement placement{false, sx, sy};
    if (v.IsChild()) {
      if (foot == PlaceCode::OtherWater && !dragged && Random(100) < 10) Splash(v.x - 2, v.y + 42);
      placement.bodyPercent = ChildBodyPercent(v.age);
      placement.headPercent = ChildHeadPercent(v.age);
      if (graphics_ != nullptr) DrawLayers(*graphics_, sheets, v, IslandChild(v.animState), placement);
      continue;
    }

    if (!dragged && foot == PlaceCode::Water && v.animState != AnimState::Dive) {
      // A swimmer shows its head in a ripple that turns once a game-clock second.
      if (graphics_ != nullptr) {
        DrawCellIndexAlpha(*graphics_, sheets.ripple.get(), sx - 12, sy + 28, static_cast<int>(now % 4),
                           kRippleOpacity);
      }
      if (Random(100) < 5) {
        const int r2 = Random(7);
        const int r1 = Random(7);
        Splash(v.x - 8 + r1, v.y + 33 + r2);
      }
      if (graphics_ != nullptr)
        DrawCell(*graphics_, HeadSheet(sheets, v), sx, sy + 31, v.headVariant, v.headCell, 0);
      continue;
    }
    const bool walkingPose = v.animState == AnimState::Normal || v.animState == AnimState::FacingAway ||
                             v.animState == AnimState::Dive;
    if (walkingPose && foot == PlaceCode::OtherWater && !dragged && Random(100) < 10)
      Splash(v.x - 7, v.y + 37);
    if (graphics_ != nullptr) {
      DrawLayers(*graphics_, sheets, v, IslandAdult(v.animState, v.firstNameIndex % 2 != 0), placement);
    }
  }
}
