/*
 * Builds a villager's script as a chain of calls, each queuing an action with the village. Most
 * steps go through Add, which appends to the villager's queue, and walking steps first ask the
 * village for a reachable target. Steps do nothing while the object tests false, so a chain needs
 * no checks between calls. Start ends the chain by setting the villager's actions going.
 */
#include "island/village/ScriptSteps.h"

#include "engine/Random.h"
#include "island/village/Village.h"

// The :: is needed: inside Span the plain name finds this member, not the free function.
int32_t Span::Draw() const { return ::Draw(lo, hi); }

// The + 1 makes the span count both ends: Draw(3, 5) is 3 + Random(3).
int32_t Draw(int32_t lo, int32_t hi) { return lo + Random(hi - lo + 1); }

// n is a divisor and must not be 0.
int32_t Jitter(int32_t n) { return Random(100) % n; }

ScriptSteps& ScriptSteps::Status(int32_t textId) {
  if (*this) village_.SetStatusText(village_.villagers[villager_], textId);
  return *this;
}

ScriptSteps& ScriptSteps::StatusText(const char* text) {
  if (*this) village_.SetStatusText(village_.villagers[villager_], text);
  return *this;
}

ScriptSteps& ScriptSteps::Add(int32_t type, int32_t x, int32_t y, uint32_t seconds, int32_t param) {
  if (*this) village_.PushAction(villager_, type, x, y, seconds, PushMode::Append, param);
  return *this;
}

ScriptSteps& ScriptSteps::Walk(int32_t x, int32_t y, int32_t speed) {
  // Leaves early so the village is not asked for a target on behalf of a villager that cannot be
  // used.
  if (!*this) return *this;
  const Point target = village_.ReachableTarget(villager_, x, y);
  return Add(ActionType::WalkTo, target.x, target.y, 0, speed);
}

ScriptSteps& ScriptSteps::Walk(Span x, Span y, int32_t speed) {
  // Drawn in separate statements because C++ does not fix the order in which arguments are
  // evaluated; x always takes its random number before y. Both are drawn even when the step then
  // does nothing.
  const int32_t atX = x.Draw();
  const int32_t atY = y.Draw();
  return Walk(atX, atY, speed);
}

ScriptSteps& ScriptSteps::WalkInFront(int32_t x, int32_t y, int32_t speed) {
  if (!*this) return *this;
  const Point target = village_.ReachableTarget(villager_, x, y);
  // Pushes directly, since Add can only append.
  village_.PushAction(villager_, ActionType::WalkTo, target.x, target.y, 0, PushMode::InFront, speed);
  return *this;
}

ScriptSteps& ScriptSteps::Pose(uint32_t seconds, int32_t posture) {
  return Add(ActionType::Pose, 0, 0, seconds, posture);
}
ScriptSteps& ScriptSteps::Crouch(uint32_t seconds) { return Add(ActionType::Crouch, 0, 0, seconds, 0); }
ScriptSteps& ScriptSteps::Work(uint32_t seconds) { return Add(ActionType::WorkAnim, 0, 0, seconds, 0); }
ScriptSteps& ScriptSteps::Fidget(uint32_t seconds) { return Add(ActionType::Fidget, 0, 0, seconds, 0); }
ScriptSteps& ScriptSteps::Swim(uint32_t seconds) { return Add(ActionType::Swim, 0, 0, seconds, 0); }
ScriptSteps& ScriptSteps::Hide(uint32_t seconds) { return Add(ActionType::Hidden, 0, 0, seconds, 0); }
ScriptSteps& ScriptSteps::Wave(uint32_t seconds) { return Add(ActionType::Wave, 0, 0, seconds, 0); }
ScriptSteps& ScriptSteps::Jump(uint32_t seconds) { return Add(ActionType::Jump, 0, 0, seconds, 0); }
ScriptSteps& ScriptSteps::Dive() { return Add(ActionType::Dive, 0, 0, 0, 0); }
ScriptSteps& ScriptSteps::Climb() { return Add(ActionType::Climb, 0, 0, 0, 0); }
// The position slots carry the facing and the head cell here, not a place on the island.
ScriptSteps& ScriptSteps::Face(int32_t facing, int32_t headCell) {
  return Add(ActionType::SetFacingAndPose, facing, headCell, 0, 0);
}
ScriptSteps& ScriptSteps::Hold(int32_t heldItem) { return Add(ActionType::SetHeldItem, 0, 0, 0, heldItem); }
ScriptSteps& ScriptSteps::Drop() { return Add(ActionType::DropHeldItem, 0, 0, 0, 0); }
ScriptSteps& ScriptSteps::Sound(int32_t soundId) { return Add(ActionType::PlaySound, 0, 0, 0, soundId); }
ScriptSteps& ScriptSteps::Stop() { return Add(ActionType::StopSound, 0, 0, 0, 0); }
ScriptSteps& ScriptSteps::Practise(int32_t skill) { return Add(ActionType::PractiseSkill, 0, 0, 0, skill); }
ScriptSteps& ScriptSteps::Result(int32_t workTarget) {
  return Add(ActionType::ResolveWork, 0, 0, 0, workTarget);
}
ScriptSteps& ScriptSteps::Hint(int32_t textId) { return Add(ActionType::HintIfSelected, 0, 0, 0, textId); }
ScriptSteps& ScriptSteps::Bury(int corpse) { return Add(ActionType::BuryCorpse, 0, 0, 0, corpse); }
ScriptSteps& ScriptSteps::Heal() { return Add(ActionType::HealVillagerBelow, 0, 0, 0, 0); }
ScriptSteps& ScriptSteps::Embrace() { return Add(ActionType::InteractWithVillager, 0, 0, 0, 0); }

// Returns nothing, so no step can be chained after it.
void ScriptSteps::Start() {
  if (*this) village_.StartAction(villager_);
}
