/*
 * Turns the walk grid's table of rectangles into boxes, a cell mask and smooth signed distance
 * fields for drawing. RectsOf and MaskOf pick rectangles from the table, and CellsOf converts
 * pixel edges to cells for the mask. A Field starts from such a mask or from ready-made samples;
 * both ways meet in Build, which measures distances to either side of the edge and blurs a copy.
 * Grids here are stored column first, so a sample sits at x * n + y.
 */
#include "IslandPlaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace artgen::island {

std::vector<Box> RectsOf(int code, const RectFilter& also) {
  std::vector<Box> out;
  for (int i = 0; i < kWalkGridRectCount; ++i) {
    const WalkGridRect& r = kWalkGridRects[i];
    if (r.code == code && (!also || also(r))) out.push_back({r.left, r.top, r.right, r.bottom});
  }
  return out;
}

CellSpan CellsOf(const WalkGridRect& r) {
  // A start rounds down and an end rounds up, so a partly covered cell counts: 25 to 41 gives
  // cells 2, 3 and 4, with 5 as the exclusive end.
  auto start = [](int edge) { return std::min(std::max(edge, 0) / kCell, kCells - 1); };
  auto end = [](int edge) {
    if (edge <= 0) return 0;
    return std::min(edge / kCell + (edge % kCell != 0 ? 1 : 0), kCells);
  };
  return {start(r.left), end(r.right), start(r.top), end(r.bottom)};
}

CellMask MaskOf(const RectFilter& pick) {
  CellMask m;
  for (int i = 0; i < kWalkGridRectCount; ++i) {
    const WalkGridRect& r = kWalkGridRects[i];
    // Unlike the optional filter of RectsOf, pick must hold a function; calling an empty one
    // throws.
    if (!pick(r)) continue;
    CellSpan s = CellsOf(r);
    for (int c = s.c0; c < s.c1; ++c)
      for (int row = s.r0; row < s.r1; ++row) m.Set(c, row);
  }
  return m;
}

namespace {

// Finite on purpose: subtracting two real infinities in meet would give NaN.
constexpr double kInf = 1e20;

// Squared distance to the nearest feature along one line (Felzenszwalb and Huttenlocher).
void Distance1D(const std::vector<double>& f, std::vector<double>& d) {
  const int n = static_cast<int>(f.size());
  std::vector<int> v(n);
  std::vector<double> z(n + 1);
  // Where the parabolas rooted at q and p cross. With q > p the divisor is at least 2, so the
  // result stays above -kInf and the loop below stops at k = 0.
  auto meet = [&](int q, int p) { return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * q - 2.0 * p); };
  int k = 0;
  v[0] = 0;
  z[0] = -kInf;
  z[1] = kInf;
  for (int q = 1; q < n; ++q) {
    double s = meet(q, v[k]);
    while (s <= z[k]) {
      --k;
      s = meet(q, v[k]);
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kInf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    d[q] = (q - v[k]) * double(q - v[k]) + f[v[k]];
  }
}

// Euclidean distance (in samples) from every sample to the nearest one where `feature` is set.
std::vector<double> DistanceTo(const std::vector<uint8_t>& feature, int n) {
  std::vector<double> g(static_cast<size_t>(n) * n);
  std::vector<double> f(n), d(n);
  for (int x = 0; x < n; ++x) {
    for (int y = 0; y < n; ++y) f[y] = feature[x * n + y] ? 0 : kInf;
    Distance1D(f, d);
    for (int y = 0; y < n; ++y) g[x * n + y] = d[y];
  }
  // Squared distances along y feed the pass along x, so the root is taken only here, at the end.
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) f[x] = g[x * n + y];
    Distance1D(f, d);
    for (int x = 0; x < n; ++x) g[x * n + y] = std::sqrt(d[x]);
  }
  return g;
}

void BoxBlur(std::vector<float>& v, int n, int radius) {
  if (radius <= 0) return;
  std::vector<float> tmp(v.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) {
        double sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += v[std::clamp(x + k, 0, n - 1) * n + y];
        tmp[x * n + y] = static_cast<float>(sum / (2 * radius + 1));
      }
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) {
        double sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += tmp[x * n + std::clamp(y + k, 0, n - 1)];
        v[x * n + y] = static_cast<float>(sum / (2 * radius + 1));
      }
  }
}

}  // namespace

Field Field::FromCells(const CellMask& mask, double smooth, double band, double grow, int step) {
  const int n = kMapSize / step + 2;
  std::vector<uint8_t> inside(static_cast<size_t>(n) * n);
  // Sample (x, y) lies at world (step x + step / 2, step y + step / 2).
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) inside[x * n + y] = mask.At((x * step + step / 2) / kCell, (y * step + step / 2) / kCell);
  return Build(inside, n, step, smooth, band, grow);
}

Field Field::FromSamples(const std::vector<uint8_t>& inside, double smooth, double band, double grow) {
  return Build(inside, kSamples, kStep, smooth, band, grow);
}

Field Field::Build(const std::vector<uint8_t>& inside, int n, int step, double smooth, double band, double grow) {
  std::vector<uint8_t> outside(inside.size());
  for (size_t i = 0; i < inside.size(); ++i) outside[i] = !inside[i];
  std::vector<double> toInside = DistanceTo(inside, n), toOutside = DistanceTo(outside, n);
  Field f;
  f.step_ = step;
  f.n_ = n;
  f.band_ = band;
  f.grow_ = grow < 0 ? band : grow;
  f.raw_.resize(static_cast<size_t>(n) * n);
  // The half sample puts zero midway between neighbours: at step 5, samples either side of an edge
  // get -2.5 and 2.5.
  for (size_t i = 0; i < f.raw_.size(); ++i)
    f.raw_[i] = static_cast<float>((inside[i] ? -(toOutside[i] - 0.5) : (toInside[i] - 0.5)) * step);
  f.smooth_ = f.raw_;
  // The radius is rounded to whole samples, so a smooth below half a step leaves the copy
  // unblurred.
  BoxBlur(f.smooth_, n, static_cast<int>(std::lround(smooth / step)));
  return f;
}

}  // namespace artgen::island
