/*
 * Checks how pictures become pixels, by two routes. The ImagesTest cases write files into the
 * images folder and then build Image, StripImage and GridImage objects by bare name, so a file has
 * to exist before the object that names it. The other tests hand encoded bytes straight to
 * kit::DecodePicture and the surfaces' CreateFromMemory and touch no folder. Valid input must give
 * the stated pixels, within a small tolerance for JPEG, while unusable input must leave an empty
 * picture.
 */
#include "engine/Image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <sstream>

#include "engine/Log.h"
#include "engine/kit/Decode.h"
#include "engine/kit/Surface.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/PrintTypes.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestFolders.h"

namespace {

using namespace testing_support;

class ImagesTest : public HeadlessTest {
 protected:
  void SetUp() override {
    // The base setup comes first because the images path is built from its programFolder.
    HeadlessTest::SetUp();
    images = programFolder / "images";
    std::filesystem::create_directories(images);
  }

  // The log's lines without their timestamp prefix ("Thu Jan  1 00:00:00 1970: ").
  std::vector<std::string> LogMessages() {
    // Flushed first, so that the file read next holds everything logged so far.
    Log::Instance()->Flush();
    std::istringstream text(ReadText(app.SaveFolder() + "zovLog.txt"));
    std::vector<std::string> lines;
    // The prefix is 26 characters long. A line of exactly 26 becomes an empty string, and a
    // shorter one is kept whole.
    for (std::string line; std::getline(text, line);) lines.push_back(line.size() >= 26 ? line.substr(26) : line);
    return lines;
  }

