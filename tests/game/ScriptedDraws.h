#pragma once
#include <deque>
#include <vector>

#include "engine/Random.h"

namespace testing_support {

// Answers Random(n) from a script (the highest value, n - 1, once it has run
// out) and remembers every n asked, in order. Installed while it lives.
class ScriptedDraws : public RandomSource {
 public:
  ScriptedDraws() { SetRandomSource(this); }
  ~ScriptedDraws() override { SetRandomSource(nullptr); }
  ScriptedDraws(const ScriptedDraws&) = delete;
  ScriptedDraws& operator=(const ScriptedDraws&) = delete;

  int Next(int n) override {
    asked.push_back(n);
    if (values.empty()) return n - 1;
    int v = values.front();
    values.pop_front();
    return v;
  }

  std::deque<int> values;
  std::vector<int> asked;
};

}  // namespace testing_support
