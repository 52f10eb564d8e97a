#include "engine/Font.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <forward_list>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/kit/Surface.h"

namespace {
// Glyphs past this many are not placed on the sheet.
constexpr int kPlacedGlyphs = 128;
// A table without its end entry is read no further than this.
constexpr int kMaxTableLength = 1 << 16;
// The line buffer of WrappedHeight.
constexpr int kWrapChars = 200;
}  // namespace

struct FontImpl {
  struct TintedSheet {
    Color colour;
    std::unique_ptr<kit::RgbaSurface> surface;
  };

  std::unique_ptr<kit::RgbaSurface> sheet;
  int letterSpacing = 0;
  int lineHeight = 0;
  int sheetWidth = 0, sheetHeight = 0;
  std::vector<Glyph> glyphs;  // the placed copy, without the end entry
  std::array<uint32_t, 256> characterMap{};
  std::forward_list<TintedSheet> tintedSheets;  // newest first

  int GlyphWidth(uint32_t character) const {
    Rect r = GlyphRect(int(character));
    return r.right - r.left;
  }

  Rect GlyphRect(int character) const {
    if (character < 0) character = ((character % 256) + 256) % 256;
    size_t index = character < 256 ? characterMap[size_t(character)] : size_t(character & 0x7FFF);
    if (index >= glyphs.size()) return Rect();  // no such glyph: width 0, skipped
    const Glyph& g = glyphs[index];
    return Rect(g.left, g.top, g.right, g.bottom);
  }

  template <typename Ch>
  int TextWidth(const Ch* text) const {
    if (!sheet || !text) return 0;
    int current = 0, widest = 0;
    for (const Ch* p = text; *p; ++p) {
      if (*p == Ch('\n')) {
        if (current > widest) widest = current;
        current = 0;
      } else {
        current += GlyphWidth(uint32_t(*p)) + letterSpacing;
      }
    }
    if (current > widest) widest = current;
    return widest != 0 ? widest - letterSpacing : 0;
  }

  template <typename Ch>
  int TextHeight(const Ch* text) const {
    if (!text || !sheet) return lineHeight;
    int lines = 1;
    for (const Ch* p = text; *p; ++p) lines += *p == Ch('\n');
    return lineHeight * lines;
  }

