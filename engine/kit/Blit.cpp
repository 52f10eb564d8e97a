#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/kit/Blend.h"
#include "engine/kit/BlitRows.h"
#include "engine/kit/Surface.h"

namespace kit {

using rows::BlendRow;
using rows::FillBlendRow;

namespace {

// A copy after clipping: destination and source top-left and the size.
struct Span {
  int dx, dy, sx, sy, w, h;
};

// Clips a copy of srcRect, placed with its top-left at (x, y), to the source
// surface and to the destination surface. False when nothing is left.
bool ClipCopy(const Rect& srcRect, int x, int y, int srcW, int srcH, int dstW, int dstH, Span& out) {
  int64_t sl = srcRect.left, st = srcRect.top, sr = srcRect.right, sb = srcRect.bottom;
  int64_t dx = x, dy = y;
  if (sl < 0) dx -= sl, sl = 0;
  if (st < 0) dy -= st, st = 0;
  sr = std::min<int64_t>(sr, srcW);
  sb = std::min<int64_t>(sb, srcH);
  if (dx < 0) sl -= dx, dx = 0;
  if (dy < 0) st -= dy, dy = 0;
  sr = std::min<int64_t>(sr, sl + (dstW - dx));
  sb = std::min<int64_t>(sb, st + (dstH - dy));
  if (sr <= sl || sb <= st) return false;
  out = Span{int(dx), int(dy), int(sl), int(st), int(sr - sl), int(sb - st)};
  return true;
}

// The visible part of a stretch of srcLen source pixels from srcStart onto
// dstLen destination pixels from dstStart: destination indices [first, last)
// whose pixel lies inside the destination (0..dstSize) and whose nearest
// source pixel, srcStart + i * srcLen / dstLen, lies inside the source
// (0..srcSize).
bool StretchRange(int64_t dstStart, int64_t dstLen, int64_t srcStart, int64_t srcLen, int64_t dstSize,
                  int64_t srcSize, int64_t& first, int64_t& last) {
  first = std::max<int64_t>(0, -dstStart);
  last = std::min<int64_t>(dstLen, dstSize - dstStart);
  // srcStart + floor(i * srcLen / dstLen) >= 0  <=>  i >= ceil(-srcStart * dstLen / srcLen)
  if (srcStart < 0) first = std::max(first, (-srcStart * dstLen + srcLen - 1) / srcLen);
  // srcStart + floor(i * srcLen / dstLen) < srcSize  <=>  i * srcLen < (srcSize - srcStart) * dstLen
  int64_t room = srcSize - srcStart;
  if (room <= 0) return false;
  last = std::min(last, (room * dstLen + srcLen - 1) / srcLen);
  return first < last;
}

uint32_t ColorRefWord(uint32_t colorRef) { return ColorRefTo565(colorRef); }

}  // namespace

// ---- Unscaled copies -------------------------------------------------------

void Surface::Blit(int x, int y, const Surface& src, const Rect& srcRect, uint8_t opacity) {
  Span s;
  if (opacity == 0 || !ClipCopy(srcRect, x, y, src.width_, src.height_, width_, height_, s)) return;
  for (int row = 0; row < s.h; ++row) {
    uint16_t* d = Row(s.dy + row) + s.dx;
    const uint16_t* p = src.Row(s.sy + row) + s.sx;
    if (opacity == 255) {
      std::memmove(d, p, size_t(s.w) * 2);
    } else {
      BlendRow(d, p, s.w, opacity);
    }
  }
}

void Surface::BlitAlpha(int x, int y, const RgbaSurface& src, const Rect& srcRect, uint8_t opacity) {
  Span s;
  if (opacity == 0 || !ClipCopy(srcRect, x, y, src.GetWidth(), src.GetHeight(), width_, height_, s)) return;
  rows::AlphaRect(Row(s.dy) + s.dx, pitch_ / 2, src.Row(s.sy) + s.sx, src.GetWidth(), s.w, s.h, opacity);
}

// ---- Scaled copies ---------------------------------------------------------

namespace {

// Walks the visible rows of a stretch, handing each destination row its
// nearest source pixels gathered in order: put(destination row, gathered, count).
// Rows that read the same source row share one gathering.
template <typename SrcSurface, typename Put>
void Stretch(Surface& dst, const Rect& dstRect, const SrcSurface& src, const Rect& srcRect, Put put) {
  int64_t dw = int64_t(dstRect.right) - dstRect.left, dh = int64_t(dstRect.bottom) - dstRect.top;
  int64_t sw = int64_t(srcRect.right) - srcRect.left, sh = int64_t(srcRect.bottom) - srcRect.top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  int64_t x0, x1, y0, y1;
  if (!StretchRange(dstRect.left, dw, srcRect.left, sw, dst.GetWidth(), src.GetWidth(), x0, x1)) return;
  if (!StretchRange(dstRect.top, dh, srcRect.top, sh, dst.GetHeight(), src.GetHeight(), y0, y1)) return;
  using Word = std::remove_cv_t<std::remove_pointer_t<decltype(src.Row(0))>>;
  thread_local std::vector<Word> gathered;
  const int count = int(x1 - x0);
  if (gathered.size() < size_t(count)) gathered.resize(size_t(count));
  // The source column steps by sw / dw per destination pixel: whole part and remainder.
  const int64_t step = sw / dw, fraction = sw % dw;
  const int64_t firstColumn = srcRect.left + x0 * sw / dw, firstRemainder = (x0 * sw) % dw;
  int64_t gatheredRow = -1;
  for (int64_t i = y0; i < y1; ++i) {
    const int64_t sourceRow = srcRect.top + i * sh / dh;
    if (sourceRow != gatheredRow) {
      const auto* row = src.Row(int(sourceRow));
      int64_t column = firstColumn, remainder = firstRemainder;
      for (int j = 0; j < count; ++j) {
        gathered[size_t(j)] = row[column];
        column += step;
        remainder += fraction;
        if (remainder >= dw) remainder -= dw, ++column;
      }
      gatheredRow = sourceRow;
    }
    put(dst.Row(int(dstRect.top + i)) + (dstRect.left + x0), gathered.data(), count);
  }
}

}  // namespace

void Surface::BlitScaled(const Rect& dstRect, const Surface& src, const Rect& srcRect, uint8_t opacity) {
  if (opacity == 0) return;
  Stretch(*this, dstRect, src, srcRect, [opacity](uint16_t* d, const uint16_t* s, int n) {
    if (opacity == 255)
      std::memcpy(d, s, size_t(n) * 2);
    else
      BlendRow(d, s, n, opacity);
  });
}

void Surface::BlitAlphaScaled(const Rect& dstRect, const RgbaSurface& src, const Rect& srcRect,
                              uint8_t opacity) {
  if (opacity == 0) return;
  Stretch(*this, dstRect, src, srcRect,
          [opacity](uint16_t* d, const uint32_t* s, int n) { rows::AlphaRect(d, 0, s, 0, n, 1, opacity); });
}

// ---- Fills and lines -------------------------------------------------------

void Surface::FillRect(const Rect* rect, uint32_t colorRef, uint8_t opacity) {
  Rect r = rect ? *rect : Rect(0, 0, width_, height_);
  int left = std::max(0, r.left), top = std::max(0, r.top);
  int right = std::min(width_, r.right), bottom = std::min(height_, r.bottom);
  if (opacity == 0 || left >= right || top >= bottom) return;
  uint16_t color = uint16_t(ColorRefWord(colorRef));
  for (int y = top; y < bottom; ++y) {
    uint16_t* d = Row(y) + left;
    if (opacity == 255) {
      std::fill(d, d + (right - left), color);
    } else {
      FillBlendRow(d, right - left, color, opacity);
    }
  }
}

namespace {

// Cuts a line down to the part inside [lo, hi] on both axes (Liang-Barsky);
// false when none of it is.
bool ClipLine(double& x1, double& y1, double& x2, double& y2, double lo, double hiX, double hiY) {
  double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - lo, hiX - x1, y1 - lo, hiY - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  x2 = x1 + t1 * dx, y2 = y1 + t1 * dy;
  x1 = x1 + t0 * dx, y1 = y1 + t0 * dy;
  return true;
}

}  // namespace

void Surface::DrawLine(int x1, int y1, int x2, int y2, uint32_t colorRef) {
  if (width_ == 0 || height_ == 0) return;
  if (std::max(x1, x2) < 0 || std::max(y1, y2) < 0 || std::min(x1, x2) >= width_ ||
      std::min(y1, y2) >= height_) {
    return;
  }
  int64_t ax = x1, ay = y1, bx = x2, by = y2;
  // A line reaching far beyond the surface is first cut to a margin round it,
  // so the walk below stays short; lines on the surface are walked as given.
  const int64_t reach = 2 * (int64_t(width_) + height_);
  if (std::max(std::llabs(bx - ax), std::llabs(by - ay)) > reach) {
    double fx1 = x1, fy1 = y1, fx2 = x2, fy2 = y2;
    if (!ClipLine(fx1, fy1, fx2, fy2, -1, width_, height_)) return;
    ax = std::llround(fx1), ay = std::llround(fy1), bx = std::llround(fx2), by = std::llround(fy2);
  }
  const uint16_t color = uint16_t(ColorRefWord(colorRef));
  const int64_t dx = std::llabs(bx - ax), dy = -std::llabs(by - ay);
  const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
  int64_t error = dx + dy;
  for (;;) {
    if (ax >= 0 && ay >= 0 && ax < width_ && ay < height_) Row(int(ay))[ax] = color;
    if (ax == bx && ay == by) break;
    int64_t e2 = 2 * error;
    if (e2 >= dy) error += dy, ax += sx;
    if (e2 <= dx) error += dx, ay += sy;
  }
}

}  // namespace kit
