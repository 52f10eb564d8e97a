// The golden-frame helper itself: what the display showed, held and compared
// with a stored picture within its tolerance, and what a mismatch leaves behind.
#include "tests/engine/UiFixture.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/PictureFiles.h"

namespace {

using namespace ui_testing;

class GoldenFrameTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    folder = FreshFolder("golden");
    // Both flags are set outright, so no test here depends on what GoldenOptions starts with. The
    // tests first lay down a picture with store and then check against it with compare.
    store.update = true;
    compare.update = false;
    compare.outputFolder = folder / "out";
  }
  // A 40 x 30 frame of one colour with a few pixels of another in its top row.
  static Frame565 Frame(uint16_t colour, int marked = 0, uint16_t mark = 0) {
    Frame565 f{40, 30, std::vector<uint16_t>(40 * 30, colour)};
    // Marks run from index 0, so up to 40 stay in the top row. The vector holds 1200 pixels, and a
    // larger count would write past its end.
    for (int i = 0; i < marked; ++i) f.pixels[i] = mark;
    return f;
  }

  std::filesystem::path folder;
  GoldenOptions store, compare;
};

TEST_F(GoldenFrameTest, ThePresentedFrameIsHeldAsTheDisplayShowedIt) {
  Clear(kit::Rgb565(0, 0, 255));
  // The last pixel of the last row differs from the rest, so the front and back checks below would
  // catch a frame that was flipped or cut short.
  graphics->BackBuffer()->Row(599)[799] = kit::Rgb565(255, 0, 0);
  Frame565 shown = PresentFrame();
  ASSERT_EQ(shown.width, 800);
  ASSERT_EQ(shown.height, 600);
  EXPECT_EQ(shown.pixels.front(), kit::Rgb565(0, 0, 255));
  EXPECT_EQ(shown.pixels.back(), kit::Rgb565(255, 0, 0));
  EXPECT_EQ(FrameOf(*graphics->BackBuffer()).pixels, shown.pixels);
}

TEST_F(GoldenFrameTest, AFrameMatchesWithinTheChannelToleranceAndASmallShareOfDifferingPixels) {
  const std::filesystem::path golden = folder / "fixtures" / "grey.png";
  const uint16_t grey = kit::Rgb565(128, 128, 128);
  ASSERT_TRUE(MatchesGolden(Frame(grey), golden, store)) << "storing makes the folders";
  ASSERT_TRUE(std::filesystem::exists(golden));

  struct Case {
    const char* what;
    Frame565 frame;
    bool matches;
  };
  // The frame has 1200 pixels, so 2 marked ones are 1 in 600 and 10 are 1 in 120. Green has six
  // bits: 128 and 132 become 32 and 33, one step. Red has five: 128 and 144 become 16 and 18.
  const Case cases[] = {
      {"the same frame", Frame(grey), true},
      {"every pixel one step of green off", Frame(kit::Rgb565(128, 132, 128)), true},
      {"two pixels far off (1 in 600)", Frame(grey, 2, kit::Rgb565(255, 0, 0)), true},
      {"every pixel 16 off", Frame(kit::Rgb565(144, 128, 128)), false},
      {"ten pixels far off (1 in 120)", Frame(grey, 10, kit::Rgb565(255, 0, 0)), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bool(MatchesGolden(c.frame, golden, compare)), c.matches);
  }
}

TEST_F(GoldenFrameTest, AMismatchWritesTheActualFrameAndADiffThatMarksTheDifferingPixels) {
  const std::filesystem::path golden = folder / "sea.png";
  ASSERT_TRUE(MatchesGolden(Frame(kit::Rgb565(0, 0, 200)), golden, store));
  // White goes into pixels 0 to 19 of row 0, so x = 19 is the last differing pixel and x = 20 the
  // first matching one, the pair read from the diff below.
  testing::AssertionResult result = MatchesGolden(Frame(kit::Rgb565(0, 0, 200), 20, 0xFFFF), golden, compare);
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("20 pixels"), std::string::npos) << result.message();

  RgbPicture actual = ReadPngRgb(compare.outputFolder / "sea.actual.png");
  RgbPicture diff = ReadPngRgb(compare.outputFolder / "sea.diff.png");
  ASSERT_EQ(actual.width, 40);
  EXPECT_EQ(actual.At(0, 0), (std::vector<uint8_t>{255, 255, 255}));
  ASSERT_EQ(diff.width, 40);
  EXPECT_EQ(diff.At(19, 0), (std::vector<uint8_t>{255, 0, 0})) << "a differing pixel";
  EXPECT_NE(diff.At(20, 0), (std::vector<uint8_t>{255, 0, 0})) << "a matching one";
}

TEST_F(GoldenFrameTest, AMissingStoredFrameOrAnotherSizeFailsAndSaysHowToStoreIt) {
  testing::AssertionResult missing = MatchesGolden(Frame(0), folder / "none.png", compare);
  ASSERT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("ZOV_UPDATE_GOLDEN=1"), std::string::npos);
  // The actual frame is written even with nothing to compare it with.
  EXPECT_TRUE(std::filesystem::exists(compare.outputFolder / "none.actual.png"));

  ASSERT_TRUE(MatchesGolden(Frame(0), folder / "small.png", store));
  // The colour is the same as in the stored frame, so only the extra column can make this fail.
  Frame565 wider{41, 30, std::vector<uint16_t>(41 * 30, 0)};
  EXPECT_FALSE(MatchesGolden(wider, folder / "small.png", compare));
  EXPECT_FALSE(MatchesGolden(Frame565{}, folder / "small.png", compare)) << "nothing shown yet";
}

}  // namespace
