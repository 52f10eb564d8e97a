// The generator makes the same bytes on every run: a second run into a fresh
// folder matches what the build made, file for file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "tests/assets/AssetReaders.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

TEST(AssetGenerator, ASecondRunWritesTheSameFiles) {
  fs::path out = testing_support::FreshFolder("artgen");
  std::string command = std::string("'") + ZOV_ARTGEN + "' --images '" + (out / "images").string() + "' --sounds '" +
                        (out / "sounds").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const char* folder : {"images", "sounds"}) {
    fs::path built = fs::path(ZOV_BINARY_DIR) / folder, again = out / folder;
    // Every file of the second run is in the build's folder with the same bytes
    // (the build's folder may hold more: files of an older generator).
    std::set<std::string> names = Names(again), have = Names(built);
    EXPECT_GT(names.size(), 70u) << folder;
    for (const auto& name : names) {
      ASSERT_TRUE(have.count(name)) << folder << "/" << name;
      EXPECT_TRUE(testing_support::ReadBytes(again / name) == testing_support::ReadBytes(built / name))
          << folder << "/" << name << " differs between two runs";
    }
  }
}

TEST(AssetGenerator, RefusesAnOutputFolderItCannotMake) {
  fs::path blocker = testing_support::FreshFolder("artgen-blocked") / "file";
  testing_support::WriteText(blocker, "not a folder");
  std::string command = std::string("'") + ZOV_ARTGEN + "' --images '" + (blocker / "images").string() +
                        "' --sounds '" + (blocker / "sounds").string() + "' --only ping.ogg 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
