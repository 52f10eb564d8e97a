#pragma once
#include <array>

#include "game/VillageLink.h"

namespace testing_support {

// A village without villagers' lives: facts set per slot by the test, every
// call a no-op unless a test's own fake records it.
class FakeVillageBase : public VillageLink {
 public:
  VillagerFacts GetVillagerFacts(int villager) const override {
    return villager >= 0 && villager < kVillagerSlots ? slots[villager] : VillagerFacts{};
  }
  void ClearActions(int) override {}
  void EatAtFeast(int) override {}
  bool SaveVillagers() override { return true; }
  bool LoadVillagers() override { return true; }
  void RebuildWalkGrid() override {}
  void ReplanAfterLoad() override {}
  void ResetForNewGame() override {}
  int CreateVillagerEx(int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t,
                       int32_t, int32_t, int32_t, int32_t, int32_t, bool) override {
    return -1;
  }
  void MakeFirstLike(int, int32_t) override {}

  std::array<VillagerFacts, kVillagerSlots> slots{};
};

}  // namespace testing_support
