#pragma once
#include <cstdint>

#include "island/village/Villager.h"

// An idle villager decides at most once a game-clock second. When its timer
// is due it is cleared and decide() runs; a cleared timer is armed for the
// next second whatever the decision did, so a villager whose decision started
// a script decides again as soon as it is idle. Only a villager still idle
// is turned to its standing frame: a started script's own frame stays.
template <typename Decide>
void RunThinkTimer(Villager& v, uint32_t now, Decide&& decide) {
  if (v.nextThinkTime != 0 && v.nextThinkTime <= now) {
    v.nextThinkTime = 0;
    decide();
  }
  if (v.nextThinkTime == 0) {
    if (v.actions[0].type == ActionType::Idle) v.frame = 2;
    v.nextThinkTime = now + 1;
  }
}
