#pragma once
#include <optional>
#include <string>

#include "engine/platform/posix/PosixFileSystem.h"

namespace platform::headless {

// Real files, but the program and documents folders are the test's own, and
// writes can be made to fail part way.
class HeadlessFileSystem : public posix::PosixFileSystem {
 public:
  std::string ExecutablePath() override;
  std::optional<std::string> DocumentsFolder() override;

  // The program file the engine believes it runs from (its folder is the
  // program folder).
  void SetExecutablePath(std::string path) { executablePath_ = std::move(path); }
  // The documents folder; nullopt makes it unavailable.
  void SetDocumentsFolder(std::optional<std::string> path) { documentsFolder_ = std::move(path); }
  // After this many more bytes every write fails (a full disk); -1 turns it off.
  void FailWritesAfter(long bytes) { failAfterBytes_ = bytes; }

 protected:
  long WriteSome(int fd, const uint8_t* data, size_t size) override;

 private:
  std::string executablePath_;
  std::optional<std::string> documentsFolder_;
  long failAfterBytes_ = -1;
};

}  // namespace platform::headless
