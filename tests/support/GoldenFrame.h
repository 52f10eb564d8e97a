#pragma once
// Golden frames: a whole 800 x 600 frame as the game showed it, compared with a
// stored PNG within a small tolerance, so a screen's look is checked at once
// without pinning every drawing call.
//
//   screen.Draw();
//   EXPECT_TRUE(MatchesGolden(PresentFrame(), GoldenPath("screens", "help_page0")));
//
// The stored pictures live in tests/<layer>/fixtures/golden/. On a mismatch
// the actual frame and a diff picture (differing pixels red over a faded copy
// of the stored one) go to build/test-output/<suite>.<test>/. With
// ZOV_UPDATE_GOLDEN=1 in the environment every compared frame is written over
// its stored picture instead (`ZOV_UPDATE_GOLDEN=1 ctest -R Golden`), for art
// that changed on purpose; review the new pictures before committing them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace kit {
class Surface;
}

namespace testing_support {

// A frame in the display's own form: RGB565, row after row.
struct Frame565 {
  int width = 0, height = 0;
  std::vector<uint16_t> pixels;
};

// The frame the headless display showed last (empty before the first flip).
Frame565 LastShownFrame();
// Presents the back buffer (Graphics::Present) and holds what the display showed.
Frame565 PresentFrame();
// A copy of a surface, e.g. the back buffer before it is presented.
Frame565 FrameOf(const kit::Surface& surface);
// A picture file (a screenshot of the real window) in the display's form;
// empty when it cannot be read.
Frame565 ReadFrame(const std::filesystem::path& png);

struct GoldenOptions {
  // A pixel differs when any 8-bit channel is further off than this.
  int channelTolerance = 8;
  // The frame matches while no more than this share of its pixels differ.
  double differingShare = 0.002;
  // Areas left out of the comparison (what a live screen changes from run to
  // run: villagers, the clock); the share counts the pixels compared.
  std::vector<Rect> ignored;
  // Write the frame as the stored picture instead of comparing.
  bool update = UpdateRequested();
  // Where the actual frame and the diff go on a mismatch; empty: the running
  // test's own output folder.
  std::filesystem::path outputFolder;

  static bool UpdateRequested();
};

// Whether the frame matches the stored PNG; the failure message names what
// differs and where the actual frame and the diff were written.
::testing::AssertionResult MatchesGolden(const Frame565& frame, const std::filesystem::path& golden,
                                         const GoldenOptions& options = {});

// The running test's output folder below the build folder (made when missing).
std::filesystem::path TestOutputFolder();

#ifdef ZOV_SOURCE_DIR
// tests/<layer>/fixtures/golden/<name>.png in the source tree.
inline std::filesystem::path GoldenPath(const std::string& layer, const std::string& name) {
  return std::filesystem::path(ZOV_SOURCE_DIR) / "tests" / layer / "fixtures" / "golden" / (name + ".png");
}
#endif

}  // namespace testing_support
