// Picking villagers with the mouse and carrying them.
#include "engine/Types.h"
#include "game/Game.h"
#include "island/village/Village.h"

namespace {

// Screen boxes, all four edges inside: the sprite, and the wider box a
// dragged villager is dropped onto.
Rect SpriteBox(const Villager& v, const GameRecord& r) {
  // Village position minus camera gives screen position: with the camera at 400, a villager at x
  // 500 covers screen x 100 to 140.
  const int32_t x = v.x - r.cameraX, y = v.y - r.cameraY;
  return Rect(x, y, x + 40, y + 65);
}

Rect DropBox(const Villager& v, const GameRecord& r) {
  const int32_t x = v.x - r.cameraX, y = v.y - r.cameraY;
  // The same villager at screen x 100 takes a drop from 90 to 180, and vertically from 30 above
  // its top edge to 35 below it.
  return Rect(x - 10, y - 30, x + 80, y + 35);
}

constexpr int32_t kGongPieces[] = {WorkTarget::SunkenGongPiece, WorkTarget::InlaidGongPiece,
                                   WorkTarget::BoxedGongPiece};

}  // namespace

// Every call drops the old selection first, so a click on empty ground deselects. A hit sets only
// the villager's own flag; game_->selectedVillager stays at -1 here.
int Village::PickVillagerAt(int screenX, int screenY) {
  ClearSelection();
  // Runs from the end of drawOrder, so where sprites overlap the later entry wins.
  for (int k = kSlots - 1; k >= 0; --k) {
    Villager* v = Get(drawOrder[k]);
    if (v == nullptr || v->inUse == 0) continue;
    if (SpriteBox(*v, game_->record).Contains(screenX, screenY)) {
      v->selected = 1;
      return drawOrder[k];
    }
  }
  return -1;
}

int Village::PickDropTargetAt(int screenX, int screenY, int excluded) const {
  for (int i = 0; i < kSlots; ++i) {
    const Villager& v = villagers[i];
    if (v.inUse == 0 || i == excluded || v.isTotem != 0 || v.health <= 0) continue;
    if (DropBox(v, game_->record).Contains(screenX, screenY)) return i;
  }
  return -1;
}

// Unlike PickDropTargetAt, the highest slot wins an overlap, and only a villager whose front
// action is a pose counts.
int Village::FindPosingPartnerAt(int villager, int screenX, int screenY) const {
  for (int i = kSlots - 1; i >= 0; --i) {
    const Villager& v = villagers[i];
    if (v.inUse == 0 || i == villager || v.actions[0].type != ActionType::Pose) continue;
    if (DropBox(v, game_->record).Contains(screenX, screenY)) return i;
  }
  return -1;
}

bool Village::BeginDrag(int villager) {
  Villager* v = Get(villager);
  if (v == nullptr || v->inUse == 0 || v->IsCorpse()) return false;
  if (v->heldItem == HeldItem::FoundItem) {
    // The find goes back where it came from: the unsolved gong pieces start over.
    for (int32_t target : kGongPieces) {
      // Solved pieces keep their progress.
      ProjectState& p = game_->record.projects[target];
      if (p.done == 0 && p.progress > 0) p.progress = 0;
    }
  }
  // Must follow the check above, which still needs to see the found item. A carried baby stays in
  // hand.
  if (v->heldItem != HeldItem::Baby) v->heldItem = HeldItem::Nothing;
  v->animState = AnimState::Normal;
  v->dragged = 1;
  v->statusText[0] = 0;
  ClearActions(villager);
  return true;
}

void Village::MoveDraggedTo(int villager, int screenX, int screenY) {
  Villager* v = Get(villager);
  if (v == nullptr || v->inUse == 0) return;
  // The cursor holds the villager a little above its middle.
  v->x = screenX + game_->record.cameraX - 20;
  // With the cursor at y 300 and the camera at 200, y becomes 468.
  v->y = screenY + game_->record.cameraY - 32;
}

void Village::EndDrag(int villager) {
  Villager* v = Get(villager);
  if (v == nullptr) return;
  v->dragged = 0;
  v->animState = AnimState::Normal;
  v->frame = 2;
  // LoadVillagers places a totem from totemX and totemY, so without this copy a moved totem would
  // return to its old spot after a load.
  if (v->isTotem != 0) {
    v->totemX = v->x;
    v->totemY = v->y;
  }
}

void Village::ClearSelection() {
  game_->selectedVillager = -1;
  for (Villager& v : villagers) v.selected = 0;
}
