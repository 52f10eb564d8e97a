#pragma once
#include "engine/Glyph.h"

// The glyph tables of the game's two bitmap fonts, as pure data.
//
// Each table lists 73 glyphs in sheet order (A-Z, a-z, space, 0-9, then
// ! ' " , . ? / ` : -) followed by an all-zero entry that ends it, so a table
// can be passed straight to Font::Load. The rectangles are where the glyphs lie
// on the font's sheet (right and bottom exclusive); the first entry's height is
// the line height (20 and 27 pixels).
//
// This file and FontGlyphs.cpp depend on engine/Glyph.h alone: the asset
// generator (tools/artgen) compiles FontGlyphs.cpp too, to draw each glyph into
// exactly the rectangle the game will cut it from. Usage:
//
//   for (int i = 0; i < kFontGlyphCount; ++i) {
//     const Glyph& g = kArialBoldGlyphs[i];   // g.code is the character
//     ... rasterise char(g.code) into (g.left, g.top)-(g.right, g.bottom) ...
//   }
//
// The sheets are the PNG files Images::ArialBoldSheet and Images::BurweedSheet
// (game/ImageFiles.h); glyph pixels are white and the alpha carries the shape.

inline constexpr int kFontGlyphCount = 73;                 // glyphs, without the end entry
inline constexpr int kGlyphTableLength = kFontGlyphCount + 1;

// The UI font of labels and controls.
extern const Glyph kArialBoldGlyphs[kGlyphTableLength];
inline constexpr int kArialBoldLetterSpacing = 1;
inline constexpr int kArialBoldLineHeight = 20;

// The display font, the default font of every text drawn without a font.
extern const Glyph kBurweedGlyphs[kGlyphTableLength];
inline constexpr int kBurweedLetterSpacing = 0;
inline constexpr int kBurweedLineHeight = 27;
