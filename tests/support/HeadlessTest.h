#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/headless/HeadlessBackend.h"

namespace testing_support {

// A test on the headless backend with its own program folder and documents
// folder, a virtual clock at a fixed time, a seeded generator and a fresh log.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  platform::headless::HeadlessBackend& backend() { return platform::headless::Headless(); }
  platform::headless::VirtualClock& clock() { return backend().clock; }
  platform::headless::HeadlessFileSystem& files() { return backend().files; }

  // The folder the program believes it runs from, and its documents folder.
  std::filesystem::path programFolder;
  std::filesystem::path documentsFolder;
  std::filesystem::path root;
};

}  // namespace testing_support
