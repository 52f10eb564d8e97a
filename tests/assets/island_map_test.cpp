// The island picture against the walk grid the game builds: sampled in the
// middle of every cell, the map (with the opaque patches the scenery lays
// over it in that state) shows water exactly where the grid has water, and
// rock, buildings and places where it has them; the patches and the
// overview picture agree with the map they are cut from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/ImageFiles.h"
#include "island/WalkGrid.h"
#include "tests/assets/AssetReaders.h"
#include "tests/island/support/IslandTest.h"

namespace {

using assets::Rgba;

constexpr int kMap = 2048, kTile = 512;

Rgba Picture(const std::string& name) {
  Rgba image;
  bool ok = name.size() > 4 && name.substr(name.size() - 4) == ".png" ? assets::ReadPng(assets::ImagesDir() / name, image)
                                                                      : assets::ReadJpeg(assets::ImagesDir() / name, image);
  EXPECT_TRUE(ok) << name;
  return image;
}

// The sixteen tiles put together, as the island view draws them.
Rgba WholeMap() {
  Rgba map;
  map.width = map.height = kMap;
  map.pixels.assign(static_cast<size_t>(kMap) * kMap * 4, 0);
  for (int row = 0; row < Images::kMapTilesDown; ++row)
    for (int column = 0; column < Images::kMapTilesAcross; ++column) {
      Rgba tile = Picture(Images::MapTiles[row][column].name);
      if (tile.width != kTile || tile.height != kTile) {
        ADD_FAILURE() << "tile " << column << "," << row << " is " << tile.width << " x " << tile.height;
        continue;
      }
      for (int y = 0; y < kTile; ++y)
        std::copy_n(tile.At(0, y), kTile * 4, &map.pixels[(static_cast<size_t>(row * kTile + y) * kMap + column * kTile) * 4]);
    }
  return map;
}

void Lay(Rgba& map, const std::string& patch, int x, int y) {
  Rgba p = Picture(patch);
  for (int py = 0; py < p.height; ++py)
    for (int px = 0; px < p.width; ++px)
      std::copy_n(p.At(px, py), 4, &map.pixels[(static_cast<size_t>(y + py) * kMap + x + px) * 4]);
}

// One cell of a transparent sheet laid over the map as the scenery draws it.
void LayCell(Rgba& map, const ImageFile& sheet, int cell, int x, int y) {
  Rgba s = Picture(sheet.name);
  const int columns = sheet.columns, rows = sheet.rows;
  int cw = s.width / columns, ch = s.height / rows, sx = (cell % columns) * cw, sy = (cell / columns) * ch;
  for (int py = 0; py < ch; ++py)
    for (int px = 0; px < cw; ++px) {
      const uint8_t* src = s.At(sx + px, sy + py);
      uint8_t* dst = &map.pixels[(static_cast<size_t>(y + py) * kMap + x + px) * 4];
      for (int k = 0; k < 3; ++k) dst[k] = static_cast<uint8_t>((src[k] * src[3] + dst[k] * (255 - src[3])) / 255);
    }
}

// Blue well above red: sea, pond, stream. Sand, grass, rock, wood, foam
// and the white of the falls are not.
bool WaterColoured(const uint8_t* p) { return p[2] > p[0] + 25 && p[2] > 110; }

// The pixel in the middle of a cell, as the grid places a cell's point.
bool WaterAt(const Rgba& map, int x, int y) { return WaterColoured(map.At(x, y)); }

struct Agreement {
  int cells = 0, agree = 0;
  double Fraction() const { return cells ? double(agree) / cells : 1.0; }
};

class IslandMapTest : public island_testing::IslandTest {
 protected:
  // Every cell's middle against its code: water codes must look like water,
  // blocked cells and named places (the stream's own place excepted) must not.
  void Compare(const Rgba& map, Agreement& water, Agreement& blocked, Agreement& places, std::string& misses) {
    for (int c = 0; c < WalkGrid::kColumns; ++c)
      for (int r = 0; r < WalkGrid::kRows; ++r) {
        const int x = c * 10 + 5, y = r * 10 + 5, code = grid().GetCell(x, y);
        bool wet = WaterAt(map, x, y);
        Agreement* group = nullptr;
        bool want = false;
        if (code == PlaceCode::Water || code == PlaceCode::OtherWater) group = &water, want = true;
        else if (IsBlockedCode(code)) group = &blocked;
        else if (code >= 26 && code <= 74 && code != PlaceCode::Stream) group = &places;
        if (!group) continue;
        ++group->cells;
        if (wet == want) ++group->agree;
        else if (misses.size() < 400) misses += " " + std::to_string(code) + "@(" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
  }
};

TEST_F(IslandMapTest, ANewGamesPlacesLieWhereTheMapShowsThem) {
  StartNewGame();
  // Before the dam the ruins lie under the flood; the gong piece lies in the
  // pond; the crate stands on the shore (the map shows the shore without it).
  Rgba map = WholeMap();
  Lay(map, Images::Flood.name, 1143, 1272);
  Lay(map, Images::SunkenGong.name, 1417, 702);
  LayCell(map, Images::Crate, 0, 62, 959);
  Agreement water, blocked, places;
  std::string misses;
  Compare(map, water, blocked, places, misses);
  EXPECT_GT(water.cells, 3000);
  EXPECT_GE(water.Fraction(), 0.998) << water.cells - water.agree << " water cells look dry:" << misses;
  EXPECT_GE(blocked.Fraction(), 0.998) << blocked.cells - blocked.agree << " blocked cells look wet:" << misses;
  EXPECT_GE(places.Fraction(), 0.998) << places.cells - places.agree << " places look wet:" << misses;
  // The ocean in the west, the pond in the east, the dry land between.
  EXPECT_TRUE(WaterAt(map, 100, 400));
  EXPECT_TRUE(WaterAt(map, 1460, 680));
  EXPECT_FALSE(WaterAt(map, 840, 800));
}

TEST_F(IslandMapTest, WithTheDamBuiltTheRuinsLieDryAndTheFieldIsWatered) {
  StartNewGame();
  record().projects[WorkTarget::Dam].done = 1;
  grid().Build();
  Rgba map = WholeMap();
  Lay(map, Images::WetFarm.name, 1027, 1018);
  Lay(map, Images::Dam.name, 1346, 1087);
  LayCell(map, Images::Crate, 0, 62, 959);
  Agreement water, blocked, places;
  std::string misses;
  Compare(map, water, blocked, places, misses);
  EXPECT_GE(water.Fraction(), 0.998) << misses;
  EXPECT_GE(blocked.Fraction(), 0.998) << misses;
  EXPECT_GE(places.Fraction(), 0.998) << misses;
  // The ruins are a place of their own now, the dam's body is blocked.
  EXPECT_EQ(grid().GetCell(1400, 1450), PlaceCode::Ruins);
  EXPECT_FALSE(WaterAt(map, 1400, 1450));
  EXPECT_FALSE(WaterAt(map, 1490, 1250));
}

TEST(IslandMapPictures, TheOpaquePatchesMeetTheMapAtTheirEdges) {
  struct Patch {
    const char* name;
    int x, y;
  };
  // In the order the scenery lays them: each patch's outermost pixels must
  // match what lies under them, where no later patch covers them. Compared
  // in runs of four pixels along the edge, which averages away the two
  // pictures' own compression.
  const std::vector<std::vector<Patch>> states = {
      {{Images::Flood.name, 1143, 1272}, {Images::SunkenGong.name, 1417, 702}},
      {{Images::WetFarm.name, 1027, 1018}, {Images::Dam.name, 1346, 1087}}};
  for (const auto& state : states) {
    Rgba map = WholeMap();
    std::vector<Rgba> pictures;
    for (const Patch& p : state) pictures.push_back(Picture(p.name));
    for (size_t i = 0; i < state.size(); ++i) {
      const Patch& p = state[i];
      const Rgba& patch = pictures[i];
      SCOPED_TRACE(p.name);
      auto hidden = [&](int x, int y) {
        for (size_t k = i + 1; k < state.size(); ++k) {
          int lx = p.x + x - state[k].x, ly = p.y + y - state[k].y;
          if (lx >= 0 && ly >= 0 && lx < pictures[k].width && ly < pictures[k].height) return true;
        }
        return false;
      };
      double sum = 0, worst = 0;
      int n = 0;
      auto run = [&](int x, int y, int dx, int dy) {
        if (hidden(x, y) || hidden(x + 3 * dx, y + 3 * dy)) return;
        for (int k = 0; k < 3; ++k) {
          double a = 0, b = 0;
          for (int t = 0; t < 4; ++t) {
            a += patch.At(x + t * dx, y + t * dy)[k];
            b += map.At(p.x + x + t * dx, p.y + y + t * dy)[k];
          }
          double d = std::fabs(a - b) / 4;
          worst = std::max(worst, d);
          sum += d;
          ++n;
        }
      };
      for (int x = 0; x + 4 <= patch.width; x += 4) {
        run(x, 0, 1, 0);
        run(x, patch.height - 1, 1, 0);
      }
      for (int y = 0; y + 4 <= patch.height; y += 4) {
        run(0, y, 0, 1);
        run(patch.width - 1, y, 0, 1);
      }
      ASSERT_GT(n, 0);
      EXPECT_LE(sum / n, 4.0);
      EXPECT_LE(worst, 24.0);
      Lay(map, p.name, p.x, p.y);
    }
  }
}

TEST(IslandMapPictures, TheOverviewShowsTheMapAtAQuarter) {
  Rgba map = WholeMap();
  Rgba overview = Picture(Images::OverviewBackground.name);
  ASSERT_EQ(overview.width, 800);
  double sum = 0;
  int n = 0;
  for (int oy = 70; oy < 475; oy += 9)
    for (int ox = 198; ox < 600; ox += 9) {
      // The average of the 4 x 4 world pixels under one overview pixel.
      int wx = (ox - 190) * 4, wy = (oy - 62) * 4;
      for (int k = 0; k < 3; ++k) {
        double avg = 0;
        for (int dy = 0; dy < 4; ++dy)
          for (int dx = 0; dx < 4; ++dx) avg += map.At(wx + dx, wy + dy)[k];
        sum += std::abs(avg / 16 - overview.At(ox, oy)[k]);
        ++n;
      }
    }
  EXPECT_LE(sum / n, 12.0) << "the overview's map area is not the map at a quarter";
}

}  // namespace
