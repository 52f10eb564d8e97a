// The island picture: the world's fields from the walk grid's table, the
// ground pixel by pixel, and the whole map rendered once in parallel bands.
#include "IslandMap.h"

#include <algorithm>
#include <cmath>
#include <atomic>
#include <mutex>
#include <thread>

#include "IslandWorld.h"
#include "Palette.h"

namespace artgen::island {
namespace {

using namespace palette;

bool IsRim(const WalkGridRect& r) {
  // The rim touches the island's edges; every other rock stands inside.
  return r.code == PlaceCode::Blocked && (r.left <= 10 || r.top <= 10 || r.right >= 1660 || r.bottom >= 1600);
}

// Trodden paths between the places, as polylines in world pixels.
const std::vector<std::vector<std::pair<double, double>>>& PathLines() {
  static const std::vector<std::vector<std::pair<double, double>>> lines = {
      // Round the village: research table, fire pit, huts, hospital, sewing hut, lovely hut.
      {{905, 660}, {840, 740}, {770, 800}},
      {{700, 880}, {640, 790}, {590, 748}},
      {{700, 880}, {600, 930}, {470, 960}},
      {{470, 960}, {500, 1060}, {530, 1165}},
      {{530, 1165}, {640, 1230}, {760, 1395}},
      {{760, 1395}, {700, 1480}, {600, 1565}},
      {{530, 1165}, {430, 1300}, {360, 1420}},
      {{360, 1420}, {250, 1400}, {150, 1380}},
      {{590, 748}, {470, 620}, {420, 470}, {380, 330}},
      {{420, 470}, {330, 470}},
      // East: the food bin, the field, the vine wall.
      {{800, 880}, {960, 950}, {1150, 1002}},
      {{1200, 990}, {1330, 960}, {1420, 950}, {1540, 935}},
      // The hospital's path round to the food bin.
      {{781, 1463}, {1010, 1434}, {998, 1227}, {887, 1183}, {800, 960}},
      {{1010, 1434}, {1160, 1360}},
      {{840, 1440}, {885, 1550}},
      // North: the twisted wood, the tool place, the burial ground, the pond.
      {{905, 660}, {960, 470}, {1030, 345}},
      {{1030, 345}, {1085, 250}, {1093, 186}},
      {{1030, 345}, {1180, 380}, {1320, 358}},
      {{1320, 358}, {1330, 450}, {1330, 505}},
      {{1320, 358}, {1412, 364}},
      {{905, 660}, {1090, 620}, {1290, 560}},
      {{960, 470}, {860, 360}, {760, 330}},
  };
  return lines;
}

Field PathField() {
  const int n = Field::kSamples;
  std::vector<uint8_t> mask(static_cast<size_t>(n) * n, 0);
  for (const auto& line : PathLines())
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      auto [x0, y0] = line[i];
      auto [x1, y1] = line[i + 1];
      double len = std::hypot(x1 - x0, y1 - y0);
      for (double t = 0; t <= len; t += 2) {
        double x = x0 + (x1 - x0) * t / len, y = y0 + (y1 - y0) * t / len;
        // A gentle wander so the paths do not run ruler-straight.
        x += 6 * Noise(x, y, 80, 901);
        y += 6 * Noise(x, y, 80, 902);
        int sx = static_cast<int>(x / Field::kStep), sy = static_cast<int>(y / Field::kStep);
        if (sx >= 0 && sy >= 0 && sx < n && sy < n) mask[sx * n + sy] = 1;
      }
    }
  return Field::FromSamples(mask, 4, 1000);
}

World BuildWorld() {
  World w;
  w.code.assign(kCells * kCells, 0);
  std::vector<int> writer(kCells * kCells, -1);
  for (int i = 0; i < kWalkGridRectCount; ++i) {
    const WalkGridRect& r = kWalkGridRects[i];
    if (r.when != WalkWhen::Always) continue;
    CellSpan s = CellsOf(r);
    for (int c = s.c0; c < s.c1; ++c)
      for (int row = s.r0; row < s.r1; ++row) {
        w.code[c * kCells + row] = r.code;
        writer[c * kCells + row] = i;
      }
  }
  auto cells = [&](auto pick) {
    CellMask m;
    for (int c = 0; c < kCells; ++c)
      for (int r = 0; r < kCells; ++r)
        if (pick(c, r, w.code[c * kCells + r], writer[c * kCells + r])) m.Set(c, r);
    return m;
  };
  // The ocean lies left of x 800 and the pond right of it (the grid tells them apart by x).
  // The sea, with slivers of free ground between two waters drawn as water too.
  auto sea = [&](int c, int r) {
    int code = c >= 0 && r >= 0 && c < kCells && r < kCells ? w.code[c * kCells + r] : 0;
    return c < 80 && (code == 24 || code == 25);
  };
  w.ocean = Field::FromCells(cells([&](int c, int r, int code, int) {
                               if (sea(c, r)) return true;
                               return code == 0 && ((sea(c - 1, r) && sea(c + 1, r)) || (sea(c, r - 1) && sea(c, r + 1)));
                             }),
                             10, 4, -1, 2);
  w.deep = Field::FromCells(cells([](int c, int, int code, int) { return c < 80 && code == 24; }), 20, 1000);
  w.pond = Field::FromCells(cells([](int c, int, int code, int) { return c >= 80 && (code == 24 || code == 25); }), 8, 4, -1, 2);
  w.rockCell.assign(kCells * kCells, 0);
  for (int i = 0; i < kCells * kCells; ++i)
    w.rockCell[i] = w.code[i] == PlaceCode::Blocked && writer[i] >= 0 && !IsRim(kWalkGridRects[writer[i]]);
  // Rock needs no exact edge (nothing but its not being water is told by
  // colour), so its outline wanders further for a natural look.
  w.rim = Field::FromCells(cells([](int, int, int code, int i) { return code == 1 && i >= 0 && IsRim(kWalkGridRects[i]); }),
                           10, 8);
  w.rock = Field::FromCells(cells([](int, int, int code, int i) { return code == 1 && i >= 0 && !IsRim(kWalkGridRects[i]); }),
                            8, 9);
  // State-dependent places: the stream (rows above 129 run in the default
  // picture), the ruins under the lake, the ruins laid dry. Each is what the
  // grid holds after its rectangles and every rectangle written always, in
  // the table's order (a later one wins: the rim under the lake, the rocks
  // and the strange plant over it).
  auto ordered = [](auto pick) {
    CellMask m;
    for (int i = 0; i < kWalkGridRectCount; ++i) {
      const WalkGridRect& r = kWalkGridRects[i];
      bool in = pick(r);
      if (!in && r.when != WalkWhen::Always) continue;
      CellSpan s = CellsOf(r);
      for (int c = s.c0; c < s.c1; ++c)
        for (int row = s.r0; row < s.r1; ++row) m.on[c * kCells + row] = in;
    }
    return m;
  };
  CellMask lake = ordered([](const WalkGridRect& r) {
    return r.code == PlaceCode::Stream || (r.code == PlaceCode::OtherWater && r.when == WalkWhen::DamOpen);
  });
  CellMask stream = ordered([](const WalkGridRect& r) { return r.code == PlaceCode::Stream; });
  for (int c = 0; c < kCells; ++c)
    for (int row = 129; row < kCells; ++row) stream.on[c * kCells + row] = 0;
  CellMask ruins = ordered([](const WalkGridRect& r) { return r.code == PlaceCode::Ruins; });
  w.stream = Field::FromCells(stream, 6, 4, -1, 2);
  w.lake = Field::FromCells(lake, 14, 4, 4, 2);
  w.ruins = Field::FromCells(ruins, 5, 4.5);
  // The carved rock wall, as the grid has it where nothing later is written.
  w.wall = Field::FromCells(cells([](int, int, int code, int) { return code == PlaceCode::VineWall; }), 6, 4, -1, 2);
  w.paths = PathField();
  return w;
}

// ---- ground colours ----------------------------------------------------------

Rgb Lighten(Rgb c, double k) { return k >= 0 ? Mix(c, Rgb{1, 1, 1}, std::min(k, 1.0)) : Mix(c, Rgb{0, 0, 0}, std::min(-k, 1.0)); }

// The light from the upper left on a slope given by a field's gradient.
double Lit(const Field& f, double x, double y) {
  double gx = f.Smooth(x + 1.5, y) - f.Smooth(x - 1.5, y), gy = f.Smooth(x, y + 1.5) - f.Smooth(x, y - 1.5);
  double len = std::sqrt(gx * gx + gy * gy) + 1e-6;
  // The field grows outward, so an outward normal towards the upper left catches the light.
  return (-(gx + gy) / (len * 1.4142)) * std::min(1.0, len / 2.0);
}

Rgb Water(double depth, double deepness, double x, double y, Rgb shallow, Rgb deep) {
  Rgb c = Mix(Hex(0x93dcd8), shallow, Smoothstep(0, 16, depth));
  c = Mix(c, deep, deepness);
  // Long low swells and small glints, on axes turned off the grid.
  double u = x * 0.94 + y * 0.34, v = -x * 0.34 + y * 0.94;
  double wave = Noise(u * 0.55, v * 1.9, 16, 31);
  if (wave > 0.4) c = Lighten(c, (wave - 0.4) * 0.4 * (0.35 + deepness));
  double glint = 0.6 * Noise(u * 0.7, v * 2.4, 7, 32) + 0.4 * Noise(u, v, 4, 33);
  if (glint > 0.55) c = Lighten(c, (glint - 0.55) * 1.1);
  if (depth < 3.5) c = Mix(c, kFoam, (1 - depth / 3.5) * 0.6);
  return c;
}

Rgb Canopy(double x, double y) {
  // Rounded clumps of leaves, lit from the upper left: noise on turned axes
  // (so no grid shows), embossed by its own copy shifted towards the light.
  double u = x * 0.866 + y * 0.5, v = -x * 0.5 + y * 0.866;
  double a = 0.65 * Noise(u, v, 17, 41) + 0.35 * Noise(u, v, 7, 43);
  double b = 0.65 * Noise(u + 2.4, v + 0.9, 17, 41) + 0.35 * Noise(u + 2.4, v + 0.9, 7, 43);
  Rgb c = Mix(kDarkFoliage, kJungle, 0.45 + 0.45 * a);
  c = Lighten(c, std::clamp((a - b) * 1.6, -0.35, 0.3));
  double leaf = Noise(u, v, 3.5, 42);
  if (leaf > 0.5) c = Lighten(c, (leaf - 0.5) * 0.3);
  return c;
}

Rgb Stone(double x, double y, double lit) {
  double streak = Noise(x * 0.35, y * 1.6, 9, 51);
  Rgb c = Mix(kCliff, kRock, 0.5 + 0.5 * streak);
  c = Lighten(c, lit * 0.35 + (Hash01(int(x), int(y), 52) - 0.5) * 0.08);
  double lichen = Noise(x, y, 11, 53);
  if (lichen > 0.6) c = Mix(c, Hex(0x8a9a5a), (lichen - 0.6) * 1.2);
  return c;
}

struct Patch {
  Box box;
  double radius;
};

// Bare ground where the village has trodden: building sites, the fire pit's
// clearing, in front of the research table and the food bin.
const std::vector<Patch>& EarthPatches() {
  static const std::vector<Patch> patches = {
      {{474, 590, 676, 748}, 40}, {{365, 810, 556, 955}, 40}, {{429, 1020, 632, 1160}, 40},
      {{640, 1250, 948, 1400}, 46}, {{505, 1440, 662, 1566}, 34}, {{244, 1300, 448, 1418}, 30},
      {{800, 604, 1024, 664}, 24},  {{1096, 962, 1214, 1008}, 18}, {{680, 790, 836, 930}, 70},
  };
  return patches;
}

}  // namespace

