// Preloaded into the real game by the kill test (LD_PRELOAD). It watches the
// system calls that write save files, can kill the game with SIGKILL at any of
// them, and moves the wall clock so that the autosave comes due in a fraction
// of a second. The game itself is unchanged. Set through the environment:
//
//   ZOV_CRASH_ARM=<file>       the game counts as armed once it has read that
//                              save file (the tribe is loaded); without it, from
//                              the start
//   ZOV_CRASH_EARLY_CLOCK=<ms>:<s>
//                              until armed, the wall clock jumps <s> seconds
//                              ahead every <ms> (the splash pictures pass, the
//                              autosave does not come due)
//   ZOV_CRASH_CLOCK=<ms>:<s>:<n>
//                              once armed, it jumps <s> seconds every <ms>, <n>
//                              times at most (601 gives one autosave a jump)
//   ZOV_CRASH_QUIT_AFTER=<file>:<ms>
//                              <ms> after that save file was renamed into place
//                              the game gets SIGTERM, as at a logout: it shuts
//                              down and saves
//   ZOV_CRASH_KILL=<from>:<n>:<when>
//                              SIGKILL at the n-th save call counted from the
//                              start ("start") or from the SIGTERM ("quit"),
//                              "before" or "after" the call, or for a write a
//                              fraction such as 0.5: that share of the bytes is
//                              written, then the kill
//   ZOV_CRASH_TRACE=<file>     one line per save call, "<n> <n since the quit>
//                              <call> <save file>", and the lines "armed",
//                              "quit" and "kill <when>"
//   ZOV_CRASH_KEEP=<folder>    every file renamed over a save file is copied
//                              there first, as "<n>.<save file>"
//
// Save calls: the open of a "*.zov.tmp" file, each write, fsync and close of
// it, the rename over the "*.zov" file, and the fsync of a folder (the calls
// the game's file system makes; a save it made otherwise would go unseen, and
// the test that checks each save's calls fails).
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr int kMaxFds = 4096;
constexpr size_t kNameSize = 64;

struct Jumps {
  long everyMs = 0;
  long seconds = 0;
  long most = 0;  // 0: no limit
};

struct Config {
  char arm[kNameSize] = {};
  Jumps early, armed;
  char quitAfter[kNameSize] = {};
  long quitMs = 0;
  bool fromQuit = false;
  long killAt = 0;  // 0: no kill
  enum When { Before, After, Part } when = Before;
  double part = 0.5;
  int traceFd = -1;
  char keep[512] = {};
};

Config config;
std::atomic<bool> armed{false};
std::atomic<long> armedMs{0};
std::atomic<long> lastJumpMs{0};
std::atomic<long> clockOffset{0};
std::atomic<long> armedJumps{0};
std::atomic<long> quitDueMs{-1};
std::atomic<bool> quitSent{false};
long calls = 0;
long callsSinceQuit = 0;
long kept = 0;
char tracked[kMaxFds][kNameSize];  // the save file each open temporary file becomes

template <typename F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

long MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

ssize_t RealWrite(int fd, const void* data, size_t size) {
  static auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
  return real(fd, data, size);
}

int RealOpen(const char* path, int flags, mode_t mode = 0) {
  static auto real = Real<int (*)(const char*, int, ...)>("open");
  return real(path, flags, mode);
}

void Trace(const char* format, ...) {
  if (config.traceFd < 0) return;
  char line[256];
  va_list args;
  va_start(args, format);
  const int n = vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (n > 0) RealWrite(config.traceFd, line, static_cast<size_t>(n) < sizeof line ? n : sizeof line - 1);
}

const char* BaseName(const char* path) {
  const char* slash = strrchr(path, '/');
  return slash ? slash + 1 : path;
}

bool EndsWith(const char* text, const char* end) {
  const size_t a = strlen(text), b = strlen(end);
  return a >= b && strcmp(text + a - b, end) == 0;
}

bool IsTracked(int fd) { return fd >= 0 && fd < kMaxFds && tracked[fd][0] != 0; }

void Arm() {
  const long now = MonotonicMs();
  armedMs = now;
  lastJumpMs = now;
  armed = true;
  Trace("armed\n");
}

