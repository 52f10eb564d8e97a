// The two font sheets: every glyph of the game's glyph tables rasterised from
// a DejaVu face into exactly its rectangle, white with the shape in the alpha,
// and nothing outside the rectangles.
#include <cairo-ft.h>

#include <algorithm>
#include <cmath>

#include "Catalog.h"
#include "Draw.h"
#include "game/FontGlyphs.h"
#include "game/ImageFiles.h"

namespace artgen {
namespace {

struct SheetStyle {
  FontFace face;
  double size;      // em size in pixels
  double baseline;  // from the top of a glyph row
  double squeeze;   // the narrowest horizontal scale allowed before the glyph may touch its edges
};

Canvas FontSheet(const Glyph* table, const SheetStyle& style) {
  int width = 0, height = 0;
  for (int i = 0; i < kFontGlyphCount; ++i) {
    width = std::max(width, table[i].right);
    height = std::max(height, table[i].bottom);
  }
  Canvas sheet(width, height);
  cairo_t* cr = sheet.Cr();
  cairo_set_font_face(cr, CairoFace(style.face));
  cairo_set_font_size(cr, style.size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  FT_Face face = cairo_ft_scaled_font_lock_face(font);

  for (int i = 0; i < kFontGlyphCount; ++i) {
    const Glyph& g = table[i];
    if (g.code == ' ') continue;
    cairo_glyph_t glyph{FT_Get_Char_Index(face, g.code), 0, 0};
    cairo_text_extents_t ext;
    cairo_glyph_extents(cr, &glyph, 1, &ext);
    const double w = g.right - g.left;
    // Narrow the letter when its ink is wider than its cell, so it never spills.
    double sx = ext.width > w - 0.5 ? (w - 0.5) / ext.width : 1.0;
    double inkW = ext.width * sx;
    double x = g.left + (w - inkW) / 2 - ext.x_bearing * sx;
    int row = static_cast<int>(std::lround(g.top / double(table[0].bottom - table[0].top)));
    double rowTop = row * (table[0].bottom - table[0].top);
    cairo_save(cr);
    cairo_rectangle(cr, g.left, g.top, w, g.bottom - g.top);
    cairo_clip(cr);
    cairo_translate(cr, x, rowTop + style.baseline);
    cairo_scale(cr, sx, 1.0);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_glyphs(cr, &glyph, 1);
    cairo_restore(cr);
  }
  cairo_ft_scaled_font_unlock_face(font);

  // The space glyph shares the bottom row of another glyph's cell and is copied
  // as it stands: keep those pixels clear, or every space draws a line.
  for (int i = 0; i < kFontGlyphCount; ++i) {
    const Glyph& g = table[i];
    if (g.code != ' ') continue;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, g.left, g.top, g.right - g.left, g.bottom - g.top);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  return sheet;
}

}  // namespace

void AddFontSheets(Catalog& catalog) {
  catalog.Picture(Images::ArialBoldSheet.name, "fonts", [] {
    return FontSheet(kArialBoldGlyphs, {FontFace::SansBold, 16.0, 15.5, 0.7});
  });
  catalog.Picture(Images::BurweedSheet.name, "fonts", [] {
    return FontSheet(kBurweedGlyphs, {FontFace::SerifBold, 21.0, 20.5, 0.7});
  });
}

}  // namespace artgen
