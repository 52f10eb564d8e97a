#pragma once
#include <cstdint>

// One entry of a bitmap font's glyph table. Only the low 16 bits of the code are
// compared; a code of 0 ends the table. Right and bottom are exclusive. The first
// entry's height is the font's line height.
struct Glyph {
  uint32_t code;
  int32_t left, top, right, bottom;
};