  TestApp app;
  std::filesystem::path images;
};

TEST_F(ImagesTest, TheNameDecidesAlphaAndTheContentDecidesTheDecoder) {
  // The picture names here hold the same half-transparent red PNG, so differences between them
  // come from the name alone.
  WriteSolidPng(images / "Logo.PNG", 3, 2, 255, 0, 0, 128);
  WriteSolidPng(images / "x.pNg", 3, 2, 255, 0, 0, 128);
  WriteSolidPng(images / "png", 3, 2, 255, 0, 0, 128);
  WriteBytes(images / "photo.jpg", EncodeJpeg(16, 8, std::vector<uint8_t>(16 * 8 * 3, 255)));
  WriteSolidPng(images / "a", 3, 2, 255, 0, 0, 128);
  WriteSolidPng(images / "ab", 3, 2, 255, 0, 0, 128);
  WriteBytes(images / "bitmap.bmp", EncodeBmp24(5, 4, std::vector<uint8_t>(5 * 4 * 3, 0)));

  // A name ending in png in any case expects alpha, even the bare name "png". The one- and
  // two-letter names are shorter than that ending and still have to be answered, as opaque.
  struct Case {
    const char* name;
    bool alpha;
    int width, height;
  } cases[] = {{"Logo.PNG", true, 3, 2}, {"x.pNg", true, 3, 2}, {"png", true, 3, 2},  {"photo.jpg", false, 16, 8},
               {"a", false, 3, 2},       {"ab", false, 3, 2},   {"bitmap.bmp", false, 5, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image image(c.name);
    EXPECT_EQ(image.HasAlpha(), c.alpha);
    EXPECT_EQ(IsAlphaPictureName(c.name), c.alpha);
    EXPECT_EQ(image.GetWidth(), c.width);
    EXPECT_EQ(image.GetHeight(), c.height);
    ASSERT_NE(image.GetData(), nullptr);
    // Exactly one of the two surfaces exists: the RGBA one for alpha names, the plain one for the
    // rest.
    EXPECT_EQ(image.GetData()->GetRgbaSurface() != nullptr, c.alpha);
    EXPECT_EQ(image.GetData()->GetSurface() != nullptr, !c.alpha);
  }
  // A PNG read as an opaque picture keeps its colour and drops its alpha.
  Image opaque("a");
  // Full red is 31 << 11 = 0xF800. Alpha 128 mixed against black would have given about half of
  // that, so this also shows that the alpha is dropped and not blended in. (2, 1) is the last
  // pixel of the 3 x 2 picture.
  EXPECT_EQ(opaque.GetData()->GetSurface()->GetPixel(2, 1), 0xF800);

  // Counted after the loads above, which did log, so that only lines added by the empty images
  // could change the number.
  size_t lines = LogMessages().size();
  Image none("");
  EXPECT_FALSE(none.HasAlpha());
  EXPECT_EQ(none.GetWidth(), 0);
  EXPECT_EQ(Image().GetWidth(), 0);
  EXPECT_EQ(Image::ImageEmpty()->GetHeight(), 0);
  EXPECT_EQ(LogMessages().size(), lines) << "an empty name logs nothing";
}

TEST_F(ImagesTest, EveryLoadWritesItsLogLines) {
  WriteSolidPng(images / "good.png", 2, 2, 0, 0, 0, 255);
  // The full eight-byte PNG signature followed by two bytes, so the content is recognised as PNG
  // but breaks off inside the first chunk.
  WriteBytes(images / "broken.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0});
  Image good("good.png");
  Image missing("missing.png");
  Image broken("broken.png");
  EXPECT_EQ(missing.GetWidth(), 0);
  EXPECT_EQ(broken.GetWidth(), 0);
  EXPECT_TRUE(missing.HasAlpha()) << "the surface stays in place, empty";
  // The whole log is compared, so the order of the three constructions matters and any extra line
  // fails the test. The lone " " after an error is a real line, distinct from the empty one after
  // a success.
  std::vector<std::string> expected = {
      " Loading Graphic -> good.png",
      " - Success!",
      "",
      " Loading Graphic -> missing.png",
      "  - Error: BITMAPNOTFOUND: The specified bitmap could not be found",
      " ",
      " Loading Graphic -> broken.png",
      "  - Error: INVALIDBITMAP: The bitmap file could not be parsed.",
      " ",
  };
  EXPECT_EQ(LogMessages(), expected);
}

TEST_F(ImagesTest, ImageFileExistsAsksTheImagesFolder) {
  // The content is a PNG under a JPG name: the question is whether the file exists, not whether it
  // matches its name.
  WriteSolidPng(images / "SPLASH1_BG.JPG", 1, 1, 0, 0, 0, 255);
  EXPECT_TRUE(ImageFileExists("SPLASH1_BG.JPG"));
  EXPECT_TRUE(ImageFileExists("splash1_bg.jpg")) << "names match in any case";
  EXPECT_FALSE(ImageFileExists("SPLASH2_BG.JPG"));
  // An empty name would lead to the folder itself, which does exist, yet the answer must be no.
  EXPECT_FALSE(ImageFileExists(""));
}

// ---- PNG variants ----------------------------------------------------------

struct PngVariant {
  const char* name;
  PngFixture fixture;
  std::vector<uint8_t> rgba;  // what the decoder must give
};

PngFixture Fixture(int w, int h, int colorType, int depth, std::vector<std::vector<uint8_t>> rows) {
  PngFixture s;
  // Rows hold the samples as packed bytes, so their length depends on depth and colour type.
  // Palette, transparency and interlacing are set by the caller on the returned fixture.
  s.width = w, s.height = h, s.colorType = colorType, s.bitDepth = depth, s.rows = std::move(rows);
  return s;
}

std::vector<PngVariant> Variants() {
  // Each expected list has four bytes per pixel, row by row, whatever the depth of the fixture.
  std::vector<PngVariant> v;
  {
    PngFixture s = Fixture(4, 1, PNG_COLOR_TYPE_PALETTE, 8, {{0, 1, 2, 3}});
    s.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}};
    s.paletteAlpha = {0, 128};  // entries without an alpha stay opaque
    v.push_back({"palette_with_trns", s, {255, 0, 0, 0, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 255}});
  }
  {
    // One byte packs four palette indices from the high bits down: 00, 01, 10, 11 select entries 0
    // to 3.
    PngFixture s = Fixture(4, 1, PNG_COLOR_TYPE_PALETTE, 2, {{0b00011011}});
    s.palette = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
    v.push_back({"two_bit_palette", s, {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}});
  }
  // The bits 1, 0, 1 and five zeros are eight pixels. Grey is stretched to the full range, so a 1
  // becomes 255.
  v.push_back({"grey_1_bit", Fixture(8, 1, PNG_COLOR_TYPE_GRAY, 1, {{0b10100000}}),
               {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255,
                0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}});
  // Two bits scale by 85: 01 gives 85 and 11 gives 255. The low four bits are padding, as the row
  // has only two pixels.
  v.push_back({"grey_2_bit", Fixture(2, 1, PNG_COLOR_TYPE_GRAY, 2, {{0b01110000}}),
               {85, 85, 85, 255, 255, 255, 255, 255}});
  // Four bits scale by 17: 3 gives 51 and 15 gives 255.
  v.push_back({"grey_4_bit", Fixture(2, 1, PNG_COLOR_TYPE_GRAY, 4, {{0x3F}}), {51, 51, 51, 255, 255, 255, 255, 255}});
  {
    PngFixture s = Fixture(2, 1, PNG_COLOR_TYPE_GRAY, 8, {{7, 200}});
    s.hasTrnsColor = true;
    // A sample equal to this value turns transparent but keeps its grey, so 7 becomes 7, 7, 7, 0
    // while 200 stays opaque.
    s.trnsColor.gray = 7;
    v.push_back({"grey_with_trns", s, {7, 7, 7, 0, 200, 200, 200, 255}});
  }
  // Samples of 16 bits are stored high byte first and keep that byte: 0x1234 becomes 0x12 and
  // alpha 0x80FF becomes 0x80.
  v.push_back({"grey_alpha_16_bit", Fixture(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {{0x12, 0x34, 0x80, 0xFF}}),
               {0x12, 0x12, 0x12, 0x80}});
  v.push_back({"rgb_16_bit", Fixture(1, 1, PNG_COLOR_TYPE_RGB, 16, {{0xAB, 0xCD, 0x01, 0x02, 0xFE, 0xFF}}),
               {0xAB, 0x01, 0xFE, 255}});
  v.push_back({"rgba_16_bit", Fixture(1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, {{1, 0, 2, 0, 3, 0, 4, 0}}), {1, 2, 3, 4}});
  {
    // Interlaced: every pixel different, so a wrongly assembled pass shows.
    std::vector<std::vector<uint8_t>> rows;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 9; ++y) {
      rows.emplace_back();
      for (int x = 0; x < 11; ++x) {
        // With x up to 10 and y up to 8 no value wraps: the largest are 200, 200, 18 and 255. The
        // first two channels alone identify the pixel. The size of 11 x 9 spills past one 8 x 8
        // interlace block, so incomplete blocks are covered too.
        uint8_t px[4] = {uint8_t(x * 20), uint8_t(y * 25), uint8_t(x + y), uint8_t(255 - x * y)};
        rows.back().insert(rows.back().end(), px, px + 4);
        rgba.insert(rgba.end(), px, px + 4);
      }
    }
    PngFixture s = Fixture(11, 9, PNG_COLOR_TYPE_RGB_ALPHA, 8, rows);
    s.interlaced = true;
    v.push_back({"interlaced_rgba", s, rgba});
  }
  {
    // In a 3 x 1 interlaced picture only passes 1, 4 and 6 carry a pixel, for columns 0, 2 and 1.
    // The other four are empty and have to be skipped.
    PngFixture s = Fixture(3, 1, PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 4, 5, 6, 7, 8, 9}});
    s.interlaced = true;
    v.push_back({"interlaced_rgb", s, {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255}});
  }
  return v;
}

