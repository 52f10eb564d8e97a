/*
 * Turns drawing requests into blits, fills and lines on the back buffer. A drawing call first
 * hands Report its request as it was asked for, then holds a Nested on drawDepth_ while it works,
 * so calls it makes to other drawing methods report at a deeper level. Pictures become a source
 * rectangle and an opacity byte and end in DrawImageData or DrawImageDataScaled; text becomes one
 * blit per glyph from a sheet the Font supplies. Unscaled pictures and text are cut to clip_,
 * while the scaled path cuts to the back buffer's edges instead. A missing picture, font or back
 * buffer ends a call without drawing.
 */
#include "engine/Graphics.h"

#include <cmath>

#include "engine/Font.h"
#include "engine/Image.h"
#include "engine/kit/Surface.h"

// ---- Singleton and end of frame ------------------------------------------------

Graphics* Graphics::instance_ = nullptr;

// The clip rectangle starts as the whole buffer. Drawing goes through the backBuffer_ pointer,
// which starts at the surface this object owns.
Graphics::Graphics(int width, int height) : width_(width), height_(height), clip_(0, 0, width, height) {
  ownBackBuffer_.Create(kit::kSystemMemory, width, height);
  backBuffer_ = &ownBackBuffer_;
}

Graphics* Graphics::Instance() { return instance_; }

// Create, Destroy, Present and the window's part of the facade live with the
// frame, in GraphicsFrame.cpp.

// ---- Opacity bytes ---------------------------------------------------------------

uint8_t Graphics::ImageOpacity(float opacity) {
  // (int)(255 * opacity + 0.5): 0.5 gives 128. Out-of-range opacities (the
  // shore waves pass slightly negative ones) are clamped instead of wrapping
  // round to a nearly opaque byte.
  double v = 255.0 * opacity + 0.5;
  // Written as a negated test so that a NaN also ends here and never reaches the conversion to
  // int.
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return uint8_t(int(v));
}

uint8_t Graphics::FillOpacity(float alpha) {
  // (int)(alpha * 255), truncated: 0.5 gives 127.
  return uint8_t(FractionToInt(alpha, 255));
}

namespace {

// (int)(fraction * 255), truncated; a fraction outside 0..1 takes the nearest end.
uint8_t Channel(float fraction) { return uint8_t(FractionToInt(fraction, 255)); }

uint32_t ColorRefOf(float red, float green, float blue) {
  return kit::ColorRef(Channel(red), Channel(green), Channel(blue));
}

// The data must not be null; callers test GetData first.
Rect WholePicture(const ImageData* data) { return Rect(0, 0, data->GetWidth(), data->GetHeight()); }

}  // namespace

// ---- Pictures ----------------------------------------------------------------------

bool Graphics::ClipToClipRect(Rect& source, int& x, int& y) const {
  // Moves x and y to the visible corner and shrinks the source by the same amount, so the
  // remaining pixels keep their place. With the clip starting at 0, a source of 0..64 drawn at x =
  // -10 becomes 10..64 drawn at x = 0. The far edges are held in 64 bits so large coordinates
  // cannot overflow, and are taken before x and y move.
  const int64_t x2 = int64_t(x) + source.right - source.left;
  const int64_t y2 = int64_t(y) + source.bottom - source.top;
  // A rejected picture leaves the arguments untouched. One that ends exactly on the left or top
  // clip edge passes, but its source comes out empty.
  if (x >= clip_.right || y >= clip_.bottom || x2 < clip_.left || y2 < clip_.top) return false;
  if (x < clip_.left) {
    source.left += clip_.left - x;
    x = clip_.left;
  }
  // With the clip ending at 800, a 64 pixel wide source at x = 780 ends at 844 and loses 44
  // columns on its right.
  if (x2 > clip_.right) source.right -= int32_t(x2 - clip_.right);
  if (y < clip_.top) {
    source.top += clip_.top - y;
    y = clip_.top;
  }
  if (y2 > clip_.bottom) source.bottom -= int32_t(y2 - clip_.bottom);
  return true;
}

// The common end of the unscaled picture calls. The source is taken by value, so clipping it does
// not change the caller's rectangle.
void Graphics::DrawImageData(const ImageData* data, int x, int y, Rect source, uint8_t opacity, bool clip) {
  if (!backBuffer_ || !data) return;
  if (clip && !ClipToClipRect(source, x, y)) return;
  // The alpha flag alone picks the surface: a picture with alpha but no RGBA surface draws nothing
  // and does not fall back to the plain one.
  if (data->HasAlpha()) {
    if (const kit::RgbaSurface* s = data->GetRgbaSurface()) backBuffer_->BlitAlpha(x, y, *s, source, opacity);
  } else if (const kit::Surface* s = data->GetSurface()) {
    backBuffer_->Blit(x, y, *s, source, opacity);
  }
}

