// The roster of a new tribe, before its founders arrive, and the link from a
// tribe load to the walk grid.
#include "engine/Random.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"

void Village::ResetForNewGame() {
  for (int i = 0; i < kSlots; ++i) {
    drawOrder[i] = i;
    Villager& v = villagers[i];
    // Cleared whole first, so a free slot keeps nothing of an earlier tribe
    // (a totem flag, likes, a status text); then the values a new game gives
    // every slot, with its draws in their order.
    v = Villager{};
    ClearActions(i);
    v.x = 1047;
    v.y = 1129;
    v.vx = Random(75);
    v.vy = Random(75);
    v.health = 100;
    v.age = Random(100) < 20 ? 45 : 380;
    v.processedAge = v.age;
    v.sex = Random(100) > 40 ? 2 : 1;
    v.bodyVariant = Random(30);
    v.headVariant = Random(30);
    v.firstNameIndex = Random(99) + 1;
    v.familyIndex = Random(99) + 1;
    v.building = 90;
    v.animC = 1;
    v.heldItem = HeldItem::Nothing;
  }
}

void Village::MakeFirstLike(int villager, int32_t interest) {
  Villager* v = Get(villager);
  if (v == nullptr) return;
  v->likes[0] = interest;
  for (int i = 0; i < 2; ++i) {
    if (v->dislikes[i] == interest) v->dislikes[i] = -1;
  }
}

void Village::RebuildWalkGrid() { walkGrid_->Build(); }