class PngVariants : public ::testing::TestWithParam<PngVariant> {};

TEST_P(PngVariants, DecodeToEightBitRgba) {
  const PngVariant& v = GetParam();
  std::vector<uint8_t> file = EncodePng(v.fixture);
  kit::Picture picture;
  ASSERT_EQ(kit::DecodePicture(file.data(), file.size(), picture), kit::kOk);
  EXPECT_EQ(picture.width, v.fixture.width);
  EXPECT_EQ(picture.height, v.fixture.height);
  EXPECT_EQ(picture.rgba, v.rgba);
  // And as the alpha surface's words: RGB565 high, alpha low.
  kit::RgbaSurface surface;
  ASSERT_EQ(surface.CreateFromMemory(kit::kSystemMemory, file.data(), file.size()), kit::kOk);
  // The colour is stored as it is, not multiplied by alpha: the first pixel of palette_with_trns
  // is red with alpha 0 and must still hold red.
  EXPECT_EQ(surface.GetPixel(0, 0), kit::AlphaWord(kit::Rgb565(v.rgba[0], v.rgba[1], v.rgba[2]), v.rgba[3]));
}

// The variant's name becomes part of the test name, where only letters, digits and underscores are
// allowed, and it must be unique within the list.
INSTANTIATE_TEST_SUITE_P(Fixtures, PngVariants, ::testing::ValuesIn(Variants()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OtherDecoders, JpegAndBitmapFilesDecodeOpaque) {
  std::vector<uint8_t> rgb;
  for (int i = 0; i < 16 * 16; ++i) rgb.insert(rgb.end(), {200, 40, 90});
  std::vector<uint8_t> jpeg = EncodeJpeg(16, 16, rgb);
  kit::Picture picture;
  ASSERT_EQ(kit::DecodePicture(jpeg.data(), jpeg.size(), picture), kit::kOk);
  ASSERT_EQ(picture.width, 16);
  // JPEG is lossy, so even a single flat colour comes back only approximately. The alpha is filled
  // in by the decoder and must be exact.
  EXPECT_NEAR(picture.rgba[0], 200, 4);
  EXPECT_NEAR(picture.rgba[1], 40, 4);
  EXPECT_NEAR(picture.rgba[2], 90, 4);
  EXPECT_EQ(picture.rgba[3], 255);

  std::vector<uint8_t> bmp = EncodeBmp24(3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  // The picture still holds the JPEG result, which this decode has to replace completely.
  ASSERT_EQ(kit::DecodePicture(bmp.data(), bmp.size(), picture), kit::kOk);
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 2);
  // The first and last pixels together would expose a flipped row order or swapped red and blue.
  EXPECT_EQ(std::vector<uint8_t>(picture.rgba.begin(), picture.rgba.begin() + 4), (std::vector<uint8_t>{1, 2, 3, 255}));
  EXPECT_EQ(std::vector<uint8_t>(picture.rgba.end() - 4, picture.rgba.end()), (std::vector<uint8_t>{16, 17, 18, 255}));
}

// ---- Hostile files -----------------------------------------------------------

// Rewrites the CRC of the chunk that starts at offset (its length field).
void FixCrc(std::vector<uint8_t>& file, size_t offset) {
  // The first byte is widened before the shift, because a promoted int could overflow when shifted
  // by 24. The file must contain the whole chunk, since nothing here checks its bounds.
  uint32_t length = (uint32_t(file[offset]) << 24) | (file[offset + 1] << 16) | (file[offset + 2] << 8) | file[offset + 3];
  // The CRC covers the four type bytes and the data, not the length. For IHDR at offset 8 with 13
  // data bytes that is bytes 12 to 28, and the result goes to bytes 29 to 32.
  uint32_t crc = uint32_t(crc32(0, file.data() + offset + 4, 4 + length));
  size_t at = offset + 8 + length;
  file[at] = uint8_t(crc >> 24), file[at + 1] = uint8_t(crc >> 16), file[at + 2] = uint8_t(crc >> 8);
  file[at + 3] = uint8_t(crc);
}

void SetU32BigEndian(std::vector<uint8_t>& file, size_t at, uint32_t v) {
  file[at] = uint8_t(v >> 24), file[at + 1] = uint8_t(v >> 16), file[at + 2] = uint8_t(v >> 8), file[at + 3] = uint8_t(v);
}

std::vector<uint8_t> GoodPng() {
  std::vector<uint8_t> rgba;
  // The casts wrap on purpose of range: i reaches 1023, and 300 is stored as 44. Varied bytes keep
  // the compressed data from being trivially short.
  for (int i = 0; i < 32 * 32; ++i) rgba.insert(rgba.end(), {uint8_t(i), uint8_t(i * 3), uint8_t(i * 7), uint8_t(i * 11)});
  return EncodeRgbaPng(32, 32, rgba);
}

TEST(HostileFiles, TruncatedPngsAtEveryLengthAreRejected) {
  std::vector<uint8_t> file = GoodPng();
  kit::Picture picture;
  // Besides proving the file valid, this fills the picture, so the checks in the loop show that
  // the first failed decode clears an earlier result.
  ASSERT_EQ(kit::DecodePicture(file.data(), file.size(), picture), kit::kOk);
  // Starts with no bytes at all and ends one byte short, where just the last byte of the closing
  // chunk's checksum is absent.
  for (size_t length = 0; length < file.size(); ++length) {
    std::vector<uint8_t> cut(file.begin(), file.begin() + length);
    ASSERT_EQ(kit::DecodePicture(cut.data(), cut.size(), picture), kit::kInvalidBitmap) << length;
    EXPECT_EQ(picture.width, 0);
    EXPECT_TRUE(picture.rgba.empty());
  }
}

TEST(HostileFiles, DamagedOrOversizedFilesAreRejected) {
  const std::vector<uint8_t> png = GoodPng();
  std::vector<std::pair<std::string, std::vector<uint8_t>>> cases;
  {
    auto f = png;
    // Eight signature bytes plus the chunk's length and type put the width at offset 16. Flipping
    // 0x40 in its third byte turns 32 into 16416.
    f[8 + 8 + 2] ^= 0x40;  // IHDR width changed under its CRC
    cases.push_back({"IHDR with a wrong CRC", f});
  }
  {
    auto f = png;
    // The closing IEND chunk takes the last twelve bytes, so 20 from the end falls before it.
    f[f.size() - 20] ^= 0xFF;  // inside the image data or its CRC
    cases.push_back({"IDAT with a wrong CRC", f});
  }
  // The sizes cover a product far beyond 32 bits, one very long side with only 200,000 pixels, 36
  // million pixels with moderate sides, and a zero width.
  for (auto [w, h] : {std::pair<uint32_t, uint32_t>{1000000, 1000000}, {20000, 10}, {6000, 6000}, {0, 5}}) {
    auto f = png;
    SetU32BigEndian(f, 16, w);
    SetU32BigEndian(f, 20, h);
    // With the checksum made valid again, the declared size itself is what the decoder has to
    // refuse.
    FixCrc(f, 8);
    cases.push_back({"PNG declaring " + std::to_string(w) + " x " + std::to_string(h), f});
  }
  {
    // Within the size limit but far more pixels than the data holds.
    auto f = png;
    SetU32BigEndian(f, 16, 4000);
    SetU32BigEndian(f, 20, 4000);
    FixCrc(f, 8);
    cases.push_back({"PNG declaring 4000 x 4000 over 32 x 32 data", f});
  }
  std::vector<uint8_t> rgb(64 * 48 * 3, 100);
  const std::vector<uint8_t> jpeg = EncodeJpeg(64, 48, rgb);
  cases.push_back({"JPEG cut in half", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)});
  cases.push_back({"JPEG header only", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20)});
  {
    auto f = jpeg;
    // The bound keeps f[i + 8] inside the file. After the two marker bytes come two of length and
    // one of precision, which puts the height at i + 5 and the width at i + 7.
    for (size_t i = 0; i + 8 < f.size(); ++i) {
      if (f[i] == 0xFF && f[i + 1] == 0xC0) {  // the frame header: height, then width
        f[i + 5] = 0xFF, f[i + 6] = 0xFF, f[i + 7] = 0xFF, f[i + 8] = 0xFF;
        break;
      }
    }
    cases.push_back({"JPEG declaring 65535 x 65535", f});
  }
  const std::vector<uint8_t> bmp = EncodeBmp24(8, 8, std::vector<uint8_t>(8 * 8 * 3, 7));
  cases.push_back({"bitmap cut short", std::vector<uint8_t>(bmp.begin(), bmp.end() - 10)});
  {
    auto f = bmp;
    // The width is little-endian at offset 18, so these bytes give 2147483647, the largest
    // positive 32-bit value. Multiplying it by the bytes per pixel no longer fits in 32 bits.
    f[18] = 0xFF, f[19] = 0xFF, f[20] = 0xFF, f[21] = 0x7F;
    cases.push_back({"bitmap declaring a huge width", f});
  }
  {
    auto f = bmp;
    // Offset 28 is the bit count, 24 before. An 8-bit bitmap needs a colour table between header
    // and pixels.
    f[28] = 8;  // 8 bits with no room for the palette
    cases.push_back({"bitmap with a missing palette", f});
  }
  cases.push_back({"empty file", {}});
  cases.push_back({"noise", {1, 2, 3, 4, 5, 6, 7, 8, 9}});

  for (const auto& [what, bytes] : cases) {
    kit::Picture picture;
    EXPECT_EQ(kit::DecodePicture(bytes.data(), bytes.size(), picture), kit::kInvalidBitmap) << what;
    EXPECT_EQ(picture.width, 0) << what;
    // The surface route is checked separately, since it must pass on the decoder's error and stay
    // without a size.
    kit::Surface surface;
    EXPECT_EQ(surface.CreateFromMemory(kit::kSystemMemory, bytes.data(), bytes.size()), kit::kInvalidBitmap) << what;
    EXPECT_EQ(surface.GetWidth(), 0) << what;
  }
}

