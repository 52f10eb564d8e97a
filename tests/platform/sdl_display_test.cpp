/*
 * Drives SdlDisplay through one whole life: create the window, open it, flip a frame, lose and
 * restore the surfaces, close, reopen in full screen and in a window, destroy. The flipped frame
 * is checked twice, on the window's surface and in the PNG dump requested through the environment.
 * Two table tests cover the helpers beside the class: LetterboxRect, which fits the picture into a
 * window, and IsSoftwareRenderer, which judges a renderer by its names.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/platform/sdl/SdlDisplay.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TestFolders.h"

namespace {

using platform::sdl::SdlDisplay;

TEST(SdlDisplay, OpensAWindowShowsAFrameAndSwitchesToFullScreen) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::filesystem::path dump = testing_support::FreshFolder("dump") / "frame.png";
  // The value is a number, a colon and the path of the PNG. It must be set before the Flip whose
  // picture is read back below.
  setenv("ZOV_DUMP_FRAME", ("1:" + dump.string()).c_str(), 1);

  SdlDisplay display;
  ASSERT_TRUE(display.CreateWindow("Tiwara: Sundrift", false));
  // Open answers 0 on success. Among the flags, 32 goes with a window here and 16 with full screen
  // further down.
  ASSERT_EQ(display.Open(64 | 32 | 0x1000, 800, 600), 0);
  EXPECT_EQ(display.GetOpenFlags() & 0x10000u, 0u) << "no vertical sync in a window";
  ASSERT_NE(display.window(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(display.window()), "Tiwara: Sundrift");
  int w = 0, h = 0;
  SDL_GetWindowSize(display.window(), &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  // The window is exactly as large as the picture, so a point maps to itself.
  int x = 123, y = 456;
  EXPECT_TRUE(display.WindowToDisplay(x, y));
  EXPECT_EQ(x, 123);
  EXPECT_EQ(y, 456);
  EXPECT_TRUE(display.IsOverPicture(0, 0));
  // Column 800 is one past the last, 799.
  EXPECT_FALSE(display.IsOverPicture(800, 10));

  // 565 pixels: red has the top five bits, green the middle six. A single green pixel in a red
  // frame shows up a picture that is shifted or flipped.
  std::vector<uint16_t> frame(800 * 600, 0xF800);  // red
  frame[0] = 0x07E0;                               // green corner
  // 1600 is the length of a row in bytes: 800 pixels of two bytes.
  display.Flip(frame.data(), 1600, 800, 600);
  unsetenv("ZOV_DUMP_FRAME");

  // The dummy video system has no GPU: the frame went to the window's surface.
  ASSERT_TRUE(display.PresentsToWindowSurface());
  SDL_Surface* surface = SDL_GetWindowSurface(display.window());
  ASSERT_NE(surface, nullptr);
  // Rows are pitch bytes apart, which may be more than the pixels need. The pixel size comes from
  // the surface's format, and pixel starts at 0 because a format may fill fewer than its four
  // bytes.
  auto shownAt = [surface](int px, int py) {
    Uint32 pixel = 0;
    std::memcpy(&pixel,
                static_cast<const uint8_t*>(surface->pixels) + py * surface->pitch +
                    px * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    uint8_t r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    // SDL widens the 565 channels its own way: within a step of ours.
    auto near = [](uint8_t v) -> uint8_t { return v < 4 ? 0 : v > 251 ? 255 : v; };
    return std::vector<uint8_t>{near(r), near(g), near(b)};
  };
  EXPECT_EQ(shownAt(0, 0), (std::vector<uint8_t>{0, 255, 0}));
  EXPECT_EQ(shownAt(799, 599), (std::vector<uint8_t>{255, 0, 0}));

  testing_support::RgbPicture shown = testing_support::ReadPngRgb(dump);
  EXPECT_EQ(shown.width, 800);
  ASSERT_EQ(shown.height, 600);
  EXPECT_EQ(shown.At(0, 0), (std::vector<uint8_t>{0, 255, 0}));
  EXPECT_EQ(shown.At(1, 0), (std::vector<uint8_t>{255, 0, 0}));

  EXPECT_EQ(display.SurfacesLost(), 0);
  display.MarkLost(false);
  // SurfacesLost returns a signed number; the cast lets it be compared with the unsigned constant.
  EXPECT_EQ(static_cast<uint32_t>(display.SurfacesLost()), platform::kSurfacesLost);
  display.RestoreSurfaces();
  EXPECT_EQ(display.SurfacesLost(), 0);

  // Close does not end the display: Open works again without another CreateWindow. DestroyWindow
  // is what leaves window() null.
  display.Close();
  ASSERT_EQ(display.Open(64 | 16, 800, 600), 0);
  EXPECT_TRUE(SDL_GetWindowFlags(display.window()) & SDL_WINDOW_FULLSCREEN);
  display.Flip(frame.data(), 1600, 800, 600);
  display.Close();
  ASSERT_EQ(display.Open(64 | 32, 800, 600), 0);
  EXPECT_FALSE(SDL_GetWindowFlags(display.window()) & SDL_WINDOW_FULLSCREEN);
  display.DestroyWindow();
  EXPECT_FALSE(display.HasWindow());
  EXPECT_EQ(display.window(), nullptr);
  // The display started the video system; its window's events would wait in
  // SDL's queue for the next test of this process.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(SdlDisplay, ALetterboxedFrameKeepsItsShapeCentredInTheWindow) {
  struct Case {
    int windowW, windowH;
    SDL_Rect picture;
  };
  // The smaller of the two scales wins and the spare room is halved. 1024x600 allows 1.28 across
  // but 1 down, so the picture stays 800 wide with 112 on the left; 1920x1080 scales by 1.8 to
  // 1440 and leaves 240. A window of no size gives an empty rectangle.
  const Case cases[] = {
      {800, 600, {0, 0, 800, 600}},  {1024, 600, {112, 0, 800, 600}},  {1920, 1080, {240, 0, 1440, 1080}},
      {800, 700, {0, 50, 800, 600}}, {1600, 1200, {0, 0, 1600, 1200}}, {0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH);
    const SDL_Rect r = platform::sdl::LetterboxRect(c.windowW, c.windowH, 800, 600);
    // SDL_Rect has no comparison of its own; as vectors the four numbers can be compared and
    // printed.
    EXPECT_EQ(std::vector<int>({r.x, r.y, r.w, r.h}),
              std::vector<int>({c.picture.x, c.picture.y, c.picture.w, c.picture.h}));
  }
}

TEST(SdlDisplay, ARendererThatRasterisesOnTheProcessorCountsAsSoftware) {
  struct Case {
    const char* name;
    const char* gl;
    bool software;
  };
  // The name "software" is enough without a GL string. For the others the GL string decides, and a
  // missing one does not count as software.
  const Case cases[] = {
      {"software", nullptr, true},
      {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"opengles2", "Software Rasterizer", true},
      {"opengl", "softpipe", true},
      {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"opengl", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gl ? c.gl : c.name);
    EXPECT_EQ(platform::sdl::IsSoftwareRenderer(c.name, c.gl), c.software);
  }
}

}  // namespace
