#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/platform/posix/PosixInstanceLock.h"
#include "tests/support/TestFolders.h"

namespace {

using platform::InstanceLock;
using platform::posix::PosixInstanceLock;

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
    if (lock.Acquire("Tiwara2-test") != InstanceLock::Result::First) _exit(2);
    if (write(ready[1], "w", 1) != 1) _exit(6);  // before publishing: no window yet
    usleep(200000);
    lock.Publish();
    if (write(ready[1], "p", 1) != 1) _exit(6);
    for (int i = 0; i < 500; ++i) {
      if (lock.TakeFrontRequest()) _exit(0);
      usleep(10000);
    }
    _exit(3);
  }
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

  PosixInstanceLock elsewhere(folder + "/missing");
  testing::internal::CaptureStderr();
  EXPECT_EQ(elsewhere.Acquire("Tiwara2-mode"), InstanceLock::Result::Unavailable);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("single-instance lock"), std::string::npos);
}

}  // namespace