const World& TheWorld() {
  static std::once_flag once;
  static World* world = nullptr;
  std::call_once(once, [] { world = new World(BuildWorld()); });
  return *world;
}

Box PlaceBox(int code) {
  std::vector<Box> boxes = RectsOf(code);
  return boxes.empty() ? Box{0, 0, 0, 0} : boxes.front();
}

Rgb GroundAt(double x, double y, const MapState& s, const World& w) {
  // Beyond the island's edge (never in view): the jungle goes on.
  if (x >= kWorld || y >= kWorld + 5) return Canopy(x, y);
  const double n = Fractal(x, y, 46, 11, 3);
  // Which parts of the island can be near: the sea is only in the west, the
  // pond, stream and ruins only in the east.
  const bool west = x < 470, pondSide = x > 1300 && y > 540 && y < 1350, ruinsSide = x > 1130 && y > 1200;
  // ---- water -------------------------------------------------------------------
  double oc = west ? w.ocean.Shape(x, y, n * 2.5) : 1e3;
  if (oc < 0) {
    double deepness = std::max(Smoothstep(12, 140, -w.ocean.Smooth(x, y)) * 0.85, Smoothstep(-20, 70, -w.deep.Smooth(x, y)) * 0.9);
    return Water(-oc, deepness, x, y, kShallow, kDeepOcean);
  }
  double pd = pondSide ? w.pond.Shape(x, y, n * 2.5) : 1e3;
  bool lake = false;
  if (!s.damBuilt && pondSide) {
    double st = w.stream.Shape(x, y, n * 2.0);
    pd = std::min(pd, st);
  }
  double lakeBlend = 0;
  if (s.flooded && ruinsSide) {
    // The lake keeps clear of the flood picture's edges, so the picture
    // meets the map there; the stream's water turns into the lake's.
    static const Box flood{1143, 1272, 1647, 1656};
    double border = std::min({x - flood.left, flood.right - x, y - flood.top, flood.bottom - y});
    double lk = w.lake.Shape(x, y, n * 5.0) + 24 * (1 - Smoothstep(3, 11, border));
    if (lk < pd || (lk < 0 && y > 1300)) lake = true;
    pd = std::min(pd, lk);
    lakeBlend = Smoothstep(1296, 1332, y);
  }
  if (pd < 0) {
    double depth = -w.pond.Smooth(x, y);
    Rgb running = Water(-pd, 0.15, x, y, Hex(0x58bccb), Hex(0x2f7f98));
    double flow = Noise(x * 2.5, y * 0.25, 10, 61);
    if (flow > 0.35) running = Lighten(running, (flow - 0.35) * 0.35);
    if (lake) {
      Rgb c = Water(-pd, Smoothstep(5, 90, -w.lake.Smooth(x, y)) * 0.7, x, y, Hex(0x4aa8b4), Hex(0x2a6a80));
      // The drowned paving's joints show faintly through the water.
      if (w.ruins.Shape(x, y) < 0 && (std::fmod(y, 18.0) < 1.6 || std::fmod(x + (int(y / 18) % 2) * 14.0, 28.0) < 1.6))
        c = Lighten(c, -0.05);
      return Mix(running, c, lakeBlend);
    }
    bool bigPond = x >= 1330 && x < 1615 && y >= 575 && y < 800;
    if (!bigPond) return running;  // running water: streaks along the flow
    return Water(-pd, Smoothstep(8, 80, depth) * 0.8, x, y, Hex(0x58bccb), Hex(0x2f7f98));
  }
  // ---- the rim and the rocks --------------------------------------------------
  double rim = w.rim.Shape(x, y, n * 7);
  if (rim < 0) {
    double d = -w.rim.Smooth(x, y);
    double faceWidth = 13 + 6 * Noise(x, y, 60, 71);
    double face = 1 - Smoothstep(faceWidth * 0.55, faceWidth, d);
    Rgb c = Mix(Canopy(x, y), Stone(x, y, Lit(w.rim, x, y)), face);
    // A dark seam where the leaves overhang the cliff.
    double seam = std::fabs(d - faceWidth * 0.8);
    if (seam < 2.0) c = Lighten(c, -0.25 * (1 - seam / 2));
    return c;
  }
  double rk = w.rock.Shape(x, y, n * 4 + Noise(x, y, 22, 72) * 6);
  if (rk < 0) {
    double d = -w.rock.Smooth(x, y);
    Rgb c = Stone(x, y, Lit(w.rock, x, y) * (1 - Smoothstep(4, 16, d)) + 0.15);
    // Cracks between the boulders.
    if (std::fabs(Noise(x, y, 26, 73)) < 0.04) c = Lighten(c, -0.3);
    return Lighten(c, -0.15 * (1 - Smoothstep(0, 4, -rk)));
  }
  // ---- the carved wall: big slabs of stone ----------------------------------------------
  if (x > 1500 && y > 760 && y < 1170) {
    double wl = w.wall.Shape(x, y, n * 2);
    if (wl < 0) {
      int row = static_cast<int>(std::floor(y / 22.0));
      double ox = (row % 2) * 20.0;
      bool joint = std::fmod(y, 22.0) < 1.2 || std::fmod(x + ox, 40.0) < 1.2;
      Rgb c = Lighten(Mix(Hex(0x8a8272), Hex(0x9a9282), Hash01(int((x + ox) / 40), row, 77)),
                      Lit(w.wall, x, y) * 0.3 * (1 - Smoothstep(2, 10, -wl)) + (Hash01(int(x), int(y), 78) - 0.5) * 0.06);
      if (joint) c = Lighten(c, -0.3);
      return c;
    }
  }
  // ---- the ledge above the pond ---------------------------------------------------
  {
    static const Box ledge = PlaceBox(PlaceCode::PondLedge);
    double d = RoundBoxSdf(x, y, Box{ledge.left - 4, ledge.top - 6, ledge.right + 6, ledge.bottom + 4}, 16) + n * 6 +
               Noise(x, y, 18, 74) * 4;
    if (d < 0) {
      Rgb c = Stone(x, y, d > -5 ? 0.3 : 0.12 + 0.1 * Noise(x, y, 30, 75));
      if (std::fabs(Noise(x, y, 22, 76)) < 0.035) c = Lighten(c, -0.3);  // cracks across the flat top
      return c;
    }
    // Its face drops towards the pond below.
    double face = RoundBoxSdf(x, y, Box{ledge.left + 2, ledge.bottom, ledge.right + 4, ledge.bottom + 34}, 10) + n * 4;
    if (face < 0) return Lighten(Stone(x, y, -0.1), -0.18 * Smoothstep(0, 30, y - ledge.bottom));
  }
  // ---- land ---------------------------------------------------------------------------
  Rgb grass = Mix(kGrass, kMeadow, 0.5 + 0.5 * n);
  // Blades: short strokes of light and shade, and broad patches of sun.
  double blade = Noise(x * 2.2, y * 0.7, 5, 81);
  grass = Lighten(grass, blade * 0.06 + (Hash01(int(x), int(y), 82) - 0.5) * 0.06 + Noise(x, y, 140, 80) * 0.06);
  double rimNear = w.rim.Smooth(x, y);
  grass = Mix(grass, Hex(0x5f8f36), (1 - Smoothstep(0, 70, rimNear)) * 0.55);
  // Meadow flowers' colour patches and darker clover.
  double clover = Noise(x, y, 25, 83);
  if (clover > 0.55) grass = Lighten(grass, -(clover - 0.55) * 0.12);
  Rgb c = grass;

  // Sand: along the west coast, and the beach of driftwood in the south-west.
  double coast = west ? w.ocean.Smooth(x, y) : 1e3;
  double beachWidth = 52 + 20 * Noise(x, y, 70, 84);
  double sand = 1 - Smoothstep(beachWidth - 10, beachWidth + 6, coast);
  double swEdge = 240 + 40 * Noise(0, y, 90, 85);
  double sw = (1 - Smoothstep(swEdge - 14, swEdge + 10, x)) * Smoothstep(1090, 1170, y) * (1 - Smoothstep(1560, 1610, y));
  sand = std::max(sand, sw);
  // A sandy rim round the pond and its bank.
  double pondNear = pondSide ? w.pond.Smooth(x, y) : 1e3;
  double pondSand = (1 - Smoothstep(3, 12 + 4 * n, pondNear)) * (x > 1280 && y < 840 ? 1.0 : 0.6);
  // The bank: from its places down to the water's edge.
  static const std::vector<Box> banks = [] {
    std::vector<Box> b = RectsOf(PlaceCode::PondBank);
    b.push_back(Box{1300, 555, 1405, 660});
    return b;
  }();
  if (x > 1250 && x < 1430 && y > 470 && y < 680)
    for (const Box& b : banks) pondSand = std::max(pondSand, 1 - Smoothstep(-10, 8, RoundBoxSdf(x, y, b, 24) + n * 10));
  if (sand > 0) {
    Rgb sandColour = Lighten(kSand, (Hash01(int(x), int(y), 86) - 0.5) * 0.1 + Noise(x, y, 20, 87) * 0.04);
    // Wet sand at the water's edge, and ripples the tide left.
    double wet = 1 - Smoothstep(0, 14, coast);
    if (x < 14 && y > 1125 && y < 1590) wet = std::max(wet, 1 - Smoothstep(2, 14, x));
    sandColour = Mix(sandColour, kWetSand, wet * 0.8);
    if (Noise(x * 0.6, y * 2.2, 9, 88) > 0.6) sandColour = Lighten(sandColour, -0.05);
    c = Mix(c, sandColour, sand);
  }
  if (pondSand > 0) c = Mix(c, Mix(kSand, kWetSand, 0.4), std::min(1.0, pondSand));

  // Paths and the village's bare ground.
  double path = w.paths.Shape(x, y, n * 3);
  double earth = 1 - Smoothstep(4, 9, path);
  for (const Patch& p : EarthPatches()) earth = std::max(earth, 1 - Smoothstep(-6, 4, RoundBoxSdf(x, y, p.box, p.radius) + n * 6));
  if (earth > 0) {
    Rgb dirt = Mix(Hex(0xb99c6c), Hex(0xa3845a), 0.5 + 0.5 * Noise(x, y, 14, 91));
    dirt = Lighten(dirt, (Hash01(int(x), int(y), 92) - 0.5) * 0.12);
    c = Mix(c, dirt, earth * (1 - sand * 0.6));
  }

  // The field: tilled rows, dry or watered.
  static const Box field = PlaceBox(PlaceCode::Field);
  double fd = RoundBoxSdf(x, y, Box{field.left + 4, field.top + 4, field.right - 4, field.bottom - 2}, 16) + n * 2;
  if (x > 1340 && y < 1094) fd = std::max(fd, 1.0);  // a corner of grass by the scarecrow
  if (fd < 2) {
    double row = std::sin((y - field.top) * 2 * M_PI / 13.0);
    Rgb soil = s.damBuilt ? Hex(0x5a3c24) : Hex(0x8e6842);
    soil = Lighten(soil, row * 0.1 + (Hash01(int(x), int(y), 93) - 0.5) * 0.1);
    if (!s.damBuilt && Noise(x, y, 7, 94) > 0.62) soil = Lighten(soil, -0.12);  // cracks of dry earth
    if (s.damBuilt && row < -0.75 && Noise(x, y, 9, 95) > 0.2) soil = Mix(soil, Hex(0x6a8a8a), 0.35);  // wet furrows
    c = Mix(c, soil, 1 - Smoothstep(-2, 2, fd));
  }

  // The burial ground: a softer meadow inside its wall.
  static const Box grave = GraveyardBox();
  if (RoundBoxSdf(x, y, grave, 20) < 0) c = Mix(c, Hex(0xa6c46a), 0.35);

  // The ruins: paving stones, and the mosaic at their heart.
  double ru = ruinsSide ? w.ruins.Shape(x, y, n * 3) : 1e3;
  if (ru < 0) {
    double mx = x - 1404, my = (y - 1486) * 1.25, r = std::sqrt(mx * mx + my * my);
    Rgb pave;
    if (r < 74) {
      // Rings of coloured tiles in a star.
      int ring = static_cast<int>(r / 8.0);
      double ang = std::atan2(my, mx);
      int sector = static_cast<int>(std::floor((ang + M_PI) / (2 * M_PI) * (8 + ring * 4)));
      // Warm stone colours: none reads as water, whatever the ruins' state.
      const uint32_t tiles[6] = {0xc8553a, 0xe8c060, 0xf0e6d0, 0x7a9a4a, 0xb07040, 0x9a6a9a};
      pave = Hex(tiles[(ring * 3 + sector) % 6 == 5 && ring % 3 != 1 ? 1 : (ring * 3 + sector) % 6]);
      bool grout = std::fmod(r, 8.0) < 1.0 || std::fmod((ang + M_PI) / (2 * M_PI) * (8 + ring * 4), 1.0) < 0.08;
      if (grout) pave = Hex(0x8a8070);
      pave = Lighten(pave, (Hash01(int(x), int(y), 96) - 0.5) * 0.12);
    } else {
      // Big slabs in rows, some missing.
      int row = static_cast<int>(std::floor(y / 18.0));
      double ox = (row % 2) * 14.0;
      int col = static_cast<int>(std::floor((x + ox) / 28.0));
      bool joint = std::fmod(y, 18.0) < 1.6 || std::fmod(x + ox, 28.0) < 1.6;
      bool missing = Hash01(col, row, 97) < 0.12;
      pave = Mix(kMasonry, Hex(0xc8bca4), Hash01(col, row, 98));
      if (joint) pave = Lighten(kMasonry, -0.35);
      if (missing) pave = Mix(Hex(0x9a8a60), grass, 0.5);
      if (Noise(x, y, 13, 99) > 0.55) pave = Mix(pave, Hex(0x7a9a4a), 0.4);  // moss
    }
    c = Mix(c, pave, 1 - Smoothstep(-3, 0, ru));
  }
  // The stream's bed where no water runs.
  if (ruinsSide && ru > 0 && w.lake.Shape(x, y) < 0) {
    Rgb bed = Mix(Hex(0xa89878), Hex(0x8a7a62), Hash01(int(x) / 3, int(y) / 3, 101));
    c = Mix(c, bed, 0.85);
  }

  // Shadows cast to the lower right by the rim and the rocks; the ground darkens at their foot.
  double shade = 0;
  if (w.rim.Smooth(x - 7, y - 7) < 0) shade = std::max(shade, 0.22);
  if (w.rock.Smooth(x - 5, y - 5) < 0) shade = std::max(shade, 0.2);
  shade = std::max(shade, 0.18 * (1 - Smoothstep(0, 10, rimNear)));
  if (shade > 0) c = Lighten(c, -shade);
  return c;
}

