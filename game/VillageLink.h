#pragma once
#include <cstdint>

// What the game state needs of the village: a few facts of one villager slot
// and the calls of its own rules (the population count, the stew), of the
// tribe's saves and of a new game. The island's Village implements it; the Game
// reaches it through its `village` pointer, which the Village sets when it is
// built.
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

  // ---- A tribe's villagers travel in the Game's record (`villagerSaves`) ----
  // Packs the villagers in use into the record's villager block.
  virtual bool SaveVillagers() = 0;
  // Rebuilds every slot from the record's villager block.
  virtual bool LoadVillagers() = 0;
  // Rebuilds the walk grid from the record's progress; a load runs it before
  // the villagers re-plan on that grid.
  virtual void RebuildWalkGrid() = 0;
  // Gives every villager a fresh plan (queues and positions are not saved).
  virtual void ReplanAfterLoad() = 0;

  // ---- A new tribe ----
  // Frees every slot and gives it a new game's starting values.
  virtual void ResetForNewGame() = 0;
  // Fills the lowest free slot; its index, or -1 when the roster is full. The
  // arguments are the Village's own (family -1 a new family, sex 0 and age -1
  // drawn, x or y 0 at random, founderLooks from the founders' looks).
  virtual int CreateVillagerEx(int32_t family, int32_t skill, int32_t skillValue, int32_t sex, int32_t age,
                               const char* fatherName, const char* motherName, int32_t fatherBody,
                               int32_t fatherHead, int32_t motherBody, int32_t motherHead, int32_t x,
                               int32_t y, bool founderLooks) = 0;
  // Makes the interest the villager's first like; its first two dislikes lose it.
  virtual void MakeFirstLike(int villager, int32_t interest) = 0;

  // What the tutorial's steps do to the village: no villager selected, one
  // villager the only selected one, a villager taken ill for the healing step.
  virtual void ClearSelection() {}
  virtual void SelectVillager(int /*villager*/) {}
  virtual void MakeSick(int /*villager*/) {}
};
