// The idle decision and its choosers, seen through the status text a
// decision leaves: taught tasks kept or forgotten, who never works, the
// choosers' draws, the job choice and the jobs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/TextIds.h"
#include "game/TextManager.h"
#include "tests/island/support/IslandTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using testing_support::ScriptedRandom;
using Draws = std::vector<std::pair<int, int>>;

// Returns a string by value, so comparing two texts compares their letters and not their
// addresses, and the texts can be kept in a set.
std::string Text(int32_t id) { return TextManager::Instance()->GetString(id); }

constexpr int kDecides = 66;  // Think's first draw: above 65 the villager decides

// The members are public because the tables below hold functions that take a Decisions reference.
// Through such a reference a test's own class could not reach a protected v.
class Decisions : public IslandTest {
 public:
  void SetUp() override {
    IslandTest::SetUp();
    // Clears the walk grid to one code, so that where a villager stands has no say in what it
    // decides. The base setup has to run first, or it would not be this grid that the tests see.
    grid().FillRect(Rect(0, 0, 1680, 1680), PlaceCode::Free);
    GameRecord& r = record();
    r.food = 1000;
    r.fishStock = 1100;
    r.coconuts = 1500;
    r.difficulty = Difficulty::Normal;
    for (TechLevelEntry& t : r.techLevels) t.level = 1;
    game().SetState(ScreenState::MainGame);
    v = AddVillager(900, 800, 1, 400);
  }
  std::string Status(int i) { return villager(i).statusText; }
  // Fixes the first draws and lets the later ones fall as they may. This suits tests where the
  // opening draws settle the choice and the started script goes on to draw details of its own.
  void Script(ScriptedRandom& random, const Draws& draws) {
    for (auto [n, value] : draws) random.Then(n, value);
    random.ThenAnything();
  }
  int v = -1;
};

// A task is kept while its skill is 6 or more, until its building is done.
TEST_F(Decisions, ATaughtTaskIsTakenUpAtSixAndForgottenBelowOrOnceItsBuildingStands) {
  // A row names a task, the skill it depends on and whether the task survives one decision. The 6
  // and 5 for fishing stand on either side of the limit.
  struct Case {
    const char* what;
    int32_t task, skill, value;
    int32_t finished;  // a project done first, 0 none
    bool kept;
    int32_t status;  // the resumed work's text, or the text it must not show
  };
  const Case kCases[] = {
      {"fishing at farming 6", TaughtTask::Fishing, Skill::Farming, 6, 0, true, TextId::Fishing},
      {"fishing at farming 5", TaughtTask::Fishing, Skill::Farming, 5, 0, false, TextId::Fishing},
      {"research at 6", TaughtTask::Research, Skill::Research, 6, 0, true, TextId::Researching},
      {"hut 1 at building 70", TaughtTask::Hut1, Skill::Building, 70, 0, true, TextId::BuildingSmallHut},
      {"hut 1 once it stands", TaughtTask::Hut1, Skill::Building, 70, WorkTarget::Hut1, false,
       TextId::BuildingSmallHut},
      {"the dam at building 5", TaughtTask::Dam, Skill::Building, 5, 0, false, TextId::BuildingDam},
      {"herbs are kept but not resumed", TaughtTask::Herbs, Skill::Healing, 70, 0, true,
       TextId::StudyingPlant},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // A fresh villager per row keeps the last row's queue, status and task out of the next one.
    villager(v).inUse = 0;
    v = AddVillager(900, 800, 1, 400);
    villager(v).likes[0] = Interest::Work;  // always takes its task up
    villager(v).taughtTask = c.task;
    *SkillField(villager(v), c.skill) = c.value;
    // An earlier row may have finished a building, which would make this row's task be forgotten
    // for the wrong reason.
    for (ProjectState& p : record().projects) p.done = 0;
    if (c.finished != 0) record().projects[c.finished].done = 1;
    ScriptedRandom random;
    Script(random, {{100, kDecides}});
    village().Think(v);
    EXPECT_EQ(villager(v).taughtTask, c.kept ? c.task : TaughtTask::None);
    const bool resumed = c.kept && c.task != TaughtTask::Herbs;
    // Compares two truths, so the row fails both when resumed work does not show its text and when
    // a forgotten task still does.
    EXPECT_EQ(Status(v) == Text(c.status), resumed) << Status(v);
  }
}

