// The food, fire, herb, research, stew and find scripts under scripted draws,
// with their refusals.
#include <gtest/gtest.h>

#include "game/TextIds.h"
#include "island/CollectableSpawner.h"
#include "tests/island/support/ScriptCases.h"
#include "tests/island/support/StepBuilders.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::Dislike;
using island_testing::IslandTest;
using island_testing::Join;
using island_testing::RunScriptCases;
using island_testing::ScriptCase;
using island_testing::Text;
using testing_support::ScriptedRandom;
using namespace island_testing::steps;

// Fixture that puts the tech areas at level 1, the common ground from which single cases raise
// science to 3. The levels are written after the base setup, so they hold whatever that leaves in
// the record.
class FoodScripts : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    for (TechLevelEntry& level : record().techLevels) level.level = 1;
  }
};

constexpr int32_t kFarming = Skill::Farming;

// The live find a child is dropped on.
void FindOf(int32_t kind) {
  // Writes the spawner's state directly instead of placing a find, so this puts no mark on the
  // grid. The spawner is one shared instance and keeps the kind until something changes it, so
  // each row about a find calls this in its own setup.
  CollectableSpawner& finds = *CollectableSpawner::Instance();
  finds.active = 1;
  finds.kind = kind;
}

// A row holds a name, the draws as pairs of bound and value in the order they are asked for, the
// script to call, the expected status text, the expected queue and, where needed, a setup that
// prepares the village. Swapping two draws inside a script breaks its row even when the odds stay
// the same.
TEST_F(FoodScripts, ResearchAndTheFieldQueueTheirStepsUnderScriptedDraws) {
  // The planting queue for four spots in the column at x 1175. Two rows share it, because a
  // villager who dislikes vegetables but stays plants exactly as the others do.
  const std::vector<Step> field = {Walk(1175, 1070),   Sound(22),        Crouch(2),        Walk(1175, 1120),
                                   Sound(22),          Crouch(2),        Walk(1175, 1165), Sound(22),
                                   Crouch(2),          Walk(1175, 1200), Sound(22),        Crouch(2),
                                   Practise(kFarming), Stop(),           Pose(1),          Stop()};
  // The draw out of 4 picks the column at 1100 + 75 times the draw, so 1 gives x 1175 and 3 gives
  // 1325. The draw out of 30 is added to y 1070 for the first spot, the three out of 20 to 1120,
  // 1165 and 1200. With 29 and three times 19 the spots lie at 1099, 1139, 1184 and 1219.
  const std::vector<std::pair<int, int>> rows = {{4, 1}, {30, 0}, {20, 0}, {20, 0}, {20, 0}};
  // Puts further draws around those of the field. Mind the parameters: the draws that come after
  // are passed first. Both lists are taken by value, so building the result inside before does not
  // touch the caller's list.
  auto withRows = [&](std::vector<std::pair<int, int>> after, std::vector<std::pair<int, int>> before) {
    before.insert(before.end(), rows.begin(), rows.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  // Research walks to x 821 plus a draw out of 180 and y 630 plus one out of 3, so 179 and 2 give
  // (1000, 632). An ordinary cycle works for 7 plus a draw out of 5, so a 4 gives Work(11). At
  // science level 3 a draw of 65 inspires and 64 does not. In the field, 0 crops means planting
  // and a single crop is enough to harvest. A draw of 25 adds the detour before the bin, 26 does
  // not.
  RunScriptCases(
      *this, {
                 {"Research with the walk, an ordinary cycle at level 1",
                  {{180, 0},
                   {3, 0},
                   {100, 94},
                   {180, 1},
                   {3, 1},
                   {100, 49},
                   {5, 0},
                   {100, 50},
                   {10, 0},
                   {180, 2},
                   {3, 2}},
                  [](Village& v, int i) { v.Research(i, true); },
                  Text(TextId::Researching),
                  {Walk(821, 630), Walk(822, 631), Sound(2), Work(7), Sound(81), Practise(Skill::Research),
                   Result(31), Work(10), Stop(), Walk(823, 632)}},
                 {"Research inspired at level 3",
                  {{100, 65}, {7, 2}, {180, 0}, {3, 0}, {10, 9}, {10, 0}, {180, 179}, {3, 2}},
                  [](Village& v, int i) { v.Research(i, false); },
                  Text(TextId::Researching),
                  {Walk(800, 619), Hide(3), Hold(17), Walk(821, 630), Drop(), Work(19),
                   Practise(Skill::Research), Result(31), Work(10), Stop(), Walk(1000, 632)},
                  [](IslandTest& t, int) { t.record().techLevels[TechArea::Science].level = 3; }},
                 {"Research at level 3 just short of inspiration",
                  {{100, 64}, {180, 0}, {3, 0}, {100, 0}, {5, 4}, {100, 99}, {10, 0}, {180, 0}, {3, 0}},
                  [](Village& v, int i) { v.Research(i, false); },
                  Text(TextId::Researching),
                  {Walk(821, 630), Sound(2), Work(11), Sound(81), Practise(Skill::Research), Result(31),
                   Work(10), Stop(), Walk(821, 630)},
                  [](IslandTest& t, int) { t.record().techLevels[TechArea::Science].level = 3; }},
                 {"TendCrops plants a bare field", rows, [](Village& v, int i) { v.TendCrops(i); },
                  Text(TextId::PlantingCrops), field, [](IslandTest& t, int) { t.record().crops = 0; }},
                 {"TendCrops harvests one crop, with the detour",
                  {{4, 0}, {30, 0}, {20, 0}, {20, 0}, {20, 0}, {100, 25}, {10, 0}, {10, 0}, {12, 0}, {5, 0}},
                  [](Village& v, int i) { v.TendCrops(i); },
                  Text(TextId::HarvestingCrops),
                  {Walk(1100, 1070), Hold(6),         Sound(22),        Crouch(3),          Walk(1100, 1120),
                   Sound(22),        Crouch(3),       Walk(1100, 1165), Sound(22),          Crouch(3),
                   Walk(1100, 1200), Sound(22),       Crouch(3),        Practise(kFarming), Stop(),
                   Walk(947, 1038),  Walk(1130, 970), Sound(12),        Crouch(1),          Drop(),
                   Result(28),       Stop()},
                  [](IslandTest& t, int) { t.record().crops = 1; }},
                 {"TendCrops harvests without the detour",
                  {{4, 3}, {30, 29}, {20, 19}, {20, 19}, {20, 19}, {100, 26}, {12, 11}, {5, 4}},
                  [](Village& v, int i) { v.TendCrops(i); },
                  Text(TextId::HarvestingCrops),
                  {Walk(1325, 1099),
                   Hold(6),
                   Sound(22),
                   Crouch(3),
                   Walk(1325, 1139),
                   Sound(22),
                   Crouch(3),
                   Walk(1325, 1184),
                   Sound(22),
                   Crouch(3),
                   Walk(1325, 1219),
                   Sound(22),
                   Crouch(3),
                   Practise(kFarming),
                   Stop(),
                   Walk(1141, 974),
                   Sound(12),
                   Crouch(1),
                   Drop(),
                   Result(28),
                   Stop()},
                  [](IslandTest& t, int) { t.record().crops = 30; }},
                 {"TendCrops: a turnip disliker runs away",
                  {{100, 74}, {4, 0}},
                  [](Village& v, int i) { v.TendCrops(i); },
                  Text(TextId::RunningAway),
                  {Walk(1300, 497, 300)},
                  [](IslandTest& t, int i) { Dislike(t, i, Interest::Turnips); }},
                 {"TendCrops: a vegetable disliker may stay", withRows({}, {{100, 75}}),
                  [](Village& v, int i) { v.TendCrops(i); }, Text(TextId::PlantingCrops), field,
                  [](IslandTest& t, int i) {
                    // The dislike adds one draw out of 100 ahead of those for the field. Here 75
                    // lets the villager stay, where 74 in the turnip row sends it running.
                    Dislike(t, i, Interest::Vegetables);
                    t.record().crops = 0;
                  }},
                 {"WaterCrops, practising at the end",
                  {{4, 3}, {20, 0}, {20, 1}, {20, 2}, {20, 3}},
                  [](Village& v, int i) { v.WaterCrops(i); },
                  Text(TextId::WateringCrops),
                  {Walk(1404, 804),  Sound(65),        Pose(2, 1), Hold(10),         Stop(),
                   Walk(1325, 1120), Sound(65),        Pose(1, 1), Walk(1325, 1121), Sound(65),
                   Pose(1, 1),       Walk(1325, 1122), Sound(65),  Pose(1, 1),       Walk(1325, 1123),
                   Sound(65),        Pose(1, 1),       Drop(),     Stop(),           Practise(kFarming)}},
             });
}

// A refusal does more than replace the errand: it also clears the taught task. The draws 74 and 75
// are the two sides of the limit, and the task has to survive the second.
TEST_F(FoodScripts, ARefusedFieldIsForgottenAndAnAcceptedOneKeepsTheTask) {
  const int v = AddVillager(1000, 760, 1, 400);
  Dislike(*this, v, Interest::Vegetables);
  for (int draw : {74, 75}) {
    // Set again on each pass, because the refusal at 74 has just wiped it.
    villager(v).taughtTask = TaughtTask::Crops;
    village().ClearActions(v);
    ScriptedRandom draws;
    // Just the decision is scripted. The draws after it, for the flight or for the spots in the
    // field, may take any value, since the test looks at the task alone.
    draws.Then(100, draw).ThenAnything();
    village().TendCrops(v);
    EXPECT_EQ(villager(v).taughtTask, draw < 75 ? 0 : int32_t{TaughtTask::Crops}) << draw;
  }
}

// The message is written by the call itself, before any queued step has run, and it depends on the
// selection: the same call leaves the line at 0 until the villager is selected. No draws are
// scripted, so the message must not hang on them.
TEST_F(FoodScripts, TheSelectedResearcherIsToldAtOnce) {
  const int v = AddVillager(1000, 760, 1, 400);
  village().Research(v, false);
  EXPECT_EQ(game().statusMessages[0], 0);
  village().SelectVillager(v);
  village().Research(v, false);
  EXPECT_EQ(game().statusMessages[0], TextId::AttemptingResearch);
}

TEST_F(FoodScripts, FireHerbAndStewScriptsQueueTheirStepsAndRefuseWithoutFireOrFood) {
  // The steps at the first plant are the same whether the herb is known or not; the two rows
  // differ in what follows. While the project is open the queue ends in Result(33), which resolves
  // the study, and once it is done it ends in healing practice.
  const std::vector<Step> studyFirst = {Walk(969, 186), Face(0, 0), Pose(3, 5), Walk(969, 186), Pose(3, 1),
                                        Work(3),        Sound(12),  Pose(2, 5), Stop(),         Pose(3, 1)};
  // Firewood adds draws out of 200 and 139 to (29, 1405), so 1 and 1 give (30, 1406). StudyHerb2
  // adds a draw out of 29 to x 875, 28 giving 903, and a draw out of 3 picks one of its three
  // ways. For the stew the fifth plant stands at x 1281 plus a draw out of 7. One second of fire
  // is enough to start the stew, and 11 food to add some. Plant 39, one past the sixth herb,
  // queues nothing and leaves the status text from the setup untouched.
  RunScriptCases(
      *this,
      {
          {"GatherDryGrass",
           {},
           [](Village& v, int i) { v.GatherDryGrass(i); },
           Text(TextId::GatheringDryGrass),
           {Walk(208, 111), Sound(85),      Crouch(3),      Stop(),         Work(2),        Sound(85),
            Crouch(3),      Stop(),         Hold(15),       Walk(141, 217), Walk(208, 268), Walk(267, 270),
            Walk(342, 357), Walk(427, 635), Walk(478, 765), Walk(774, 894), Sound(22),      Crouch(3),
            Drop(),         Stop(),         Result(64)}},
          {"GatherFirewood",
           {{200, 0}, {139, 0}, {200, 1}, {139, 1}},
           [](Village& v, int i) { v.GatherFirewood(i); },
           Text(TextId::GatheringFirewood),
           {Walk(29, 1405), Sound(22), Crouch(2), Stop(), Walk(30, 1406), Sound(22), Crouch(4), Stop(),
            Hold(4), Walk(774, 894), Sound(22), Crouch(3), Stop(), Result(65), Drop()}},
          {"StartFire",
           {},
           [](Village& v, int i) { v.StartFire(i); },
           Text(TextId::StartingFire),
           {Walk(774, 894), Crouch(3), Work(1), Crouch(6), Result(2)}},
          {"StudyHerb1 while the herb is new",
           {},
           [](Village& v, int i) { v.StudyHerb1(i); },
           Text(TextId::StudyingPlant),
           Join({studyFirst, {Result(33)}})},
          {"StudyHerb1 once the herb is understood",
           {},
           [](Village& v, int i) { v.StudyHerb1(i); },
           Text(TextId::StudyingPlant),
           Join({studyFirst, {Practise(Skill::Healing)}}),
           [](IslandTest& t, int) { t.record().projects[WorkTarget::Herb1].done = 1; }},
          {"StudyHerb4, back over the cliffs",
           {},
           [](Village& v, int i) { v.StudyHerb4(i); },
           Text(TextId::StudyingPlant),
           {Walk(1538, 382), Face(0, 0), Pose(3, 5), Walk(1538, 382), Pose(3, 1), Work(3), Sound(12),
            Pose(2, 5), Stop(), Pose(3, 1), Result(36), Walk(1448, 309), Walk(1249, 366), Walk(1062, 586)}},
          {"StudyHerb5",
           {},
           [](Village& v, int i) { v.StudyHerb5(i); },
           Text(TextId::StudyingPlant),
           {Walk(1286, 70), Face(0, 0), Pose(3, 5), Walk(1283, 72), Pose(3, 1), Work(3), Sound(12),
            Pose(2, 5), Stop(), Pose(3, 1), Result(37)}},
          {"StudyHerb2, the first way",
           {{29, 0}, {3, 0}},
           [](Village& v, int i) { v.StudyHerb2(i); },
           Text(TextId::StudyingPlant),
           {Walk(875, 1617), Pose(3, 5), Face(0, 3), Work(3), Sound(12), Pose(2, 5), Stop(), Result(34)}},
          {"StudyHerb2, the second way",
           {{29, 28}, {3, 1}},
           [](Village& v, int i) { v.StudyHerb2(i); },
           Text(TextId::StudyingPlant),
           {Walk(903, 1617), Sound(12), Pose(3, 1), Work(5), Stop(), Result(34)}},
          {"StudyHerb2, the third way, understood",
           {{29, 1}, {3, 2}},
           [](Village& v, int i) { v.StudyHerb2(i); },
           Text(TextId::StudyingPlant),
           {Walk(876, 1617), Sound(12), Pose(3, 1), Work(4), Sound(12), Pose(2, 1), Stop(),
            Practise(Skill::Healing)},
           [](IslandTest& t, int) { t.record().projects[WorkTarget::Herb2].done = 1; }},
          {"StartStew over a fire",
           {},
           [](Village& v, int i) { v.StartStew(i); },
           Text(TextId::StartingStew),
           {Walk(779, 895), Crouch(2), Sound(86), Result(44), Sound(84), Crouch(2), Stop()},
           [](IslandTest& t, int) { t.record().fireUntil = static_cast<int32_t>(t.GameClock() + 1); }},
          {"AddHerbToStew from the first plant",
           {},
           [](Village& v, int i) { v.AddHerbToStew(i, WorkTarget::Herb1); },
           Text(TextId::AddingHerb),
           {Walk(971, 186), Work(3), Sound(22), Crouch(2), Stop(), Work(3), Hold(21), Walk(977, 397),
            Walk(1065, 623), Walk(951, 821), Walk(787, 909), Sound(100), Work(3), Drop(), Stop(),
            Result(48)}},
          {"AddHerbToStew from the fifth plant",
           {{7, 6}},
           [](Village& v, int i) { v.AddHerbToStew(i, WorkTarget::Herb5); },
           Text(TextId::AddingHerb),
           {Walk(1287, 70), Work(3), Sound(22), Crouch(2), Stop(), Work(3), Hold(21), Walk(1065, 623),
            Walk(951, 821), Walk(787, 909), Sound(100), Work(3), Drop(), Stop(), Result(52)}},
          {"AddHerbToStew of no plant",
           {},
           [](Village& v, int i) { v.AddHerbToStew(i, 39); },
           Text(TextId::Nothing),
           {},
           [](IslandTest& t, int i) { CopyText(t.villager(i).statusText, Text(TextId::Nothing).c_str()); }},
          {"AddFoodToStew with 11 food",
           {},
           [](Village& v, int i) { v.AddFoodToStew(i); },
           Text(TextId::AddingFood),
           {Walk(967, 1011), Walk(1143, 985), Work(3), Sound(22), Crouch(2), Stop(), Work(3), Hold(6),
            Walk(938, 957), Walk(784, 903), Sound(100), Work(3), Drop(), Stop(), Result(46)},
           [](IslandTest& t, int) { t.record().food = 11; }},
          {"AddWaterToStew",
           {},
           [](Village& v, int i) { v.AddWaterToStew(i); },
           Text(TextId::AddingWater),
           {Walk(1006, 859), Walk(1405, 823), Crouch(2), Sound(65), Pose(2, 1), Stop(), Hold(10),
            Walk(1083, 851), Walk(826, 935), Walk(818, 887), Crouch(3), Sound(65), Pose(2, 1), Stop(), Drop(),
            Result(47)}},
      });
}

// Without a fire or with too little food the cook is confused and drops the
// errand: no work is queued.
TEST_F(FoodScripts, TheStewRefusesWithoutAFireOrEnoughFood) {
  // The rows without a fire have plenty of food and the row short of food has a burning fire, so
  // the reason shown can have just one cause. In fireLeft, -1 stands for a record with no fire
  // time at all, while 0 is a fire that ends at this moment.
  struct Case {
    const char* name;
    int64_t fireLeft;
    int32_t food;
    // A pointer to member lets one loop call different scripts. It fits those that take the
    // villager's index and nothing else.
    void (Village::*script)(int);
    int32_t reason;
  } cases[] = {
      {"the fire goes out now", 0, 500, &Village::StartStew, TextId::NoFireBurning},
      {"no fire at all", -1, 500, &Village::StartStew, TextId::NoFireBurning},
      {"10 food", 100, 10, &Village::AddFoodToStew, TextId::TooLittleFoodForStew},
  };
  const int v = AddVillager(1000, 760, 1, 400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record().fireUntil = c.fireLeft < 0 ? 0 : static_cast<int32_t>(GameClock() + c.fireLeft);
    record().food = c.food;
    // The reason is read from the first status line, so the message of the row before has to be
    // gone.
    std::fill(std::begin(game().statusMessages), std::end(game().statusMessages), 0);
    village().ClearActions(v);
    // Stands for the errand that the refusal has to drop. Its 99 seconds make it easy to tell from
    // the steps that the confused cook may queue instead.
    village().PushAction(v, ActionType::Pose, 0, 0, 99, PushMode::Append, 0);
    ScriptedRandom draws;
    // A refusal may make draws of its own. Their values do not matter to the checks, so any are
    // accepted.
    draws.ThenAnything();
    (village().*c.script)(v);
    // The queue need not be empty after a refusal, so its steps are checked one by one: none may
    // resolve work and none may be the marker pushed above.
    for (const Step& step : Queue(v)) {
      EXPECT_NE(step.type, ActionType::ResolveWork);
      EXPECT_NE(step.seconds, 99u) << "the errand before is dropped";
    }
    EXPECT_EQ(game().statusMessages[0], c.reason);
  }
}

// The ingredient cannot be worked out from the herb's number. Adding 15 fits 33, 35, 37 and 38,
// which give 48, 50, 52 and 53, but 34 gives 51 and 36 gives 49, the other way round.
TEST_F(FoodScripts, EachPlantGivesItsOwnIngredient) {
  struct Case {
    int32_t herb;
    // This is the bound of the draw, not its value; the value scripted is 0. For instance 29 is
    // the same bound that StudyHerb2 uses for the same plant.
    int draw;  // the plant's spot draw; 0 where the spot is fixed
    int32_t ingredient;
  } cases[] = {{33, 0, 48}, {34, 29, 51}, {35, 0, 50}, {36, 0, 49}, {37, 7, 52}, {38, 5, 53}};
  const int v = AddVillager(1000, 760, 1, 400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.herb);
    // Without this the steps of the plants before would stay in the queue, and a script that
    // queued nothing could pass on an old last step.
    village().ClearActions(v);
    ScriptedRandom draws;
    if (c.draw > 0) draws.Then(c.draw, 0);
    village().AddHerbToStew(v, c.herb);
    // The work is resolved at the very end, after the herb has gone into the pot, so the last step
    // alone tells the ingredient. The full routes of the first and fifth plants are checked in the
    // rows of the test above.
    EXPECT_EQ(Queue(v).back(), Result(c.ingredient));
  }
}

TEST_F(FoodScripts, FishAndFindsQueueTheirStepsUnderScriptedDraws) {
  // Result(62) takes the mushroom off the island, and Hold(78) puts it in the child's hands after
  // that. The order matters, since the take is what settles which child gets the find. A big
  // mushroom is held as 79 and ends in Result(40) instead of Result(39).
  const std::vector<Step> takeMushroom = {Hold(26), Crouch(1), Sound(22), Result(62), Hold(78), Stop()};
  // The last spot is (1130, 970) plus draws out of 12 and 5. The mushroom rows script 0 for both,
  // so this list fits them all; the harvest row with 11 and 4 ends at (1141, 974).
  const std::vector<Step> toTheBin = {Walk(1060, 990), Walk(1130, 970), Sound(12), Crouch(2), Stop()};
  // Age 120 is well inside childhood, which lasts up to 280 in the results tests. The position is
  // set as well, because the place where the child stands decides its route home.
  auto child = [](IslandTest& t, int i, int32_t x, int32_t y) {
    t.villager(i).age = 120;
    t.villager(i).x = x;
    t.villager(i).y = y;
  };
  // The fish is caught at a draw of 80 and missed at 81, and the draw out of 10 lengthens the
  // first swim from 5 to at most 14. After a new find or a mushroom the child shows joy: a draw
  // below 50 is a jump, otherwise it dances. After a jump it draws again, so 0 and 50 give one
  // jump and 49 three times gives three. The third jump is the last, with no fourth draw.
  RunScriptCases(
      *this,
      {
          {"CatchAlgaeEatingFish, a catch",
           {{10, 0}, {100, 80}},
           [](Village& v, int i) { v.CatchAlgaeEatingFish(i); },
           Text(TextId::CatchingAlgaeFish),
           {Walk(1440, 693), Swim(5), Sound(65),  Hide(1),        Stop(),         Swim(5),    Sound(65),
            Hide(1),         Stop(),  Hold(12),   Walk(279, 633), Walk(212, 593), Crouch(2),  Sound(65),
            Pose(1, 1),      Drop(),  Result(18), Hint(308),      Stop(),         Face(3, 3), Pose(4)}},
          {"CatchAlgaeEatingFish, a miss",
           {{10, 9}, {100, 81}},
           [](Village& v, int i) { v.CatchAlgaeEatingFish(i); },
           Text(TextId::CatchingAlgaeFish),
           {Walk(1440, 693), Swim(14), Sound(65), Hide(1), Stop(), Swim(5), Walk(1250, 790), Wave(4)}},
          {"PickMushroom north-east of the village, three jumps",
           {{12, 0}, {5, 0}, {100, 49}, {100, 49}, {100, 49}},
           [](Village& v, int i) { v.PickMushroom(i); },
           Text(TextId::PickingMushroom),
           Join({takeMushroom,
                 {Walk(1160, 402), Walk(1070, 641)},
                 toTheBin,
                 {Result(39), Drop(), Jump(), Jump(), Jump()}}),
           [&](IslandTest& t, int i) {
             // Just inside the north-east corner: with x above 1000 and y below 500 the way home
             // leads through (1160, 402) and (1070, 641).
             child(t, i, 1001, 499);
             FindOf(CollectableKind::Mushroom);
             // Gives the child an errand before the find. The expected queue starts with Hold(26),
             // so this step must not survive the script.
             t.village().PushAction(i, ActionType::Pose, 0, 0, 99, PushMode::Append,
                                    0);  // dropped for the find
           }},
          {"PickMushroom of a big one, one jump",
           {{12, 0}, {5, 0}, {100, 0}, {100, 50}},
           [](Village& v, int i) { v.PickMushroom(i); },
           Text(TextId::PickingMushroom),
           Join({{Hold(26), Crouch(1), Sound(22), Result(62), Hold(79), Stop()},
                 toTheBin,
                 {Result(40), Drop(), Jump()}}),
           [&](IslandTest& t, int i) {
             // At x 1000 the detour falls away although y is still 499. Both conditions are
             // needed, as the next row shows from the other side with (1001, 500).
             child(t, i, 1000, 499);
             FindOf(CollectableKind::BigMushroom);
           }},
          {"PickMushroom, a dance for a jumping disliker",
           {{12, 0}, {5, 0}, {100, 0}},
           [](Village& v, int i) { v.PickMushroom(i); },
           Text(TextId::PickingMushroom),
           Join({takeMushroom, toTheBin, {Result(39), Drop(), Fidget(4)}}),
           [&](IslandTest& t, int i) {
             child(t, i, 1001, 500);
             FindOf(CollectableKind::Mushroom);
             // The draw of 0 would make another child jump. With this dislike the jump turns into
             // a dance, and no further draw follows.
             Dislike(t, i, Interest::Jumping);
           }},
          {"PickMushroom, no joy for a dancing disliker",
           {{12, 0}, {5, 0}, {100, 50}},
           [](Village& v, int i) { v.PickMushroom(i); },
           Text(TextId::PickingMushroom),
           Join({takeMushroom, toTheBin, {Result(39), Drop()}}),
           [&](IslandTest& t, int i) {
             child(t, i, 400, 300);
             FindOf(CollectableKind::Mushroom);
             // The draw of 50 calls for a dance, which this child dislikes. It is still made, but
             // the child does not jump instead, so the queue ends with the drop.
             Dislike(t, i, Interest::Dancing);
           }},
          {"CollectItem of a new rare kind",
           {{100, 50}},
           [](Village& v, int i) { v.CollectItem(i); },
           Text(TextId::CollectingRareItem),
           {Hold(26), Crouch(1), Sound(22), Result(63), Hold(50), Stop(), Walk(797, 656), Walk(800, 619),
            Sound(12), Result(41), Drop(), Hide(5), Stop(), Fidget(4)},
           [&](IslandTest& t, int i) {
             child(t, i, 400, 300);
             // Kind 20 is held as item 50, which is 30 plus the kind. It counts as rare here, in
             // line with the 1500 points that a duplicate of it pays in the results tests.
             FindOf(20);
           }},
          {"CollectItem of a new uncommon kind",
           {{100, 0}, {100, 50}},
           [](Village& v, int i) { v.CollectItem(i); },
           Text(TextId::CollectingUncommonItem),
           {Hold(26), Crouch(1), Sound(22), Result(63), Hold(70), Stop(), Walk(1160, 402), Walk(1070, 641),
            Walk(797, 656), Walk(800, 619), Sound(12), Result(41), Drop(), Hide(5), Stop(), Jump()},
           [&](IslandTest& t, int i) {
             // This spot is north-east of the village too, so the detour applies to collectables
             // just as it does to mushrooms.
             child(t, i, 1200, 200);
             // Kind 40 is held as item 70 and counts as uncommon, in line with the 250 points paid
             // for a duplicate.
             FindOf(40);
           }},
          {"CollectItem of a common kind already collected, without joy",
           {},
           [](Village& v, int i) { v.CollectItem(i); },
           Text(TextId::CollectingForScientists),
           {Hold(26), Crouch(1), Sound(22), Result(63), Hold(33), Stop(), Walk(797, 656), Walk(800, 619),
            Sound(12), Result(41), Drop(), Hide(5), Stop()},
           [&](IslandTest& t, int i) {
             child(t, i, 400, 300);
             FindOf(3);
             // A kind already collected changes the status text and leaves out the joy together
             // with its draw, hence the empty script. The child still carries it to the same
             // place, since Result(41) is what turns a duplicate into tech points.
             t.record().collected[3] = 1;
           }},
          {"CollectItem of a new common kind",
           {{100, 99}},
           [](Village& v, int i) { v.CollectItem(i); },
           Text(TextId::CollectingNewItem),
           {Hold(26), Crouch(1), Sound(22), Result(63), Hold(31), Stop(), Walk(797, 656), Walk(800, 619),
            Sound(12), Result(41), Drop(), Hide(5), Stop(), Fidget(4)},
           [&](IslandTest& t, int i) {
             child(t, i, 400, 300);
             // Kind 1 has no collected mark, so even a common find brings joy. The draw of 99 lies
             // on the dancing side and ends the queue in Fidget(4).
             FindOf(1);
           }},
      });
}

}  // namespace
