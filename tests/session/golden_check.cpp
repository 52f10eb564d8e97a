// Compares a screenshot of the real window with a screen's golden frame, as
// the headless tests compare their frames, leaving out the areas given.
//
//   zov_golden_check <shot.png> <golden.png> <output folder> [--ignore X,Y,W,H]...
//
// Exit 0 when the shot matches; otherwise the message says what differs, and
// the shot and a diff picture are in the output folder.
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/GoldenFrame.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <shot.png> <golden.png> <output folder> [--ignore X,Y,W,H]...\n",
                 argv[0]);
    return 2;
  }
  testing_support::GoldenOptions options;
  options.update = false;  // a screenshot never replaces a stored frame
  options.outputFolder = argv[3];
  for (int i = 4; i < argc; ++i) {
    int x, y, w, h;
    if (std::strcmp(argv[i], "--ignore") != 0 || i + 1 >= argc ||
        std::sscanf(argv[++i], "%d,%d,%d,%d", &x, &y, &w, &h) != 4) {
      std::fprintf(stderr, "golden_check: expected --ignore X,Y,W,H, got \"%s\"\n", argv[i]);
      return 2;
    }
    options.ignored.emplace_back(x, y, x + w, y + h);
  }
  const testing_support::Frame565 shot = testing_support::ReadFrame(argv[1]);
  const ::testing::AssertionResult result = testing_support::MatchesGolden(shot, argv[2], options);
  if (!result) {
    std::printf("golden_check: %s\n", result.message());
    return 1;
  }
  return 0;
}