// ---- Strips and grids --------------------------------------------------------

TEST_F(ImagesTest, StripFramesAreTheTruncatedWidthSideBySide) {
  WriteSolidPng(images / "button.png", 130, 20, 0, 0, 0, 255);
  // 130 / 4 is 32, so the last two columns belong to no frame and frame 3 ends at 128, not 130.
  StripImage strip("button.png", 4);
  EXPECT_EQ(strip.GetFrameCount(), 4);
  Rect r;
  strip.GetFrameRect(3, r);
  EXPECT_EQ(r, Rect(96, 0, 128, 20));
  strip.GetFrameRect(0, r);
  EXPECT_EQ(r, Rect(0, 0, 32, 20));
}

TEST_F(ImagesTest, GridCellsAreTheTruncatedSizeRowByRow) {
  WriteSolidPng(images / "icons.png", 100, 100, 0, 0, 0, 255);
  // 100 / 3 is 33, which leaves column 99 and row 99 outside every cell. The arguments of
  // GetCellRect are column, then row, as cell (1, 0) shows.
  GridImage grid("icons.png", 3, 3);
  EXPECT_EQ(grid.GetColumns(), 3);
  EXPECT_EQ(grid.GetRows(), 3);
  Rect r;
  grid.GetCellRect(2, 2, r);
  EXPECT_EQ(r, Rect(66, 66, 99, 99));
  grid.GetCellRect(1, 0, r);
  EXPECT_EQ(r, Rect(33, 0, 66, 33));
}

