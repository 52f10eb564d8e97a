// Behaviour that the roster and the action queue call but that lives with
// the movement code, the idle decisions, skill practice, the work results
// and the activity scripts. Until those are written the
// calls below leave the villager as it is: walks and the other motions stand
// still, an idle villager decides nothing, practice succeeds without growth
// and a unit of work changes nothing.
#include "island/village/Village.h"

// The decision's first step: a villager that decides starts its detour count anew.
void Village::Think(int villager) {
  if (Villager* v = Get(villager)) v->stuckCount = 0;
}

bool Village::PractiseSkill(int villager, int32_t skill) {
  const Villager* v = Get(villager);
  return v != nullptr && SkillField(*v, skill) != nullptr;
}

void Village::ResolveWork(int, int32_t) {}

void Village::EatAtFeast(int) {}

void Village::StartWander(int) {}
void Village::TickWander(int) {}
void Village::StartWalkTo(int) {}
void Village::TickWalkTo(int) {}
void Village::StartSwim(int) {}
void Village::TickSwim(int) {}
void Village::StartFidget(int) {}
void Village::TickFidget(int) {}
void Village::StartClimb(int) {}
void Village::TickClimb(int) {}
void Village::StartDive(int) {}
void Village::TickDive(int) {}
void Village::StartJump(int) {}
void Village::TickJump(int) {}
void Village::StartInteraction(int) {}
void Village::TickInteraction(int) {}
void Village::StartHealVillagerBelow(int) {}
