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

// Adds one villager to the island for the scripts to act on. Its slot is protected here, so the
// lambdas in the table, which stand outside the class, cannot read it and are handed it as their
// second argument instead.
class ScriptGoldens : public IslandTest {
 protected:
  void SetUp() override {
    // The base has to run first, because AddVillager works on the island it prepares.
    IslandTest::SetUp();
    // The arguments are x, y, sex and age. Twenty units of age make a year, so 400 is a man of
    // twenty.
    v = AddVillager(1000, 760, 1, 400);
  }
  // Holds -1 until SetUp has added a villager. The test loop later stores the slot of each fresh
  // villager here, and the checks read it from here.
  int v = -1;
};

// One row of the table: what to set up, which script to call, the draws it may make, and the
// status line and steps it must leave behind. Rows are filled in by position, so a new field in
// the middle would shift the values of every row.
struct Golden {
  const char* name;
  // Both the bounds and the order count. In TellStory, Random(30) = 5 and Random(10) = 3 give
  // Walk(981, 834), which is 976 + 5 and 831 + 3; later 29 and 9 give Walk(1005, 840) from the
  // same bases. Answers of 0 and n - 1 pin the two ends of a range.
  std::vector<std::pair<int, int>> draws;  // the Random(n) calls and their answers, in order
  // Calls the script under test. It takes the fixture as an argument because the table is built
  // before any fixture exists, so there is nothing to capture.
  std::function<void(ScriptGoldens&, int)> run;
  // A text id, looked up through TextManager when the case is checked. A refusal can change it:
  // GoFishing by one who dislikes fish expects 255, the id that RunAway expects, and not 836.
  int32_t status;
  // The whole queue in order, compared step by step. An empty list means that the script must
  // queue nothing, though the status line is still checked, as in the refused TellStory with 309.
  std::vector<Step> plan;
  // Optional changes to the island or the villager before the script runs. It stands last with a
  // default so that rows which need none can leave it out.
  std::function<void(ScriptGoldens&, int)> arrange = nullptr;
};

