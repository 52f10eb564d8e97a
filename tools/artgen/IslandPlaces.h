#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "island/PlaceCode.h"
#include "island/WalkGridData.h"

// Where the places of the island are, read from the walk grid's own table of
// rectangles, and smooth fields over them for drawing the island picture.
namespace artgen::island {

constexpr int kWorld = 1680;  // the island, in world pixels (and map pixels)
constexpr int kMapSize = 2048;
constexpr int kCell = 10;
constexpr int kCells = 168;

struct Box {
  int left, top, right, bottom;
  double Cx() const { return (left + right) / 2.0; }
  double Cy() const { return (top + bottom) / 2.0; }
};

// Which rectangles of the table a picture state draws from.
using RectFilter = std::function<bool(const WalkGridRect&)>;

// The rectangles of the table holding `code`, in table order.
std::vector<Box> RectsOf(int code, const RectFilter& also = nullptr);

// Cells the grid fills for a rectangle, as the grid fills them: every cell
// the span from left to right (and top to bottom) touches; a rectangle
// whose two corners are one point marks one cell.
struct CellSpan {
  int c0, c1, r0, r1;  // ends exclusive
};
CellSpan CellsOf(const WalkGridRect& r);

// A 168 x 168 mask of cells, column first like the grid.
struct CellMask {
  std::vector<uint8_t> on = std::vector<uint8_t>(kCells * kCells, 0);
  bool At(int c, int r) const { return c >= 0 && r >= 0 && c < kCells && r < kCells && on[c * kCells + r]; }
  void Set(int c, int r) {
    if (c >= 0 && r >= 0 && c < kCells && r < kCells) on[c * kCells + r] = 1;
  }
};
// Cells of every rectangle that passes the filter.
CellMask MaskOf(const RectFilter& pick);

// A signed distance field over the map (negative inside), sampled every
// `step` pixels and smoothed, kept within `band` pixels of the cells' own
// edges so that each cell's middle stays on its own side. With a step of 2
// a sample falls on every cell's middle and the edges lie halfway between
// samples, so the distance to the cells' edges is exact there.
class Field {
 public:
  static constexpr int kStep = 5;
  static constexpr int kSamples = kMapSize / kStep + 2;  // for FromSamples
  // `band` bounds how far the shape may shrink inside its cells' edges and
  // `grow` how far it may reach beyond them (the same as band when not given).
  static Field FromCells(const CellMask& mask, double smooth, double band, double grow = -1, int step = kStep);
  // From a mask of the samples themselves (kSamples x kSamples, x first, every kStep pixels).
  static Field FromSamples(const std::vector<uint8_t>& inside, double smooth, double band, double grow = -1);

  // The smoothed distance with noise added, held within the band.
  double Shape(double x, double y, double noise = 0) const {
    double raw = Raw(x, y);
    return std::clamp(Smooth(x, y) + noise, raw - grow_, raw + band_);
  }
  // The smoothed distance alone (for shading and depth).
  double Smooth(double x, double y) const { return Sample(smooth_, x, y); }
  // The distance to the cells' own edges.
  double Raw(double x, double y) const { return Sample(raw_, x, y); }

 private:
  static Field Build(const std::vector<uint8_t>& inside, int n, int step, double smooth, double band, double grow);
  double Sample(const std::vector<float>& v, double x, double y) const {
    const double half = step_ / 2.0;
    double fx = std::clamp((x - half) / step_, 0.0, n_ - 1.001), fy = std::clamp((y - half) / step_, 0.0, n_ - 1.001);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = fx - ix, ty = fy - iy;
    const float* p = &v[ix * n_ + iy];
    double a = p[0], c = p[1], b = p[n_], d = p[n_ + 1];
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
  }
  std::vector<float> raw_, smooth_;
  double band_ = 4, grow_ = 4;
  int step_ = kStep, n_ = kSamples;
};

// A hash of a point to 0..1, for speckle.
inline double Hash01(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / double(0x1000000);
}

// Smooth value noise in -1..1 at a scale of about `scale` pixels.
inline double Noise(double x, double y, double scale, uint32_t seed) {
  double fx = x / scale, fy = y / scale;
  double flx = std::floor(fx), fly = std::floor(fy);
  int ix = static_cast<int>(flx), iy = static_cast<int>(fly);
  double tx = fx - flx, ty = fy - fly;
  double u = tx * tx * tx * (tx * (tx * 6 - 15) + 10), w = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
  double a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed), c = Hash01(ix, iy + 1, seed),
         d = Hash01(ix + 1, iy + 1, seed);
  return ((a * (1 - u) + b * u) * (1 - w) + (c * (1 - u) + d * u) * w) * 2 - 1;
}

// Noise of a few octaves, -1..1.
inline double Fractal(double x, double y, double scale, uint32_t seed, int octaves = 3) {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += Noise(x, y, scale, seed + o * 101) * amp;
    norm += amp;
    amp *= 0.5;
    scale *= 0.5;
  }
  return sum / norm;
}

inline double Smoothstep(double e0, double e1, double x) {
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Signed distance to a rounded rectangle (negative inside).
inline double RoundBoxSdf(double x, double y, const Box& b, double radius) {
  double hx = (b.right - b.left) / 2.0 - radius, hy = (b.bottom - b.top) / 2.0 - radius;
  double qx = std::fabs(x - b.Cx()) - hx, qy = std::fabs(y - b.Cy()) - hy;
  double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;
}

}  // namespace artgen::island
