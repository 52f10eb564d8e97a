// The generator makes the same bytes on every run: a second run into a fresh
// folder matches what the build made, file for file, and the spoken voices do
// not depend on the environment the generator runs in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/assets/AssetReaders.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Where the build's copy of a file and a later run's part: both sizes, the
// first differing byte and, for a sound, the first frame whose samples differ.
std::string Difference(const fs::path& built, const fs::path& again) {
  const std::vector<uint8_t> a = testing_support::ReadBytes(built), b = testing_support::ReadBytes(again);
  std::ostringstream out;
  out << a.size() << " bytes in the build, " << b.size() << " in the second run";
  auto byte = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  out << "; the bytes first differ at offset " << (byte.first - a.begin());
  const assets::Samples x = assets::ReadSamples(built), y = assets::ReadSamples(again);
  if (!x.values.empty() || !y.values.empty()) {
    auto sample = std::mismatch(x.values.begin(), x.values.end(), y.values.begin(), y.values.end());
    const size_t at = static_cast<size_t>(sample.first - x.values.begin());
    if (sample.first != x.values.end() && sample.second != y.values.end())
      out << "; the samples first differ at frame " << at / x.channels << " (" << *sample.first << " against "
          << *sample.second << ")";
    else if (x.values.size() != y.values.size())
      out << "; the samples agree until the shorter ends, at frame " << at / x.channels;
    else
      out << "; the samples agree";
    out << "; " << x.Frames() << " and " << y.Frames() << " frames";
  }
  return out.str();
}

// Every file the run wrote into `out` is in the build's folders with the same
// bytes (the build's folders may hold more: files of an older generator).
void ExpectSameAsTheBuild(const fs::path& out, size_t atLeast) {
  size_t compared = 0;
  for (const char* folder : {"images", "sounds"}) {
    const fs::path built = fs::path(ZOV_BINARY_DIR) / folder, again = out / folder;
    const std::set<std::string> have = Names(built);
    for (const auto& name : Names(again)) {
      ++compared;
      ASSERT_TRUE(have.count(name)) << folder << "/" << name << " is not in the build's folder";
      EXPECT_TRUE(testing_support::ReadBytes(again / name) == testing_support::ReadBytes(built / name))
          << folder << "/" << name << " differs between two runs: " << Difference(built / name, again / name);
    }
  }
  EXPECT_GE(compared, atLeast);
}

std::string Generate(const fs::path& out, const std::string& environment,
                     const std::vector<std::string>& only) {
  std::string command = environment + " '" + ZOV_ARTGEN + "' --images '" + (out / "images").string() +
                        "' --sounds '" + (out / "sounds").string() + "'";
  for (const std::string& name : only) command += " --only '" + name + "'";
  return command;
}

TEST(AssetGenerator, ASecondRunWritesTheSameFiles) {
  const fs::path out = testing_support::FreshFolder("artgen");
  const std::string command = Generate(out, "", {});
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  ExpectSameAsTheBuild(out, 250);
}

// espeak-ng's noise comes from the C library's random numbers, and its audio
// library draws on them too when it first meets a home folder; a locale, a
// voice-data folder or a runtime folder of the caller's could change the voice
// as well. None of it may reach the generated files. Each voice is made alone
// in a home folder of its own, so its first words are espeak-ng's first there.
TEST(AssetGenerator, TheVoicesAreTheSameWhateverTheEnvironment) {
  const char* path = std::getenv("PATH");
  for (bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "a fresh home, a German locale, a runtime and a voice folder"
                         : "a fresh home folder");
    for (const char* voice : {"femaleno1.wav", "kidhey3.ogg"}) {
      SCOPED_TRACE(voice);
      const fs::path home = testing_support::FreshFolder("artgen-home"),
                     out = testing_support::FreshFolder("artgen-voice");
      std::string environment =
          "env -i PATH='" + std::string(path ? path : "/usr/bin:/bin") + "' HOME='" + home.string() + "'";
      if (foreign) {
        fs::create_directories(home / "espeak-ng-data");
        environment += " LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 XDG_RUNTIME_DIR='" + (home / "run").string() +
                       "' ESPEAK_DATA_PATH='" + (home / "espeak-ng-data").string() + "'";
      }
      const std::string command = Generate(out, environment, {voice});
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
      ExpectSameAsTheBuild(out, 1);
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
