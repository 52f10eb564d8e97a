// Golden step lists: what each activity script queues under scripted draws,
// as a table over scripts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/TextManager.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/island/support/StepBuilders.h"

namespace {

using island_testing::IslandTest;
using testing_support::ScriptedRandom;
using namespace island_testing::steps;

class ScriptGoldens : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    v = AddVillager(1000, 760, 1, 400);
  }
  int v = -1;
};

struct Golden {
  const char* name;
  std::vector<std::pair<int, int>> draws;  // the Random(n) calls and their answers, in order
  std::function<void(ScriptGoldens&, int)> run;
  int32_t status;
  std::vector<Step> plan;
  std::function<void(ScriptGoldens&, int)> arrange = nullptr;
};

const Golden kGoldens[] = {
    {"RunAway",
     {{4, 2}},
     [](ScriptGoldens& t, int v) { t.village().RunAway(v); },
     255,
     {Walk(557, 738, 300)}},
    {"ShakeHead, a woman of odd name",
     {},
     [](ScriptGoldens& t, int v) { t.village().ShakeHead(v); },
     322,
     {Face(1, 1), Walk(1020, 846), Sound(25), Wave(3), Stop()},
     [](ScriptGoldens& t, int v) {
       t.villager(v).sex = 2;
       t.villager(v).firstNameIndex = 7;
     }},
    {"ShakeHead, a man of even name",
     {},
     [](ScriptGoldens& t, int v) { t.village().ShakeHead(v); },
     322,
     {Face(1, 1), Walk(1020, 846), Sound(29), Wave(3), Stop()},
     [](ScriptGoldens& t, int v) { t.villager(v).firstNameIndex = 8; }},
};

TEST_F(ScriptGoldens, EachScriptQueuesItsStepsUnderScriptedDraws) {
  for (const Golden& g : kGoldens) {
    SCOPED_TRACE(g.name);
    villager(v).inUse = 0;  // every case starts from a fresh villager in the same slot
    v = AddVillager(1000, 760, 1, 400);
    if (g.arrange) g.arrange(*this, v);
    {
      ScriptedRandom draws;
      for (auto [n, value] : g.draws) draws.Then(n, value);
      g.run(*this, v);
      EXPECT_EQ(draws.Remaining(), 0u) << "draws left over";
    }
    EXPECT_STREQ(villager(v).statusText, TextManager::Instance()->GetString(g.status));
    EXPECT_EQ(Plan(v), g.plan);
  }
}

}  // namespace
