/*
 * The two folders come from test settings, and a byte budget decides when writes through the
 * inherited POSIX code start to fail.
 */
#include "engine/platform/headless/HeadlessFileSystem.h"

#include <algorithm>
#include <cerrno>

namespace platform::headless {

std::string HeadlessFileSystem::ExecutablePath() { return executablePath_; }

std::optional<std::string> HeadlessFileSystem::DocumentsFolder() {
  if (!documentsFolder_) return std::nullopt;
  if (!IsFolder(*documentsFolder_) && !MakeFolder(*documentsFolder_)) return std::nullopt;
  return documentsFolder_;
}

long HeadlessFileSystem::WriteSome(int fd, const uint8_t* data, size_t size) {
  if (failAfterBytes_ < 0) return PosixFileSystem::WriteSome(fd, data, size);
  if (failAfterBytes_ == 0) {
    // The code must not be EINTR, which the inherited write loop would retry for ever.
    errno = ENOSPC;
    return -1;
  }
  // With 10 bytes left, a 16-byte write stores 10 and the next call fails.
  size_t allowed = std::min(size, static_cast<size_t>(failAfterBytes_));
  long n = PosixFileSystem::WriteSome(fd, data, allowed);
  if (n > 0) failAfterBytes_ -= n;
  return n;
}

}  // namespace platform::headless