void Graphics::DrawImageDataScaled(const ImageData* data, int x, int y, Rect source, uint8_t opacity,
                                   int percent) {
  if (!backBuffer_ || !data) return;
  // Full size needs no stretching. The clip rectangle is passed over here too, so 100 percent
  // follows the same rule as the other sizes.
  if (percent == 100) {
    DrawImageData(data, x, y, source, opacity, false);
    return;
  }
  const float scale = percent / 100.0f;
  const int w = source.right - source.left, h = source.bottom - source.top;
  const int sw = int(w * scale), sh = int(h * scale);
  // Zero or negative percentages end here, and so do pictures that shrink to nothing: 1 pixel at
  // 50 percent truncates to 0.
  if (sw <= 0 || sh <= 0) return;
  // Centred on the rectangle the unscaled picture would cover.
  Rect dst;
  // A picture 100 wide at x = 200 and 150 percent is 150 wide and runs from 175 to 325; its centre
  // stays at 250. At 50 percent the difference is negative and the left edge moves right, to 225.
  dst.left = x - (sw - w) / 2;
  dst.top = y - (sh - h) / 2;
  dst.right = dst.left + sw;
  dst.bottom = dst.top + sh;
  // Past this test at least one row and column lie on the buffer, so the cuts below cannot empty
  // the target.
  if (dst.left >= width_ || dst.top >= height_ || dst.right <= 0 || dst.bottom <= 0) return;
  // Cut to the back buffer, moving the source edges by the cut over the scale.
  if (dst.left < 0) {
    // At 150 percent a target starting at -30 loses 30 target pixels, which are 20 source pixels.
    // The source must be cut before the target edge is set to 0, since the cut is worked out from
    // it.
    source.left += int(-dst.left / scale);
    dst.left = 0;
  }
  if (dst.top < 0) {
    source.top += int(-dst.top / scale);
    dst.top = 0;
  }
  if (dst.right > width_) {
    source.right -= int((dst.right - width_) / scale);
    dst.right = width_;
  }
  if (dst.bottom > height_) {
    source.bottom -= int((dst.bottom - height_) / scale);
    dst.bottom = height_;
  }
  if (data->HasAlpha()) {
    if (const kit::RgbaSurface* s = data->GetRgbaSurface()) backBuffer_->BlitAlphaScaled(dst, *s, source, opacity);
  } else if (const kit::Surface* s = data->GetSurface()) {
    backBuffer_->BlitScaled(dst, *s, source, opacity);
  }
}

namespace {
// The request a drawing call makes, for the observer.
DrawCall Request(DrawCall::Kind kind, const Image* image, int x, int y, float opacity = 1.0f,
                 int percent = 100) {
  // Fields not set here keep the defaults of DrawCall.
  DrawCall call;
  call.kind = kind;
  call.image = image;
  call.x = x;
  call.y = y;
  call.opacity = opacity;
  call.percent = percent;
  return call;
}
// Row and column serve the Cell kind, index serves Frame and CellIndex; callers pass 0 for what
// their kind does not use.
DrawCall CellRequest(DrawCall::Kind kind, const Image* image, int x, int y, int row, int column, int index,
                     float opacity, int percent) {
  DrawCall call = Request(kind, image, x, y, opacity, percent);
  call.row = row;
  call.column = column;
  call.index = index;
  return call;
}
DrawCall ShapeRequest(DrawCall::Kind kind, Rect rect, float red, float green, float blue, float alpha) {
  DrawCall call;
  call.kind = kind;
  call.rect = rect;
  call.red = red;
  call.green = green;
  call.blue = blue;
  call.alpha = alpha;
  return call;
}
}  // namespace

void Graphics::DrawImage(Image* image, int x, int y) {
  // Comes before the null test, so a request without a picture is reported as well. The
  // description is built inside the lambda, so it costs nothing unless Report calls it.
  Report([&] { return Request(DrawCall::Picture, image, x, y); });
  Nested nested(drawDepth_);
  if (!image || !image->GetData()) return;
  DrawImageData(image->GetData(), x, y, WholePicture(image->GetData()), 255, true);
}

