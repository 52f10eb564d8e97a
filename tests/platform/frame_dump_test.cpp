// The frame dump replaces its file whole: a reader of the file (the smoke test
// watches it while the game runs) never finds half a picture in it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/platform/FrameDump.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TestFolders.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

constexpr int kWidth = 320, kHeight = 200;

// Pixels that do not compress, so the file is far larger than any small limit.
std::vector<uint16_t> NoiseFrame() {
  std::vector<uint16_t> frame(kWidth * kHeight);
  uint32_t x = 2463534242u;
  for (uint16_t& p : frame) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    p = static_cast<uint16_t>(x);
  }
  return frame;
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FrameDump, ANewPictureTakesTheFilesPlaceWithoutWritingIntoTheOldOne) {
  const fs::path folder = testing_support::FreshFolder("dump");
  const fs::path file = folder / "frame.png", reader = folder / "reader.png";
  const std::vector<uint8_t> old = {'o', 'l', 'd'};
  WriteBytes(file, old);
  // A reader that opened the old file holds it as this second name does.
  fs::create_hard_link(file, reader);

  const std::vector<uint16_t> frame = NoiseFrame();
  ASSERT_TRUE(platform::WritePng565(file.string(), frame.data(), kWidth * 2, kWidth, kHeight));

  EXPECT_EQ(ReadBytes(reader), old) << "the old file was written into";
  testing_support::RgbPicture shown = testing_support::ReadPngRgb(file);
  EXPECT_EQ(shown.width, kWidth);
  EXPECT_EQ(shown.height, kHeight);
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"frame.png", "reader.png"})) << "nothing left beside it";
}

TEST(FrameDump, AWriteThatFailsPartWayLeavesTheOldPicture) {
  const fs::path folder = testing_support::FreshFolder("dump");
  const fs::path file = folder / "frame.png";
  const std::vector<uint8_t> old = {'o', 'l', 'd'};
  WriteBytes(file, old);

  // A disk that fills up after 4 KB: writes beyond it fail (and raise no signal).
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4096;
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::vector<uint16_t> frame = NoiseFrame();
  const bool written = platform::WritePng565(file.string(), frame.data(), kWidth * 2, kWidth, kHeight);
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"frame.png"}));
}

}  // namespace