void RenderWorld(Canvas& canvas, int originX, int originY, const MapState& state) {
  const World& w = TheWorld();
  canvas.Flush();
  for (int py = 0; py < canvas.Height(); ++py) {
    uint32_t* row = canvas.Row(py);
    for (int px = 0; px < canvas.Width(); ++px) {
      Rgb c = GroundAt(originX + px + 0.5, originY + py + 0.5, state, w);
      auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v * 255), 0L, 255L)); };
      row[px] = 0xFF000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
    }
  }
  canvas.MarkDirty();
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  cairo_translate(cr, -originX, -originY);
  DrawFeatures(cr, state, w, originX, originY, originX + canvas.Width(), originY + canvas.Height());
  cairo_restore(cr);
}

const Canvas& WorldMap() {
  static std::once_flag once;
  static Canvas* map = nullptr;
  std::call_once(once, [] {
    TheWorld();
    map = new Canvas(kMapSize, kMapSize);
    // Bands of the map drawn side by side; the drawing depends only on the
    // world position, so the bands meet without a seam.
    const int bands = 16, h = kMapSize / bands;
    std::vector<Canvas> parts(bands);
    std::vector<std::thread> threads;
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<int> next{0};
    for (unsigned t = 0; t < std::min<unsigned>(cores, bands); ++t)
      threads.emplace_back([&] {
        for (int b = next++; b < bands; b = next++) {
          parts[b] = Canvas(kMapSize, h);
          RenderWorld(parts[b], 0, b * h, MapState{});
        }
      });
    for (auto& t : threads) t.join();
    for (int b = 0; b < bands; ++b) {
      cairo_t* cr = map->Cr();
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      cairo_set_source_surface(cr, parts[b].Surface(), 0, b * h);
      cairo_rectangle(cr, 0, b * h, kMapSize, h);
      cairo_fill(cr);
    }
  });
  return *map;
}

double CoastX(double y) {
  const World& w = TheWorld();
  // The last x along the row that is still water, scanning in from the sea.
  double edge = 0;
  for (double x = 0; x < 800; x += 1.0)
    if (w.ocean.Shape(x, y, Fractal(x, y, 46, 11, 3) * 2.5) < 0) edge = x;
  return edge;
}

}  // namespace artgen::island