void Graphics::DrawImageAtOrigin(Image* image) {
  Report([&] { return Request(DrawCall::Picture, image, 0, 0); });
  Nested nested(drawDepth_);
  // This inner call makes its own Report, but while the Nested above is in scope.
  DrawImage(image, 0, 0);
}

void Graphics::DrawImageAlpha(Image* image, int x, int y, float opacity) {
  Report([&] { return Request(DrawCall::Picture, image, x, y, opacity); });
  Nested nested(drawDepth_);
  if (!image || !image->GetData()) return;
  DrawImageData(image->GetData(), x, y, WholePicture(image->GetData()), ImageOpacity(opacity), true);
}

void Graphics::DrawImageRect(Image* image, int x, int y, const Rect* source) {
  Report([&] {
    DrawCall call = Request(DrawCall::PictureRect, image, x, y);
    if (source) call.rect = *source;
    return call;
  });
  Nested nested(drawDepth_);
  // The picture's data is not tested here because DrawImageData does that itself.
  if (!image || !source) return;
  DrawImageData(image->GetData(), x, y, *source, 255, true);
}

void Graphics::DrawImageFrame(StripImage* strip, int x, int y, int frame) {
  Report([&] { return CellRequest(DrawCall::Frame, strip, x, y, 0, 0, frame, 1.0f, 100); });
  Nested nested(drawDepth_);
  if (!strip) return;
  Rect source;
  strip->GetFrameRect(frame, source);
  DrawImageData(strip->GetData(), x, y, source, 255, true);
}

void Graphics::DrawImageCell(GridImage* grid, int x, int y, int row, int column) {
  Report([&] { return CellRequest(DrawCall::Cell, grid, x, y, row, column, 0, 1.0f, 100); });
  Nested nested(drawDepth_);
  if (!grid) return;
  Rect source;
  grid->GetCellRect(column, row, source);  // selects the tile of a tiled grid first
  DrawImageData(grid->GetData(), x, y, source, 255, true);
}

namespace {
// The cell of an index, row after row; C's remainder keeps the index's sign,
// so a negative index names a cell left of the grid, which draws nothing.
void CellOfIndex(const GridImage* grid, int index, int& column, int& row) {
  // With 4 columns, index 6 is column 2 of row 1, and index -1 is column -1 of row 0. The test for
  // columns avoids a division by zero.
  int columns = grid->GetColumns();
  column = columns > 0 ? index % columns : 0;
  row = columns > 0 ? index / columns : 0;
}
}  // namespace

void Graphics::DrawImageCellIndex(GridImage* grid, int x, int y, int index) {
  Report([&] { return CellRequest(DrawCall::CellIndex, grid, x, y, 0, 0, index, 1.0f, 100); });
  Nested nested(drawDepth_);
  if (!grid) return;
  int column, row;
  CellOfIndex(grid, index, column, row);
  // The row comes before the column here, the reverse of CellOfIndex and GetCellRect.
  DrawImageCell(grid, x, y, row, column);
}

void Graphics::DrawImageCellIndexAlpha(GridImage* grid, int x, int y, int index, float opacity) {
  Report([&] { return CellRequest(DrawCall::CellIndex, grid, x, y, 0, 0, index, opacity, 100); });
  Nested nested(drawDepth_);
  if (!grid) return;
  int column, row;
  CellOfIndex(grid, index, column, row);
  Rect source;
  // Must run before GetData is called, since on a tiled grid it selects the tile whose data is
  // then drawn.
  grid->GetCellRect(column, row, source);
  DrawImageData(grid->GetData(), x, y, source, ImageOpacity(opacity), true);
}

void Graphics::DrawImageScaled(Image* image, int x, int y, int percent) {
  Report([&] { return Request(DrawCall::Picture, image, x, y, 1.0f, percent); });
  Nested nested(drawDepth_);
  if (!image || !image->GetData()) return;
  DrawImageDataScaled(image->GetData(), x, y, WholePicture(image->GetData()), 255, percent);
}

void Graphics::DrawImageScaledAlpha(Image* image, int x, int y, float opacity, int percent) {
  Report([&] { return Request(DrawCall::Picture, image, x, y, opacity, percent); });
  Nested nested(drawDepth_);
  if (!image || !image->GetData()) return;
  DrawImageDataScaled(image->GetData(), x, y, WholePicture(image->GetData()), ImageOpacity(opacity), percent);
}

