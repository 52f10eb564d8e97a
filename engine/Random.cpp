/*
 * Keeps the generator state and an optional replacement source in file-level globals; while a
 * source is set, draws go to it and the generator's state stands still.
 */
#include "engine/Random.h"

namespace {
uint32_t g_state = 1;
RandomSource* g_source = nullptr;

int NextRaw() {
  g_state = g_state * 214013u + 2531011u;
  return static_cast<int>((g_state >> 16) & 0x7FFF);
}
}  // namespace

void SeedRandom(uint32_t seed) { g_state = seed; }

int Random(int n) {
  if (n == 0) return 0;
  if (g_source) return g_source->Next(n);
  return NextRaw() % n;
}

uint32_t RandomState() { return g_state; }
void SetRandomState(uint32_t state) { g_state = state; }
void SetRandomSource(RandomSource* source) { g_source = source; }
