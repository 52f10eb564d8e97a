// The main of every headless test executable: a temporary home folder (so that no
// test touches a real one), the headless backend installed, then the tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/headless/HeadlessBackend.h"
#include "tests/support/TestFolders.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const std::filesystem::path& root = testing_support::RunRoot();
  std::filesystem::create_directories(root / "home" / ".config");
  setenv("HOME", (root / "home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root / "home" / ".config").c_str(), 1);
  setenv("XDG_DATA_HOME", (root / "home" / ".local" / "share").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
  setenv("ZOV_NO_MESSAGEBOX", "1", 1);
  platform::headless::InstallHeadlessBackend();
  int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return result;
}
