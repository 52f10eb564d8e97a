#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"

// Drawing helpers shared by every picture module: shapes with the game's soft
// outline, gradients and lettering from the DejaVu faces.
namespace artgen {

enum class FontFace { Sans, SansBold, Serif, SerifBold, Mono, MonoBold, SansCondensedBold, SerifCondensedBold };

// The faces are opened once per thread (FreeType faces are not shared between threads).
FT_Face FreeTypeFace(FontFace face);
cairo_font_face_t* CairoFace(FontFace face);

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Strokes the current path with the soft dark-brown outline and keeps the path.
void SoftOutline(cairo_t* cr, double width = 1.5, double alpha = 0.7);
// Fills the current path (kept) with a vertical gradient.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alphaIn = 1.0,
                double alphaOut = 1.0);
// A closed path through the points.
void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);

// Fills the current path lit from the upper left (lighter towards the top-left
// of its extent, darker towards the bottom-right), outlines it softly when
// `outline` is above 0, and clears the path.
void FillLit(cairo_t* cr, Rgb c, double outline = 1.2, double light = 0.2);
// Strokes the current path with round ends and joins, and clears it.
void StrokePath(cairo_t* cr, Rgb c, double width, double alpha = 1.0);
// A round-ended rod from one point to another with the soft dark rim: poles,
// sticks, branches.
void Rod(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c);
// The same with a light line along its upper-left side: limbs, canes, posts.
void LitRod(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c, double outline = 1.6);
// A soft spot fading out from its middle: shadows on the ground, glows.
void SoftSpot(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha);
// The shadow of a thing standing on the ground.
inline void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.4) {
  SoftSpot(cr, cx, cy, rx, ry, Rgb{0.1, 0.07, 0.03}, alpha);
}

// A soft shadow of the rectangle, offset to the lower right (light from the upper left).
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread = 4,
                double alpha = 0.35);

enum class Align { Left, Centre, Right };

struct TextStyle {
  FontFace face = FontFace::SansBold;
  double size = 16;
  Rgb colour{1, 1, 1};
  double alpha = 1.0;
  Align align = Align::Left;
  double outline = 0;  // width of a dark rim around the letters, 0 none
  Rgb outlineColour{0.23, 0.16, 0.10};
  double shadow = 0;  // offset of a soft drop shadow, 0 none
};

double TextWidth(cairo_t* cr, const std::string& text, FontFace face, double size);
// Draws one line with its baseline at y.
void DrawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style);
// Text broken into lines no wider than width; returns the lines.
std::vector<std::string> WrapText(cairo_t* cr, const std::string& text, FontFace face, double size, double width);
// Draws wrapped text from the top y (first baseline at y + size); returns the height used.
double DrawParagraph(cairo_t* cr, const std::string& text, double x, double y, double width,
                     const TextStyle& style, double lineHeight);

// Fine noise over the whole clip, for texture (wood grain, paper); deterministic.
void Speckle(Canvas& canvas, unsigned seed, double strength);

}  // namespace artgen
