// The generated font sheets loaded by the game's own fonts: the glyph tables
// stay where they are (no glyph moves to another row), every glyph cell has
// ink, nothing lies between the cells, and a tinted sheet keeps the shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/kit/Surface.h"
#include "game/FontGlyphs.h"
#include "game/GameFonts.h"
#include "game/ImageFiles.h"
#include "tests/assets/AssetReaders.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TestApp.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

class GeneratedFontSheets : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    fs::create_directories(programFolder / "images");
    for (const char* sheet : {Images::ArialBoldSheet.name, Images::BurweedSheet.name})
      fs::copy_file(assets::ImagesDir() / sheet, programFolder / "images" / sheet);
  }

  // Alpha of every pixel of the sheet as the font tints it (a colour other than
  // white makes the font build its own copy from the sheet's alpha).
  static std::vector<uint8_t> TintedAlpha(Font& font, int& width, int& height) {
    const kit::RgbaSurface* sheet = font.GetTintedSheet(Color{69, 34, 0, 255});
    width = sheet ? sheet->GetWidth() : 0;
    height = sheet ? sheet->GetHeight() : 0;
    std::vector<uint8_t> alpha(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) alpha[static_cast<size_t>(y) * width + x] = sheet->GetPixel(x, y) & 0xFF;
    return alpha;
  }

  void Check(Font& font, const Glyph* table, int lineHeight) {
    ASSERT_TRUE(font.HasSheet());
    EXPECT_EQ(font.LineHeight(), lineHeight);
    ASSERT_EQ(font.GlyphCount(), kFontGlyphCount);
    const Glyph* placed = font.PlacedGlyphs();
    int width = 0, height = 0;
    std::vector<uint8_t> alpha = TintedAlpha(font, width, height);
    ASSERT_GT(width, 0);
    std::vector<uint8_t> covered(alpha.size(), 0);
    for (int i = 0; i < kFontGlyphCount; ++i) {
      SCOPED_TRACE(std::string("glyph '") + char(table[i].code) + "'");
      // The sheet is wide enough that loading moves no glyph.
      EXPECT_EQ(placed[i].left, table[i].left);
      EXPECT_EQ(placed[i].top, table[i].top);
      EXPECT_EQ(placed[i].right, table[i].right);
      EXPECT_EQ(placed[i].bottom, table[i].bottom);
      Rect r;
      font.GetGlyphRect(static_cast<int>(table[i].code), r);
      int ink = 0;
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
          size_t at = static_cast<size_t>(y) * width + x;
          covered[at] = 1;
          ink += alpha[at] != 0;
        }
      if (table[i].code == ' ') EXPECT_EQ(ink, 0);
      else EXPECT_GT(ink, 0);
    }
    int stray = 0;
    for (size_t i = 0; i < alpha.size(); ++i) stray += !covered[i] && alpha[i] != 0;
    EXPECT_EQ(stray, 0) << "pixels outside every glyph cell";
    // White text draws the sheet itself: its inked pixels are white.
    const kit::RgbaSurface* white = font.GetTintedSheet(Color{255, 255, 255, 255});
    int notWhite = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        uint32_t p = white->GetPixel(x, y);
        if ((p & 0xFF) != 0 && (p >> 16) != 0xFFFF) ++notWhite;
      }
    EXPECT_EQ(notWhite, 0);
  }

  TestApp app;
};

TEST_F(GeneratedFontSheets, TheUiFontFindsEveryGlyphInItsCell) {
  ArialBoldFont font;
  Check(font, kArialBoldGlyphs, kArialBoldLineHeight);
}

TEST_F(GeneratedFontSheets, TheDisplayFontFindsEveryGlyphInItsCell) {
  BurweedFont font;
  Check(font, kBurweedGlyphs, kBurweedLineHeight);
}

}  // namespace
