/*
 * Holds the arithmetic and the villager loops that event outcomes share, working directly on the
 * village's slots and on stocks passed by reference.
 */
#include "play/EventRules.h"

#include <algorithm>

#include "engine/Random.h"
#include "island/village/Village.h"

namespace event_rules {

int ScaleByPopulation(int population, int amount) {
  if (population > 50) return amount * 3;
  if (population > 25) return amount * 2;
  return amount;
}

void TakeFrom(int32_t& stock, int amount) { stock = std::max(0, stock - amount); }

void MakeVillagersSick(Village& village, int chance, bool hurt, int amount) {
  // The clamp keeps chance in play at both ends: 0 still strikes one villager in 100 on average,
  // and 100 still spares one.
  chance = std::clamp(chance, 1, 99);
  for (Villager& v : village.villagers) {
    if (v.inUse == 0 || v.health <= 0) continue;
    if (Random(100) >= chance) continue;
    v.sick = 1;
    if (hurt) TakeFrom(v.health, amount);
  }
}

void RaiseSkills(Village& village, int chance, int32_t skill, int base, int range, bool childrenOnly) {
  chance = std::clamp(chance, 1, 99);
  base = base < 0 ? 1 : std::min(base, 100);
  range = std::clamp(range, 1, 100);
  for (int i = 0; i < Village::kSlots; ++i) {
    const Villager& v = village.villagers[i];
    if (v.inUse == 0 || v.health <= 0 || (childrenOnly && !v.IsChild())) continue;
    // Each villager has a draw of its own for the amount: base 50 and range 10 give 50 to 59.
    if (Random(100) < chance) village.AddSkill(i, skill, base + Random(range));
  }
}

}  // namespace event_rules
