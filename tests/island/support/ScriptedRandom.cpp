/*
 * Both sources install themselves as the global random source on construction and leave none on
 * destruction, so only one should live at a time. Next logs the requested n before it chooses the
 * answer.
 */
#include "tests/island/support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace island_testing {

namespace {

// The generator's own answer, with no source in the way.
int SeededDraw(RandomSource* self, int n) {
  // With this source still installed, Random would call Next again without end.
  SetRandomSource(nullptr);
  int value = Random(n);
  SetRandomSource(self);
  return value;
}

}  // namespace

ScriptedRandom::ScriptedRandom() { SetRandomSource(this); }

ScriptedRandom::~ScriptedRandom() { SetRandomSource(nullptr); }

ScriptedRandom& ScriptedRandom::Then(int n, int value) {
  EXPECT_TRUE(value >= 0 && value < n) << "a scripted Random(" << n << ") cannot answer " << value;
  script_.push_back({n, value});
  return *this;
}

ScriptedRandom& ScriptedRandom::ThenAnything() {
  anythingAfter_ = true;
  return *this;
}

int ScriptedRandom::Next(int n) {
  asked_.push_back(n);
  if (script_.empty()) {
    if (anythingAfter_) return SeededDraw(this, n);
    ADD_FAILURE() << "draw " << asked_.size() << " was Random(" << n << "), but the script has run out";
    // Varying answers, so that a loop drawing until it finds something new ends.
    return static_cast<int>(asked_.size() % static_cast<size_t>(n));
  }
  Draw draw = script_.front();
  script_.pop_front();
  // A wrong n still uses up its entry, so later draws keep their place in the script.
  if (draw.n != n) {
    ADD_FAILURE() << "draw " << asked_.size() << " was Random(" << n << "), the script expects Random("
                  << draw.n << ")";
  }
  // A scripted 7 does not fit Random(5); as the second draw it answers 2 instead.
  return draw.value < n ? draw.value : static_cast<int>(asked_.size() % static_cast<size_t>(n));
}

RecordingRandom::RecordingRandom() { SetRandomSource(this); }

RecordingRandom::~RecordingRandom() { SetRandomSource(nullptr); }

int RecordingRandom::Next(int n) {
  asked_.push_back(n);
  return SeededDraw(this, n);
}

}  // namespace island_testing
