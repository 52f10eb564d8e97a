// The frame every activity script shares, and the two refusals.
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Types.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "island/village/ScriptSteps.h"
#include "island/village/Village.h"

namespace {

// Where a villager runs to when it refuses: one of four points far apart.
constexpr Point kRunAwayPoints[] = {{1300, 497}, {958, 861}, {557, 738}, {491, 298}};

constexpr int32_t kFemaleNo = 24;  // and 25
constexpr int32_t kMaleNo = 29;    // and 30

}  // namespace

ScriptSteps Village::ScriptFor(int villager, const char* script) {
  const Villager* v = Get(villager);
  if (v == nullptr || v->inUse == 0 || v->health <= 0 || v->isTotem != 0) {
    log_->Printf("%s: slot %d holds no living villager; nothing is queued.", script, villager);
    return ScriptSteps(*this, -1);
  }
  return ScriptSteps(*this, villager);
}

int32_t Village::RefusalSound(int villager) const {
  const Villager* v = Get(villager);
  if (v == nullptr) return 0;
  return (v->sex == 2 ? kFemaleNo : kMaleNo) + (v->firstNameIndex & 1);
}

void Village::RefuseAndRunAway(int villager, bool forgetTask) {
  Villager* v = Get(villager);
  if (v == nullptr) return;
  if (forgetTask) v->taughtTask = 0;
  ClearActions(villager);
  RunAway(villager);
}

bool Village::ShowTipOnce(int32_t textId) { return game_->QueueOneShot(textId); }

void Village::RunAway(int villager) {
  ScriptSteps s = ScriptFor(villager, "RunAway");
  if (!s) return;
  const Point& to = kRunAwayPoints[Random(4)];
  s.Status(TextId::RunningAway).Walk(to.x, to.y, WalkSpeed::Run).Start();
}

// One step of 21 pixels straight down, a "no" and a wave.
void Village::ShakeHead(int villager) {
  ScriptSteps s = ScriptFor(villager, "ShakeHead");
  if (!s) return;
  const Villager& v = villagers[villager];
  s.Status(TextId::ShakingHead).Face(Facing::DownRight, 1).Walk(v.x + 20, v.y + 86);
  s.Sound(RefusalSound(villager)).Wave(3).Stop().Start();
}
