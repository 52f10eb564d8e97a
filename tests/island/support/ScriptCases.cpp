/*
 * Runs golden script cases one after another on one villager slot and reports mismatches under the
 * case's name; Join and Text help to write the expected plans and status texts.
 */
#include "tests/island/support/ScriptCases.h"

#include <gtest/gtest.h>

#include "game/TextManager.h"
#include "tests/support/ScriptedRandom.h"

namespace island_testing {

void RunScriptCases(IslandTest& test, const std::vector<ScriptCase>& cases, Point at) {
  int v = -1;
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Frees the last case's slot so that AddVillager can hand it out again.
    if (v >= 0) test.villager(v).inUse = 0;
    v = test.AddVillager(at.x, at.y, 1, 400);
    ASSERT_GE(v, 0);
    if (c.arrange) c.arrange(test, v);
    {
      // Made after the arranging, so draws made there do not use up the script.
      testing_support::ScriptedRandom draws;
      for (auto [n, value] : c.draws) draws.Then(n, value);
      c.run(test.village(), v);
      EXPECT_EQ(draws.Remaining(), 0u) << "draws left over";
    }
    if (!c.status.empty()) {
      EXPECT_EQ(std::string(test.villager(v).statusText), c.status);
    }
    EXPECT_EQ(test.Plan(v), c.plan);
  }
}

std::string Text(int32_t textId) { return TextManager::Instance()->GetString(textId); }

std::vector<IslandTest::Step> Join(const std::vector<std::vector<IslandTest::Step>>& parts) {
  std::vector<IslandTest::Step> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace island_testing
