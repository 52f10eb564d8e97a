/*
 * Checks what the Graphics drawing calls leave in an 800 x 600 RGB565 back buffer. The tests write
 * small generated pictures to the images folder, draw them, and read back single pixels or the
 * bounding box of all that differs from the background. Drawings pile up and a clip rectangle
 * stays in force, so a test has to clear the buffer or reset the clip before a step that must
 * start fresh. The clip rectangle trims unscaled copies, glyphs and the cursor, but not fills,
 * lines or scaled copies.
 */
#include "engine/Graphics.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Font.h"
#include "engine/Image.h"
#include "engine/Sound.h"
#include "engine/kit/Blend.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/PrintTypes.h"
#include "tests/support/SurfaceProbe.h"
#include "tests/support/TestApp.h"

namespace {

using namespace testing_support;
using kit::Blend565;

// The back buffer is RGB565: these are the colours the tests read back.
constexpr uint16_t kWhite = 0xFFFF, kRed = 0xF800;

class GraphicsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    images = programFolder / "images";
    std::filesystem::create_directories(images);
    graphics = Graphics::Create(800, 600, "Tiwara: Sundrift", true, 32);
    Clear();
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: Graphics was created after the base fixture was set up, so it
    // goes before the base is torn down.
    Graphics::Destroy();
    HeadlessTest::TearDown();
  }

  void Clear(uint16_t colour = 0) { FillSurface(*graphics->BackBuffer(), colour); }
  uint16_t Pixel(int x, int y) { return graphics->BackBuffer()->GetPixel(x, y); }
  // The bounding box of every pixel that is not the background.
  Rect Changed(uint16_t background = 0) { return ChangedArea(*graphics->BackBuffer(), background); }

  // A picture whose column x has the 565 value 0x4000 | x, so a pixel names the
  // source column it came from (never 0, the background).
  void WriteColumns(const std::string& name, int width, int height) {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        uint16_t v = uint16_t(0x4000 | x);
        // Channels are widened to eight bits by shifting left, so dropping the low bits again
        // gives back exactly v. For x = 40, v is 0x4028, with channels 8, 1 and 8, stored as the
        // bytes 64, 4, 64.
        rgb.insert(rgb.end(), {uint8_t((v >> 11) << 3), uint8_t(((v >> 5) & 63) << 2), uint8_t((v & 31) << 3)});
      }
    // The ending picks the format. The PNG gets alpha 255 throughout, so it must draw the same
    // pixels as the BMP, which has no alpha.
    if (name.ends_with(".png")) {
      std::vector<uint8_t> rgba;
      for (size_t i = 0; i < rgb.size(); i += 3) rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
      WriteBytes(images / name, EncodeRgbaPng(width, height, rgba));
    } else {
      WriteBytes(images / name, EncodeBmp24(width, height, rgb));
    }
  }
  // Takes the 0x4000 marker off again, which leaves 14 bits for the column. Background 0 also
  // answers 0, so a result of 0 means column 0 only where the pixel is known to have been drawn.
  static int SourceColumn(uint16_t pixel) { return pixel & 0x3FFF; }

  TestApp app;
  Graphics* graphics = nullptr;
  std::filesystem::path images;
};

// ---- Clip rule -----------------------------------------------------------------

struct ClipCase {
  // Also becomes the test's name through the lambda at the end of the table, so it must be unique
  // and hold only letters, digits and underscores.
  const char* what;
  int width, height;  // the picture
  int x, y;
  // Right and bottom are exclusive here and in covered: 100 to 200 is 100 pixels wide, and pixel
  // 200 is outside.
  Rect clip;
  Rect covered;  // back-buffer pixels drawn
  // Equals covered.left - x: a picture at -10 first seen at 100 starts with its column 110. Not
  // looked at when covered is empty.
  int firstColumn;  // source column at covered's left edge
};

