// Roster queries, the selection, the status slots and the draw order.
#include <algorithm>

#include "engine/Random.h"
#include "game/Game.h"
#include "game/SoundEmitters.h"
#include "island/village/Village.h"

namespace {

// One of the matching slots, each equally likely; -1 when none matches.
template <typename Match>
int PickMatching(const std::array<Villager, kVillagerSlots>& villagers, Match match) {
  int matches[kVillagerSlots];
  int count = 0;
  for (int i = 0; i < kVillagerSlots; ++i) {
    const Villager& v = villagers[i];
    if (v.inUse != 0 && v.health > 0 && v.isTotem == 0 && match(v)) matches[count++] = i;
  }
  return count == 0 ? -1 : matches[Random(count)];
}

}  // namespace

int Village::PickRandomVillager(bool adultsOnly) const {
  return PickMatching(villagers, [adultsOnly](const Villager& v) { return !adultsOnly || !v.IsChild(); });
}

int Village::PickRandomVillagerOfSex(bool adultsOnly, int32_t sex) const {
  return PickMatching(villagers, [adultsOnly, sex](const Villager& v) {
    return v.sex == sex && (!adultsOnly || !v.IsChild());
  });
}

int Village::PickRandomVillagerOfSexAged(int32_t minAge, int32_t sex) const {
  return PickMatching(villagers,
                      [minAge, sex](const Villager& v) { return v.sex == sex && v.age >= minAge; });
}

int Village::PickRandomChild() const {
  return PickMatching(villagers, [](const Villager& v) { return v.IsChild(); });
}

int Village::FindFirstCorpse() const {
  for (int i = 0; i < kSlots; ++i) {
    if (villagers[i].inUse != 0 && villagers[i].IsCorpse()) return i;
  }
  return -1;
}

void Village::FreeVillager(int villager) {
  Villager* v = Get(villager);
  if (v == nullptr) return;
  if (v->selected != 0 || game_->selectedVillager == villager) game_->selectedVillager = -1;
  // Nothing of it (a stale health, a queue) may count for a villager later.
  ResetSlot(*v);
}

void Village::RemoveFromVillage(int villager) {
  Villager* v = Get(villager);
  if (v == nullptr || v->inUse == 0) return;
  v->inUse = 0;
  v->selected = 0;
  v->dragged = 0;
  if (game_->selectedVillager == villager) game_->selectedVillager = -1;
  if (game_->previousVillager == villager) game_->previousVillager = -1;
  if (game_->stewEffectVillager == villager) game_->stewEffectVillager = -1;
  if (game_->outfitRequestVillager == villager) game_->outfitRequestVillager = -1;
  while (soundEmitters_->RemoveForVillager(villager)) {
  }
}

void Village::SelectVillager(int villager) {
  for (Villager& v : villagers) v.selected = 0;
  Villager* chosen = Get(villager);
  if (chosen != nullptr) chosen->selected = 1;
  game_->selectedVillager = chosen != nullptr ? villager : -1;
}

Point Village::GetVillagerPosition(int villager) const {
  const Villager* v = Get(villager);
  return v != nullptr ? Point(v->x, v->y) : Point();
}

void Village::MakeSick(int villager) {
  if (Villager* v = Get(villager)) v->sick = 1;
}

void Village::PostStatusMessage(int32_t textId) {
  if (textId == 0) return;  // 0 marks a free slot
  for (int32_t& slot : game_->statusMessages) {
    if (slot == 0) {
      slot = textId;
      return;
    }
  }
}

// A bubble sort by depth (y, a totem 35 deeper): free slots gather at the
// front, a carried villager ends last, and a corpse never moves behind a
// villager by depth, so the dead are drawn under the living near them.
void Village::SortDrawOrder() {
  auto depth = [this](int i) { return villagers[i].y + (villagers[i].isTotem != 0 ? 35 : 0); };
  for (int n = kSlots - 1; n >= 1; --n) {
    for (int j = 0; j < n; ++j) {
      const int a = drawOrder[j], b = drawOrder[j + 1];
      const Villager& va = villagers[a];
      const Villager& vb = villagers[b];
      // A free slot's stale health must not carry it past a villager.
      const bool aCounts = va.inUse != 0 && (va.health > 0 || va.isTotem != 0);
      if (va.dragged != 0 || vb.inUse == 0 || (depth(b) < depth(a) && vb.dragged == 0 && aCounts)) {
        std::swap(drawOrder[j], drawOrder[j + 1]);
      }
    }
  }
}
