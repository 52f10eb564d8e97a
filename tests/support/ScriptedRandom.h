#pragma once
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <vector>

#include "engine/Random.h"

namespace testing_support {

// The tests' one random source: every Random(n) of the code under test is
// answered from a script while the object lives, and every n asked is kept in
// order. A strict entry names the draw the code must make, Random(n), and
// fails the running test when it asks for another n, so the script reads as
// the list of draws the code makes; a lenient entry answers whatever n is
// asked. Once the script has run out a further draw fails the test, unless
// the script ends with ThenAnything (the seeded generator answers) or
// ThenHighest (n - 1 answers).
class ScriptedRandom : public RandomSource {
 public:
  ScriptedRandom();
  ~ScriptedRandom() override;
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // The next draw must be Random(n) and answers value (0 <= value < n).
  ScriptedRandom& Then(int n, int value);
  // The next draws answer these values, in order, whatever n they ask for
  // (value % n).
  ScriptedRandom& ThenAny(std::initializer_list<int> values);
  // The next count draws come from the seeded generator, whatever they ask.
  ScriptedRandom& ThenSeeded(size_t count);
  // What answers once the script has run out, instead of a failure.
  ScriptedRandom& ThenAnything();
  ScriptedRandom& ThenHighest();

  int Next(int n) override;

  // Scripted draws not taken yet, and every n asked so far.
  size_t Remaining() const { return script_.size(); }
  const std::vector<int>& Asked() const { return asked_; }

 private:
  enum class Kind { Strict, Lenient, Seeded };
  struct Draw {
    Kind kind;
    int n;
    int value;
  };
  enum class End { Fail, Seeded, Highest };
  int Seeded(int n);

  std::deque<Draw> script_;
  std::vector<int> asked_;
  End end_ = End::Fail;
};

}  // namespace testing_support
