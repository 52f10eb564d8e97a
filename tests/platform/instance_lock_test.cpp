/*
 * Checks the single-instance lock with real processes. The first test forks a holder and then two
 * more copies; a pipe tells the parent how far the holder has come, so one copy runs before
 * Publish and the other after it. The remaining tests look at the lock file itself: its mode and
 * owner, what Acquire answers when the file cannot be opened or was put there beforehand, and
 * which process SignalFirst agrees to signal. The forked copies report through exit codes, because
 * a gtest failure inside a child would not reach the parent.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/platform/posix/PosixInstanceLock.h"
#include "tests/support/TestFolders.h"

namespace {

using platform::InstanceLock;
using platform::posix::PosixInstanceLock;

// Blocks until the child ends. A death by signal becomes 128 plus the signal number, so SIGKILL
// (9) gives 137 and cannot be mistaken for the small codes the children use; -1 means the wait
// itself failed.
int ExitCodeOf(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(InstanceLock, ASecondProcessAsksTheFirstToTheFrontAndEnds) {
  std::string folder = testing_support::FreshFolder("lock").string();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);

  pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    PosixInstanceLock lock(folder);
    // _exit leaves without running the parent's exit handlers or flushing its copied buffers a
    // second time. Each code names the step that went wrong: 2 the lock, 6 the pipe, 3 no request
    // heard.
    if (lock.Acquire("Tiwara2-test") != InstanceLock::Result::First) _exit(2);
    if (write(ready[1], "w", 1) != 1) _exit(6);  // before publishing: no window yet
    // This pause is the window in which the parent runs its first copy; Publish must not happen
    // before that copy has asked.
    usleep(200000);
    lock.Publish();
    if (write(ready[1], "p", 1) != 1) _exit(6);
    // 500 tries 10 ms apart: about five seconds before giving up.
    for (int i = 0; i < 500; ++i) {
      if (lock.TakeFrontRequest()) _exit(0);
      usleep(10000);
    }
    _exit(3);
  }
  // Exit code 4 means the copy got the lock it should have been refused; 10 and 11 carry the
  // answer of SignalFirst back.
  auto runSecond = [&]() {
    pid_t second = fork();
    if (second == 0) {
      PosixInstanceLock lock(folder);
      if (lock.Acquire("Tiwara2-test") != InstanceLock::Result::AnotherRuns) _exit(4);
      _exit(lock.SignalFirst() ? 10 : 11);
    }
    return ExitCodeOf(second);
  };
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(runSecond(), 11) << "the first copy has no window yet: nothing to bring forward";
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(runSecond(), 10) << "the first copy is asked to the front";
  EXPECT_EQ(ExitCodeOf(first), 0) << "and it heard the request";

  // The first copy is gone, so the lock is free for the next one.
  PosixInstanceLock next(folder);
  EXPECT_EQ(next.Acquire("Tiwara2-test"), InstanceLock::Result::First);
  // A new holder starts with no request pending, although the one before it was signalled.
  EXPECT_FALSE(next.TakeFrontRequest());
  close(ready[0]);
  close(ready[1]);
}

TEST(InstanceLock, TheLockFileIsTheUsersOwn) {
  std::string folder = testing_support::FreshFolder("lock-mode").string();
  PosixInstanceLock lock(folder);
  ASSERT_EQ(lock.Acquire("Tiwara2-mode"), InstanceLock::Result::First);
  struct stat st;
  ASSERT_EQ(stat(lock.LockPath("Tiwara2-mode").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_uid, getuid());

  // A folder that does not exist gives Unavailable and not AnotherRuns, so the caller can tell a
  // lock that cannot be made from one that is held.
  PosixInstanceLock elsewhere(folder + "/missing");
  testing::internal::CaptureStderr();
  EXPECT_EQ(elsewhere.Acquire("Tiwara2-mode"), InstanceLock::Result::Unavailable);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("single-instance lock"), std::string::npos);
}

// With XDG_RUNTIME_DIR unset the lock lies in /tmp, where anyone may plant it
// first, hold it and write any process id into it.
TEST(InstanceLock, APlantedLockFileIsNotTrustedAndAStrangerIsNeverSignalled) {
  const std::string folder = testing_support::FreshFolder("lock-planted").string();
  const std::string name = "Tiwara2-planted";
  int execed[2];  // closed by the exec, so a read returns once the bystander runs its program
  ASSERT_EQ(pipe2(execed, O_CLOEXEC), 0);
  const pid_t bystander = fork();  // another program, which SIGUSR1 would end
  ASSERT_GE(bystander, 0);
  if (bystander == 0) {
    execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent's own write end has to go first, or the read below would never reach end of file.
  close(execed[1]);
  char ignored;
  ASSERT_EQ(read(execed[0], &ignored, 1), 0);
  close(execed[0]);
  // Writes the process id as four bytes, lowest first, at the start of the file: 0x1234 becomes 34
  // 12 00 00.
  auto writeWord = [](int fd, pid_t pid) {
    const uint32_t v = static_cast<uint32_t>(pid);
    const uint8_t bytes[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                              static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
    return pwrite(fd, bytes, 4, 0) == 4;
  };
  const std::string path = PosixInstanceLock(folder).LockPath(name);

  const struct {
    const char* what;
    mode_t mode;
    uid_t owner;
  } planted[] = {
      {"writable by everyone", 0666, getuid()},
      {"readable by others", 0644, getuid()},
      {"another user's", 0600, 65534},
  };
  for (const auto& c : planted) {
    SCOPED_TRACE(c.what);
    unlink(path.c_str());
    const int fd = open(path.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // The mode given to open is cut down by the umask (0666 would become 0644 under 022); fchmod
    // sets it exactly.
    ASSERT_EQ(fchmod(fd, c.mode), 0);
    if (c.owner != getuid() && fchown(fd, c.owner, static_cast<gid_t>(-1)) != 0) {
      close(fd);
      continue;  // only the superuser can give a file away
    }
    ASSERT_TRUE(writeWord(fd, bystander));
    // The planted file is also held, yet the answer below must be Unavailable and not AnotherRuns:
    // the file's mode or owner decides before the lock on it counts.
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    PosixInstanceLock lock(folder);
    testing::internal::CaptureStderr();
    EXPECT_EQ(lock.Acquire(name), InstanceLock::Result::Unavailable) << "the game runs unguarded";
    const std::string notice = testing::internal::GetCapturedStderr();
    EXPECT_NE(notice.find("Cannot open the single-instance lock"), std::string::npos) << notice;
    EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 1) << notice;
    EXPECT_FALSE(lock.SignalFirst());
    close(fd);
  }

  // Our own lock, held, with a word that names a process of another program.
  unlink(path.c_str());
  PosixInstanceLock first(folder);
  ASSERT_EQ(first.Acquire(name), InstanceLock::Result::First);
  const int word = open(path.c_str(), O_RDWR);
  ASSERT_GE(word, 0);
  ASSERT_TRUE(writeWord(word, bystander));
  PosixInstanceLock second(folder);
  ASSERT_EQ(second.Acquire(name), InstanceLock::Result::AnotherRuns);
  EXPECT_FALSE(second.SignalFirst()) << "the word names another program";
  // The test's own id passes as a copy of the program, so the request comes back to this process,
  // where first picks it up.
  ASSERT_TRUE(writeWord(word, getpid()));
  EXPECT_TRUE(second.SignalFirst()) << "a copy of this program is asked to the front";
  EXPECT_TRUE(first.TakeFrontRequest());
  close(word);

  int status = 0;
  // With WNOHANG, 0 means the child is still running; a dead one would give its process id. The
  // kill and the second wait then leave no process behind.
  EXPECT_EQ(waitpid(bystander, &status, WNOHANG), 0) << "the bystander was never signalled";
  kill(bystander, SIGKILL);
  waitpid(bystander, &status, 0);
}

}  // namespace
