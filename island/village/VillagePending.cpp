// The idle decision, which the roster and the action queue call. Until it is
// written an idle villager decides nothing.
#include "island/village/Village.h"

// The decision's first step: a villager that decides starts its detour count anew.
void Village::Think(int villager) {
  if (Villager* v = Get(villager)) v->stuckCount = 0;
}