void Graphics::DrawImageCellScaled(GridImage* grid, int x, int y, int row, int column, int percent) {
  Report([&] { return CellRequest(DrawCall::Cell, grid, x, y, row, column, 0, 1.0f, percent); });
  Nested nested(drawDepth_);
  if (!grid) return;
  Rect source;
  grid->GetCellRect(column, row, source);
  DrawImageDataScaled(grid->GetData(), x, y, source, 255, percent);
}

void Graphics::DrawImageCellIndexScaled(GridImage* grid, int x, int y, int index, int percent) {
  Report([&] { return CellRequest(DrawCall::CellIndex, grid, x, y, 0, 0, index, 1.0f, percent); });
  Nested nested(drawDepth_);
  // An opacity of 1 becomes the byte 255, so this draws the same as an opaque call.
  DrawImageCellIndexScaledAlpha(grid, x, y, index, 1.0f, percent);
}

void Graphics::DrawImageCellIndexScaledAlpha(GridImage* grid, int x, int y, int index, float opacity,
                                             int percent) {
  Report([&] { return CellRequest(DrawCall::CellIndex, grid, x, y, 0, 0, index, opacity, percent); });
  Nested nested(drawDepth_);
  if (!grid) return;
  int column, row;
  CellOfIndex(grid, index, column, row);
  Rect source;
  grid->GetCellRect(column, row, source);
  DrawImageDataScaled(grid->GetData(), x, y, source, ImageOpacity(opacity), percent);
}

// No pointer to the new picture is kept here, so deleting it falls to the caller.
Image* Graphics::CreateEmptyImage() { return new Image(); }

// ---- Fills and lines -----------------------------------------------------------------

void Graphics::FillRect(const Rect* rect, float red, float green, float blue, float alpha) {
  Report([&] {
    // A null rectangle means the whole buffer; the report spells it out, while the surface is
    // given the null itself.
    return ShapeRequest(DrawCall::Fill, rect ? *rect : Rect(0, 0, width_, height_), red, green, blue, alpha);
  });
  Nested nested(drawDepth_);
  if (!backBuffer_) return;
  uint32_t colour = ColorRefOf(red, green, blue);
  backBuffer_->FillRect(rect, colour, alpha == 1.0f ? 255 : FillOpacity(alpha));
}

void Graphics::FillRectColor(const Rect* rect, Color c) {
  Report([&] {
    return ShapeRequest(DrawCall::Fill, rect ? *rect : Rect(0, 0, width_, height_), float(c.RedFraction()),
                        float(c.GreenFraction()), float(c.BlueFraction()), float(c.AlphaFraction()));
  });
  Nested nested(drawDepth_);
  FillRect(rect, float(c.RedFraction()), float(c.GreenFraction()), float(c.BlueFraction()),
           float(c.AlphaFraction()));
}

// Lines are opaque: the alpha is accepted but not used, and the report gives 1 whatever was
// passed.
void Graphics::DrawLine(int x1, int y1, int x2, int y2, float red, float green, float blue, float /*alpha*/) {
  Report([&] { return ShapeRequest(DrawCall::Line, Rect(x1, y1, x2, y2), red, green, blue, 1.0f); });
  Nested nested(drawDepth_);
  if (!backBuffer_) return;
  backBuffer_->DrawLine(x1, y1, x2, y2, ColorRefOf(red, green, blue));
}

void Graphics::DrawLineColor(int x1, int y1, int x2, int y2, Color c) {
  Report([&] {
    return ShapeRequest(DrawCall::Line, Rect(x1, y1, x2, y2), float(c.RedFraction()),
                        float(c.GreenFraction()), float(c.BlueFraction()), 1.0f);
  });
  Nested nested(drawDepth_);
  DrawLine(x1, y1, x2, y2, float(c.RedFraction()), float(c.GreenFraction()), float(c.BlueFraction()),
           float(c.AlphaFraction()));
}

// Drawn as four lines, so the alpha shows in the report but does not fade the outline. Unlike
// FillRect, a null rectangle draws nothing.
void Graphics::DrawRect(const Rect* rect, float red, float green, float blue, float alpha) {
  Report([&] { return ShapeRequest(DrawCall::Outline, rect ? *rect : Rect(), red, green, blue, alpha); });
  Nested nested(drawDepth_);
  if (!rect) return;
  const Rect& r = *rect;
  // The lines run round the rectangle, each starting at the corner where the one before it ended.
  // They lie on right and bottom themselves: a Rect(0, 0, 10, 10) has its right side at x = 10,
  // where a fill of exclusive bounds would already have stopped.
  DrawLine(r.left, r.top, r.right, r.top, red, green, blue, alpha);
  DrawLine(r.right, r.top, r.right, r.bottom, red, green, blue, alpha);
  DrawLine(r.right, r.bottom, r.left, r.bottom, red, green, blue, alpha);
  DrawLine(r.left, r.bottom, r.left, r.top, red, green, blue, alpha);
}

