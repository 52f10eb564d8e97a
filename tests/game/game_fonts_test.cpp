#include <gtest/gtest.h>

#include "engine/Graphics.h"
#include "game/FontGlyphs.h"
#include "game/GameFonts.h"
#include "game/ImageFiles.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TestApp.h"

namespace {

using namespace testing_support;

class GameFontsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    WriteGlyphSheet(programFolder / "images" / Images::ArialBoldSheet.name, 1024, 64, kArialBoldGlyphs);
    WriteGlyphSheet(programFolder / "images" / Images::BurweedSheet.name, 1024, 64, kBurweedGlyphs);
  }
  TestApp app;
};

TEST_F(GameFontsTest, TheUiFontAdvancesOnePixelMoreThanItsGlyphs) {
  ArialBoldFont arial;
  BurweedFont burweed;
  EXPECT_EQ(arial.GetLetterSpacing(), 1);
  EXPECT_EQ(burweed.GetLetterSpacing(), 0);
  EXPECT_EQ(arial.LineHeight(), 20);
  EXPECT_EQ(burweed.LineHeight(), 27);
  // "AB": Arial A 13 + B 12 with one pixel between; Burweed A 18 + B 13.
  EXPECT_EQ(arial.TextWidth("AB"), 13 + 1 + 12);
  EXPECT_EQ(burweed.TextWidth("AB"), 18 + 13);
  EXPECT_EQ(arial.TextWidth("Hi 42!"), 11 + 3 + 6 + 9 + 10 + 4 + 5);
  EXPECT_EQ(burweed.TextHeight("a\nb"), 54);
}

TEST_F(GameFontsTest, EveryGlyphStaysWhereTheSheetHasIt) {
  // Sheets as wide as the tables need (or wider) move nothing, and a second
  // font over the same table places exactly the same.
  ArialBoldFont first, second;
  ASSERT_EQ(first.GlyphCount(), kFontGlyphCount);
  for (int i = 0; i < kFontGlyphCount; ++i) {
    const Glyph& placed = second.PlacedGlyphs()[i];
    const Glyph& table = kArialBoldGlyphs[i];
    EXPECT_EQ(placed.left, table.left) << i;
    EXPECT_EQ(placed.top, table.top) << i;
    EXPECT_EQ(first.PlacedGlyphs()[i].right, table.right) << i;
  }
  BurweedFont burweed;
  Rect r;
  burweed.GetGlyphRect('2', r);
  EXPECT_EQ(r, Rect(0, 27, 11, 54));
  burweed.GetGlyphRect('~', r);  // not on the sheet: drawn as A
  EXPECT_EQ(r, Rect(0, 0, 18, 27));
}

TEST_F(GameFontsTest, DrawsAsTheDefaultFontAndGoesOnWithoutItsSheet) {
  Graphics* graphics = Graphics::Create(800, 600, "", true, 32);
  BurweedFont burweed;
  graphics->SetDefaultFont(&burweed);
  graphics->DrawText("I", 100, 100, ColorWhite);
  // Burweed's I is 8 x 27, copied at the pen.
  EXPECT_EQ(graphics->BackBuffer()->GetPixel(100, 100), 0xFFFF);
  EXPECT_EQ(graphics->BackBuffer()->GetPixel(107, 126), 0xFFFF);
  EXPECT_EQ(graphics->BackBuffer()->GetPixel(108, 100), 0);
  Graphics::Destroy();

  std::filesystem::remove(programFolder / "images" / Images::ArialBoldSheet.name);
  ArialBoldFont missing;
  EXPECT_EQ(missing.TextWidth("AB"), 26) << "measuring goes on by the table";
}

}  // namespace
