#include "engine/frame/SingleInstance.h"

#include "engine/platform/Backend.h"
#include "engine/platform/InstanceLock.h"

bool AnotherCopyRuns(const char* name) {
  platform::InstanceLock* lock = platform::Get().instanceLock;
  if (!lock) return false;
  // A lock that cannot be set up at all (said on stderr) lets the game run unguarded.
  if (lock->Acquire(name) != platform::InstanceLock::Result::AnotherRuns) return false;
  // Whether or not the first copy has a window to bring forward yet, this copy ends.
  lock->SignalFirst();
  return true;
}
