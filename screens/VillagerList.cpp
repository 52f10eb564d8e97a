#include "screens/VillagerList.h"

#include <utility>

#include "game/GameEnums.h"
#include "island/village/Village.h"

namespace {

// Below this best value a villager ranks with the farmers.
constexpr int32_t kRankedSkill = 7;

// Each entry in turn moves left past every entry gap places earlier whose key
// is strictly greater; the gaps are 3, then 1.
template <typename Key>
void ShellSort(int32_t* entries, int count, Key key) {
  for (int gap = 3; gap >= 1; gap /= 2) {
    for (int i = gap; i < count; ++i) {
      const int32_t moving = entries[i];
      int j = i;
      for (; j >= gap && key(entries[j - gap]) > key(moving); j -= gap) entries[j] = entries[j - gap];
      entries[j] = moving;
    }
  }
}

}  // namespace

int VillagerList::Build(const Village& village) {
  entries_.fill(-1);
  count_ = 0;
  for (int slot = 0; slot < kVillagerSlots; ++slot) {
    const Villager* v = village.Get(slot);
    if (v->inUse != 0 && v->health > 0) entries_[count_++] = slot;
  }
  return count_;
}

VillagerList::SkillRank VillagerList::RankBySkill(const Villager& v) {
  SkillRank rank{Skill::Parenting, v.parenting};
  const std::pair<int32_t, int32_t> challengers[] = {{Skill::Building, v.building},
                                                     {Skill::Farming, v.farming},
                                                     {Skill::Healing, v.healing},
                                                     {Skill::Research, v.research}};
  for (auto [kind, value] : challengers)
    if (value > rank.value) rank = {kind, value};
  if (rank.value < kRankedSkill) rank.kind = Skill::Farming;
  return rank;
}

void VillagerList::Sort(const Village& village, VillagerOrder order) {
  auto of = [&village](int32_t slot) -> const Villager& { return *village.Get(slot); };
  switch (order) {
    case VillagerOrder::Age:
      ShellSort(entries_.data(), count_, [&](int32_t slot) { return of(slot).age; });
      break;
    case VillagerOrder::Health:
      ShellSort(entries_.data(), count_, [&](int32_t slot) { return of(slot).health; });
      break;
    case VillagerOrder::Skill: {
      // Out of order: a lower kind before a higher one, or within a kind a
      // higher value before a lower one. Only such pairs swap, so ties stay.
      auto outOfOrder = [&](int32_t a, int32_t b) {
        const SkillRank ra = RankBySkill(of(a)), rb = RankBySkill(of(b));
        return ra.kind < rb.kind || (ra.kind == rb.kind && ra.value > rb.value);
      };
      for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < count_; ++i)
          if (outOfOrder(entries_[i], entries_[i + 1])) {
            std::swap(entries_[i], entries_[i + 1]);
            swapped = true;
          }
      }
      break;
    }
  }
}

int VillagerList::At(int position) const {
  return position >= 0 && position < count_ ? entries_[position] : -1;
}

int VillagerList::Find(int villager) const {
  for (int i = 0; i < count_; ++i)
    if (entries_[i] == villager) return i;
  return -1;
}

int VillagerList::Next(int villager) const {
  if (count_ == 0) return -1;
  const int p = Find(villager);
  return p + 1 < count_ ? entries_[p + 1] : entries_[0];
}

int VillagerList::Previous(int villager) const {
  if (count_ == 0) return -1;
  const int p = Find(villager);
  return p - 1 >= 0 ? entries_[p - 1] : entries_[count_ - 1];
}
