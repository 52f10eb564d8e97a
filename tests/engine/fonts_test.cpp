#include "engine/Font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kit/Surface.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TestApp.h"

namespace {

using namespace testing_support;

// Glyphs laid along one row 34 pixels long, for a sheet 20 wide: C runs past
// the edge and starts the second sheet row, D follows it there. The rest are
// for measuring and wrapping: every letter is 4 wide, a space 2.
const Glyph kRowGlyphs[] = {
    {'A', 0, 0, 8, 10},  {'B', 8, 0, 20, 10},  {'C', 20, 0, 26, 10}, {'D', 26, 0, 34, 10},
    {0, 0, 0, 0, 0},
};

std::vector<Glyph> WrapGlyphs() {
  std::vector<Glyph> g;
  g.push_back({' ', 0, 0, 2, 10});
  int x = 2;
  for (char c = 'a'; c <= 'z'; ++c, x += 4) g.push_back({uint32_t(c), x, 0, x + 4, 10});
  g.push_back({0, 0, 0, 0, 0});
  return g;
}

class FontTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    images = programFolder / "images";
    wrapGlyphs = WrapGlyphs();
    WriteGlyphSheet(images / "wrap.png", 128, 10, wrapGlyphs.data());
    ASSERT_TRUE(wrap.Load("wrap", wrapGlyphs.data(), 0));
  }

  // All lines of a text wrapped to maxWidth, a '|' after each paragraph end.
  std::vector<std::string> Lines(const char* text, int maxWidth, int maxChars = 200) {
    std::vector<std::string> lines;
    std::vector<char> line(maxChars + 1);
    const char* rest = text;
    for (int guard = 0; rest && *rest && guard < 1000; ++guard) {
      bool paragraph = false;
      rest = wrap.WrapLine(rest, line.data(), maxChars, maxWidth, paragraph);
      lines.push_back(std::string(line.data()) + (paragraph ? "|" : ""));
    }
    return lines;
  }

  TestApp app;
  std::filesystem::path images;
  std::vector<Glyph> wrapGlyphs;
  Font wrap;
};

TEST_F(FontTest, LoadPlacesARowThatRunsPastTheSheetOnANewRow) {
  WriteGlyphSheet(images / "row.png", 20, 21, kRowGlyphs);
  Font font;
  ASSERT_TRUE(font.Load("row", kRowGlyphs, 1));
  ASSERT_EQ(font.GlyphCount(), 4);
  const Glyph* g = font.PlacedGlyphs();
  auto rect = [](const Glyph& x) { return std::vector<int>{x.left, x.top, x.right, x.bottom}; };
  EXPECT_EQ(rect(g[0]), (std::vector<int>{0, 0, 8, 10}));
  EXPECT_EQ(rect(g[1]), (std::vector<int>{8, 0, 20, 10})) << "a right edge equal to the sheet width fits";
  EXPECT_EQ(rect(g[2]), (std::vector<int>{0, 11, 6, 21})) << "one line and one pixel lower";
  EXPECT_EQ(rect(g[3]), (std::vector<int>{6, 11, 14, 21}));
  EXPECT_EQ(font.LineHeight(), 10);

  // The table itself is untouched, so a second font over it places the same.
  EXPECT_EQ(kRowGlyphs[2].left, 20);
  Font again;
  ASSERT_TRUE(again.Load("row.png", kRowGlyphs, 1));
  EXPECT_EQ(rect(again.PlacedGlyphs()[3]), (std::vector<int>{6, 11, 14, 21}));
}

