#include "engine/platform/posix/PosixInstanceLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform::posix {

namespace {

volatile sig_atomic_t g_frontRequests = 0;

void OnFrontRequest(int) { g_frontRequests = 1; }

void InstallHandler() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = OnFrontRequest;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGUSR1, &action, nullptr);
}

bool WriteWord(int fd, uint32_t value) {
  uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                      static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  return pwrite(fd, bytes, 4, 0) == 4;
}

// Only a file of this user that no one else may write can be trusted: in a
// shared folder such as /tmp anyone may plant the name first.
bool IsOwnPrivateFile(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 07777) == 0600;
}

// True when the process runs the same program file as this one, so a stray
// word in the lock never sends the signal to an unrelated process.
bool RunsThisProgram(pid_t pid) {
  struct stat self, other;
  if (stat("/proc/self/exe", &self) != 0) return false;
  if (stat(("/proc/" + std::to_string(pid) + "/exe").c_str(), &other) != 0) return false;
  return self.st_dev == other.st_dev && self.st_ino == other.st_ino;
}

}  // namespace

PosixInstanceLock::~PosixInstanceLock() { Release(); }

std::string PosixInstanceLock::LockPath(const std::string& name) const {
  if (!folder_.empty()) return folder_ + "/" + name + ".lock";
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) return std::string(runtime) + "/" + name + ".lock";
  return "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
}

InstanceLock::Result PosixInstanceLock::Acquire(const std::string& name) {
  Release();
  std::string path = LockPath(name);
  constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOFOLLOW;
  fd_ = open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
  if (fd_ >= 0) {
    (void)fchmod(fd_, 0600);  // whatever the umask took; the check below tells
  } else if (errno == EEXIST) {
    fd_ = open(path.c_str(), kFlags);  // found, so checked before it is used
  }
  const char* refusal = fd_ < 0 ? std::strerror(errno) : nullptr;
  if (fd_ >= 0 && !IsOwnPrivateFile(fd_)) {
    refusal = "not this user's own file of mode 0600";
    Release();
  }
  if (fd_ < 0) {
    // Someone else's file in a shared folder: not ours to use, and not proof
    // that another copy of ours runs.
    std::fprintf(stderr, "Cannot open the single-instance lock %s: %s\n", path.c_str(), refusal);
    return Result::Unavailable;
  }
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Result::AnotherRuns;
    std::fprintf(stderr, "Cannot take the single-instance lock %s: %s\n", path.c_str(), std::strerror(errno));
    close(fd_);
    fd_ = -1;
    return Result::Unavailable;
  }
  held_ = true;
  g_frontRequests = 0;
  InstallHandler();
  if (ftruncate(fd_, 0) != 0 || !WriteWord(fd_, 0))
    std::fprintf(stderr, "Cannot write the single-instance lock %s\n", path.c_str());
  return Result::First;
}

void PosixInstanceLock::Publish() {
  if (held_) WriteWord(fd_, static_cast<uint32_t>(getpid()));
}

bool PosixInstanceLock::SignalFirst() {
  if (fd_ < 0 || held_) return false;
  uint8_t bytes[4] = {};
  if (pread(fd_, bytes, 4, 0) != 4) return false;
  uint32_t pid = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
  if (pid == 0 || pid > 0x7FFFFFFF || !RunsThisProgram(static_cast<pid_t>(pid))) return false;
  return kill(static_cast<pid_t>(pid), SIGUSR1) == 0;
}

bool PosixInstanceLock::TakeFrontRequest() {
  if (!held_ || !g_frontRequests) return false;
  g_frontRequests = 0;
  return true;
}

void PosixInstanceLock::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  held_ = false;
}

}  // namespace platform::posix
