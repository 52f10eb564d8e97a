// The building and craft scripts under scripted draws, and where the briars
// are cut as the clearing goes on.
#include <gtest/gtest.h>

#include "game/TextIds.h"
#include "tests/island/support/ScriptCases.h"
#include "tests/island/support/StepBuilders.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using island_testing::RunScriptCases;
using island_testing::ScriptCase;
using island_testing::Text;
using testing_support::ScriptedRandom;
using namespace island_testing::steps;

using BuildingScripts = IslandTest;

// Runs the building and craft scripts with their random draws fixed in advance and compares the
// steps they queue. Most scripts go through one table, where a case gives the draws, the call that
// starts the script, the status text and the expected steps, and may add a setup of its own. The
// other two tests call ClearBriars directly, once with the briars all cleared and once at chosen
// stages of the clearing. They set the stage through BriarsAt, which must run before the script
// because the cutting point follows from it.
constexpr int32_t B = Skill::Building;

// The briars cleared as far as progress, as the walk grid shows them.
void BriarsAt(IslandTest& t, int32_t progress) {
  // The progress has to be set before the grid is built, or the grid would still show the briars
  // of the earlier stage.
  t.record().projects[WorkTarget::Briars].progress = progress;
  t.grid().Build();
}

TEST_F(BuildingScripts, EachScriptQueuesItsStepsUnderScriptedDraws) {
  // With the approach the villager first walks up to the briars and crouches; the remaining steps
  // are the same as without it.
  const std::vector<Step> briarApproach = {Walk(682, 515), Walk(760, 632), Walk(760, 622), Crouch(2)};
  // The draws 2 of 4, 5 of 110 and 3 of 8 lead to the cutting point (688, 330): the first picks
  // the area, the others are added to its corner at (683, 327). The later walk to (698, 330) is 10
  // further right on the same line.
  const std::vector<Step> briarWork = {
      Hold(18),    Walk(720, 381), Face(0, 0),     Pose(1),        Walk(688, 330), Work(3),   Sound(85),
      Crouch(3),   Stop(),         Work(3),        Sound(85),      Crouch(2),      Stop(),    Walk(698, 330),
      Sound(85),   Crouch(3),      Stop(),         Work(3),        Sound(85),      Crouch(3), Stop(),
      Practise(B), Result(17),     Walk(694, 478), Walk(760, 632), Walk(760, 622), Crouch(2), Drop(),
  };
  // Joining the two lists ties the cases together, so a change to the shared work has to be made
  // in one place only.
  std::vector<Step> briarsWithApproach = briarApproach;
  briarsWithApproach.insert(briarsWithApproach.end(), briarWork.begin(), briarWork.end());

  // Each pair is the bound of a draw and the value it returns, in the order the script asks for
  // them. Most pairs are offsets from a corner: for the scarecrow 0 and 0 give (1054, 309), and 39
  // of 40 and 24 of 25 give (1093, 333). Others choose a branch: in RebuildLovelyHut a 25 of 100
  // goes straight to hammering, while a 24 sends the villager for driftwood first. Adding,
  // dropping or reordering a draw in a script therefore means changing its case here.
  RunScriptCases(
      *this,
      {
          {"RebuildLovelyHut, hammering",
           {{115, 0}, {8, 0}, {100, 25}, {115, 1}, {8, 1}, {115, 2}, {8, 2}},
           [](Village& v, int i) { v.RebuildLovelyHut(i); },
           Text(TextId::RebuildingHut),
           {Walk(289, 1386), Face(0, 0), Pose(2), Work(2), Crouch(2), Sound(27), Work(4), Stop(),
            Walk(290, 1387), Sound(27), Work(4), Stop(), Practise(B), Walk(291, 1388), Sound(27), Work(4),
            Stop(), Result(1)}},
          {"RebuildLovelyHut, with driftwood",
           {{115, 114}, {8, 7}, {100, 24}, {200, 0}, {139, 0}, {115, 0}, {8, 0}, {115, 0}, {8, 0}},
           [](Village& v, int i) { v.RebuildLovelyHut(i); },
           Text(TextId::RebuildingHut),
           {Walk(403, 1393), Face(0, 0),      Pose(2),   Work(2), Crouch(2), Sound(27), Work(4),
            Stop(),          Walk(29, 1405),  Sound(22), Work(5), Stop(),    Hold(4),   Walk(289, 1386),
            Crouch(3),       Sound(22),       Drop(),    Stop(),  Sound(27), Work(4),   Stop(),
            Practise(B),     Walk(289, 1386), Sound(27), Work(4), Stop(),    Result(1)}},
          {"UncoverRuins",
           {{370, 0}, {180, 0}, {370, 10}, {180, 10}, {4, 1}, {370, 20}, {180, 20}, {4, 3}},
           [](Village& v, int i) { v.UncoverRuins(i); },
           Text(TextId::UncoveringRuins),
           {Walk(1230, 1380), Pose(2), Pose(3, 1), Walk(1240, 1390), Pose(3, 1), Crouch(2), Sound(95),
            Pose(3, 1), Stop(), Practise(B), Walk(1250, 1400), Pose(3, 1), Sound(14), Crouch(2), Stop(),
            Result(12), Pose(3)}},
          {"BuildDam",
           {{70, 0}, {10, 0}, {200, 5}, {139, 5}, {70, 1}, {10, 1}, {7, 6}, {10, 9}, {70, 2}, {10, 2}},
           [](Village& v, int i) { v.BuildDam(i); },
           Text(TextId::BuildingDam),
           {Walk(1427, 1285), Crouch(3), Sound(22),        Work(3),          Stop(),           Walk(34, 1410),
            Crouch(3),        Hold(4),   Walk(1428, 1286), Crouch(3),        Drop(),           Sound(27),
            Work(3),          Stop(),    Practise(B),      Walk(1261, 1294), Walk(1429, 1287), Sound(27),
            Work(3),          Stop(),    Result(8)}},
          {"BuildScarecrow, without practice",
           {{40, 0}, {25, 0}, {40, 39}, {25, 24}},
           [](Village& v, int i) { v.BuildScarecrow(i); },
           Text(TextId::BuildingScarecrow),
           {Walk(1054, 309), Pose(1), Crouch(3),       Walk(1093, 333),  Crouch(3), Sound(98),
            Hold(4),         Stop(),  Walk(1179, 615), Walk(1231, 1096), Crouch(3), Sound(22),
            Drop(),          Stop(),  Sound(27),       Work(3),          Stop(),    Result(3),
            Sound(27),       Work(3), Stop()}},
          {"StartCuttingTool, without practice",
           {},
           [](Village& v, int i) { v.StartCuttingTool(i); },
           Text(TextId::MakingCuttingTool),
           {Walk(1096, 184), Sound(22), Crouch(2), Hold(22), Stop(), Walk(1080, 679), Walk(824, 661),
            Walk(798, 622), Crouch(1), Drop(), Hide(2), Result(9), Hint(167)}},
          {"FinishCuttingTool, without practice",
           {{15, 0}, {15, 0}, {15, 14}, {15, 14}},
           [](Village& v, int i) { v.FinishCuttingTool(i); },
           Text(TextId::MakingCuttingTool),
           {Walk(1054, 310), Sound(22),      Crouch(2), Stop(),          Walk(1068, 324), Sound(22),
            Crouch(2),       Hold(4),        Stop(),    Walk(1064, 670), Walk(790, 684),  Walk(798, 614),
            Hide(2),         Walk(756, 614), Sound(27), Work(3),         Stop(),          Crouch(2),
            Drop(),          Sound(27),      Work(5),   Stop(),          Result(9)}},
          {"RetrieveCauldron, without practice",
           {},
           [](Village& v, int i) { v.RetrieveCauldron(i); },
           Text(TextId::RetrievingCauldron),
           {Walk(115, 1493), Sound(86), Crouch(2), Result(43), Hold(19), Stop(), Walk(240, 1151),
            Walk(709, 1009), Walk(794, 931), Walk(794, 910), Sound(86), Crouch(2), Result(42), Drop(),
            Stop()}},
          {"ClearBriarsWithApproach",
           {{4, 2}, {110, 5}, {8, 3}},
           [](Village& v, int i) { v.ClearBriarsWithApproach(i); },
           Text(TextId::CuttingBriars),
           briarsWithApproach},
          {"ClearBriars, going on at the same spot",
           {{4, 2}, {110, 5}, {8, 3}},
           [](Village& v, int i) { v.ClearBriars(i, false); },
           Text(TextId::CuttingBriars),
           briarWork},
          {"ClearBriars, all cleared",
           {},
           [](Village& v, int i) { v.ClearBriars(i, true); },
           Text(TextId::CuttingBriars),
           {},
           [](IslandTest& t, int i) {
             // A progress of 3000 means nothing is left to cut, so the case lists no draws and no
             // steps, though it still names the status text.
             BriarsAt(t, 3000);
             t.villager(i).taughtTask = TaughtTask::Briars;
           }},
      });
}

