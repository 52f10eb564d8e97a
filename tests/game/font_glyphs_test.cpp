/*
 * Checks the two glyph tables in memory against the character order of their sheets and against a
 * few known rectangles. The parameterized test runs once per font: it walks a whole table in sheet
 * order, collects the furthest right and bottom edges, then looks at the closing entry. The plain
 * test pins single rectangles, the letter spacings and the sheet file names, so a shifted row that
 * still looks valid to the walk is caught there.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/FontGlyphs.h"
#include "game/ImageFiles.h"

namespace {

// The order the sheets were drawn in; the asset generator and Font::Load both
// rely on it.
const std::string kSheetOrder =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz 0123456789!'\",.?/`:-";

struct TableCase {
  const char* name;
  const Glyph* table;
  int lineHeight;
  int minSheetWidth;
  int minSheetHeight;
};

class FontGlyphTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(FontGlyphTables, ListTheSheetCharactersWithValidRectanglesAndAnEndEntry) {
  const TableCase& c = GetParam();
  // Must hold before the loop, which uses the same index for the string and the table.
  ASSERT_EQ(kSheetOrder.size(), size_t(kFontGlyphCount));
  int widest = 0, tallest = 0;
  for (int i = 0; i < kFontGlyphCount; ++i) {
    const Glyph& g = c.table[i];
    SCOPED_TRACE(i);
    // Going through uint8_t keeps a char above 127 from being sign-extended where char is signed.
    EXPECT_EQ(g.code, uint32_t(uint8_t(kSheetOrder[i])));
    EXPECT_LT(g.left, g.right);
    EXPECT_LT(g.top, g.bottom);
    EXPECT_GE(g.left, 0);
    EXPECT_GE(g.top, 0);
    widest = std::max(widest, int(g.right));
    tallest = std::max(tallest, int(g.bottom));
  }
  const Glyph& end = c.table[kFontGlyphCount];
  EXPECT_EQ(end.code, 0u);
  // The OR is zero just when all four edges are zero.
  EXPECT_EQ(end.left | end.top | end.right | end.bottom, 0);
  EXPECT_EQ(c.table[0].bottom - c.table[0].top, c.lineHeight);
  // The furthest edges must match exactly: 40 is two rows of 20, 54 two rows of 27.
  EXPECT_EQ(widest, c.minSheetWidth);
  EXPECT_EQ(tallest, c.minSheetHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontGlyphTables,
    ::testing::Values(TableCase{"ArialBold", kArialBoldGlyphs, kArialBoldLineHeight, 727, 40},
                      TableCase{"Burweed", kBurweedGlyphs, kBurweedLineHeight, 793, 54}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontGlyphTables, SpotValuesMatchTheSheets) {
  // A few entries from each row of both sheets, including the space glyphs that
  // sit on the bottom row of 'z'.
  auto same = [](const Glyph& g, int l, int t, int r, int b) {
    return g.left == l && g.top == t && g.right == r && g.bottom == b;
  };
  EXPECT_TRUE(same(kArialBoldGlyphs[0], 4, 0, 17, 20));
  // Index 52 is the space, after 52 letters.
  EXPECT_TRUE(same(kArialBoldGlyphs[52], 610, 19, 616, 20));
  EXPECT_TRUE(same(kArialBoldGlyphs[72], 61, 20, 66, 40));
  EXPECT_TRUE(same(kBurweedGlyphs[0], 0, 0, 18, 27));
  EXPECT_TRUE(same(kBurweedGlyphs[52], 760, 26, 771, 27));
  EXPECT_TRUE(same(kBurweedGlyphs[55], 0, 27, 11, 54));
  EXPECT_TRUE(same(kBurweedGlyphs[72], 168, 27, 174, 54));
  EXPECT_EQ(kArialBoldLetterSpacing, 1);
  EXPECT_EQ(kBurweedLetterSpacing, 0);
  EXPECT_STREQ(Images::ArialBoldSheet.name, "zovarialbold.png");
  EXPECT_STREQ(Images::BurweedSheet.name, "zovBurweed27.png");
}

}  // namespace