  template <typename Ch>
  const Ch* WrapLine(const Ch* text, Ch* line, int maxChars, int maxWidth, bool& paragraph) const {
    if (!sheet) {
      if (line && maxChars >= 0) line[0] = 0;
      return nullptr;
    }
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
      width += GlyphWidth(uint32_t(c)) + letterSpacing;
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
  int WrappedHeight(const Ch* text, int maxWidth) const {
    Ch line[kWrapChars + 1];
    int height = 0;
    const Ch* rest = text;
    do {
      bool paragraph = false;
      rest = WrapLine(rest, line, kWrapChars, maxWidth, paragraph);
      height += lineHeight;
      if (paragraph) height += lineHeight;
    } while (rest && *rest);
    return height;
  }
};

Font::Font() : impl_(std::make_unique<FontImpl>()) {}

Font::~Font() = default;

bool Font::Load(const char* sheetName, const Glyph* glyphs, int letterSpacing) {
  FontImpl& f = *impl_;
  f.letterSpacing = letterSpacing;
  f.tintedSheets.clear();

  std::string file = sheetName ? sheetName : "";
  if (file.find('.') == std::string::npos) file += ".png";

  f.glyphs.clear();
  for (int i = 0; glyphs && i < kMaxTableLength && glyphs[i].code != 0; ++i) f.glyphs.push_back(glyphs[i]);

  f.sheet = std::make_unique<kit::RgbaSurface>();
  App* app = App::Instance();
  if (app) f.sheet->CreateFromFile(kit::kSystemMemory, app->GetImagePath(file));
  f.sheetWidth = f.sheet->GetWidth();
  f.sheetHeight = f.sheet->GetHeight();
  f.lineHeight = f.glyphs.empty() ? 0 : f.glyphs[0].bottom - f.glyphs[0].top;

  // The table lays the glyphs along one long row; a glyph that runs past the
  // sheet's right edge starts a new row at x = 0, one line and one pixel lower,
  // and every later glyph moves with it.
  int shiftX = 0, shiftY = 0;
  for (size_t i = 0; i < f.glyphs.size() && i < size_t(kPlacedGlyphs); ++i) {
    Glyph& g = f.glyphs[i];
    g.left -= shiftX, g.right -= shiftX;
    g.top += shiftY, g.bottom += shiftY;
    if (g.right > f.sheetWidth) {
      shiftX += g.left;
      shiftY += f.lineHeight + 1;
      g.right -= g.left;
      g.left = 0;
      g.top += f.lineHeight + 1;
      g.bottom += f.lineHeight + 1;
    }
  }

  for (uint32_t c = 0; c < 256; ++c) {
    f.characterMap[c] = 0;
    for (size_t i = 0; i < f.glyphs.size(); ++i) {
      if ((f.glyphs[i].code & 0xFFFF) == c) {
        f.characterMap[c] = uint32_t(i);
        break;
      }
    }
  }
  return f.sheetWidth != 0 && f.sheetHeight != 0;
}

void Font::SetLetterSpacing(int spacing) { impl_->letterSpacing = spacing; }

void Font::GetGlyphRect(int character, Rect& out) const { out = impl_->GlyphRect(character); }

int Font::TextWidth(const char* text) const {
  return impl_->TextWidth(reinterpret_cast<const unsigned char*>(text));
}
int Font::TextWidth(const WChar* text) const { return impl_->TextWidth(text); }

int Font::NumberWidth(int n) const {
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  return TextWidth(text);
}

int Font::TextHeight(const char* text) const { return impl_->TextHeight(text); }
int Font::TextHeight(const WChar* text) const { return impl_->TextHeight(text); }

const char* Font::WrapLine(const char* text, char* line, int maxChars, int maxWidth, bool& paragraph) const {
  const auto* rest = impl_->WrapLine(reinterpret_cast<const unsigned char*>(text),
                                     reinterpret_cast<unsigned char*>(line), maxChars, maxWidth, paragraph);
  return reinterpret_cast<const char*>(rest);
}

const WChar* Font::WrapLine(const WChar* text, WChar* line, int maxChars, int maxWidth, bool& paragraph) const {
  return impl_->WrapLine(text, line, maxChars, maxWidth, paragraph);
}

int Font::WrappedHeight(const char* text, int maxWidth) const {
  return impl_->WrappedHeight(reinterpret_cast<const unsigned char*>(text), maxWidth);
}
int Font::WrappedHeight(const WChar* text, int maxWidth) const { return impl_->WrappedHeight(text, maxWidth); }

const kit::RgbaSurface* Font::GetTintedSheet(Color colour) {
  FontImpl& f = *impl_;
  if (!f.sheet) return nullptr;
  if (colour.r == 255 && colour.g == 255 && colour.b == 255) return f.sheet.get();
  for (const FontImpl::TintedSheet& t : f.tintedSheets) {
    if (t.colour.r == colour.r && t.colour.g == colour.g && t.colour.b == colour.b) return t.surface.get();
  }
  auto tinted = std::make_unique<kit::RgbaSurface>();
  tinted->Create(kit::kSystemMemory, f.sheet->GetWidth(), f.sheet->GetHeight());
  // Each new word keeps the sheet's alpha and takes the colour as RGB565.
  const uint32_t rgb = (uint32_t(colour.r >> 3) << 27) | (uint32_t(colour.g >> 2) << 21) |
                       (uint32_t(colour.b >> 3) << 16);
  int sourcePitch = 0, targetPitch = 0;
  const uint8_t* source = reinterpret_cast<const uint8_t*>(f.sheet->Lock(sourcePitch));
  uint8_t* target = reinterpret_cast<uint8_t*>(tinted->Lock(targetPitch));
  for (int y = 0; source && target && y < tinted->GetHeight(); ++y) {
    const uint32_t* from = reinterpret_cast<const uint32_t*>(source + ptrdiff_t(y) * sourcePitch);
    uint32_t* to = reinterpret_cast<uint32_t*>(target + ptrdiff_t(y) * targetPitch);
    for (int x = 0; x < tinted->GetWidth(); ++x) to[x] = (from[x] & 0xFF) | rgb;
  }
  tinted->Unlock();
  f.sheet->Unlock();
  f.tintedSheets.push_front({colour, std::move(tinted)});
  return f.tintedSheets.front().surface.get();
}

bool Font::HasSheet() const { return impl_->sheet != nullptr; }
int Font::LineHeight() const { return impl_->lineHeight; }
int Font::LetterSpacing() const { return impl_->letterSpacing; }
const Glyph* Font::PlacedGlyphs() const { return impl_->glyphs.data(); }
int Font::GlyphCount() const { return int(impl_->glyphs.size()); }
int Font::TintedSheetCount() const {
  return int(std::distance(impl_->tintedSheets.begin(), impl_->tintedSheets.end()));
}
