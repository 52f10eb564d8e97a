/*
 * Drawing helpers over a Cairo context: path builders, fills and strokes, text, and a noise pass
 * over finished pixels. RoundedRect, Ellipse and Polygon only add to the current path;
 * FillVertical, FillRadial and SoftOutline paint it and keep it, so it can be painted again;
 * FillLit and StrokePath use it up. Text is measured and drawn through SelectFont, which takes its
 * faces from a cache kept for each thread.
 */
#include "Draw.h"

#include <cairo-ft.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "Rng.h"

#ifndef ARTGEN_FONT_DIR
#define ARTGEN_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace artgen {
namespace {

const char* FontFile(FontFace face) {
  switch (face) {
    case FontFace::Sans: return "DejaVuSans.ttf";
    case FontFace::SansBold: return "DejaVuSans-Bold.ttf";
    case FontFace::Serif: return "DejaVuSerif.ttf";
    case FontFace::SerifBold: return "DejaVuSerif-Bold.ttf";
    case FontFace::Mono: return "DejaVuSansMono.ttf";
    case FontFace::MonoBold: return "DejaVuSansMono-Bold.ttf";
    case FontFace::SansCondensedBold: return "DejaVuSansCondensed-Bold.ttf";
    case FontFace::SerifCondensedBold: return "DejaVuSerifCondensed-Bold.ttf";
  }
  return "DejaVuSans.ttf";
}

// FontFace values index the arrays below, so a new face needs a larger count here as well as a
// case in FontFile.
constexpr int kFaceCount = 8;

// Opens each face on first use and keeps it until the thread ends. A FreeType library and its
// faces must not be used by several threads at once, hence one set per thread.
struct ThreadFonts {
  FT_Library library = nullptr;
  std::array<FT_Face, kFaceCount> faces{};
  std::array<cairo_font_face_t*, kFaceCount> cairoFaces{};

  ThreadFonts() {
    if (FT_Init_FreeType(&library) != 0) {
      std::fprintf(stderr, "artgen: FreeType cannot start\n");
      std::exit(1);
    }
  }
  ~ThreadFonts() {
    // The Cairo faces are built on the FreeType faces, and those belong to the library, so they
    // are released in that order.
    for (auto* f : cairoFaces)
      if (f) cairo_font_face_destroy(f);
    for (auto f : faces)
      if (f) FT_Done_Face(f);
    FT_Done_FreeType(library);
  }

  FT_Face Get(FontFace face) {
    int i = static_cast<int>(face);
    if (!faces[i]) {
      std::string path = std::string(ARTGEN_FONT_DIR) + "/" + FontFile(face);
      // A font that cannot be opened ends the whole program, so Get does not return null and
      // callers need no check.
      if (FT_New_Face(library, path.c_str(), 0, &faces[i]) != 0) {
        std::fprintf(stderr, "artgen: cannot open the font %s (install fonts-dejavu-core and fonts-dejavu-extra)\n", path.c_str());
        std::exit(1);
      }
    }
    return faces[i];
  }