TEST_F(ImagesTest, TiledGridsReadTheirTilesColumnDigitFirstAndSelectTheCellsTile) {
  // Six tiles of 16 x 10 cells of 4 x 5 pixels, each a little different in size
  // so the size queries show which tile is current.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c)
      WriteSolidPng(images / ("female_bodies" + std::to_string(c) + std::to_string(r) + ".png"), 64 + c, 50 + r,
                    uint8_t(c * 100), uint8_t(r * 100), 0, 255);
  // The 2 x 3 tiles share 32 x 30 cells, so each tile holds 16 x 10 of them.
  std::unique_ptr<GridImage> grid = GridImage::GridImageTiled("female_bodies", ".png", 2, 3, 32, 30);
  EXPECT_EQ(grid->GetWidth(), 0) << "no tile is current before a cell is asked for";
  // The cell size comes from the summed tile sizes and is truncated: 129 / 32 is 4 and 153 / 30 is
  // 5.
  EXPECT_EQ(grid->GetCellWidth(), (64 + 65) / 32);
  EXPECT_EQ(grid->GetCellHeight(), (50 + 51 + 52) / 30);

  std::vector<std::string> loads;
  // The text " Loading Graphic -> " is 20 characters long, so what remains is the file name. The
  // order shows the column digit running fastest.
  for (const std::string& line : LogMessages())
    if (line.find("Loading Graphic") != std::string::npos) loads.push_back(line.substr(20));
  EXPECT_EQ(loads, (std::vector<std::string>{"female_bodies00.png", "female_bodies10.png", "female_bodies01.png",
                                              "female_bodies11.png", "female_bodies02.png", "female_bodies12.png"}));

  Rect r;
  // 17 is 16 + 1 and 12 is 10 + 2, so the rectangle starts at 1 * 4 and 2 * 5, counted from the
  // tile's own corner. Asking for the cell also makes its tile current, which the 65 x 51 size
  // confirms.
  grid->GetCellRect(17, 12, r);  // tile (1, 1), cell (1, 2) within it
  EXPECT_EQ(r, Rect(4, 10, 8, 15));
  EXPECT_EQ(grid->GetWidth(), 65);
  EXPECT_EQ(grid->GetHeight(), 51);
  // Row 29 is cell row 9 of the third tile row, hence top 45. The height of 52 identifies that
  // tile.
  grid->GetCellRect(3, 29, r);  // tile (0, 2)
  EXPECT_EQ(r, Rect(12, 45, 16, 50));
  EXPECT_EQ(grid->GetHeight(), 52);
}