// Some neighbouring rows sit on either side of a limit and should be changed together. ExamineHut
// of hut 1 finds work to do when Random(100) answers 69 (status 243) and good repair when it
// answers 70 (status 242). GoIndoors hides for 5 plus its draw: an answer of 2 gives Hide(7), an
// answer of 0 gives Hide(5).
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
       // Sex and the name index are both set because the expected sound differs with them: sex 2
       // with index 7 expects Sound(25), while the next row, sex 1 with index 8, expects
       // Sound(29).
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

    // Work.
    {"GoFishing from the shore",
     {{100, 5}, {130, 0}, {214, 0}, {130, 129}, {214, 213}, {130, 10}, {214, 20}},
     [](ScriptGoldens& t, int v) { t.village().GoFishing(v); },
     836,
     {Walk(37, 330),  Sound(65),       Hide(1),   Stop(),    Walk(166, 543), Sound(65),   Hide(1),
      Stop(),         Walk(47, 350),   Sound(65), Hide(1),   Stop(),         Practise(1), Hold(8),
      Walk(359, 499), Walk(1150, 992), Sound(12), Crouch(1), Drop(),         Result(29),  Stop()}},
    {"GoFishing with the cutting tool, bringing a big fish",
     {{100, 90}, {3, 1}, {50, 49}, {10, 9}, {100, 9}},
     [](ScriptGoldens& t, int v) { t.village().GoFishing(v); },
     836,
     {Walk(760, 632),  Walk(760, 622), Crouch(2), Hold(18), Walk(305, 477), Face(3, 3), Pose(12),
      Sound(65),       Pose(1, 1),     Drop(),    Stop(),   Practise(1),    Hold(9),    Walk(359, 499),
      Walk(1150, 992), Sound(12),      Crouch(1), Drop(),   Result(30),     Stop()},
     [](ScriptGoldens& t, int v) {
       // With the tool done, the plan opens by fetching it: Walk(760, 632), Walk(760, 622),
       // Crouch(2), Hold(18). The shore case above has no such steps, since the loop clears every
       // project first.
       t.record().projects[WorkTarget::CuttingTool].done = 1;
       // Goes with the draws of this row, which end in Hold(9) and Result(30) where the shore case
       // has Hold(8) and Result(29).
       t.villager(v).farming = 90;
     }},
    {"GoFishing once the fish are gone",
     {{60, 0}, {55, 0}},
     [](ScriptGoldens& t, int v) { t.village().GoFishing(v); },
     837,
     {Walk(318, 604, 150), Face(1, 1), Sound(29), Wave(3), Stop()},
     [](ScriptGoldens& t, int v) {
       // Overrides the 1100 the loop has just set. The script then takes its other branch, a short
       // walk followed by the closing steps of ShakeHead, under status 837.
       t.record().fishStock = 0;
       // An even index on a man, so that the sound in the plan is 29, as in ShakeHead.
       t.villager(v).firstNameIndex = 8;
     }},
    {"GoFishing refused by one who dislikes fish",
     {{4, 0}},
     [](ScriptGoldens& t, int v) { t.village().GoFishing(v); },
     255,
     {Walk(1300, 497, 300)},
     [](ScriptGoldens& t, int v) { t.villager(v).dislikes[0] = Interest::Fish; }},
    {"RetrievePondItem, the briars standing",
     {},
     [](ScriptGoldens& t, int v) { t.village().RetrievePondItem(v); },
     318,
     {Walk(1350, 556), Walk(1349, 521), Walk(1295, 506), Walk(1324, 487), Walk(1323, 453), Walk(1335, 426),
      Walk(1354, 404), Walk(1440, 386), Walk(1414, 439), Dive(),          Sound(65),       Hide(10),
      Stop(),          Hold(23),        Result(67),      Walk(1200, 759), Walk(905, 716),  Walk(799, 621),
      Crouch(1),       Hide(3),         Drop(),          Result(14),      Pose(2),         Stop()}},
    {"RetrieveGongPieceA, the briars cut",
     {},
     [](ScriptGoldens& t, int v) { t.village().RetrieveGongPieceA(v); },
     319,
     {Walk(114, 1009), Sound(86), Crouch(2), Hold(23), Result(70), Stop(), Walk(1131, 622), Walk(953, 408),
      Walk(712, 198), Crouch(2), Drop(), Result(13), Pose(2), Stop()},
     [](ScriptGoldens& t, int) {
       // Projects are cleared before each case, so this flag reaches only this row.
       t.record().projects[WorkTarget::Briars].done = 1;
       t.record().projects[WorkTarget::Crate].done = 1;  // the piece lies in the open crate
       // The loop built the grid while every project was still undone, so it is built again after
       // the two changes above.
       t.grid().Build();
     }},
    {"RetrieveGongPieceB",
     {},
     [](ScriptGoldens& t, int v) { t.village().RetrieveGongPieceB(v); },
     319,
     {Walk(1399, 1496), Sound(86), Crouch(2), Hold(23), Result(68), Stop(), Walk(905, 716), Walk(799, 621),
      Crouch(1), Hide(3), Drop(), Result(16), Pose(2), Stop()}},
    {"Eat, sick and slow",
     {{12, 5}, {5, 4}, {2, 1}, {2, 0}},
     [](ScriptGoldens& t, int v) { t.village().Eat(v); },
     838,
     {Walk(1135, 974, 40), Sound(87), Work(3), Stop(), Pose(1, 5), Sound(87), Result(61), Work(2), Stop(),
      Pose(1, 5)},
     [](ScriptGoldens& t, int v) { t.villager(v).sick = 1; }},
    {"EatAtFeast",
     {{23, 11}, {2, 0}, {2, 1}},
     [](ScriptGoldens& t, int v) { t.village().EatAtFeast(v); },
     838,
     {Walk(785, 903), Sound(87), Work(2), Stop(), Pose(1, 5), Sound(87), Result(54), Work(3), Stop(),
      Pose(1, 5)}},
    {"RemoveVinesEx without the approach",
     {{6, 2}},
     [](ScriptGoldens& t, int v) { t.village().RemoveVinesEx(v, false); },
     270,
     {Hold(18),   Walk(1554, 988), Work(3),        Sound(85),      Crouch(3), Stop(),
      Work(3),    Sound(85),       Crouch(2),      Stop(),         Sound(85), Crouch(3),
      Stop(),     Work(3),         Sound(85),      Crouch(3),      Stop(),    Practise(5),
      Result(11), Walk(950, 797),  Walk(760, 632), Walk(760, 622), Crouch(2), Drop()}},
    {"RemoveVines",
     {{6, 0}, {6, 5}},
     [](ScriptGoldens& t, int v) { t.village().RemoveVines(v); },
     270,
     {Walk(1550, 1077), Face(0, 0), Pose(2),          Walk(760, 632), Walk(760, 622),
      Crouch(2),        Hold(18),   Walk(1358, 1083), Hold(18),       Walk(1505, 916),
      Work(3),          Sound(85),  Crouch(3),        Stop(),         Work(3),
      Sound(85),        Crouch(2),  Stop(),           Sound(85),      Crouch(3),
      Stop(),           Work(3),    Sound(85),        Crouch(3),      Stop(),
      Practise(5),      Result(11), Walk(950, 797),   Walk(760, 632), Walk(760, 622),
      Crouch(2),        Drop()}},
    {"TryToOpenCrate, the first there",
     {},
     [](ScriptGoldens& t, int v) { t.village().TryToOpenCrate(v); },
     847,
     {Walk(69, 1029), Pose(15, 1), Result(15)}},
    {"HarvestCoconuts",
     {{3, 2}, {12, 0}, {5, 0}},
     [](ScriptGoldens& t, int v) { t.village().HarvestCoconuts(v); },
     240,
     {Walk(407, 356), Walk(530, 279), Practise(1), Climb(), Hold(16), Walk(1130, 970), Crouch(3), Drop(),
      Result(27)}},
    {"BuildAtSite, hut 1 with the approach and forest wood",
     {{30, 0},
      {30, 0},
      {100, 50},
      {9, 4},
      {3, 2},
      {100, 51},
      {10, 9},
      {10, 0},
      {30, 29},
      {30, 29},
      {100, 0},
      {9, 0},
      {3, 0}},
     [](ScriptGoldens& t, int v) { t.village().BuildAtSite(v, WorkTarget::Hut1, true); },
     237,
     {Walk(590, 753),  Walk(576, 730),  Sound(27),      Work(6),    Stop(),     Walk(1062, 649),
      Walk(999, 440),  Walk(1022, 266), Sound(22),      Pose(1, 1), Hold(1),    Stop(),
      Walk(1102, 694), Walk(619, 782),  Walk(526, 726), Sound(22),  Pose(1, 1), Stop(),
      Drop(),          Practise(5),     Result(24),     Sound(27),  Work(5),    Stop()}},
    {"BuildAtSite, the hospital with driftwood",
     {{100, 0}, {9, 0}, {3, 0}, {100, 50}, {200, 100}, {139, 0}, {30, 0}, {30, 0}, {100, 99}, {9, 8}, {3, 2}},
     [](ScriptGoldens& t, int v) { t.village().BuildAtSite(v, WorkTarget::Hospital, false); },
     238,
     {Walk(697, 1405), Sound(27),   Work(4),         Stop(),          Walk(129, 1405), Sound(22),  Crouch(5),
      Stop(),          Hold(4),     Walk(761, 1432), Walk(796, 1413), Sound(22),       Pose(1, 1), Stop(),
      Drop(),          Practise(5), Result(5),       Sound(27),       Work(7),         Stop()}},
    {"BuildAtSite, refused at the beach by one who dislikes wood",
     {{100, 0}, {9, 0}, {3, 0}, {100, 10}, {100, 39}, {4, 3}},
     [](ScriptGoldens& t, int v) { t.village().BuildAtSite(v, WorkTarget::Hut2, false); },
     255,
     {Walk(491, 298, 300)},
     [](ScriptGoldens& t, int v) { t.villager(v).dislikes[0] = Interest::Wood; }},
    {"ExamineHut, and it needs fixing",
     {{70, 0}, {70, 69}, {100, 69}, {70, 10}, {70, 20}},
     [](ScriptGoldens& t, int v) { t.village().ExamineHut(v, WorkTarget::Hut1); },
     243,
     {Walk(540, 735), Pose(2, 1),     Pose(2),    Pose(2, 1), Pose(2),        Walk(609, 735),
      Pose(2, 1),     Pose(2),        Pose(2, 1), Pose(2),    Walk(550, 735), Work(2),
      Pose(1, 1),     Hold(4),        Pose(1),    Drop(),     Sound(27),      Pose(2, 1),
      Work(2),        Walk(560, 735), Pose(2, 1), Hold(4),    Pose(1),        Work(2),
      Drop(),         Pose(1, 1),     Sound(27),  Work(3),    Practise(5)}},
    {"ExamineHut, in good repair",
     {{70, 0}, {70, 0}, {100, 70}},
     [](ScriptGoldens& t, int v) { t.village().ExamineHut(v, WorkTarget::Hut1); },
     242,
     {Walk(540, 735), Pose(2, 1), Pose(2), Pose(2, 1), Pose(2), Walk(540, 735), Pose(2, 1), Pose(2),
      Pose(2, 1), Pose(2), Hint(91)}},
    {"ExamineHut of the sewing hut, which is not fixed",
     {{130, 0}, {130, 0}, {100, 0}},
     [](ScriptGoldens& t, int v) { t.village().ExamineHut(v, WorkTarget::SewingHut); },
     212,
     {}},
    {"BeConfused",
     {{4, 1}, {4, 2}, {4, 3}, {100, 50}},
     [](ScriptGoldens& t, int v) { t.village().BeConfused(v, 848); },
     845,
     {Face(1, 1), Pose(1), Face(2, 2), Pose(1), Sound(29), Face(3, 3), Pose(1), Pose(1, 1), Pose(1), Stop()},
     [](ScriptGoldens& t, int v) { t.villager(v).firstNameIndex = 8; }},
};

