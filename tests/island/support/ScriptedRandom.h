#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace island_testing {

// A random source that answers from a script of {n, value} pairs and fails
// the running test when a draw asks for another n than the script expects, or
// when the script has run out. So a test pins the order of draws: the script
// reads as the list of Random(n) calls the code must make. Installed while
// the object lives.
class ScriptedRandom : public RandomSource {
 public:
  ScriptedRandom();
  ~ScriptedRandom() override;
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // The next draw must be Random(n) and answers value (0 <= value < n).
  ScriptedRandom& Then(int n, int value);
  // Once the script has run out, further draws come from the seeded
  // generator instead of failing.
  ScriptedRandom& ThenAnything();

  int Next(int n) override;

  // Scripted draws not taken yet, and every n asked so far.
  size_t Remaining() const { return script_.size(); }
  const std::vector<int>& Asked() const { return asked_; }

 private:
  struct Draw {
    int n;
    int value;
  };
  std::deque<Draw> script_;
  std::vector<int> asked_;
  bool anythingAfter_ = false;
};

// Every Random(n) call, answered by the seeded generator and remembered.
class RecordingRandom : public RandomSource {
 public:
  RecordingRandom();
  ~RecordingRandom() override;
  int Next(int n) override;
  const std::vector<int>& Asked() const { return asked_; }

 private:
  std::vector<int> asked_;
};

}  // namespace island_testing
