// The idle decision, which the roster and the action queue call, and the
// leisure scripts the events start. Until they are written an idle villager
// decides nothing and a leisure script leaves the villager as it is.
#include "island/village/Village.h"

// The decision's first step: a villager that decides starts its detour count anew.
void Village::Think(int villager) {
  if (Villager* v = Get(villager)) v->stuckCount = 0;
}

void Village::EnjoyPond(int) {}
void Village::CoolFeetInStream(int) {}
void Village::HonorTheDead(int) {}
void Village::StrollOnBeach(int) {}

// The celebrations and the new clothes come with the scripts of celebrations and care.
void Village::StartCelebration(int32_t) {}

void Village::GetNewClothes(int) {}