TEST_F(FontTest, AMissingSheetStillMeasuresByTheTable) {
  Font font;
  EXPECT_EQ(font.TextWidth("AB"), 0) << "never loaded";
  EXPECT_EQ(font.TextHeight("A\nB"), 0);
  char line[8] = "x";
  bool paragraph = true;
  EXPECT_EQ(font.WrapLine("AB", line, 7, 100, paragraph), nullptr);
  EXPECT_EQ(font.WrappedHeight("AB", 100), 0);
  EXPECT_EQ(font.GetTintedSheet(ColorRed), nullptr);

  EXPECT_FALSE(font.Load("absent", kRowGlyphs, 1));
  EXPECT_EQ(font.TextWidth("AB"), 8 + 1 + 12);
  EXPECT_EQ(font.TextHeight("A\nB"), 20);
  Rect r;
  font.GetGlyphRect('D', r);
  EXPECT_EQ(r.Width(), 8) << "placing against a width of 0 keeps every width";
}

TEST_F(FontTest, WidthsHeightsAndGlyphLookup) {
  WriteGlyphSheet(images / "row.png", 40, 10, kRowGlyphs);
  Font font;
  ASSERT_TRUE(font.Load("row", kRowGlyphs, 3));
  // The widest line, without the spacing after its last glyph.
  EXPECT_EQ(font.TextWidth("AB\nD"), 8 + 3 + 12);
  EXPECT_EQ(font.TextWidth("A\nDDD"), 8 * 3 + 3 * 2);
  EXPECT_EQ(font.TextWidth(""), 0);
  EXPECT_EQ(font.TextWidth("\n\n"), 0);
  EXPECT_EQ(font.TextHeight("AB\nD"), 20);
  EXPECT_EQ(font.TextHeight(static_cast<const char*>(nullptr)), 10);
  const WChar wide[] = {'A', '\n', 'B', '\n', 0};
  EXPECT_EQ(font.TextHeight(wide), 30);
  EXPECT_EQ(font.TextWidth(wide), 12);
  font.SetLetterSpacing(0);
  EXPECT_EQ(font.TextWidth("AB"), 20);

  Rect r;
  font.GetGlyphRect('Z', r);  // not in the table: the first glyph
  EXPECT_EQ(r, Rect(0, 0, 8, 10));
  font.GetGlyphRect(int(char(0xC4)), r);  // a byte above 127 read as signed: taken modulo 256
  EXPECT_EQ(r, Rect(0, 0, 8, 10));
  font.GetGlyphRect(0x8000 + 3, r);  // 256 and up name the glyph by its index
  EXPECT_EQ(r, Rect(26, 0, 34, 10));
  font.GetGlyphRect(0x8000 + 4, r);  // past the table: no glyph
  EXPECT_EQ(r.Width(), 0);
  font.GetGlyphRect(0xFFFF, r);
  EXPECT_EQ(r.Width(), 0);
}

TEST_F(FontTest, NumberWidthMeasuresTheDecimalDigits) {
  std::vector<Glyph> digits;
  for (int d = 0; d < 10; ++d) digits.push_back({uint32_t('0' + d), d * 5, 0, d * 5 + 5, 8});
  digits.push_back({'-', 50, 0, 53, 8});
  digits.push_back({0, 0, 0, 0, 0});
  WriteGlyphSheet(images / "digits.png", 64, 8, digits.data());
  Font font;
  ASSERT_TRUE(font.Load("digits", digits.data(), 1));
  EXPECT_EQ(font.NumberWidth(42), 5 + 1 + 5);
  EXPECT_EQ(font.NumberWidth(-7), 3 + 1 + 5);
  EXPECT_EQ(font.NumberWidth(0), 5);
}

TEST_F(FontTest, WrappingJoinsLinesCollapsesSpacesAndEndsParagraphs) {
  EXPECT_EQ(Lines("one  two\nthree\n\nfour", 1000), (std::vector<std::string>{"one two three |", "four"}));
  EXPECT_EQ(wrap.WrappedHeight("one  two\nthree\n\nfour", 1000), 30);
  EXPECT_EQ(Lines("   lead", 1000), (std::vector<std::string>{"lead"}));
  EXPECT_EQ(wrap.WrappedHeight("", 1000), 10) << "even an empty text is one line high";
  EXPECT_EQ(wrap.WrappedHeight(static_cast<const char*>(nullptr), 1000), 10);
}

