#pragma once
#include <cstdint>

// The game's one random generator: the classic 15-bit linear congruential
// generator (state * 214013 + 2531011, bits 16-30), so results stay below 32768
// whatever n is, and a seed gives the same sequence on every machine.
void SeedRandom(uint32_t seed);
// A value from 0 to n - 1; 0 for n = 0, without advancing the generator.
int Random(int n);

// The generator's state, for tests that replay a sequence.
uint32_t RandomState();
void SetRandomState(uint32_t state);

// Tests can route every Random(n) call through a source of their own (to check
// the order of draws). Null restores the generator.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int Next(int n) = 0;
};
void SetRandomSource(RandomSource* source);
