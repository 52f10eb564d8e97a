/*
 * Turns the headless display's 16-bit frames, or copies of a surface, into plain pixel buffers and
 * compares them with stored PNGs. Both sides of a comparison are held as 8-bit RGB: the live frame
 * is widened and the stored picture is read in that form. Depending on the options, the frame
 * either overwrites the stored picture or is checked pixel by pixel, with areas left out and a
 * small share of differing pixels allowed. A failed comparison writes the actual frame for
 * inspection, plus a diff picture when the sizes agree.
 */
#include "tests/support/GoldenFrame.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/Graphics.h"
#include "engine/Types.h"
#include "engine/kit/Surface.h"
#include "engine/platform/headless/HeadlessBackend.h"

namespace testing_support {

namespace {

// Three bytes per pixel in red, green, blue order, rows packed without padding; the index
// arithmetic and the PNG calls below rely on that layout.
struct Rgb8 {
  int width = 0, height = 0;
  std::vector<uint8_t> bytes;
};

// Each channel widened by bit replication, as WritePng565 stores a frame.
Rgb8 Widen(const Frame565& frame) {
  Rgb8 out{frame.width, frame.height, std::vector<uint8_t>(frame.pixels.size() * 3)};
  for (size_t i = 0; i < frame.pixels.size(); ++i) {
    const uint16_t p = frame.pixels[i];
    const uint8_t r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
    // The top bits are repeated at the bottom so that full intensity reaches 255: red 31 gives 248
    // | 7 = 255, and red 16 gives 128 | 4 = 132.
    out.bytes[i * 3] = uint8_t((r << 3) | (r >> 2));
    out.bytes[i * 3 + 1] = uint8_t((g << 2) | (g >> 4));
    out.bytes[i * 3 + 2] = uint8_t((b << 3) | (b >> 2));
  }
  return out;
}

// On failure the size and bytes may already be partly filled in, so callers must drop the result.
bool ReadRgb(const std::filesystem::path& path, Rgb8& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  out.width = int(image.width);
  out.height = int(image.height);
  out.bytes.resize(PNG_IMAGE_SIZE(image));
  const bool ok = png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

bool WriteRgb(const std::filesystem::path& path, const Rgb8& rgb) {
  // An error here is dropped because a folder that could not be made also makes the PNG write
  // fail, which the return value reports.
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(rgb.width);
  image.height = png_uint_32(rgb.height);
  image.format = PNG_FORMAT_RGB;
  const bool ok =
      png_image_write_to_file(&image, path.c_str(), 0, rgb.bytes.data(), rgb.width * 3, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace

Frame565 LastShownFrame() {
  const platform::headless::HeadlessDisplay& display = platform::headless::Headless().display;
  return Frame565{display.frameWidth, display.frameHeight, display.frame};
}

Frame565 PresentFrame() {
  // Without a Graphics instance nothing is presented, and the result is whatever the display
  // showed before.
  if (Graphics* g = Graphics::Instance()) g->Present();
  return LastShownFrame();
}

Frame565 FrameOf(const kit::Surface& surface) {
  Frame565 out{surface.GetWidth(), surface.GetHeight(), {}};
  out.pixels.reserve(size_t(out.width) * out.height);
  // Copied through Row for each line, so nothing is assumed about how the surface spaces its rows
  // in memory.
  for (int y = 0; y < out.height; ++y)
    out.pixels.insert(out.pixels.end(), surface.Row(y), surface.Row(y) + out.width);
  return out;
}

Frame565 ReadFrame(const std::filesystem::path& png) {
  Rgb8 rgb;
  if (!ReadRgb(png, rgb)) return {};
  Frame565 frame{rgb.width, rgb.height, std::vector<uint16_t>(size_t(rgb.width) * rgb.height)};
  for (size_t i = 0; i < frame.pixels.size(); ++i) {
    const uint8_t* p = &rgb.bytes[i * 3];
    // Dropping the low bits exactly undoes Widen: red 132 >> 3 is 16 again, so a frame stored by
    // this code reads back unchanged.
    frame.pixels[i] = uint16_t(((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3));
  }
  return frame;
}

bool GoldenOptions::UpdateRequested() {
  const char* value = std::getenv("ZOV_UPDATE_GOLDEN");
  // Unset, empty and exactly "0" mean no; other text, even "false", means yes.
  return value && *value && std::strcmp(value, "0") != 0;
}

std::filesystem::path TestOutputFolder() {
  std::filesystem::path folder = std::filesystem::current_path() / "test-output";
#ifdef ZOV_BINARY_DIR
  folder = std::filesystem::path(ZOV_BINARY_DIR) / "test-output";
#endif
  // Outside a running test there is no test info, and the shared folder itself is returned.
  if (const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized tests have slashes in their names; replacing them keeps each test's output in
    // a single folder level.
    for (char& c : name)
      if (c == '/') c = '_';
    folder /= name;
  }
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

::testing::AssertionResult MatchesGolden(const Frame565& frame, const std::filesystem::path& golden,
                                         const GoldenOptions& options) {
  // Checked before the update branch, so an empty or inconsistent frame can't overwrite a stored
  // picture.
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels.size() != size_t(frame.width) * frame.height)
    return ::testing::AssertionFailure() << "no frame to compare with " << golden;
  const Rgb8 actual = Widen(frame);
  if (options.update) {
    if (!WriteRgb(golden, actual)) return ::testing::AssertionFailure() << "could not write " << golden;
    std::printf("golden frame written: %s\n", golden.c_str());
    return ::testing::AssertionSuccess();
  }

  const std::filesystem::path out = options.outputFolder.empty() ? TestOutputFolder() : options.outputFolder;
  const std::string stem = golden.stem().string();
  const std::filesystem::path actualPath = out / (stem + ".actual.png");
  const std::filesystem::path diffPath = out / (stem + ".diff.png");

  Rgb8 expected;
  if (!ReadRgb(golden, expected)) {
    WriteRgb(actualPath, actual);
    return ::testing::AssertionFailure() << "no stored frame " << golden << " (the actual frame is "
                                         << actualPath << "; ZOV_UPDATE_GOLDEN=1 stores it)";
  }
  // The loop below uses one index for both pictures, so it needs equal sizes.
  if (expected.width != actual.width || expected.height != actual.height) {
    WriteRgb(actualPath, actual);
    return ::testing::AssertionFailure()
           << "the frame is " << actual.width << "x" << actual.height << ", the stored one " << expected.width
           << "x" << expected.height << " (" << golden << "; actual: " << actualPath << ")";
  }

  Rgb8 diff = expected;
  long differing = 0, compared = 0;
  int worst = 0;
  // Starts inside out, so the first differing pixel sets all four edges: (10, 20) gives (10,
  // 20)-(11, 21), right and bottom exclusive.
  Rect box(actual.width, actual.height, 0, 0);
  const auto leftOut = [&](int x, int y) {
    return std::any_of(options.ignored.begin(), options.ignored.end(), [&](const Rect& r) {
      return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
    });
  };
  for (int y = 0; y < actual.height; ++y)
    for (int x = 0; x < actual.width; ++x) {
      const size_t i = (size_t(y) * actual.width + x) * 3;
      if (leftOut(x, y)) {
        diff.bytes[i] = diff.bytes[i + 1] = diff.bytes[i + 2] = 96;  // grey: not compared
        continue;
      }
      ++compared;
      int off = 0;
      for (int c = 0; c < 3; ++c)
        off = std::max(off, std::abs(int(actual.bytes[i + c]) - int(expected.bytes[i + c])));
      // Taken over all compared pixels, including those within tolerance.
      worst = std::max(worst, off);
      uint8_t* d = &diff.bytes[i];
      if (off > options.channelTolerance) {
        ++differing;
        box = Rect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1));
        d[0] = 255, d[1] = 0, d[2] = 0;
      } else {
        // Squeezes each channel into 160 to 255, so 0 becomes 160 and 51 becomes 179, which leaves
        // the pure red marks easy to see.
        for (int c = 0; c < 3; ++c) d[c] = uint8_t(160 + d[c] * 95 / 255);
      }
    }
  // If the ignored areas cover the whole frame, nothing is compared and the frame counts as
  // matching.
  const double share = compared > 0 ? double(differing) / double(compared) : 0.0;
  // The limit itself still passes: at a share of 0.002, a fully compared 800 x 600 frame may have
  // 960 differing pixels, and 961 fail.
  if (share <= options.differingShare) return ::testing::AssertionSuccess();
  WriteRgb(actualPath, actual);
  WriteRgb(diffPath, diff);
  std::ostringstream message;
  message << differing << " pixels (" << share * 100 << "%) differ from " << golden << " by more than "
          << options.channelTolerance << " (at most " << worst << "), within (" << box.left << ", " << box.top
          << ")-(" << box.right << ", " << box.bottom << "); actual: " << actualPath
          << ", diff: " << diffPath;
  return ::testing::AssertionFailure() << message.str();
}

}  // namespace testing_support