TEST_F(FontTest, FullLinesBreakAtTheirLastSpace) {
  // "ab cd": a b = 8, space = 10, c = 14, d = 18.
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"ab cd ef", 18, {"ab cd", "ef"}},     // overflows at the space after "cd": ends before it
      {"ab cd ef", 17, {"ab", "cd", "ef"}},  // overflows inside "cd": cut back to the space
      {"ab cd", 1000, {"ab cd"}},
      {"ab\ncd", 8, {"ab", "cd"}},           // the joining space is where it overflows
      // A word wider than the line is broken, not shortened one letter per line.
      {"abcdefghij", 17, {"abcd", "efgh", "ij"}},
      {"x abcdefghij", 17, {"x", "abcd", "efgh", "ij"}},
      {"abc", 1, {"a", "b", "c"}},          // at least one character per line
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " / " << c.width;
  // The character limit breaks lines too.
  EXPECT_EQ(Lines("ab cd ef", 1000, 5), (std::vector<std::string>{"ab", "cd", "ef"}));
  EXPECT_EQ(Lines("abcdefgh", 1000, 3), (std::vector<std::string>{"abc", "def", "gh"}));
  EXPECT_EQ(wrap.WrappedHeight("abcdefghij", 17), 30);
}

TEST_F(FontTest, WrappingSixteenBitTextAndLongLinesInTheHeightBuffer) {
  const WChar text[] = {'a', 'b', ' ', 'c', 'd', 0};
  WChar line[8];
  bool paragraph = true;
  const WChar* rest = wrap.WrapLine(text, line, 7, 9, paragraph);
  EXPECT_FALSE(paragraph);
  EXPECT_EQ(std::u16string(line), u"ab");
  EXPECT_EQ(std::u16string(rest), u"cd");
  // A line of exactly the buffer's 200 characters fits without overrunning it.
  std::string longLine(200, 'a');
  EXPECT_EQ(wrap.WrappedHeight(longLine.c_str(), 100000), 10);
  EXPECT_EQ(wrap.WrappedHeight((longLine + "a").c_str(), 100000), 20);
}

TEST_F(FontTest, TintedSheetsKeepTheAlphaTakeTheColourAndAreMadeOncePerColour) {
  WriteGlyphSheet(images / "half.png", 4, 2, kRowGlyphs, 77);
  Font font;
  font.Load("half", kRowGlyphs, 0);
  const kit::RgbaSurface* white = font.GetTintedSheet(Color(255, 255, 255, 255));
  EXPECT_EQ(font.GetTintedSheet(Color(255, 255, 255, 0)), white) << "white in any alpha is the sheet itself";
  EXPECT_EQ(font.TintedSheetCount(), 0);
  EXPECT_EQ(white->GetPixel(1, 1), kit::AlphaWord(0xFFFF, 77));

  const kit::RgbaSurface* red = font.GetTintedSheet(Color(255, 0, 0, 255));
  ASSERT_NE(red, white);
  EXPECT_EQ(red->GetPixel(1, 1), kit::AlphaWord(0xF800, 77));
  EXPECT_EQ(red->GetPixel(3, 0), kit::AlphaWord(0xF800, 77));
  EXPECT_EQ(font.GetTintedSheet(Color(255, 0, 0, 12)), red) << "alpha is not part of the key";
  const kit::RgbaSurface* teal = font.GetTintedSheet(Color(0, 130, 140, 255));
  EXPECT_EQ(teal->GetPixel(0, 0), kit::AlphaWord(kit::Rgb565(0, 130, 140), 77));
  EXPECT_EQ(font.GetTintedSheet(Color(255, 0, 0, 255)), red);
  EXPECT_EQ(font.TintedSheetCount(), 2);
}

}  // namespace