void Graphics::DrawRectColor(const Rect* rect, Color c) {
  Report([&] {
    return ShapeRequest(DrawCall::Outline, rect ? *rect : Rect(), float(c.RedFraction()),
                        float(c.GreenFraction()), float(c.BlueFraction()), float(c.AlphaFraction()));
  });
  Nested nested(drawDepth_);
  DrawRect(rect, float(c.RedFraction()), float(c.GreenFraction()), float(c.BlueFraction()),
           float(c.AlphaFraction()));
}

// ---- Text ---------------------------------------------------------------------------------

namespace {
// The default text colour.
constexpr Color kTextWhite{255, 255, 255, 255};

// Where char is signed, a plain conversion would turn byte 0xE9 into a negative code instead of
// 233.
int CharacterCode(char c) { return static_cast<unsigned char>(c); }
int CharacterCode(WChar c) { return c; }
}  // namespace

// Walks the text with a pen that starts at the top-left corner of the first glyph; a line feed
// takes it back to x and one line height down. The sheet carries the colour, and the colour's
// alpha goes to each blit as opacity.
template <typename Ch>
void Graphics::DrawTextImpl(const Ch* text, int x, int y, Color colour, Font* font) {
  if (!font) font = defaultFont_;
  if (!text || !font || !font->HasSheet() || !backBuffer_) return;
  // An alpha of 0 stands for the default colour, whatever the other channels hold, so text cannot
  // be made invisible this way.
  if (colour.a == 0) colour = kTextWhite;
  const kit::RgbaSurface* sheet = font->GetTintedSheet(colour);
  if (!sheet) return;
  const uint8_t opacity = colour.a;  // 255 copies opaque
  const int lineHeight = font->LineHeight(), spacing = font->LetterSpacing();
  int penX = x, penY = y;
  for (const Ch* p = text; *p; ++p) {
    if (*p == Ch('\n')) {
      penX = x;
      penY += lineHeight;
      continue;
    }
    Rect glyph;
    font->GetGlyphRect(CharacterCode(*p), glyph);
    // Taken before clipping narrows the glyph, so the pen advances by the full width even when the
    // glyph is cut or off the clip rectangle. A 12 pixel glyph with spacing 1 moves the pen from
    // 100 to 113.
    const int width = glyph.right - glyph.left;
    if (width <= 0) continue;  // no glyph: the pen stays
    // Clipping moves the position it is given, so it works on copies of the pen.
    int gx = penX, gy = penY;
    if (ClipToClipRect(glyph, gx, gy)) backBuffer_->BlitAlpha(gx, gy, *sheet, glyph, opacity);
    penX += width + spacing;
  }
}

namespace {
template <typename Ch>
DrawCall TextRequest(DrawCall::Kind kind, const Ch* text, int x, int y, Color colour) {
  DrawCall call = Request(kind, nullptr, x, y);
  call.colour = colour;
  // Each character is narrowed to a char, so a 16-bit code of 256 or more keeps only its low byte
  // in the report: 0x0141 is recorded as 0x41. The glyphs drawn are not affected.
  for (const Ch* p = text; p && *p; ++p) call.text.push_back(static_cast<char>(*p));
  return call;
}
}  // namespace

void Graphics::DrawText(const char* text, int x, int y, Color colour, Font* font) {
  Report([&] { return TextRequest(DrawCall::Text, text, x, y, colour); });
  Nested nested(drawDepth_);
  DrawTextImpl(text, x, y, colour, font);
}

void Graphics::DrawTextW(const WChar* text, int x, int y, Color colour, Font* font) {
  Report([&] { return TextRequest(DrawCall::Text, text, x, y, colour); });
  Nested nested(drawDepth_);
  DrawTextImpl(text, x, y, colour, font);
}

// Here x is the right edge: text 80 wide at x = 300 starts at 220. In text of several lines the
// widest one sets the start, and all lines begin there, so shorter lines are not right-aligned
// themselves.
void Graphics::DrawTextRight(const char* text, int x, int y, Color colour, Font* font) {
  Report([&] { return TextRequest(DrawCall::TextRight, text, x, y, colour); });
  Nested nested(drawDepth_);
  // The default font is chosen here already, because the text must be measured with the font that
  // will draw it.
  Font* f = font ? font : defaultFont_;
  if (f && text) DrawText(text, x - f->TextWidth(text), y, colour, f);
}

