/*
 * Answers random draws from a queue of entries that the Then methods append and Next takes from
 * the front. When the queue is empty, end_ decides between the seeded generator, the highest value
 * and a test failure. The object is the installed source from constructor to destructor.
 */
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace testing_support {

ScriptedRandom::ScriptedRandom() { SetRandomSource(this); }

ScriptedRandom::~ScriptedRandom() { SetRandomSource(nullptr); }

ScriptedRandom& ScriptedRandom::Then(int n, int value) {
  EXPECT_TRUE(value >= 0 && value < n) << "a scripted Random(" << n << ") cannot answer " << value;
  script_.push_back({Kind::Strict, n, value});
  return *this;
}

ScriptedRandom& ScriptedRandom::ThenAny(std::initializer_list<int> values) {
  for (int value : values) {
    EXPECT_GE(value, 0) << "a draw cannot answer " << value;
    script_.push_back({Kind::Lenient, 0, value});
  }
  return *this;
}

ScriptedRandom& ScriptedRandom::ThenSeeded(size_t count) {
  for (size_t i = 0; i < count; ++i) script_.push_back({Kind::Seeded, 0, 0});
  return *this;
}

ScriptedRandom& ScriptedRandom::ThenAnything() {
  end_ = End::Seeded;
  return *this;
}

ScriptedRandom& ScriptedRandom::ThenHighest() {
  end_ = End::Highest;
  return *this;
}

// The generator's own answer, with no source in the way.
int ScriptedRandom::Seeded(int n) {
  // This object has to step aside for the call, or Random would ask it again through Next.
  SetRandomSource(nullptr);
  const int value = Random(n);
  SetRandomSource(this);
  return value;
}

int ScriptedRandom::Next(int n) {
  asked_.push_back(n);
  // Varying answers after a failure, so that a loop drawing until it finds
  // something new still ends.
  const int fallback = n > 0 ? static_cast<int>(asked_.size() % static_cast<size_t>(n)) : 0;
  if (script_.empty()) {
    switch (end_) {
      case End::Seeded: return Seeded(n);
      case End::Highest: return n > 0 ? n - 1 : 0;
      case End::Fail: break;
    }
    ADD_FAILURE() << "draw " << asked_.size() << " was Random(" << n << "), but the script has run out";
    return fallback;
  }
  const Draw draw = script_.front();
  script_.pop_front();
  switch (draw.kind) {
    case Kind::Seeded: return Seeded(n);
    // A value too large for the draw wraps: 7 answers Random(5) with 2.
    case Kind::Lenient: return n > 0 ? draw.value % n : 0;
    case Kind::Strict: break;
  }
  if (draw.n != n) {
    ADD_FAILURE() << "draw " << asked_.size() << " was Random(" << n << "), the script expects Random(" << draw.n
                  << ")";
  }
  // After a mismatch the scripted value is still used if it fits. With Then(10, 7), Random(8) gets
  // 7, while Random(5) as the third draw gets 3 % 5 = 3.
  return draw.value < n ? draw.value : fallback;
}

}  // namespace testing_support
