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
    {"WaitForSomeone", {}, [](ScriptGoldens& t, int v) { t.village().WaitForSomeone(v); }, 313, {Pose(30)}},
    {"SitForAWhile",
     {},
     [](ScriptGoldens& t, int v) { t.village().SitForAWhile(v, 15); },
     834,
     {Pose(15, 2)}},
    {"GoIndoors, appended and not started",
     {{100, 2}},
     [](ScriptGoldens& t, int v) { t.village().GoIndoors(v); },
     249,
     {Fidget(2), Walk(304, 1410), Walk(344, 1389), Crouch(1), Hide(7), Walk(344, 1389)}},
    {"GoIndoors of one who dislikes dancing",
     {{100, 0}},
     [](ScriptGoldens& t, int v) { t.village().GoIndoors(v); },
     249,
     {Walk(304, 1410), Walk(344, 1389), Crouch(1), Hide(5), Walk(344, 1389)},
     [](ScriptGoldens& t, int v) { t.villager(v).dislikes[0] = Interest::Dancing; }},
    {"TellStory",
     {{30, 5}, {10, 3}, {8, 4}, {3, 1}, {30, 29}, {10, 9}, {8, 7}, {5, 0}},
     [](ScriptGoldens& t, int v) { t.village().TellStory(v); },
     309,
     {Walk(981, 834, 150), Face(3, 3), Pose(3), Work(7), Face(3, 0), Pose(4), Practise(2), Walk(1005, 840),
      Work(10), Pose(3)}},
    {"TellStory refused by one who dislikes children",
     {{70, 1}},
     [](ScriptGoldens& t, int v) { t.village().TellStory(v); },
     309,
     {},
     [](ScriptGoldens& t, int v) { t.villager(v).dislikes[0] = Interest::Children; }},
    {"ListenToStory",
     {{120, 10}, {20, 5}, {10, 3}, {100, 34}, {120, 0}, {20, 0}, {10, 9}},
     [](ScriptGoldens& t, int v) { t.village().ListenToStory(v); },
     310,
     {Walk(910, 795), Pose(13, 2), Walk(900, 790), Pose(22, 2)}},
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