TEST_F(ImagesTest, MissingPicturesAndOversizedGridsHaveEmptyCells) {
  WriteSolidPng(images / "small.png", 10, 10, 0, 0, 0, 255);
  Rect r;
  GridImage missing("nothere.png", 3, 3);
  missing.GetCellRect(2, 2, r);
  EXPECT_EQ(r.Width(), 0);
  // 10 pixels over 200 columns truncate to a cell width of 0.
  GridImage tooMany("small.png", 200, 3);
  tooMany.GetCellRect(5, 1, r);
  EXPECT_EQ(r.Width(), 0);
  // With zero columns, rows or frames there is nothing to divide by, and the result must be an
  // empty rectangle.
  GridImage noCells("small.png", 0, 0);
  noCells.GetCellRect(0, 0, r);
  EXPECT_EQ(r.Width(), 0);
  StripImage noFrames("small.png", 0);
  noFrames.GetFrameRect(1, r);
  EXPECT_EQ(r.Width(), 0);

  std::unique_ptr<GridImage> tiled = GridImage::GridImageTiled("absent", ".png", 2, 3, 32, 30);
  tiled->GetCellRect(17, 12, r);
  EXPECT_EQ(r.Width(), 0);
  EXPECT_EQ(tiled->GetData(), nullptr);
  // A tile smaller than one cell, and cells beyond the last tile.
  WriteSolidPng(images / "tiny00.png", 2, 8, 0, 0, 0, 255);
  WriteSolidPng(images / "tiny10.png", 30, 8, 0, 0, 0, 255);
  // The widths 2 + 30 over two columns give 16, yet the first tile is only 2 wide and cannot hold
  // one whole cell.
  std::unique_ptr<GridImage> tiny = GridImage::GridImageTiled("tiny", ".png", 2, 1, 2, 1);  // cells 16 wide
  tiny->GetCellRect(1, 0, r);
  EXPECT_EQ(r, Rect());
  WriteSolidPng(images / "t00.png", 8, 8, 0, 0, 0, 255);
  std::unique_ptr<GridImage> one = GridImage::GridImageTiled("t", ".png", 1, 1, 2, 2);
  // The single tile has 2 x 2 cells of 4 x 4 pixels, so columns 5 and -1 lie outside on either
  // side. The valid cell asked for afterwards must still work.
  one->GetCellRect(5, 0, r);
  EXPECT_EQ(r, Rect());
  one->GetCellRect(-1, 0, r);
  EXPECT_EQ(r, Rect());
  one->GetCellRect(1, 1, r);
  EXPECT_EQ(r, Rect(4, 4, 8, 8));
}

}  // namespace
