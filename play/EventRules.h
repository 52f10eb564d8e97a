#pragma once
#include <cstdint>

class Village;

// The rules the event dialogs share.
namespace event_rules {

// An amount that grows with the village: three times over 50 people, twice
// over 25, else the amount itself.
int ScaleByPopulation(int population, int amount);

// Takes the amount from a stock, which stops at 0.
void TakeFrom(int32_t& stock, int amount);

// A sickness wave: each living villager (in use, health above 0), in slot
// order, falls sick when Random(100) is below the chance, held to 1..99; when
// hurt, it also loses amount health, not below 0 (0 is dead).
void MakeVillagersSick(Village& village, int chance, bool hurt = false, int amount = 0);

// With the chance (held to 1..99), each living child, or each living villager
// when not childrenOnly, gains base + Random(range) in the skill, at most 100.
// A negative base counts as 1 and one above 100 as 100; the range is held to
// 1..100.
void RaiseSkills(Village& village, int chance, int32_t skill, int base, int range, bool childrenOnly);

}  // namespace event_rules
