// The headless program folder of a benchmark that draws the game's own art:
// the built images and sounds linked beside a stand-in executable, and the
// documents folder inside it.
#pragma once

#include <filesystem>

#include "engine/platform/headless/HeadlessBackend.h"
#include "tests/support/TestFolders.h"

inline platform::headless::HeadlessBackend& InstallBenchProgram(const char* name) {
  platform::headless::HeadlessBackend& backend = platform::headless::InstallHeadlessBackend();
  const std::filesystem::path program = testing_support::FreshFolder(name);
  // The first asset request (the sound bank's) settles where both folders are.
  for (const char* folder : {"images", "sounds"})
    std::filesystem::create_directory_symlink(std::filesystem::path(ZOV_BINARY_DIR) / folder,
                                              program / folder);
  backend.files.SetExecutablePath((program / "tiwara").string());
  backend.files.SetDocumentsFolder((program / "documents").string());
  return backend;
}