[[noreturn]] void Die(const char* when) {
  Trace("kill %s\n", when);
  kill(getpid(), SIGKILL);
  for (;;) pause();
}

// Counts a save call; true when the kill falls on it.
bool Count(const char* call, const char* file) {
  ++calls;
  if (quitSent) ++callsSinceQuit;
  Trace("%ld %ld %s %s\n", calls, quitSent ? callsSinceQuit : 0L, call, file);
  if (config.killAt == 0) return false;
  return config.fromQuit ? quitSent && callsSinceQuit == config.killAt : calls == config.killAt;
}

// A cut write counts as "before" for the calls that are no write.
void MaybeDieBefore(bool due) {
  if (due && config.when != Config::After) Die("before");
}
void MaybeDieAfter(bool due) {
  if (due) Die("after");
}

void KeepCopy(const char* from, const char* to) {
  if (!config.keep[0]) return;
  static auto realRead = Real<ssize_t (*)(int, void*, size_t)>("read");
  static auto realClose = Real<int (*)(int)>("close");
  char path[768];
  snprintf(path, sizeof path, "%s/%06ld.%s", config.keep, ++kept, BaseName(to));
  const int in = RealOpen(from, O_RDONLY | O_CLOEXEC);
  const int out = RealOpen(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  char buffer[65536];
  ssize_t n;
  while (in >= 0 && out >= 0 && (n = realRead(in, buffer, sizeof buffer)) > 0) RealWrite(out, buffer, n);
  if (in >= 0) realClose(in);
  if (out >= 0) realClose(out);
}

// The save file a temporary file's path stands for ("Orvia21.zov" for
// ".../Orvia21.zov.tmp"); empty for any other path.
void SaveNameOf(const char* path, char (&name)[kNameSize]) {
  name[0] = 0;
  if (!path || !EndsWith(path, ".zov.tmp")) return;
  const char* base = BaseName(path);
  const size_t length = strlen(base) - 4;  // without ".tmp"
  if (length >= kNameSize) return;
  memcpy(name, base, length);
  name[length] = 0;
}

// An open: counted when it makes a save file's temporary file ("before" kills
// before the file exists); a read of the arming file arms.
template <typename Open>
int OpenCounted(const char* path, int flags, Open open) {
  char name[kNameSize];
  SaveNameOf(path, name);
  if (!name[0]) {
    const int fd = open();
    if (fd >= 0 && fd < kMaxFds) tracked[fd][0] = 0;
    if (fd >= 0 && !armed && config.arm[0] && (flags & O_ACCMODE) == O_RDONLY && path &&
        strcmp(BaseName(path), config.arm) == 0)
      Arm();
    return fd;
  }
  const bool due = Count("open", name);
  MaybeDieBefore(due);
  const int fd = open();
  if (fd >= 0 && fd < kMaxFds) memcpy(tracked[fd], name, kNameSize);
  MaybeDieAfter(due);
  return fd;
}

int SyncCounted(int fd, int (*real)(int)) {
  struct stat st {};
  const bool folder = !IsTracked(fd) && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  if (!IsTracked(fd) && !folder) return real(fd);
  const bool due = Count(folder ? "syncfolder" : "fsync", folder ? "-" : tracked[fd]);
  MaybeDieBefore(due);
  const int result = real(fd);
  MaybeDieAfter(due);
  return result;
}

mode_t ModeOf(int flags, va_list args) { return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0; }

void ParseJumps(const char* name, Jumps& jumps) {
  if (const char* value = getenv(name))
    sscanf(value, "%ld:%ld:%ld", &jumps.everyMs, &jumps.seconds, &jumps.most);
}

__attribute__((constructor)) void ReadConfig() {
  if (const char* trace = getenv("ZOV_CRASH_TRACE"))
    config.traceFd = RealOpen(trace, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (const char* keep = getenv("ZOV_CRASH_KEEP")) snprintf(config.keep, sizeof config.keep, "%s", keep);
  ParseJumps("ZOV_CRASH_EARLY_CLOCK", config.early);
  ParseJumps("ZOV_CRASH_CLOCK", config.armed);
  if (const char* quit = getenv("ZOV_CRASH_QUIT_AFTER"))
    sscanf(quit, "%63[^:]:%ld", config.quitAfter, &config.quitMs);
  if (const char* setting = getenv("ZOV_CRASH_KILL")) {
    char from[16] = {}, when[32] = {};
    if (sscanf(setting, "%15[^:]:%ld:%31s", from, &config.killAt, when) == 3) {
      config.fromQuit = strcmp(from, "quit") == 0;
      if (strcmp(when, "after") == 0) {
        config.when = Config::After;
      } else if (strcmp(when, "before") == 0) {
        config.when = Config::Before;
      } else {
        config.when = Config::Part;
        config.part = atof(when);
      }
    }
  }
  lastJumpMs = MonotonicMs();
  if (const char* arm = getenv("ZOV_CRASH_ARM")) {
    snprintf(config.arm, sizeof config.arm, "%s", arm);
  } else {
    Arm();
  }
}

}  // namespace

extern "C" {

time_t time(time_t* out) {
  static auto real = Real<time_t (*)(time_t*)>("time");
  const long now = MonotonicMs();
  const bool isArmed = armed;
  const Jumps& jumps = isArmed ? config.armed : config.early;
  if (jumps.everyMs > 0) {
    long last = lastJumpMs;
    while (now - last >= jumps.everyMs && (!isArmed || jumps.most == 0 || armedJumps < jumps.most) &&
           lastJumpMs.compare_exchange_strong(last, last + jumps.everyMs)) {
      clockOffset += jumps.seconds;
      if (isArmed) ++armedJumps;
      last += jumps.everyMs;
    }
  }
  const long quitDue = quitDueMs;
  if (quitDue >= 0 && now >= quitDue && !quitSent.exchange(true)) {
    Trace("quit\n");
    kill(getpid(), SIGTERM);
  }
  const time_t shifted = real(nullptr) + clockOffset;
  if (out) *out = shifted;
  return shifted;
}

int open(const char* path, int flags, ...) {
  static auto real = Real<int (*)(const char*, int, ...)>("open");
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenCounted(path, flags, [&] { return real(path, flags, mode); });
}

int open64(const char* path, int flags, ...) {
  static auto real = Real<int (*)(const char*, int, ...)>("open64");
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenCounted(path, flags, [&] { return real(path, flags, mode); });
}

ssize_t write(int fd, const void* data, size_t size) {
  if (!IsTracked(fd)) return RealWrite(fd, data, size);
  const bool due = Count("write", tracked[fd]);
  if (due && config.when == Config::Part) {
    size_t part = static_cast<size_t>(static_cast<double>(size) * config.part);
    if (part == 0 && size > 1) part = 1;
    if (part >= size && size > 1) part = size - 1;
    RealWrite(fd, data, part);
    Die("part");
  }
  MaybeDieBefore(due);
  const ssize_t result = RealWrite(fd, data, size);
  MaybeDieAfter(due);
  return result;
}

int fsync(int fd) {
  static auto real = Real<int (*)(int)>("fsync");
  return SyncCounted(fd, real);
}

int fdatasync(int fd) {
  static auto real = Real<int (*)(int)>("fdatasync");
  return SyncCounted(fd, real);
}

int close(int fd) {
  static auto real = Real<int (*)(int)>("close");
  if (!IsTracked(fd)) return real(fd);
  const bool due = Count("close", tracked[fd]);
  tracked[fd][0] = 0;
  MaybeDieBefore(due);
  const int result = real(fd);
  MaybeDieAfter(due);
  return result;
}

int rename(const char* from, const char* to) {
  static auto real = Real<int (*)(const char*, const char*)>("rename");
  if (!EndsWith(to, ".zov")) return real(from, to);
  const bool due = Count("rename", BaseName(to));
  MaybeDieBefore(due);
  KeepCopy(from, to);
  const int result = real(from, to);
  if (result == 0 && quitDueMs < 0 && config.quitAfter[0] && strcmp(BaseName(to), config.quitAfter) == 0)
    quitDueMs = MonotonicMs() + config.quitMs;
  MaybeDieAfter(due);
  return result;
}

}  // extern "C"
