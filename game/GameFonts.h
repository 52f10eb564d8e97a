#pragma once
#include "engine/Font.h"

// The game's two bitmap fonts over their sheets and glyph tables
// (game/FontGlyphs.h). A missing sheet gives a font that measures by its table
// and draws nothing; the game goes on without visible text.

// The UI font of labels, dialogs and controls: Images::ArialBoldSheet, spacing 1.
class ArialBoldFont : public Font {
 public:
  ArialBoldFont();
  int GetLetterSpacing() override;
};

// The display font, the default font of Graphics: Images::BurweedSheet, spacing 0.
class BurweedFont : public Font {
 public:
  BurweedFont();
  int GetLetterSpacing() override;
};
