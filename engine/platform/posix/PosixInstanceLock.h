#pragma once
#include <string>

#include "engine/platform/InstanceLock.h"

namespace platform::posix {

// The single-instance lock: a per-user file (mode 0600) in XDG_RUNTIME_DIR, or
// /tmp with the user id in its name, held with flock for the life of the
// process, so the system frees it whenever the process ends. Its first four
// bytes are the first copy's process id (little-endian) once that copy's window
// exists, 0 before; a later copy asks it to the front with SIGUSR1.
class PosixInstanceLock : public InstanceLock {
 public:
  // folder: where the lock file lives; empty chooses as above.
  explicit PosixInstanceLock(std::string folder = "") : folder_(std::move(folder)) {}
  ~PosixInstanceLock() override;

  Result Acquire(const std::string& name) override;
  void Publish() override;
  bool SignalFirst() override;
  bool TakeFrontRequest() override;
  void Release() override;

  std::string LockPath(const std::string& name) const;

 private:
  std::string folder_;
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace platform::posix