// Whatever their skills and tasks, the sick, children and nursing mothers
// never take up work; a well adult of the same skills does.
TEST_F(Decisions, TheSickChildrenAndNursingMothersNeverWork) {
  // Work is recognised by the status text it leaves. These texts cover the jobs as well as the
  // burial and the examining of a hut, so a villager slipping into work by another path is noticed
  // too.
  const std::set<std::string> work = {Text(TextId::Fishing),          Text(TextId::Researching),
                                      Text(TextId::BuildingSmallHut), Text(TextId::HarvestingCoconuts),
                                      Text(TextId::WateringCrops),    Text(TextId::HealingSomeone),
                                      Text(TextId::Embracing),        Text(TextId::ExaminingHut),
                                      Text(TextId::BuryingTheDead)};
  // The sick villager and the corpse give healing and burying something to do, so their absence
  // from the statuses means a refusal and not a lack of occasion.
  const int patient = AddVillager(400, 400, 2, 400);
  villager(patient).sick = 1;
  AddCorpse(1000, 1000, 500);
  struct Case {
    const char* what;
    std::function<void(Villager&)> make;
    bool works;
  };
  const Case kCases[] = {
      {"a well adult", [](Villager&) {}, true},
      {"a sick adult", [](Villager& x) { x.sick = 1; }, false},
      {"a child", [](Villager& x) { x.age = x.processedAge = 200; }, false},
      {"a nursing mother", [](Villager& x) { x.sex = 2, x.babySince = x.processedAge; }, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    villager(v).inUse = 0;
    v = AddVillager(900, 800, 1, 400);
    Villager& x = villager(v);
    x.farming = x.building = x.healing = x.research = x.parenting = 90;
    x.likes[0] = Interest::Work;
    x.taughtTask = TaughtTask::Fishing;
    // Comes after the common setup because it overrides part of it, such as the age of the child.
    // Otherwise the rows share skills of 90, a liking for work and a taught task, which leaves the
    // changed state as the reason not to work.
    c.make(x);
    int worked = 0;
    for (int decision = 0; decision < 300; ++decision) {
      // Empties the queue so that the next Think meets a villager with nothing left to do.
      village().ClearActions(v);
      village().Think(v);
      worked += work.count(Status(v)) != 0 ? 1 : 0;
      // Stops at the first working status, so the message names the work that got through.
      if (!c.works) {
        ASSERT_EQ(worked, 0) << Status(v);
      }
    }
    if (c.works) {
      EXPECT_GT(worked, 0);
    }
    if (x.IsNursing()) {
      EXPECT_EQ(x.heldItem, HeldItem::Baby);
    }
  }
}

// However the draws fall, a farming job starts one script: fishing, the
// coconuts or the field, never one behind another.
TEST_F(Decisions, AFarmingJobStartsAtMostOneScript) {
  record().projects[WorkTarget::Dam].done = 1;
  record().crops = 500;
  villager(v).farming = 90;
  // The farming level is varied because it may change what a farming job offers; a hundred
  // unscripted jobs per level let the draws fall in many ways.
  for (int32_t level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    record().techLevels[TechArea::Farming].level = level;
    for (int job = 0; job < 100; ++job) {
      // Without this the script of the previous job would still be queued, and two jobs in a row
      // would look like two scripts started by one.
      village().ClearActions(v);
      const bool started = village().DoJob(v, Skill::Farming);
      // A set, because one script may resolve the same work several times. Its size counts the
      // different works, from Coconuts to Fish inclusive.
      std::set<int32_t> works;
      for (const Step& step : Queue(v))
        if (step.type == ActionType::ResolveWork && step.param >= WorkTarget::Coconuts &&
            step.param <= WorkTarget::Fish)
          works.insert(step.param);
      ASSERT_LE(works.size(), 1u);
      // The answer must match what happened: true with an empty queue would leave the villager
      // idle, and false with steps queued would hide a started job.
      EXPECT_EQ(started, !Queue(v).empty());
    }
  }
}

// Each chooser is a table of draws; a row may refuse by a dislike or by the
// island's state and still count as picked.
TEST_F(Decisions, TheChoosersFollowTheirDrawTables) {
  using Chooser = int (*)(Village&, int);
  const Chooser recreation = [](Village& w, int i) { return w.ChooseRecreation(i); };
  const Chooser curiosity = [](Village& w, int i) { return w.ChooseCuriosity(i); };
  const Chooser culture = [](Village& w, int i) { return w.ChooseCultureActivity(i); };
  const Chooser mood = [](Village& w, int i) { return w.ChooseMood(i); };
  const Chooser refreshment = [](Village& w, int i) { return w.ChooseRefreshment(i); };
  const Chooser sick = [](Village& w, int i) { return w.ChooseSickActivity(i, 100); };
  // The two choosers that answer with a bool are turned into 1 and 0 here, so that they fit the
  // table's one function type.
  const Chooser child = [](Village& w, int i) { return w.ChooseChildActivity(i) ? 1 : 0; };
  const Chooser freeTime = [](Village& w, int i) { return w.ChooseFreeTime(i) ? 1 : 0; };
  struct Case {
    const char* what;
    Chooser choose;
    std::function<void(Decisions&)> world;
    Draws draws;
    // This and the status are separate on purpose. A dance hater who draws the dance gives 1 with
    // no activity, since the row was picked, while a swim in an emptied sea gives 0.
    int result;
    int32_t status;  // TextId::Nothing when nothing started
  };
  const auto none = [](Decisions&) {};
  const Case kCases[] = {
      {"recreation declines", recreation, none, {{100, 30}}, 0, TextId::Nothing},
      {"recreation dances", recreation, none, {{100, 31}, {12, 1}}, 1, TextId::Dancing},
      {"a dance hater is picked but stays",
       recreation,
       [](Decisions& t) { t.villager(t.v).dislikes[0] = Interest::Dancing; },
       {{100, 31}, {12, 1}},
       1,
       TextId::Nothing},
      {"no swim in an emptied sea",
       recreation,
       [](Decisions& t) { t.record().fishStock = 0; },
       {{100, 31}, {12, 0}},
       0,
       TextId::Nothing},
      {"curiosity declines", curiosity, none, {{100, 40}}, 0, TextId::Nothing},
      {"no ancient place before the dam", curiosity, none, {{100, 41}, {6, 2}}, 0, TextId::Nothing},
      {"the writings once the vines are gone",
       curiosity,
       [](Decisions& t) { t.record().projects[WorkTarget::VineWall].done = 1; },
       {{100, 41}, {6, 4}},
       1,
       TextId::ReadingWall},
      {"honouring the dead with a grave",
       culture,
       [](Decisions& t) { t.record().graves[0].deathAge = 500; },
       {{100, 51}, {6, 0}, {100, 49}},
       1,
       TextId::HonoringTheDead},
      {"a rain dance of the mood", mood, none, {{100, 51}, {2, 0}}, 1, TextId::RainDancing},
      {"no refreshment without food",
       refreshment,
       [](Decisions& t) { t.record().food = 0; },
       {{100, 36}, {3, 2}},
       0,
       TextId::Nothing},
      {"a good stew is shared",
       refreshment,
       [](Decisions& t) { t.game().stewRecipe = 9; },
       {{100, 36}, {100, 32}},
       1,
       TextId::Eating},
      {"the sick eat while there is food", sick, none, {{100, 99}, {3, 2}}, 1, TextId::Eating},
      {"and else feel unwell",
       sick,
       [](Decisions& t) { t.record().food = 0; },
       {{100, 99}, {3, 2}},
       1,
       TextId::NotFeelingWell},
      {"a child plays no tag",
       child,
       [](Decisions& t) { t.villager(t.v).age = 200; },
       {{100, 16}, {17, 9}, {100, 5}},
       0,
       TextId::Nothing},
      {"a playful child runs off",
       child,
       [](Decisions& t) {
         t.villager(t.v).age = 200;
         // The liking changes the draws themselves: after the same 16, this child draws from 4,
         // where the child of the row before draws from 17.
         t.villager(t.v).likes[0] = Interest::Playing;
       },
       {{100, 16}, {4, 2}},
       1,
       TextId::RunningAway},
      {"a farmer gathers food before free time",
       freeTime,
       [](Decisions& t) { t.villager(t.v).farming = 20; },
       {},
       0,
       TextId::Nothing},
      {"a nasty stew stays in the pot",
       freeTime,
       [](Decisions& t) { t.game().stewRecipe = 4; },
       {{100, 0}, {4, 0}},
       1,
       TextId::Strolling},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    villager(v).inUse = 0;
    v = AddVillager(900, 800, 1, 400);
    // Rows empty the food and the sea, fill the pot, finish projects and dig a grave. Resetting
    // these keeps the rows independent of their order.
    record().food = 1000;
    record().fishStock = 1100;
    game().stewRecipe = 0;
    for (ProjectState& p : record().projects) p.done = 0;
    for (GraveRecord& g : record().graves) g.deathAge = 0;
    // Makes sure the status starts at Nothing, so finding it there afterwards means that the
    // chooser wrote no other text.
    ASSERT_EQ(Status(v), Text(TextId::Nothing));
    c.world(*this);
    ScriptedRandom random;
    Script(random, c.draws);
    EXPECT_EQ(c.choose(village(), v), c.result);
    EXPECT_EQ(Status(v), Text(c.status));
  }
}

// Six draws open the choice, further ones settle a preference or a parenting job, and the last one
// is set against the skill: a farming of 80 passes a draw of 79, a farming of 30 fails at 70.
TEST_F(Decisions, TheJobChoiceIsANoisyBestSkillThatThePreferredSkillOutweighs) {
  struct Case {
    const char* what;
    std::function<void(Villager&)> make;
    Draws draws;
    int32_t job;
  };
  const Draws allLooked = {{100, 50}, {100, 99}, {100, 99}, {100, 99}, {100, 99}, {100, 99}};
  // Appends a row's own draws to a copy of the shared six, which stay unchanged for the next row.
  auto with = [&allLooked](Draws more) {
    Draws d = allLooked;
    d.insert(d.end(), more.begin(), more.end());
    return d;
  };
  // Parenting 74 counts as 59 and loses to farming 60. With a preferred skill of 5, a draw of 85
  // picks building at 40 over farming at 80, and 86 leaves farming ahead.
  const Case kCases[] = {
      {"no skill of 6", [](Villager& x) { x.farming = x.building = 5; }, allLooked, Skill::None},
      {"the best skill", [](Villager& x) { x.farming = 80, x.building = 40; }, with({{100, 79}}),
       Skill::Farming},
      {"too little skill for the last draw", [](Villager& x) { x.farming = 30; }, with({{100, 70}}),
       Skill::None},
      {"the preferred skill wins at 85",
       [](Villager& x) { x.farming = 80, x.building = 40, x.preferredSkill = 5; },
       with({{100, 85}, {100, 79}}), Skill::Building},
      {"and loses at 86", [](Villager& x) { x.farming = 80, x.building = 40, x.preferredSkill = 5; },
       with({{100, 86}, {100, 79}}), Skill::Farming},
      {"parenting counts 15 less", [](Villager& x) { x.farming = 60, x.parenting = 74; }, with({{100, 0}}),
       Skill::Farming},
      {"an unpreferred parenting job is mostly dropped", [](Villager& x) { x.parenting = 80; },
       with({{100, 0}, {100, 74}}), Skill::None},
      {"or kept", [](Villager& x) { x.parenting = 80; }, with({{100, 0}, {100, 75}}), Skill::Parenting},
      {"a work hater mostly stays off work",
       [](Villager& x) {
         x.farming = 80;
         // The dislike ends the choice early: the second draw of 69 already says no, so the skill
         // draws of the other rows are not made.
         x.dislikes[0] = Interest::Work;
       },
       {{100, 50}, {100, 69}},
       Skill::None},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    villager(v).inUse = 0;
    v = AddVillager(900, 800, 1, 400);
    c.make(villager(v));
    ScriptedRandom random;
    for (auto [n, value] : c.draws) random.Then(n, value);
    EXPECT_EQ(village().ChooseJobSkill(v), c.job);
    // No free draws follow the script here, so the number of draws is part of the check; a choice
    // that ended too soon would leave some over.
    EXPECT_EQ(random.Remaining(), 0u);
  }
}

// The healer walks to the patient, who waits, on the main screen and off it
// alike, so it is never left standing before a healing nothing starts.
TEST_F(Decisions, AHealerWalksToThePatientOnEveryScreen) {
  for (int32_t screen : {ScreenState::MainGame, ScreenState::Overview}) {
    SCOPED_TRACE(screen);
    game().SetState(screen);
    const int patient = AddVillager(400, 400, 2, 400);
    villager(patient).sick = 1;
    ASSERT_TRUE(village().DoJob(v, Skill::Healing));
    EXPECT_EQ(Status(v), Text(TextId::HealingSomeone));
    // One call on the healer also sets the patient's status, so both sides of the healing are
    // arranged together.
    EXPECT_EQ(Status(patient), Text(TextId::WaitingForSomeone));
    const std::vector<Step> plan = Plan(v);
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan[0].type, ActionType::WalkTo);
    // The target is beside the patient and not on it: 20 right and 70 below its place at (400,
    // 400).
    EXPECT_EQ(plan[0].x, 420);
    EXPECT_EQ(plan[0].y, 470);
    // Removes the patient, so the second screen has one sick villager again and the call after the
    // loop finds none.
    villager(patient).inUse = 0;
  }
  EXPECT_FALSE(village().DoJob(v, Skill::Healing)) << "nobody is sick";
}

}  // namespace
