#pragma once
#include <array>
#include <cstdint>

#include "game/Records.h"

class Village;
struct Villager;

// The orders the detail screen steps through the villagers in.
enum class VillagerOrder { Age, Skill, Health };

// The living villagers the detail screen steps through: slot indices in slot
// order as built, in the chosen order once sorted. Elder Totems and the dead
// are never listed.
class VillagerList {
 public:
  VillagerList() { entries_.fill(-1); }

  // Lists every slot in use whose health is above 0, in slot order; -1 fills the rest.
  int Build(const Village& village);
  // Age and health: youngest (weakest) first, by a Shell sort over the gaps 3
  // and 1, which leaves ties in its own order. Skill: by the best skill's
  // kind, Building, Research, Healing, Parenting, then Farming with everyone
  // whose best value is below 7, and within a kind by ascending value; ties
  // keep slot order.
  void Sort(const Village& village, VillagerOrder order);

  int Count() const { return count_; }
  // The villager at a position, -1 past the listed ones.
  int At(int position) const;
  // The first position of the villager, -1 when it is not listed.
  int Find(int villager) const;
  // The villager after (or before) that one in the list, wrapping round at
  // the ends; from a villager not listed, the first (or last). -1 when no
  // villager is listed.
  int Next(int villager) const;
  int Previous(int villager) const;

  // The kind and value the skill order ranks a villager by.
  struct SkillRank {
    int32_t kind;
    int32_t value;
  };
  static SkillRank RankBySkill(const Villager& v);

 private:
  std::array<int32_t, kVillagerSlots> entries_;
  int count_ = 0;
};