TEST_F(BuildingScripts, ClearedBriarsStopTheWorkAndTheTask) {
  const int v = AddVillager(1000, 760, 1, 400);
  BriarsAt(*this, 3000);
  // The first pass holds the briars task, which must end with the work; the second holds another
  // task, which must survive.
  for (int32_t task : {int32_t{TaughtTask::Briars}, int32_t{TaughtTask::Vines}}) {
    villager(v).taughtTask = task;
    // The tool is handed out again in each pass, because the call before has taken it away.
    villager(v).heldItem = HeldItem::CuttingTool;
    village().ClearBriars(v, false);
    EXPECT_TRUE(Queue(v).empty());
    EXPECT_EQ(villager(v).heldItem, HeldItem::Nothing) << "the tool is put away";
    EXPECT_EQ(villager(v).taughtTask, task == TaughtTask::Briars ? 0 : task) << "another task stays";
  }
}

// The cutting point moves along the briars in bands of the clearing's
// progress; the third band is twice as wide.
TEST_F(BuildingScripts, TheCuttingPointFollowsTheBandOfTheProgress) {
  // The band edges in the table are multiples of 214: 856 is 4 x 214, 1070 is 5 x 214 and 2354 is
  // 11 x 214. Rows such as 213 and 214, or 1069 and 1070, check the last value of one band and the
  // first of the next. Further on there are fewer areas to choose from, down to one at 2782, and
  // 2999 is the last value before all is cleared.
  struct Case {
    int32_t progress;
    int areas, width;  // of the band's first area
    int32_t x, y;
  } cases[] = {
      {0, 4, 39, 560, 267},    {213, 4, 39, 560, 267},  {214, 4, 39, 559, 265},  {428, 4, 39, 560, 265},
      {855, 4, 39, 560, 265},  {856, 4, 39, 610, 237},  {1069, 4, 39, 610, 237}, {1070, 3, 39, 610, 237},
      {1284, 3, 70, 610, 237}, {2353, 3, 80, 610, 237}, {2354, 2, 80, 610, 237}, {2782, 1, 70, 671, 226},
      {2999, 1, 70, 671, 226},
  };
  const int v = AddVillager(1000, 760, 1, 400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    // The queue starts empty in each case, so that the step looked at below belongs to this stage.
    village().ClearActions(v);
    BriarsAt(*this, c.progress);
    ScriptedRandom draws;
    // The number of areas and the width are checked as bounds of the draws. Zeros pick the first
    // area and its corner, so the expected x and y are that corner without any offset.
    draws.Then(c.areas, 0).Then(c.width, 0).Then(8, 0);
    village().ClearBriars(v, false);
    // The fifth step is the walk to the cutting point, after the hold, the first walk, the facing
    // and the pose. The size is asserted first because reading index 4 of a shorter queue would be
    // out of bounds.
    ASSERT_GE(Queue(v).size(), 5u);
    EXPECT_EQ(Queue(v)[4], Walk(c.x, c.y));
  }
}

}  // namespace
