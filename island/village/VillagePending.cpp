// Behaviour that the roster and the action queue call but that lives with
// the idle decisions, the work results and the activity scripts. Until those
// are written the calls below leave the villager as it is: an idle villager
// decides nothing and a unit of work changes nothing.
#include "island/village/Village.h"

// The decision's first step: a villager that decides starts its detour count anew.
void Village::Think(int villager) {
  if (Villager* v = Get(villager)) v->stuckCount = 0;
}

void Village::ResolveWork(int, int32_t) {}

void Village::EatAtFeast(int) {}
