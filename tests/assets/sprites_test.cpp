// The sprite sheets, cell by cell: every cell the game draws holds a
// picture, villagers stand on the foot line in the middle of their cell,
// and every frame an effect plays shows something.
#include <gtest/gtest.h>

#include <string>

#include "game/ImageFiles.h"
#include "tests/assets/AssetReaders.h"

namespace {

struct Ink {
  int pixels = 0, left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  double CentreX() const { return (left + right) / 2.0; }
};

// The opaque part of one cell of a sheet cut into columns x rows.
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

// Calls check(name, sheet) for each tile file of a tiled sheet.
template <typename F>
void ForEachTile(const TiledImageFile& tiled, F check) {
  for (int down = 0; down < tiled.tilesDown; ++down)
    for (int across = 0; across < tiled.tilesAcross; ++across) {
      std::string name = tiled.TileName(across, down);
      SCOPED_TRACE(name);
      check(Sheet(name));
    }
}

TEST(AssetSprites, VillagerBodiesStandOnTheFootLineInTheMiddleOfTheirCells) {
  for (const TiledImageFile& bodies : {Images::FemaleBodies, Images::MaleBodies}) {
    const int columns = bodies.TileColumns(), rows = bodies.TileRows();
    ForEachTile(bodies, [&](const assets::Rgba& sheet) {
      int ch = sheet.height / rows, cw = sheet.width / columns;
      for (int i = 0; i < columns * rows; ++i) {
        Ink ink = InkOf(sheet, columns, rows, i);
        ASSERT_GT(ink.pixels, 300) << "cell " << i;
        EXPECT_GE(ink.bottom, ch - 5) << "cell " << i << ": the feet leave the foot line";
        EXPECT_NEAR(ink.CentreX(), cw / 2.0, 7) << "cell " << i;
      }
    });
  }
  for (const TiledImageFile& actions : {Images::FemaleActions, Images::MaleActions}) {
    const int columns = actions.TileColumns(), rows = actions.TileRows();
    ForEachTile(actions, [&](const assets::Rgba& sheet) {
      int ch = sheet.height / rows;
      for (int i = 0; i < columns * rows; ++i) {
        Ink ink = InkOf(sheet, columns, rows, i);
        ASSERT_GT(ink.pixels, 250) << "cell " << i;
        EXPECT_GE(ink.bottom, ch - 5) << "cell " << i;
      }
    });
  }
}

TEST(AssetSprites, EveryHeadHasItsFaceInTheMiddleOfItsCell) {
  for (const ImageFile& heads :
       {Images::FemaleHeads, Images::MaleHeads, Images::OldFemaleHeads, Images::OldMaleHeads}) {
    SCOPED_TRACE(heads.name);
    assets::Rgba sheet = Sheet(heads.name);
    int cw = sheet.width / heads.columns;
    for (int i = 0; i < heads.Cells(); ++i) {
      Ink ink = InkOf(sheet, heads.columns, heads.rows, i);
      ASSERT_GT(ink.pixels, 250) << "cell " << i;
      EXPECT_NEAR(ink.CentreX(), cw / 2.0, 6) << "cell " << i;
    }
  }
}

// Sheets and the cells of them the game draws.
struct Drawn {
  ImageFile sheet;
  int cells;  // the first `cells` cells are drawn
};

TEST(AssetSprites, EveryCellTheGameDrawsHoldsAPicture) {
  const Drawn sheets[] = {
      {Images::CarriedItems, 26},
      {Images::Collectables, 50},
      {Images::Skeleton, 4},
      {Images::Ripple, 4},
      {Images::Totems, 8},
      {Images::Bird, 12},
      {Images::Dragonflies, 24},
      {Images::SmallHuts, 4},
      {Images::Graves, 4},
      {Images::GraveFlowers, 2},
      {Images::FoodStates, 3},
      {Images::Veggies, 6},
      {Images::MosaicCovers1, 9},
      {Images::MosaicCovers2, 4},
      {Images::Briars, 2},
      {Images::Scarecrow, 2},
      {Images::ResearchStates, 2},
      {Images::GongSmall, 4},
      {Images::TinyFlowers, 4},
      {Images::Crate, 2},
      // Effects: every frame from the first to the last one played (the
      // strips whose last step falls beyond them end on their last cell).
      {Images::Waves, 10},
      {Images::YellowSparkle, 10},
      {Images::SparkleStrip2, 10},
      {Images::SparkleStrip, 10},
      {Images::Dust, 9},
      {Images::Algae, 16},
      {Images::Rainbow, 10},
      {Images::Bubble, 10},
      {Images::Candle, 9},
      {Images::Fire, 8},
      {Images::Petals, 36},
      {Images::WaterfallA, 24},
      {Images::WaterfallB, 8},
      {Images::Foam, 8},
      {Images::Spray, 12},
      {Images::SharpSparkle, 10},
      {Images::BlurrySparkle, 10},
  };
  for (const Drawn& d : sheets) {
    const ImageFile& file = d.sheet;
    SCOPED_TRACE(file.name);
    assets::Rgba sheet = Sheet(file.name);
    for (int i = 0; i < d.cells; ++i) {
      int cw = sheet.width / file.columns, ch = sheet.height / file.rows;
      int x0 = (i % file.columns) * cw, y0 = (i / file.columns) * ch, any = 0;
      for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) any += sheet.Alpha(x0 + x, y0 + y) > 8;
      EXPECT_GT(any, 6) << "cell " << i << " is empty";
    }
  }
}

}  // namespace