void Graphics::DrawTextRightW(const WChar* text, int x, int y, Color colour, Font* font) {
  Report([&] { return TextRequest(DrawCall::TextRight, text, x, y, colour); });
  Nested nested(drawDepth_);
  Font* f = font ? font : defaultFont_;
  if (f && text) DrawTextW(text, x - f->TextWidth(text), y, colour, f);
}

// Half the width is truncated, so text 81 wide starts 40 pixels left of x. Several lines are
// centred as one block with a common left edge.
void Graphics::DrawTextCentred(const char* text, int x, int y, Color colour, Font* font) {
  Report([&] { return TextRequest(DrawCall::TextCentred, text, x, y, colour); });
  Nested nested(drawDepth_);
  Font* f = font ? font : defaultFont_;
  if (f && text) DrawText(text, x - f->TextWidth(text) / 2, y, colour, f);
}

void Graphics::DrawTextCentredW(const WChar* text, int x, int y, Color colour, Font* font) {
  Report([&] { return TextRequest(DrawCall::TextCentred, text, x, y, colour); });
  Nested nested(drawDepth_);
  Font* f = font ? font : defaultFont_;
  if (f && text) DrawTextW(text, x - f->TextWidth(text) / 2, y, colour, f);
}

void Graphics::DrawTextCentredBetween(const char* text, int x1, int x2, int y, Color colour, Font* font) {
  Report([&] {
    DrawCall call = TextRequest(DrawCall::TextCentredBetween, text, x1, y, colour);
    // Keeps both bounds in the report, since x alone holds only the left one.
    call.rect = Rect(x1, y, x2, y);
    return call;
  });
  Nested nested(drawDepth_);
  Font* f = font ? font : defaultFont_;
  // Between 100 and 300, text 80 wide starts at 160. Text wider than the gap sticks out on both
  // sides: 240 wide starts at 80.
  if (f && text) DrawText(text, x1 + (x2 - x1 - f->TextWidth(text)) / 2, y, colour, f);
}

void Graphics::DrawTextCentredBetweenW(const WChar* text, int x1, int x2, int y, Color colour, Font* font) {
  Report([&] {
    DrawCall call = TextRequest(DrawCall::TextCentredBetween, text, x1, y, colour);
    call.rect = Rect(x1, y, x2, y);
    return call;
  });
  Nested nested(drawDepth_);
  Font* f = font ? font : defaultFont_;
  if (f && text) DrawTextW(text, x1 + (x2 - x1 - f->TextWidth(text)) / 2, y, colour, f);
}

// ---- Software cursor -------------------------------------------------------------------------

void Graphics::SetCursorImage(Image* image, int hotX, int hotY) {
  // Only the pointer is kept, so the picture must outlive its use as the cursor or be replaced
  // first.
  cursorImage_ = image;
  cursorHotX_ = hotX;
  cursorHotY_ = hotY;
  // With the software cursor on, taking the picture away hides it and giving one shows it. With it
  // off, the hidden flag is left alone.
  if (showCursor_) cursorHidden_ = image == nullptr;
}

void Graphics::ShowSoftwareCursor(bool on) {
  showCursor_ = on;
  if (on && !cursorImage_) cursorHidden_ = true;
}

// Settles the hidden flag from the pointer's place, then draws. A pointer outside the buffer hides
// the cursor; back inside, it is shown again unless the software cursor is on and has no picture.
void Graphics::DrawSoftwareCursor(Point pointer) {
  const bool inside = pointer.x >= 0 && pointer.x < width_ && pointer.y >= 0 && pointer.y < height_;
  if (!inside) {
    cursorHidden_ = true;
  } else if (cursorHidden_ && (cursorImage_ || !showCursor_)) {
    cursorHidden_ = false;
  }
  if (cursorImage_ && showCursor_ && !cursorHidden_) {
    // The hot spot is the picture's pixel that lies on the pointer: with a hot spot of (5, 3), a
    // pointer at (400, 300) draws the picture at (395, 297). Being a DrawImage call, it is cut to
    // the clip rectangle and reported like other pictures.
    DrawImage(cursorImage_, pointer.x - cursorHotX_, pointer.y - cursorHotY_);
  }
}
