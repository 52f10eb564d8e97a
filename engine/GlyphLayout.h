#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Glyph.h"
#include "engine/Types.h"
#include "engine/WStr.h"

// A bitmap font's glyph table as placed on its sheet, and what goes by the
// table alone: which glyph a character draws, and measuring and line breaking.
// Font holds one; it needs no sheet, no files and nothing of the platform, so
// the asset generator lays out and measures text with it exactly as the game.
class GlyphLayout {
 public:
  // Places a copy of the table (up to its end entry) on a sheet of that width:
  // the table lays the glyphs along one long row, and a glyph that runs past
  // the sheet's right edge starts a new row at x = 0, one line and one pixel
  // lower, and every later glyph moves with it.
  void Place(const Glyph* glyphs, int sheetWidth);
  void SetLetterSpacing(int spacing) { letterSpacing_ = spacing; }

  // A character below 256 draws the first glyph of its code (the first glyph of
  // the table when none has it); a code of 256 and more names a glyph by its
  // position. A code without a glyph gives an empty rectangle.
  Rect GlyphRect(int character) const;
  int GlyphWidth(uint32_t character) const;

  // The width of the widest line, without the spacing after its last glyph.
  int TextWidth(const unsigned char* text) const;
  int TextWidth(const WChar* text) const;
  // Line height x (1 + line feeds); the line height for a null text.
  int TextHeight(const unsigned char* text) const;
  int TextHeight(const WChar* text) const;
  // As Font::WrapLine and Font::WrappedHeight.
  const unsigned char* WrapLine(const unsigned char* text, unsigned char* line, int maxChars, int maxWidth,
                                bool& paragraph) const;
  const WChar* WrapLine(const WChar* text, WChar* line, int maxChars, int maxWidth, bool& paragraph) const;
  int WrappedHeight(const unsigned char* text, int maxWidth) const;
  int WrappedHeight(const WChar* text, int maxWidth) const;

  int LineHeight() const { return lineHeight_; }
  int LetterSpacing() const { return letterSpacing_; }
  const std::vector<Glyph>& Glyphs() const { return glyphs_; }

 private:
  template <typename Ch>
  int Width(const Ch* text) const;
  template <typename Ch>
  int Height(const Ch* text) const;
  template <typename Ch>
  const Ch* Wrap(const Ch* text, Ch* line, int maxChars, int maxWidth, bool& paragraph) const;
  template <typename Ch>
  int Wrapped(const Ch* text, int maxWidth) const;

  std::vector<Glyph> glyphs_;  // the placed copy, without the end entry
  std::array<uint32_t, 256> characterMap_{};
  int letterSpacing_ = 0;
  int lineHeight_ = 0;
};
