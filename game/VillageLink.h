#pragma once
#include <cstdint>

// What the game state's own rules (the population count, the stew) need of the
// village: a few facts of one villager slot and two calls. The island's
// Village implements it; the Game reaches it through its `village` pointer,
// which stays empty until a new game or a tribe load sets it.
struct VillagerFacts {
  bool inUse = false;     // the slot holds a villager, a corpse or an Elder Totem
  int32_t health = 0;     // 0 or below: dead
  bool isTotem = false;   // an Elder Totem
  int32_t babySince = 0;  // not 0 while nursing a baby
  int32_t babyCount = 0;  // 0 one baby, 2 twins, 3 triplets
  int32_t age = 0;        // in 1/20 year; below 280 a child
  int32_t heldItem = 26;  // HeldItem; 26 is nothing
};

class VillageLink {
 public:
  static constexpr int32_t kNothingHeld = 26;

  virtual ~VillageLink() = default;

  // Villager slots 0 to kVillagerSlots - 1 (Records.h); any other index reads
  // as a free slot.
  virtual VillagerFacts GetVillagerFacts(int villager) const = 0;
  // Empties the villager's action queue: it drops what it was doing.
  virtual void ClearActions(int villager) = 0;
  // Sends the villager to the feast spot to eat the stew.
  virtual void EatAtFeast(int villager) = 0;
};
