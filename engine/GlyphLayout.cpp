#include "engine/GlyphLayout.h"

namespace {
// Glyphs past this many are not placed on the sheet.
constexpr int kPlacedGlyphs = 128;
// A table without its end entry is read no further than this.
constexpr int kMaxTableLength = 1 << 16;
// The line buffer of WrappedHeight.
constexpr int kWrapChars = 200;
}  // namespace

void GlyphLayout::Place(const Glyph* glyphs, int sheetWidth) {
  glyphs_.clear();
  for (int i = 0; glyphs && i < kMaxTableLength && glyphs[i].code != 0; ++i) glyphs_.push_back(glyphs[i]);
  lineHeight_ = glyphs_.empty() ? 0 : glyphs_[0].bottom - glyphs_[0].top;

  int shiftX = 0, shiftY = 0;
  for (size_t i = 0; i < glyphs_.size() && i < size_t(kPlacedGlyphs); ++i) {
    Glyph& g = glyphs_[i];
    g.left -= shiftX, g.right -= shiftX;
    g.top += shiftY, g.bottom += shiftY;
    if (g.right > sheetWidth) {
      shiftX += g.left;
      shiftY += lineHeight_ + 1;
      g.right -= g.left;
      g.left = 0;
      g.top += lineHeight_ + 1;
      g.bottom += lineHeight_ + 1;
    }
  }

  for (uint32_t c = 0; c < 256; ++c) {
    characterMap_[c] = 0;
    for (size_t i = 0; i < glyphs_.size(); ++i) {
      if ((glyphs_[i].code & 0xFFFF) == c) {
        characterMap_[c] = uint32_t(i);
        break;
      }
    }
  }
}

Rect GlyphLayout::GlyphRect(int character) const {
  if (character < 0) character = ((character % 256) + 256) % 256;
  size_t index = character < 256 ? characterMap_[size_t(character)] : size_t(character & 0x7FFF);
  if (index >= glyphs_.size()) return Rect();  // no such glyph: width 0, skipped
  const Glyph& g = glyphs_[index];
  return Rect(g.left, g.top, g.right, g.bottom);
}

int GlyphLayout::GlyphWidth(uint32_t character) const {
  Rect r = GlyphRect(int(character));
  return r.right - r.left;
}

template <typename Ch>
int GlyphLayout::Width(const Ch* text) const {
  if (!text) return 0;
  int current = 0, widest = 0;
  for (const Ch* p = text; *p; ++p) {
    if (*p == Ch('\n')) {
      if (current > widest) widest = current;
      current = 0;
    } else {
      current += GlyphWidth(uint32_t(*p)) + letterSpacing_;
    }
  }
  if (current > widest) widest = current;
  return widest != 0 ? widest - letterSpacing_ : 0;
}

template <typename Ch>
int GlyphLayout::Height(const Ch* text) const {
  if (!text) return lineHeight_;
  int lines = 1;
  for (const Ch* p = text; *p; ++p) lines += *p == Ch('\n');
  return lineHeight_ * lines;
}

template <typename Ch>
const Ch* GlyphLayout::Wrap(const Ch* text, Ch* line, int maxChars, int maxWidth, bool& paragraph) const {
  paragraph = false;
  if (!text) {
    line[0] = 0;
    return nullptr;
  }
  if (maxChars < 1) {  // no room for a character: skip one so that wrapping ends
    line[0] = 0;
    return *text ? text + 1 : text;
  }
  const Ch space = Ch(' ');
  int length = 0, width = 0, count = 0;
  bool newlinePending = false;
  const Ch* p = text;
  for (;;) {
    Ch c = *p;
    if (c == 0) break;
    if (c == Ch('\n')) {
      ++p;
      if (newlinePending) {
        paragraph = true;
        break;
      }
      newlinePending = true;
      if (length == 0 || line[length - 1] == space) continue;
      c = space;  // a single line feed joins the lines with a space
    } else if (c == space && (length == 0 || line[length - 1] == space)) {
      ++p;
      newlinePending = false;
      continue;
    } else {
      ++p;
      newlinePending = false;
    }
    line[length++] = c;
    width += GlyphWidth(uint32_t(c)) + letterSpacing_;
    if (width <= maxWidth && ++count < maxChars) continue;

    // The line is full.
    if (line[length - 1] == space) {
      --length;  // ends before the space, which is used up
      break;
    }
    int lastSpace = length - 1;
    while (lastSpace >= 0 && line[lastSpace] != space) --lastSpace;
    if (lastSpace >= 0) {
      // The word that did not fit goes back to the text for the next line.
      p -= length - lastSpace - 1;
      length = lastSpace;
    } else if (width > maxWidth && length > 1) {
      // One word wider than the line: break it before the character that
      // overflowed, keeping at least one character so wrapping always ends.
      --length;
      --p;
    }
    break;
  }
  line[length] = 0;
  return p;
}

template <typename Ch>
int GlyphLayout::Wrapped(const Ch* text, int maxWidth) const {
  Ch line[kWrapChars + 1];
  int height = 0;
  const Ch* rest = text;
  do {
    bool paragraph = false;
    rest = Wrap(rest, line, kWrapChars, maxWidth, paragraph);
    height += lineHeight_;
    if (paragraph) height += lineHeight_;
  } while (rest && *rest);
  return height;
}

int GlyphLayout::TextWidth(const unsigned char* text) const { return Width(text); }
int GlyphLayout::TextWidth(const WChar* text) const { return Width(text); }
int GlyphLayout::TextHeight(const unsigned char* text) const { return Height(text); }
int GlyphLayout::TextHeight(const WChar* text) const { return Height(text); }

const unsigned char* GlyphLayout::WrapLine(const unsigned char* text, unsigned char* line, int maxChars,
                                           int maxWidth, bool& paragraph) const {
  return Wrap(text, line, maxChars, maxWidth, paragraph);
}
const WChar* GlyphLayout::WrapLine(const WChar* text, WChar* line, int maxChars, int maxWidth,
                                   bool& paragraph) const {
  return Wrap(text, line, maxChars, maxWidth, paragraph);
}

int GlyphLayout::WrappedHeight(const unsigned char* text, int maxWidth) const { return Wrapped(text, maxWidth); }
int GlyphLayout::WrappedHeight(const WChar* text, int maxWidth) const { return Wrapped(text, maxWidth); }