// Runs all rows in one test on one fixture, so whatever a row changes has to be put back at the
// top of the loop. The checks are EXPECT and not ASSERT, which lets the remaining rows run after a
// failure.
TEST_F(ScriptGoldens, EachScriptQueuesItsStepsUnderScriptedDraws) {
  for (const Golden& g : kGoldens) {
    // Puts the row's name into each failure message, since all rows fail at the same source lines.
    SCOPED_TRACE(g.name);
    // Every case starts from a fresh island and villager (in the same slot).
    std::fill(std::begin(record().projects), std::end(record().projects), ProjectState{});
    // Restores the stock after the row that empties it; otherwise the rows that follow would start
    // with 0.
    record().fishStock = 1100;
    // Comes after the projects are cleared, so the grid is not left as the gong piece row built
    // it.
    grid().Build();
    // Gives up the slot of the last villager, so that AddVillager can take it again and no second
    // villager stays on the island.
    villager(v).inUse = 0;
    v = AddVillager(1000, 760, 1, 400);
    // Runs after AddVillager, because it changes the new villager, and before the scripted draws
    // begin.
    if (g.arrange) g.arrange(*this, v);
    {
      // Lives only in this block, so that the script's own calls are scripted and the set-up above
      // and the checks below are not.
      ScriptedRandom draws;
      for (auto [n, value] : g.draws) draws.Then(n, value);
      g.run(*this, v);
      // Catches a script that draws less often than the row says, even if its steps happen to
      // match. It must be asked before the block ends and the draws are gone.
      EXPECT_EQ(draws.Remaining(), 0u) << "draws left over";
    }
    // Compares the text itself, because the villager keeps the words of its status and not the id.
    EXPECT_STREQ(villager(v).statusText, TextManager::Instance()->GetString(g.status));
    EXPECT_EQ(Plan(v), g.plan);
  }
}

}  // namespace
