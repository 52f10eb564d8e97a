#include "game/GameFonts.h"

#include "game/FontGlyphs.h"

ArialBoldFont::ArialBoldFont() { Load(kArialBoldSheet, kArialBoldGlyphs, kArialBoldLetterSpacing); }

int ArialBoldFont::GetLetterSpacing() { return kArialBoldLetterSpacing; }

BurweedFont::BurweedFont() { Load(kBurweedSheet, kBurweedGlyphs, kBurweedLetterSpacing); }

int BurweedFont::GetLetterSpacing() { return kBurweedLetterSpacing; }
