/*
 * Joins a glyph sheet, the GlyphLayout that measures by its table, and a cache of recoloured
 * sheets. Load must run first: until then measuring gives 0, wrapping gives an empty line and no
 * tinted sheet is handed out. Measuring and wrapping go straight to the layout, while
 * GetTintedSheet makes copies on demand for the drawing code.
 */
#include "engine/Font.h"

#include <cstdio>
#include <forward_list>
#include <string>

#include "engine/App.h"
#include "engine/GlyphLayout.h"
#include "engine/kit/Surface.h"

struct FontImpl {
  struct TintedSheet {
    Color colour;
    std::unique_ptr<kit::RgbaSurface> surface;
  };

  std::unique_ptr<kit::RgbaSurface> sheet;  // none before Load: nothing is measured or drawn
  GlyphLayout layout;
  std::forward_list<TintedSheet> tintedSheets;  // newest first
};

Font::Font() : impl_(std::make_unique<FontImpl>()) {}

// Defaulted here and not in the header, because deleting impl_ needs the complete FontImpl.
Font::~Font() = default;

bool Font::Load(const char* sheetName, const Glyph* glyphs, int letterSpacing) {
  FontImpl& f = *impl_;
  f.layout.SetLetterSpacing(letterSpacing);
  // The tinted copies belong to the old sheet, so pointers from GetTintedSheet end with a new
  // Load.
  f.tintedSheets.clear();

  std::string file = sheetName ? sheetName : "";
  if (file.find('.') == std::string::npos) file += ".png";

  // Replaced before the file is read, so a failed load still counts as loaded and measuring goes
  // on by the table.
  f.sheet = std::make_unique<kit::RgbaSurface>();
  App* app = App::Instance();
  if (app) f.sheet->CreateFromFile(kit::kSystemMemory, app->GetImagePath(file));
  f.layout.Place(glyphs, f.sheet->GetWidth());
  return f.sheet->GetWidth() != 0 && f.sheet->GetHeight() != 0;
}

void Font::SetLetterSpacing(int spacing) { impl_->layout.SetLetterSpacing(spacing); }

void Font::GetGlyphRect(int character, Rect& out) const { out = impl_->layout.GlyphRect(character); }

// Bytes are read as unsigned, so 0xE9 is looked up as 233 and not as a negative code.
int Font::TextWidth(const char* text) const {
  return impl_->sheet ? impl_->layout.TextWidth(reinterpret_cast<const unsigned char*>(text)) : 0;
}
int Font::TextWidth(const WChar* text) const { return impl_->sheet ? impl_->layout.TextWidth(text) : 0; }

int Font::NumberWidth(int n) const {
  // The longest int, -2147483648, takes 11 characters and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  return TextWidth(text);
}

int Font::TextHeight(const char* text) const {
  return impl_->sheet ? impl_->layout.TextHeight(reinterpret_cast<const unsigned char*>(text))
                      : impl_->layout.LineHeight();
}
int Font::TextHeight(const WChar* text) const {
  return impl_->sheet ? impl_->layout.TextHeight(text) : impl_->layout.LineHeight();
}

namespace {

// Before Load nothing wraps: an empty line and no rest.
template <typename Ch>
const Ch* NoWrap(Ch* line, int maxChars) {
  // The caller's buffer holds maxChars + 1 characters, so 0 still leaves room for the terminator.
  if (line && maxChars >= 0) line[0] = 0;
  return nullptr;
}

}  // namespace

const char* Font::WrapLine(const char* text, char* line, int maxChars, int maxWidth, bool& paragraph) const {
  if (!impl_->sheet) return NoWrap(line, maxChars);
  const auto* rest =
      impl_->layout.WrapLine(reinterpret_cast<const unsigned char*>(text),
                             reinterpret_cast<unsigned char*>(line), maxChars, maxWidth, paragraph);
  return reinterpret_cast<const char*>(rest);
}

const WChar* Font::WrapLine(const WChar* text, WChar* line, int maxChars, int maxWidth, bool& paragraph) const {
  if (!impl_->sheet) return NoWrap(line, maxChars);
  return impl_->layout.WrapLine(text, line, maxChars, maxWidth, paragraph);
}

int Font::WrappedHeight(const char* text, int maxWidth) const {
  if (!impl_->sheet) return impl_->layout.LineHeight();
  return impl_->layout.WrappedHeight(reinterpret_cast<const unsigned char*>(text), maxWidth);
}
int Font::WrappedHeight(const WChar* text, int maxWidth) const {
  return impl_->sheet ? impl_->layout.WrappedHeight(text, maxWidth) : impl_->layout.LineHeight();
}

// Searches the copies by exact red, green and blue; alpha is left out because the drawing code
// applies it as opacity. Colours that reduce to the same RGB565 value, such as reds 250 and 255,
// still get a copy each.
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
  // Pitches count bytes, so rows are stepped on byte pointers and only then read as 32-bit words.
  const uint8_t* source = reinterpret_cast<const uint8_t*>(f.sheet->Lock(sourcePitch));
  uint8_t* target = reinterpret_cast<uint8_t*>(tinted->Lock(targetPitch));
  for (int y = 0; source && target && y < tinted->GetHeight(); ++y) {
    const uint32_t* from = reinterpret_cast<const uint32_t*>(source + ptrdiff_t(y) * sourcePitch);
    uint32_t* to = reinterpret_cast<uint32_t*>(target + ptrdiff_t(y) * targetPitch);
    // Pure red gives rgb 0xF8000000, so a sheet word with alpha 0x80 becomes 0xF8000080.
    for (int x = 0; x < tinted->GetWidth(); ++x) to[x] = (from[x] & 0xFF) | rgb;
  }
  tinted->Unlock();
  f.sheet->Unlock();
  // The list owns the copy until the next Load or the font's end; adding later colours does not
  // move it.
  f.tintedSheets.push_front({colour, std::move(tinted)});
  return f.tintedSheets.front().surface.get();
}

bool Font::HasSheet() const { return impl_->sheet != nullptr; }
int Font::LineHeight() const { return impl_->layout.LineHeight(); }
int Font::LetterSpacing() const { return impl_->layout.LetterSpacing(); }
// The pointer goes into the layout's vector, which the next Load refills.
const Glyph* Font::PlacedGlyphs() const { return impl_->layout.Glyphs().data(); }
int Font::GlyphCount() const { return int(impl_->layout.Glyphs().size()); }
int Font::TintedSheetCount() const {
  return int(std::distance(impl_->tintedSheets.begin(), impl_->tintedSheets.end()));
}
