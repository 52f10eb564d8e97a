/*
 * Each constructor loads its sheet and glyph table with the same spacing constant its getter
 * returns, so the two agree.
 */
#include "game/GameFonts.h"

#include "game/FontGlyphs.h"
#include "game/ImageFiles.h"

ArialBoldFont::ArialBoldFont() {
  Load(Images::ArialBoldSheet.name, kArialBoldGlyphs, kArialBoldLetterSpacing);
}

int ArialBoldFont::GetLetterSpacing() { return kArialBoldLetterSpacing; }

BurweedFont::BurweedFont() { Load(Images::BurweedSheet.name, kBurweedGlyphs, kBurweedLetterSpacing); }

int BurweedFont::GetLetterSpacing() { return kBurweedLetterSpacing; }
