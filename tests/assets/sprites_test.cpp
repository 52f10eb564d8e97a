// The sprite sheets, cell by cell: every cell the game draws holds a
// picture, villagers stand on the foot line in the middle of their cell,
// and every frame an effect plays shows something.
#include <gtest/gtest.h>

#include <string>

#include "tests/assets/AssetReaders.h"

namespace {

struct Ink {
  int pixels = 0, left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  double CentreX() const { return (left + right) / 2.0; }
};

// The opaque part of one cell.
Ink InkOf(const assets::Rgba& sheet, int columns, int rows, int index) {
  int cw = sheet.width / columns, ch = sheet.height / rows;
  int x0 = (index % columns) * cw, y0 = (index / columns) * ch;
  Ink ink;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x)
      if (sheet.Alpha(x0 + x, y0 + y) > 96) {
        ++ink.pixels;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

assets::Rgba Sheet(const std::string& name) {
  assets::Rgba image;
  EXPECT_TRUE(assets::ReadPng(assets::ImagesDir() / name, image)) << name;
  return image;
}

TEST(AssetSprites, VillagerBodiesStandOnTheFootLineInTheMiddleOfTheirCells) {
  for (const char* sex : {"female", "male"}) {
    for (const char* tile : {"00", "10", "01", "11", "02", "12"}) {
      std::string name = std::string(sex) + "_bodies" + tile + ".png";
      SCOPED_TRACE(name);
      assets::Rgba sheet = Sheet(name);
      int ch = sheet.height / 10, cw = sheet.width / 16;
      for (int i = 0; i < 160; ++i) {
        Ink ink = InkOf(sheet, 16, 10, i);
        ASSERT_GT(ink.pixels, 300) << "cell " << i;
        EXPECT_GE(ink.bottom, ch - 5) << "cell " << i << ": the feet leave the foot line";
        EXPECT_NEAR(ink.CentreX(), cw / 2.0, 7) << "cell " << i;
      }
    }
    for (const char* tile : {"00", "01", "02"}) {
      std::string name = std::string(sex) + "_actions" + tile + ".png";
      SCOPED_TRACE(name);
      assets::Rgba sheet = Sheet(name);
      int ch = sheet.height / 10;
      for (int i = 0; i < 90; ++i) {
        Ink ink = InkOf(sheet, 9, 10, i);
        ASSERT_GT(ink.pixels, 250) << "cell " << i;
        EXPECT_GE(ink.bottom, ch - 5) << "cell " << i;
      }
    }
  }
}

TEST(AssetSprites, EveryHeadHasItsFaceInTheMiddleOfItsCell) {
  for (const char* name : {"female_heads.png", "male_heads.png", "female_heads_old.png", "male_heads_old.png"}) {
    SCOPED_TRACE(name);
    assets::Rgba sheet = Sheet(name);
    int cw = sheet.width / 7;
    for (int i = 0; i < 210; ++i) {
      Ink ink = InkOf(sheet, 7, 30, i);
      ASSERT_GT(ink.pixels, 250) << "cell " << i;
      EXPECT_NEAR(ink.CentreX(), cw / 2.0, 6) << "cell " << i;
    }
  }
}

// Sheets and the cells of them the game draws.
struct Drawn {
  const char* name;
  int columns, rows, cells;  // the first `cells` cells are drawn
};

TEST(AssetSprites, EveryCellTheGameDrawsHoldsAPicture) {
  const Drawn sheets[] = {
      {"carrying.png", 13, 2, 26},        {"collectables_images.png", 6, 9, 50}, {"skelly.png", 4, 1, 4},
      {"ripple.png", 4, 1, 4},            {"totems.png", 8, 1, 8},               {"bird.png", 12, 1, 12},
      {"dragonflies.png", 6, 4, 24},      {"small_huts.png", 2, 2, 4},           {"graves.png", 4, 1, 4},
      {"graveflowers.png", 3, 1, 2},      {"foodStates.png", 3, 1, 3},           {"veggies.png", 3, 2, 6},
      {"mosaicCovers1.png", 3, 3, 9},     {"mosaicCovers2.png", 3, 3, 4},        {"briars.png", 2, 1, 2},
      {"scarecrow.png", 2, 1, 2},         {"researchstates.png", 2, 1, 2},       {"gongsmall.png", 2, 2, 4},
      {"tinyflowers.png", 2, 2, 4},       {"crate.png", 2, 1, 2},
      // Effects: every frame from the first to the last one played (the
      // strips whose last step falls beyond them end on their last cell).
      {"waves_proto.png", 10, 1, 10},     {"yellow_sparkle.png", 10, 1, 10},     {"sparklestrip2.png", 10, 1, 10},
      {"sparklestrip.png", 10, 1, 10},    {"dust2.png", 9, 1, 9},                {"algae.png", 4, 4, 16},
      {"rainbow.png", 10, 1, 10},         {"bubble.png", 10, 1, 10},             {"candlestrip.png", 9, 1, 9},
      {"firestrip.png", 4, 2, 8},         {"petalstrip.png", 12, 3, 36},         {"waterfallanimA.png", 8, 4, 24},
      {"waterfallanimb.png", 4, 2, 8},    {"foam.png", 4, 2, 8},                 {"spray.png", 12, 1, 12},
      {"sharp_sparkle.png", 10, 1, 10},   {"blurry_sparkle.png", 10, 1, 10},
  };
  for (const Drawn& d : sheets) {
    SCOPED_TRACE(d.name);
    assets::Rgba sheet = Sheet(d.name);
    for (int i = 0; i < d.cells; ++i) {
      int cw = sheet.width / d.columns, ch = sheet.height / d.rows;
      int x0 = (i % d.columns) * cw, y0 = (i / d.columns) * ch, any = 0;
      for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) any += sheet.Alpha(x0 + x, y0 + y) > 8;
      EXPECT_GT(any, 6) << "cell " << i << " is empty";
    }
  }
}

}  // namespace
