// Saving the villagers into the tribe's record, loading them back and the
// fresh plans after a load.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/RecordSanitiser.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"

namespace {

constexpr int kPlanAttempts = 10;
constexpr int kMaxNudges = 1000;
constexpr int32_t kNudgeX = 795, kNudgeY = 1122;  // the village centre the nudge heads for

template <typename T>
void CopyField(T& to, const T& from) {
  to = from;
}
template <typename T, size_t N>
void CopyField(T (&to)[N], const T (&from)[N]) {
  std::copy(from, from + N, to);
}

// The saved stretch, field by field; the same names on both sides, so one
// function copies either way. Reserved bytes are left as the target has them.
template <typename To, typename From>
void CopySaved(To& to, const From& from) {
#define ZOV_COPY_FIELD(f) CopyField(to.f, from.f);
  ZOV_VILLAGER_SAVED_FIELDS(ZOV_COPY_FIELD)
#undef ZOV_COPY_FIELD
}

}  // namespace

bool Village::SaveVillagers() {
  VillagerSaveRecord* block = game_->record.villagerSaves;
  int k = 0;
  for (const Villager& v : villagers) {
    if (v.inUse == 0) continue;
    VillagerSaveRecord& r = block[k++];
    r = VillagerSaveRecord{};
    CopySaved(r, v);
    r.used = 1;
  }
  block[k] = VillagerSaveRecord{};  // the end of the list
  return true;
}

bool Village::LoadVillagers() {
  // Every slot is cleared whole: a slot past the loaded tribe keeps nothing
  // of whoever lived there before (a stale health would make it look alive).
  for (Villager& v : villagers) ResetSlot(v);

  const VillagerSaveRecord* block = game_->record.villagerSaves;
  std::vector<std::string> repairs;
  for (int k = 0; k < kSlots && block[k].used == 1; ++k) {
    // A damaged record is brought into range first: names get their end,
    // looks and name and interest numbers their bounds.
    VillagerSaveRecord r = block[k];
    SanitiseVillagerSaveRecord(r, "villager " + std::to_string(k) + ": ", repairs);
    Villager& v = villagers[k];
    CopySaved(v, r);
    v.inUse = 1;
    if (v.isTotem != 0) {
      v.x = v.totemX;
      v.y = v.totemY;
    }
  }
  for (const std::string& line : repairs) log_->Printf("Repaired saved %s", line.c_str());
  return true;
}

void Village::ReplanAfterLoad() {
  for (int i = 0; i < kSlots; ++i) {
    Villager& v = villagers[i];
    if (v.inUse == 0 || v.isTotem != 0) continue;
    ClearActions(i);
    for (int attempt = 0; attempt < kPlanAttempts && v.actions[0].type == ActionType::Idle; ++attempt)
      Think(i);
    v.vx = v.vy = v.subX = v.subY = 0;

    // The first steps of the plan count as done already: the villager stands
    // where its walks would have taken it, holding what it would have picked up.
    const int skipped = Random(4) + 1;
    for (int step = 0; step < skipped && v.actions[0].type != ActionType::Idle; ++step) {
      VillagerAction& front = v.actions[0];
      if (front.type == ActionType::WalkTo) {
        v.x = front.x - 20;
        v.y = front.y - 65;
      } else if (front.type == ActionType::SetHeldItem) {
        v.heldItem = front.param;
      }
      front.type = ActionType::Pose;
      PopAction(i);
    }
    if (v.actions[0].type != ActionType::Idle) {
      StartAction(i);
      v.actions[0].seconds = 1;
    }
    NudgeOffBlockedGround(i);
  }
  lastUpdateClock_ = App::ElapsedSeconds();
}

void Village::NudgeOffBlockedGround(int index) {
  if (Get(index) == nullptr) return;
  Villager& v = villagers[index];
  auto stuck = [this, &v] {
    const int32_t code = walkGrid_->GetCell(v.x + 20, v.y + 65);
    return IsBlockedCode(code) || (code == PlaceCode::Water && v.IsChild());
  };
  for (int step = 0; stuck(); ++step) {
    ClearActions(index);
    if (step == kMaxNudges) {
      v.x = kNudgeX;
      v.y = kNudgeY;
      return;
    }
    v.x += v.x < kNudgeX ? 2 : -2;
    v.y += v.y < kNudgeY ? 2 : -2;
  }
}
