#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Types.h"
#include "tests/island/support/IslandTest.h"

namespace island_testing {

// One golden case of an activity script: the draws it must make (Random(n)
// and the answer, in order), the status text it leaves and the plan it queues.
struct ScriptCase {
  std::string name;
  std::vector<std::pair<int, int>> draws;
  std::function<void(Village&, int)> run;
  std::string status;  // empty: not checked
  std::vector<IslandTest::Step> plan;
  std::function<void(IslandTest&, int)> arrange = nullptr;
};

// Runs each case on a fresh villager (an adult man at `at` with an empty
// queue, in the same slot each time): arranges it, runs the script under the
// scripted draws, which must all be taken, and compares the status and the
// plan.
void RunScriptCases(IslandTest& test, const std::vector<ScriptCase>& cases, Point at = {1000, 760});

// The English text of an id.
std::string Text(int32_t textId);

// Plans pieced together in order.
std::vector<IslandTest::Step> Join(const std::vector<std::vector<IslandTest::Step>>& parts);

// The villager's first dislike.
inline void Dislike(IslandTest& t, int villager, int32_t interest) {
  t.villager(villager).dislikes[0] = interest;
}

}  // namespace island_testing