// Takes WithParamInterface rather than TestWithParam because the fixture already derives from the
// gtest Test class, which TestWithParam would bring in a second time.
class GraphicsClip : public GraphicsTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(GraphicsClip, UnscaledCopiesAreTrimmedToTheClipRectangle) {
  const ClipCase& c = GetParam();
  // The same rule for alpha pictures (PNG) and opaque ones.
  for (const char* name : {"columns.png", "columns.bmp"}) {
    SCOPED_TRACE(name);
    WriteColumns(name, c.width, c.height);
    Image image(name);
    Clear();
    graphics->SetClipRect(c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
    graphics->DrawImage(&image, c.x, c.y);
    EXPECT_EQ(Changed(), c.covered);
    if (c.covered.Width() > 0) {
      EXPECT_EQ(SourceColumn(Pixel(c.covered.left, c.covered.top)), c.firstColumn);
    }
    graphics->ResetClipRect();
  }
}

// In wider_than_the_clip the picture spans 50 to 350 and the clip 100 to 200, so 100 columns
// remain, starting at 100 - 50 = 50. Two cases only touch the clip, one starting at 200 and one
// ending at 60 + 40 = 100, and draw nothing because the edges are exclusive. In the last the clip
// is larger than the back buffer, and drawing must still stop at 800 x 600.
INSTANTIATE_TEST_SUITE_P(
    Table, GraphicsClip,
    ::testing::Values(
        ClipCase{"overhanging_the_left_edge", 100, 50, -30, 10, Rect(0, 0, 800, 600), Rect(0, 10, 70, 60), 30},
        ClipCase{"wider_than_the_clip", 300, 20, 50, 0, Rect(100, 0, 200, 600), Rect(100, 0, 200, 20), 50},
        ClipCase{"at_the_clip_right_edge", 40, 20, 200, 0, Rect(100, 0, 200, 600), Rect(), 0},
        ClipCase{"ending_at_the_clip_left_edge", 40, 20, 60, 0, Rect(100, 0, 200, 600), Rect(), 0},
        ClipCase{"over_both_sides", 300, 20, -10, 5, Rect(100, 0, 200, 600), Rect(100, 5, 200, 25), 110},
        ClipCase{"top_and_bottom", 10, 50, 0, -5, Rect(0, 20, 800, 30), Rect(0, 20, 10, 30), 0},
        ClipCase{"past_the_back_buffer", 100, 50, 750, 580, Rect(0, 0, 900, 700), Rect(750, 580, 800, 600), 0}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- Opacity ------------------------------------------------------------------------

TEST_F(GraphicsTest, ImagesRoundTheOpacityAndFillsTruncateIt) {
  WriteSolidPng(images / "white.png", 4, 4, 255, 255, 255, 255);
  Image white("white.png");
  // Half of 255 is 127.5, which images round to 128 and fills cut to 127; a quarter is 63.75,
  // giving 64 and 63. The pixel read back is (1, 1), which lies inside the 4 x 4 picture and also
  // inside the 2 x 2 cell.
  struct Case {
    const char* what;
    std::function<void()> draw;
    uint16_t expected;
  } cases[] = {
      {"image at 0.5 (128)", [&] { graphics->DrawImageAlpha(&white, 0, 0, 0.5f); }, Blend565(kWhite, 0, 128)},
      {"image at 0.25 (64)", [&] { graphics->DrawImageAlpha(&white, 0, 0, 0.25f); }, Blend565(kWhite, 0, 64)},
      {"fill at 0.5 (127)", [&] { graphics->FillRect(nullptr, 1, 1, 1, 0.5f); }, Blend565(kWhite, 0, 127)},
      {"fill at 0.25 (63)", [&] { graphics->FillRect(nullptr, 1, 1, 1, 0.25f); }, Blend565(kWhite, 0, 63)},
      {"fill at 1.0 (opaque)", [&] { graphics->FillRect(nullptr, 1, 1, 1, 1.0f); }, kWhite},
      {"cell at 0.5", [&] {
         GridImage grid("white.png", 2, 2);
         graphics->DrawImageCellIndexAlpha(&grid, 0, 0, 0, 0.5f);
       }, Blend565(kWhite, 0, 128)},
      // Opacities outside 0..1 are clamped, not wrapped round to a near-opaque byte.
      {"image at -0.11", [&] { graphics->DrawImageAlpha(&white, 0, 0, -0.11f); }, 0},
      {"image at 1.5", [&] { graphics->DrawImageAlpha(&white, 0, 0, 1.5f); }, kWhite},
  };
  for (const Case& c : cases) {
    Clear();
    c.draw();
    EXPECT_EQ(Pixel(1, 1), c.expected) << c.what;
  }
  // The table above takes its expected values from Blend565 itself, so these two lines pin that
  // function to plain numbers. White over black at 128 gives 31 * 128 / 255 = 15.6, so 16, and 63
  // * 128 / 255 = 31.6, so 32; at 127 the results are 15.4 and 31.4, so 15 and 31.
  EXPECT_EQ(Blend565(kWhite, 0, 128), (16 << 11) | (32 << 5) | 16);
  EXPECT_EQ(Blend565(kWhite, 0, 127), (15 << 11) | (31 << 5) | 15);
  EXPECT_EQ(Graphics::ImageOpacity(0.5f), 128);
  EXPECT_EQ(Graphics::FillOpacity(0.5f), 127);
}

// A fraction far out of range is held before it becomes an integer: a colour
// channel, a fill's opacity and a library volume.
TEST_F(GraphicsTest, FractionsFarOutOfRangeAreHeldBeforeTheyBecomeIntegers) {
  // Converting a float to an integer type that cannot hold it is undefined in C++, so the limit
  // has to be applied while the value is still a float. NaN compares false with everything and can
  // slip through a careless clamp; here it must count as nothing.
  const struct {
    float fraction;
    bool full;  // else none
  } cases[] = {
      {1.5f, true},
      {1e10f, true},
      {std::numeric_limits<float>::infinity(), true},
      {-1e10f, false},
      {std::numeric_limits<float>::quiet_NaN(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fraction);
    Clear();
    // The fraction goes in as the red channel, with an opacity of 1, so the pixel shows how the
    // channel alone was held.
    graphics->FillRect(nullptr, c.fraction, 0, 0, 1.0f);
    EXPECT_EQ(Pixel(1, 1), c.full ? kRed : 0) << "the red channel";
    EXPECT_EQ(Graphics::FillOpacity(c.fraction), c.full ? 255 : 0);
    // The second argument is the volume at full, so the two calls must reach 255 and 256 exactly.
    EXPECT_EQ(LibraryVolume(c.fraction, 255), c.full ? 255 : 0);
    EXPECT_EQ(LibraryVolume(c.fraction, 256), c.full ? 256 : 0);
  }
}

TEST_F(GraphicsTest, PerPixelAlphaBlendsOverTheBackBuffer) {
  WriteSolidPng(images / "glass.png", 2, 2, 255, 0, 0, 128);
  Image glass("glass.png");
  Clear(kWhite);
  graphics->DrawImage(&glass, 10, 10);
  EXPECT_EQ(Pixel(10, 10), Blend565(kRed, kWhite, 128));
  Clear(kWhite);
  graphics->DrawImageAlpha(&glass, 10, 10, 0.5f);
  // The picture's alpha and the call's opacity are multiplied: both are 128, and (16384 + 127) /
  // 255 is 64 in whole numbers. Adding 127 before the division rounds to the nearest value.
  EXPECT_EQ(Pixel(11, 11), Blend565(kRed, kWhite, (128 * 128 + 127) / 255));
}

TEST_F(GraphicsTest, FillsAndLinesIgnoreTheClipRectangle) {
  // The clip lies wholly outside the first fill, so if fills obeyed it nothing would be drawn at
  // all.
  graphics->SetClipRect(100, 100, 110, 110);
  Rect fill(0, 0, 20, 20);
  graphics->FillRectColor(&fill, ColorRed);
  EXPECT_EQ(Changed(), Rect(0, 0, 20, 20));
  EXPECT_EQ(Pixel(5, 5), kRed);
  Clear();
  // The end point belongs to the line: 0 to 799 covers 800 pixels, hence the exclusive right edge
  // of 800 below.
  graphics->DrawLineColor(0, 300, 799, 300, ColorGreen);
  EXPECT_EQ(Changed(), Rect(0, 300, 800, 301));
  EXPECT_EQ(Pixel(400, 300), 0x07E0);
  Clear();
  Rect outline(10, 20, 30, 40);
  graphics->DrawRectColor(&outline, ColorWhite);
  EXPECT_EQ(Changed(), Rect(10, 20, 31, 41)) << "the outline runs on the right and bottom edges themselves";
  EXPECT_EQ(Pixel(30, 40), kWhite);
  EXPECT_EQ(Pixel(20, 30), 0);
  Clear();
  // A null rectangle stands for the whole back buffer, so the far corner must be filled too.
  graphics->FillRectColor(nullptr, ColorLightGray);
  EXPECT_EQ(Pixel(799, 599), 0xDEFB);
}

// ---- Scaled copies ---------------------------------------------------------------------

TEST_F(GraphicsTest, ScaledCopiesAreCentredAndClippedToTheBackBufferOnly) {
  WriteColumns("square.png", 100, 100);
  Image square("square.png");
  // The centre stays where the unscaled picture would have it, at 200 + 50 = 250. At 50 percent
  // the square reaches 25 pixels to either side, at 200 percent 100.
  struct Case {
    int percent;
    Rect covered;
  } cases[] = {{50, Rect(225, 225, 275, 275)}, {100, Rect(200, 200, 300, 300)}, {200, Rect(150, 150, 350, 350)}};
  for (const Case& c : cases) {
    Clear();
    graphics->SetClipRect(0, 0, 10, 10);  // scaled copies do not care
    graphics->DrawImageScaled(&square, 200, 200, c.percent);
    EXPECT_EQ(Changed(), c.covered) << c.percent;
  }
  graphics->ResetClipRect();
  // Nearest neighbour: at 200 percent each source column covers two pixels.
  EXPECT_EQ(SourceColumn(Pixel(150, 200)), 0);
  EXPECT_EQ(SourceColumn(Pixel(151, 200)), 0);
  EXPECT_EQ(SourceColumn(Pixel(152, 200)), 1);

  // Cut at the back buffer's left edge: the source edge moves by the cut / scale.
  Clear();
  graphics->DrawImageScaled(&square, -60, 0, 200);  // would cover -110..90
  // The centre is at (-10, 50), so the 200-pixel square also spans -50 to 150 vertically and loses
  // its top 50 rows.
  EXPECT_EQ(Changed(), Rect(0, 0, 90, 150));
  // Cutting 110 screen pixels at double size skips 55 source columns.
  EXPECT_EQ(SourceColumn(Pixel(0, 10)), 55);
  Clear();
  graphics->DrawImageScaled(&square, 0, 0, 0);
  EXPECT_EQ(Changed(), Rect());
}

TEST_F(GraphicsTest, ScaledCellsAndTranslucentScaledCopies) {
  WriteSolidPng(images / "cells.png", 40, 20, 255, 255, 255, 255);
  GridImage grid("cells.png", 2, 1);  // 20 x 20 cells
  // The cell, not the whole sheet, sets the centre: 100 + 10 = 110, so 50 percent covers 105 to
  // 115, and 200 percent further down covers 90 to 130.
  graphics->DrawImageCellScaled(&grid, 100, 100, 0, 1, 50);
  EXPECT_EQ(Changed(), Rect(105, 105, 115, 115));
  Clear();
  graphics->DrawImageCellIndexScaledAlpha(&grid, 100, 100, 1, 0.5f, 200);
  EXPECT_EQ(Changed(), Rect(90, 90, 130, 130));
  EXPECT_EQ(Pixel(100, 100), Blend565(kWhite, 0, 128));
}

// ---- Frames and cells ---------------------------------------------------------------------

TEST_F(GraphicsTest, FramesAndCellsCopyTheirRectanglesRowColumnOrder) {
  WriteColumns("sheet.png", 60, 40);
  GridImage grid("sheet.png", 3, 2);  // 20 x 20 cells
  graphics->DrawImageCell(&grid, 0, 0, /*row=*/1, /*column=*/2);
  EXPECT_EQ(Changed(), Rect(0, 0, 20, 20));
  // Column 2 begins at source column 2 * 20 = 40. With row and column swapped the call would name
  // row 2, which this two-row grid lacks.
  EXPECT_EQ(SourceColumn(Pixel(0, 0)), 40);
  Clear();
  graphics->DrawImageCellIndex(&grid, 0, 0, 4);  // row 1, column 1
  EXPECT_EQ(SourceColumn(Pixel(0, 0)), 20);
  Clear();
  graphics->DrawImageCellIndex(&grid, 50, 50, -1);  // left of the grid: nothing to read
  EXPECT_EQ(Changed(), Rect());
  Clear();
  graphics->DrawImageCellIndex(&grid, 50, 50, 6);  // below the grid
  EXPECT_EQ(Changed(), Rect());

  WriteColumns("button.png", 90, 10);
  StripImage strip("button.png", 3);
  Clear();
  graphics->DrawImageFrame(&strip, 5, 5, 2);
  EXPECT_EQ(Changed(), Rect(5, 5, 35, 15));
  // The 90-pixel strip holds three frames of 30, so frame 2 begins at source column 60.
  EXPECT_EQ(SourceColumn(Pixel(5, 5)), 60);
  Clear();
  Rect part(10, 0, 20, 5);
  // The rectangle is in coordinates of the whole strip, not of a frame, and its top left corner
  // lands on the given position.
  graphics->DrawImageRect(&strip, 0, 0, &part);
  EXPECT_EQ(Changed(), Rect(0, 0, 10, 5));
  EXPECT_EQ(SourceColumn(Pixel(0, 0)), 10);
}

TEST_F(GraphicsTest, TiledGridCellsDrawFromTheirOwnTile) {
  WriteSolidPng(images / "body00.png", 20, 10, 255, 0, 0, 255);
  WriteSolidPng(images / "body10.png", 20, 10, 0, 255, 0, 255);
  // Two tiles across and one down carry four cells in a row, two to a tile. Cell 1 is the right
  // half of body00 and cell 3 the right half of body10, so both must be read at an offset inside
  // their own tile. The tile's column comes first in the file name.
  std::unique_ptr<GridImage> grid = GridImage::GridImageTiled("body", ".png", 2, 1, 4, 1);  // 10 x 10 cells
  graphics->DrawImageCell(grid.get(), 0, 0, 0, 1);
  graphics->DrawImageCell(grid.get(), 20, 0, 0, 3);
  EXPECT_EQ(Pixel(5, 5), kRed);
  EXPECT_EQ(Pixel(25, 5), 0x07E0);
  // The box also spans the undrawn gap from 10 to 20, since it only encloses the two cells.
  EXPECT_EQ(Changed(), Rect(0, 0, 30, 10));
}

TEST_F(GraphicsTest, BrokenPicturesAndMissingBackBuffersDrawNothing) {
  // The eight signature bytes are right and the rest is not, so the file looks like a PNG until
  // its contents are read.
  WriteBytes(images / "broken.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3});
  Image broken("broken.png"), missing("missing.jpg"), empty;
  GridImage grid("missing.png", 4, 4);
  StripImage strip("broken.png", 3);
  graphics->DrawImage(&broken, 10, 10);
  graphics->DrawImage(&missing, 10, 10);
  graphics->DrawImage(&empty, 10, 10);
  graphics->DrawImage(nullptr, 10, 10);
  graphics->DrawImageScaled(&broken, 10, 10, 50);
  graphics->DrawImageCellIndex(&grid, 10, 10, 5);
  graphics->DrawImageFrame(&strip, 10, 10, 1);
  graphics->DrawText("A", 10, 10, ColorWhite);  // no default font
  // One check serves for all the calls above: nothing was cleared in between, so a pixel drawn by
  // any of them would still be there.
  EXPECT_EQ(Changed(), Rect());

  WriteSolidPng(images / "white.png", 4, 4, 255, 255, 255, 255);
  Image white("white.png");
  // With no back buffer the drawing calls must simply return. The fixture's helpers dereference
  // BackBuffer(), so the check waits until UseOwnBackBuffer has put a surface back.
  graphics->SetBackBuffer(nullptr);
  graphics->DrawImage(&white, 0, 0);
  graphics->FillRect(nullptr, 1, 1, 1, 1);
  graphics->DrawLine(0, 0, 10, 10, 1, 1, 1, 1);
  graphics->DrawImageScaled(&white, 0, 0, 200);
  graphics->UseOwnBackBuffer();
  EXPECT_EQ(Changed(), Rect());
}

TEST_F(GraphicsTest, DrawingFollowsTheBackBufferTheDisplayHandsOver) {
  std::vector<uint16_t> memory(800 * 600, 0);
  kit::Surface display;
  // The last argument is the row length in bytes: 800 pixels of two bytes.
  display.Attach(memory.data(), 800, 600, 1600);
  graphics->SetBackBuffer(&display);
  graphics->FillRectColor(nullptr, ColorBlue);
  // Index 12345 is row 15, column 345, so the fill has reached the attached memory well past the
  // first row.
  EXPECT_EQ(memory[12345], 0x001F);
  EXPECT_EQ(Changed(), Rect(0, 0, 800, 600)) << "BackBuffer() answers the display's surface";
  graphics->UseOwnBackBuffer();
  // Graphics' own buffer is still black, which shows that the blue fill went to the display's
  // memory alone.
  EXPECT_EQ(Changed(), Rect());

  int frames = 0;
  uint16_t seen = 0;
  // The sink holds references to locals of this test, so Present may reach it only while the test
  // body is running.
  graphics->SetFrameSink([&](const kit::Surface& frame) {
    ++frames;
    seen = frame.GetPixel(3, 3);
  });
  graphics->FillRectColor(nullptr, ColorRed);
  graphics->Present();
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(seen, kRed);
}

// ---- Text ---------------------------------------------------------------------------------

// A font over a small generated sheet: A is 6 wide, B 4, C 5, W 60, M 130; lines 8 high.
const Glyph kTestGlyphs[] = {
    {'A', 0, 0, 6, 8}, {'B', 6, 0, 10, 8}, {'C', 10, 0, 15, 8}, {'W', 0, 8, 60, 16}, {'M', 0, 16, 130, 24},
    {0, 0, 0, 0, 0},
};

class GraphicsTextTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // The sheet has to hold the whole table: the widest glyph ends at column 130 and the lowest at
    // row 24.
    WriteGlyphSheet(images / "testfont.png", 200, 24, kTestGlyphs);
    // A fatal failure in SetUp makes gtest skip the test body, so no text test runs with a font
    // that did not load.
    ASSERT_TRUE(font.Load("testfont", kTestGlyphs, 2));
  }
  // As a member it is destroyed after TearDown, so it outlives the Graphics object that may still
  // point to it as the default font.
  Font font;
};

TEST_F(GraphicsTextTest, GlyphsFollowThePenAndLineFeedsReturnToTheStart) {
  graphics->DrawText("AB\nC", 10, 20, ColorRed, &font);
  // A at 10..16, B at 18 (6 + spacing 2) .. 22, C under A one line lower.
  EXPECT_EQ(Changed(), Rect(10, 20, 22, 36));
  EXPECT_EQ(Pixel(10, 20), kRed);
  EXPECT_EQ(Pixel(16, 20), 0) << "the letter spacing is a gap";
  EXPECT_EQ(Pixel(18, 20), kRed);
  EXPECT_EQ(Pixel(10, 28), kRed);
  EXPECT_EQ(Pixel(15, 28), 0);
  // The last pixel of C, whose five columns are 10 to 14 and whose rows are 28 to 35; the check
  // before it reads the first column past the glyph.
  EXPECT_EQ(Pixel(14, 35), kRed);
}

TEST_F(GraphicsTextTest, ColourAlphaZeroMeansWhiteAndOtherAlphasBlend) {
  // Alpha 0 does not give invisible text: the red is dropped as well and the glyph comes out solid
  // white.
  graphics->DrawText("A", 0, 0, Color(255, 0, 0, 0), &font);
  EXPECT_EQ(Pixel(0, 0), kWhite);
  Clear();
  graphics->DrawText("A", 0, 0, Color(255, 0, 0, 128), &font);
  EXPECT_EQ(Pixel(0, 0), Blend565(kRed, 0, 128));
  Clear();
  graphics->DrawText("A", 0, 0, Color(255, 255, 255, 128), &font);
  EXPECT_EQ(Pixel(0, 0), Blend565(kWhite, 0, 128));
  Clear();
  graphics->DrawText("A", 0, 0, Color(0, 0, 255, 255), &font);
  EXPECT_EQ(Pixel(0, 0), 0x001F);
}

TEST_F(GraphicsTextTest, DefaultFontAlignmentsAndClipping) {
  graphics->SetDefaultFont(&font);
  EXPECT_EQ(graphics->GetDefaultFont(), &font);
  // Widths count the spacing between letters but none after the last, so AB is 6 + 2 + 4 = 12 wide
  // and spans 94 to 106 when centred on 100. Between 100 and 200 the middle is 150: W takes 30 to
  // either side, and M, at 130, runs over both limits by 15 without being cut.
  struct Case {
    const char* what;
    std::function<void()> draw;
    Rect covered;
  } cases[] = {
      {"left", [&] { graphics->DrawText("W", 100, 0, ColorWhite); }, Rect(100, 0, 160, 8)},
      {"right", [&] { graphics->DrawTextRight("W", 100, 0, ColorWhite); }, Rect(40, 0, 100, 8)},
      {"centred", [&] { graphics->DrawTextCentred("AB", 100, 0, ColorWhite); }, Rect(94, 0, 106, 8)},
      {"centred between, narrower", [&] { graphics->DrawTextCentredBetween("W", 100, 200, 0, ColorWhite); },
       Rect(120, 0, 180, 8)},
      {"centred between, wider", [&] { graphics->DrawTextCentredBetween("M", 100, 200, 0, ColorWhite); },
       Rect(85, 0, 215, 8)},
      {"centred, widest line", [&] { graphics->DrawTextCentred("A\nW", 100, 0, ColorWhite); },
       Rect(70, 0, 130, 16)},
  };
  for (const Case& c : cases) {
    Clear();
    c.draw();
    EXPECT_EQ(Changed(), c.covered) << c.what;
  }
  const WChar wide[] = {'A', 'B', 0};
  Clear();
  graphics->DrawTextCentredW(wide, 100, 0, ColorWhite);
  EXPECT_EQ(Changed(), Rect(94, 0, 106, 8));
  Clear();
  graphics->DrawTextCentredBetweenW(wide, 100, 200, 0, ColorWhite);
  EXPECT_EQ(Changed(), Rect(144, 0, 156, 8));

  // Glyphs are clipped one by one.
  Clear();
  graphics->SetClipRect(103, 0, 800, 4);
  graphics->DrawText("AAA", 100, 0, ColorWhite);
  // The three glyphs start at 100, 108 and 116. The clip cuts the first at 103 and all of them at
  // row 4, and the last still ends at 122.
  EXPECT_EQ(Changed(), Rect(103, 0, 122, 4));
  graphics->ResetClipRect();
}

TEST_F(GraphicsTextTest, MissingGlyphsAndFontsWithoutASheet) {
  // A character the table lacks draws as its first glyph; a code naming no
  // glyph (16-bit, past the table) draws nothing and leaves the pen alone.
  graphics->DrawText("?", 0, 0, ColorWhite, &font);
  EXPECT_EQ(Changed(), Rect(0, 0, 6, 8));
  Clear();
  const WChar text[] = {0x8000 + 1, 0x9000, 'A', 0};  // glyph 1 (B) by index, then nothing, then A
  graphics->DrawTextW(text, 0, 0, ColorWhite, &font);
  // B covers 0 to 4 and the pen moves on to 6, where A is drawn up to 12. Had 0x9000 moved the
  // pen, the box would be wider.
  EXPECT_EQ(Changed(), Rect(0, 0, 12, 8));
  EXPECT_EQ(Pixel(4, 0), 0);

  Font noSheet;
  Clear();
  graphics->DrawText("ABC", 0, 0, ColorWhite, &noSheet);
  EXPECT_EQ(Changed(), Rect());
  Font missingSheet;
  // A failed Load still leaves an object that can be passed to DrawText, as the next call does.
  EXPECT_FALSE(missingSheet.Load("nosuchsheet", kTestGlyphs, 1));
  graphics->DrawText("ABC", 0, 0, ColorRed, &missingSheet);
  EXPECT_EQ(Changed(), Rect());
}

// ---- Software cursor ------------------------------------------------------------------------

TEST_F(GraphicsTest, TheCursorShowsWithAnImageWhileOnAndOverTheBackBuffer) {
  WriteSolidPng(images / "cursor.png", 4, 4, 255, 0, 0, 255);
  Image cursor("cursor.png");
  // Clears before drawing, so the box returned belongs to this one cursor position.
  auto frame = [&](Point p) {
    Clear();
    graphics->DrawSoftwareCursor(p);
    return Changed();
  };
  EXPECT_EQ(frame({50, 50}), Rect()) << "no image yet";
  graphics->SetCursorImage(&cursor, 1, 2);
  // The hot spot (1, 2) is taken off the position: the 4 x 4 picture starts at 49, 48 when the
  // pointer is at 50, 50.
  EXPECT_EQ(frame({50, 50}), Rect(49, 48, 53, 52));
  // The pointer's position decides, not the picture's: at x = -1 two columns of the picture would
  // still reach into the buffer, yet nothing is drawn.
  EXPECT_EQ(frame({-1, 50}), Rect());
  EXPECT_TRUE(graphics->IsCursorHidden());
  EXPECT_EQ(frame({800, 50}), Rect());
  EXPECT_EQ(frame({799, 599}), Rect(798, 597, 800, 600)) << "back inside, clipped to the buffer";
  graphics->ShowSoftwareCursor(false);
  EXPECT_EQ(frame({60, 60}), Rect());
  graphics->ShowSoftwareCursor(true);
  EXPECT_EQ(frame({60, 60}), Rect(59, 58, 63, 62));
  graphics->SetClipRect(0, 0, 60, 60);
  EXPECT_EQ(frame({60, 60}), Rect(59, 58, 60, 60)) << "the clip rectangle in force applies";
  graphics->ResetClipRect();
  graphics->SetCursorImage(nullptr, 0, 0);
  // Taking the image away hides the cursor even though it is still switched on.
  EXPECT_TRUE(graphics->IsCursorHidden());
  EXPECT_EQ(frame({60, 60}), Rect());
}

}  // namespace
