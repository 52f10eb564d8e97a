// What one unit of work changes, by its WorkTarget: a table of results. The
// rows not built yet are WorkResultNotBuilt, which changes nothing.
#include <array>

#include "engine/Log.h"
#include "island/village/Village.h"

namespace {

constexpr int32_t kLastWorkTarget = WorkTarget::GongPieceA;
using WorkResult = void (Village::*)(int villager, int32_t target);

}  // namespace

void Village::ResolveWork(int villager, int32_t target) {
  static const std::array<WorkResult, kLastWorkTarget + 1> kResults = [] {
    std::array<WorkResult, kLastWorkTarget + 1> rows{};
    rows.fill(&Village::WorkResultNotBuilt);
    return rows;
  }();
  if (Get(villager) == nullptr) return;
  if (target < 1 || target > kLastWorkTarget) {
    log_->Printf("Villager %d finished work for target %d, which there is none of.", villager, target);
    return;
  }
  (this->*kResults[target])(villager, target);
}

void Village::WorkResultNotBuilt(int, int32_t) {}
