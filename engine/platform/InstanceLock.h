#pragma once
#include <string>

namespace platform {

// The per-user lock that lets one copy of the program run at a time, with the
// word the first copy publishes once its window exists.
class InstanceLock {
 public:
  enum class Result { First, AnotherRuns, Unavailable };
  virtual ~InstanceLock() = default;

  // Takes the lock of that name for the life of the process.
  virtual Result Acquire(const std::string& name) = 0;
  // The first copy: its window exists, so later copies may ask it to the front.
  virtual void Publish() = 0;
  // A later copy: asks the first copy to come to the front; false when it has
  // not published its window yet.
  virtual bool SignalFirst() = 0;
  // The first copy: true once for each request to come to the front.
  virtual bool TakeFrontRequest() = 0;
  virtual void Release() = 0;
};

}  // namespace platform
