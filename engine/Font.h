#pragma once
#include <memory>

#include "engine/Glyph.h"
#include "engine/Types.h"
#include "engine/WStr.h"

namespace kit {
class RgbaSurface;
}

struct FontImpl;

// A bitmap font: one PNG sheet holding every glyph in its alpha, and a glyph
// table saying where each character lies on it. The font maps characters to
// glyphs, measures and word-wraps text (by its GlyphLayout) and keeps one
// recoloured copy of its sheet per text colour; Graphics draws the text.
//
// Each text operation has an 8-bit form (every byte its unsigned value) and a
// 16-bit form, which alone can carry codes of 256 and more: those name a glyph
// by its position in the table.
class Font {
 public:
  Font();
  virtual ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The game's fonts answer the spacing they load with; the base answers 0.
  virtual int GetLetterSpacing() { return 0; }

  // Loads the sheet (".png" appended when the name has no '.') from the images
  // folder, without a log line, and places the glyph table on it. The font
  // works on its own copy of the table, so one table serves any number of
  // fonts. False when the sheet is missing or empty; measuring then still goes
  // by the table, and drawing draws nothing.
  bool Load(const char* sheetName, const Glyph* glyphs, int letterSpacing);
  void SetLetterSpacing(int spacing);

  void GetGlyphRect(int character, Rect& out) const;

  // The width of the widest line, without the spacing after its last glyph.
  int TextWidth(const char* text) const;
  int TextWidth(const WChar* text) const;
  int NumberWidth(int n) const;
  // Line height x (1 + line feeds); the line height for a null text.
  int TextHeight(const char* text) const;
  int TextHeight(const WChar* text) const;

  // Copies the next word-wrapped line of text into line (room for maxChars + 1
  // characters) and returns where the rest begins. Single line feeds join lines
  // with a space, runs of spaces collapse, leading spaces vanish, and two line
  // feeds end a paragraph (paragraph = true). A full line is cut back to its
  // last space; a word wider than the whole line is broken where it overflows.
  // Null before the font was loaded.
  const char* WrapLine(const char* text, char* line, int maxChars, int maxWidth, bool& paragraph) const;
  const WChar* WrapLine(const WChar* text, WChar* line, int maxChars, int maxWidth, bool& paragraph) const;
  int WrappedHeight(const char* text, int maxWidth) const;
  int WrappedHeight(const WChar* text, int maxWidth) const;

  // The sheet to draw text of this colour with: the sheet itself for white
  // (whatever the alpha), otherwise a copy with the colour and the sheet's
  // alpha, made once per colour and kept. Null before the font was loaded.
  const kit::RgbaSurface* GetTintedSheet(Color colour);

  // What Graphics reads to draw text.
  bool HasSheet() const;  // Load was called (the sheet may still be empty)
  int LineHeight() const;
  int LetterSpacing() const;  // the spacing text is measured and drawn with

  // The glyph table as placed on the sheet, and the recoloured sheets made so far.
  const Glyph* PlacedGlyphs() const;
  int GlyphCount() const;
  int TintedSheetCount() const;

 private:
  std::unique_ptr<FontImpl> impl_;
};