  cairo_font_face_t* GetCairo(FontFace face) {
    int i = static_cast<int>(face);
    if (!cairoFaces[i]) cairoFaces[i] = cairo_ft_font_face_create_for_ft_face(Get(face), 0);
    return cairoFaces[i];
  }
};

ThreadFonts& Fonts() {
  thread_local ThreadFonts fonts;
  return fonts;
}

// Hinting and metric rounding are off, so letter widths grow evenly with the size. This changes
// the context's font, so callers wrap it in a save and restore.
void SelectFont(cairo_t* cr, FontFace face, double size) {
  cairo_set_font_face(cr, CairoFace(face));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

FT_Face FreeTypeFace(FontFace face) { return Fonts().Get(face); }
cairo_font_face_t* CairoFace(FontFace face) { return Fonts().GetCairo(face); }

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A larger radius would make the corner arcs overlap. A 20 x 10 box asked for r = 8 gets 5,
  // which makes its short sides half circles.
  r = std::min(r, std::min(w, h) / 2);
  // Without a new sub-path, Cairo would join the first arc to the current point with a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Adds a unit circle under a scaled matrix. The restore brings back the matrix but leaves the
// path, so a later stroke has an even width all round. Neither radius may be zero, as Cairo cannot
// invert such a matrix.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void SoftOutline(cairo_t* cr, double width, double alpha) {
  cairo_save(cr);
  SetColor(cr, Hex(0x3b2a1a), alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
}

// Runs the gradient from the top left to the bottom right of the path's bounds, so shapes look lit
// from the upper left. With light 0.18, a component of 0.5 goes from 0.59 to 0.41. The outline
// comes after the fill, which would otherwise cover its inner half.
void FillLit(cairo_t* cr, Rgb c, double outline, double light) {
  double x1, y1, x2, y2;
  cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  cairo_pattern_t* p = cairo_pattern_create_linear(x1, y1, x2, y2);
  Rgb hi = Shade(c, light), lo = Shade(c, -light);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  if (outline > 0) SoftOutline(cr, outline, 0.75);
  cairo_new_path(cr);
}

void StrokePath(cairo_t* cr, Rgb c, double width, double alpha) {
  SetColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The wide dark stroke shows 0.8 beyond the coloured one on each side. There is no save here, so
// the caller's colour, line width and cap are changed.
void Rod(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColor(cr, Hex(0x3b2a1a), 0.75);
  cairo_set_line_width(cr, width + 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void LitRod(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c, double outline) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColor(cr, Hex(0x3b2a1a), 0.75);
  cairo_set_line_width(cr, w + outline);
  cairo_stroke_preserve(cr);
  SetColor(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  // The highlight is shifted left and slightly up whatever the rod's direction. For w = 4.5 it is
  // 1.35 wide and lies 1.08 to the left.
  cairo_move_to(cr, x0 - w * 0.24, y0 - w * 0.08);
  cairo_line_to(cr, x1 - w * 0.24, y1 - w * 0.08);
  SetColor(cr, Shade(c, 0.28), 0.6);
  cairo_set_line_width(cr, w * 0.3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
  bool first = true;
  for (auto [x, y] : points) {
    if (first) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
    first = false;
  }
  cairo_close_path(cr);
}

void SoftSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  // The arc would join on to a path already begun, so the caller's path must be empty.
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// y0 and y1 are in the caller's coordinates, not taken from the path; beyond them the end colours
// continue. The path stays, so the caller must clear it before starting another shape.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alphaIn, double alphaOut) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, alphaIn);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, alphaOut);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  const int steps = 6;
  for (int i = steps; i >= 1; --i) {
    double grow = spread * i / steps;
    // Half of grow is taken off the position, so the layers share one centre, moved right and down
    // by part of the spread.
    RoundedRect(cr, x + spread * 0.6 - grow / 2, y + spread * 0.8 - grow / 2, w + grow, h + grow, r + grow / 2);
    // Stacked layers approach alpha without reaching it: 0.6 gives six layers of 0.1, together 1 -
    // 0.9^6, about 0.47.
    SetColor(cr, Hex(0x2a1a0c), alpha / steps);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

double TextWidth(cairo_t* cr, const std::string& text, FontFace face, double size) {
  cairo_save(cr);
  SelectFont(cr, face, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  cairo_restore(cr);
  // The advance, unlike the inked width, counts spaces at the ends.
  return ext.x_advance;
}

// y is the baseline, and x is the left edge, middle or right edge of the text, depending on the
// alignment.
void DrawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style) {
  cairo_save(cr);
  SelectFont(cr, style.face, style.size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  double left = x;
  if (style.align == Align::Centre) left = x - ext.x_advance / 2;
  if (style.align == Align::Right) left = x - ext.x_advance;
  if (style.shadow > 0) {
    // Strokes of 4.8, 3.2 and 1.6 lie over each other, so the shadow is darkest at the letters and
    // fades outwards.
    for (int i = 3; i >= 1; --i) {
      cairo_new_path(cr);
      cairo_move_to(cr, left + style.shadow, y + style.shadow);
      cairo_text_path(cr, text.c_str());
      SetColor(cr, Hex(0x1e120a), 0.18 * style.alpha);
      cairo_set_line_width(cr, i * 1.6);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
      cairo_fill(cr);
    }
  }
  cairo_new_path(cr);
  cairo_move_to(cr, left, y);
  cairo_text_path(cr, text.c_str());
  if (style.outline > 0) {
    SetColor(cr, style.outlineColour, style.alpha);
    // A stroke is centred on the letter's edge, so it is doubled to show the full outline outside;
    // the fill below then paints over the inner half.
    cairo_set_line_width(cr, style.outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, style.colour, style.alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Fills each line with as many words as fit. Line breaks in the text are kept, but runs of spaces
// become one. Empty text gives no lines.
std::vector<std::string> WrapText(cairo_t* cr, const std::string& text, FontFace face, double size, double width) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph)) {
    std::istringstream words(paragraph);
    std::string word, line;
    bool any = false;
    while (words >> word) {
      std::string candidate = line.empty() ? word : line + " " + word;
      // A word wider than the limit is not split: on an empty line it is accepted as it is.
      if (!line.empty() && TextWidth(cr, candidate, face, size) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      any = true;
    }
    // A blank paragraph still gives an empty line, so "a", a blank line and "b" come back as
    // three.
    lines.push_back(any ? line : std::string());
  }
  return lines;
}

double DrawParagraph(cairo_t* cr, const std::string& text, double x, double y, double width, const TextStyle& style,
                     double lineHeight) {
  auto lines = WrapText(cr, text, style.face, style.size, width);
  // y is the top of the paragraph, so the first baseline lies one font size below it.
  double baseline = y + style.size;
  double ax = x;
  if (style.align == Align::Centre) ax = x + width / 2;
  if (style.align == Align::Right) ax = x + width;
  for (const auto& line : lines) {
    DrawText(cr, line, ax, baseline, style);
    baseline += lineHeight;
  }
  return lines.size() * lineHeight;
}

// Adds repeatable noise: the same seed on the same picture gives the same result. Clear pixels
// draw no random number, so a change in the picture's transparency also shifts the noise after it.
void Speckle(Canvas& canvas, unsigned seed, double strength) {
  canvas.Flush();
  Rng rng(static_cast<uint64_t>(seed) * 7919u + 17u);
  for (int y = 0; y < canvas.Height(); ++y) {
    uint32_t* row = canvas.Row(y);
    for (int x = 0; x < canvas.Width(); ++x) {
      uint32_t p = row[x];
      int a = p >> 24;
      if (a == 0) continue;
      // The channels are premultiplied, so the change is scaled by alpha to look equally strong on
      // faint pixels. One delta serves all three channels, which alters brightness more than hue.
      int delta = static_cast<int>(std::lrint(rng.Signed() * strength * a));
      // A premultiplied channel may not exceed its alpha: with a = 128, a channel of 120 and a
      // delta of 12 give 128, not 132.
      auto adj = [&](int c) { return std::clamp(c + delta, 0, a); };
      int r = adj((p >> 16) & 0xFF), g = adj((p >> 8) & 0xFF), b = adj(p & 0xFF);
      row[x] = (static_cast<uint32_t>(a) << 24) | (r << 16) | (g << 8) | b;
    }
  }
  canvas.MarkDirty();
}

}  // namespace artgen
