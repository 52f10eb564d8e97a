// Units of work on the island's projects: the buildings and clearings in
// ordinary play, in the catch-up and by a master builder, the gong pieces and
// the gong's restoration, the craft pieces, the crate and the new clothes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/EffectSprites.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/WalkGrid.h"
#include "tests/island/support/WorkResultTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::WorkResultTest;
using testing_support::ScriptedRandom;

using Projects = WorkResultTest;

constexpr int kNoInjury = 99;  // a Random(100) above every injury chance
// Above both restart limits, 74 with the fitting taught task and 24 without it.
constexpr int kNoRestart = 99;

// A unit counts 1, plus 1 if doubled outside the catch-up, plus 1 if builderBonus is set and the
// worker is a master builder. For the dam that gives 2 in ordinary play, 1 in the catch-up and 3
// for a master.
struct ConstructionCase {
  int32_t target;
  int32_t threshold;
  bool doubled, builderBonus;
  int32_t message;
  // Most rows end with the counter cut back to the threshold. The lovely hut restarts at 1, and
  // the first hut keeps its overshoot: from 449 an ordinary unit leaves it at 451.
  int32_t counterAfter;  // -1: the counter stays where the unit left it
  bool rebuildsScenery;
};
constexpr ConstructionCase kConstructions[] = {
    {WorkTarget::LovelyHut, 400, false, false, TextId::LovelyHutMessage, 1, true},
    {WorkTarget::Hospital, 1200, true, false, TextId::HospitalMessage, 1200, true},
    {WorkTarget::SewingHut, 400, false, false, TextId::SewingHutMessage, 400, true},
    {WorkTarget::Dam, 425, true, true, TextId::DamMessage, 425, false},
    {WorkTarget::VineWall, 1000, true, true, TextId::VineWallMessage, 1000, false},
    {WorkTarget::RuinsDig, 5000, false, true, TextId::RuinsDigMessage, 5000, true},
    {WorkTarget::Briars, 3000, true, true, TextId::BriarsMessage, 3000, true},
    {WorkTarget::Hut1, 450, true, false, TextId::HutMessage, -1, true},
    {WorkTarget::Hut2, 700, true, false, TextId::HutMessage, 700, true},
    {WorkTarget::Hut3, 900, true, false, TextId::HutMessage, 900, true},
};

// A building skill of 88 is the lowest that earns the master builder's extra point.
struct Mode {
  const char* name;
  bool catchUp;
  int32_t building;
};
constexpr Mode kModes[] = {{"ordinary", false, 0}, {"catch-up", true, 0}, {"master builder", false, 88}};

// The flags of these messages stay set when the message is queued, so it can be told again. For
// the other constructions the flag is used up.
bool IsSharedMessage(int32_t id) {
  return id == TextId::LovelyHutMessage || id == TextId::HospitalMessage || id == TextId::SewingHutMessage ||
         id == TextId::HutMessage;
}

// The draws of one unit with no injury and no restart: the briars' completion
// shows the gong with its sparkles, and the vines restart only while the wall stands.
void ScriptUnit(ScriptedRandom& draws, int32_t target, bool completes) {
  // The order of the script is the order in which a unit draws: injury, then sparkles, then
  // restart. A draw moved in the game code has to be moved here too.
  draws.Then(100, kNoInjury);
  if (target == WorkTarget::Briars && completes) {
    // Each of the 25 sparkles takes two draws, one of 67 and one of 50.
    for (int i = 0; i < 25; ++i) draws.Then(67, 0).Then(50, 0);
  }
  if (target == WorkTarget::Briars || (target == WorkTarget::VineWall && !completes)) {
    draws.Then(100, kNoRestart);
  }
}

TEST_F(Projects, EachConstructionCountsByModeAndCompletesOnceAtItsThreshold) {
  for (const Mode& mode : kModes) {
    const int worker = Worker(mode.building);
    for (const ConstructionCase& c : kConstructions) {
      SCOPED_TRACE(std::string(mode.name) + ", target " + std::to_string(c.target));
      // This repeats the counting rule by hand so that it can be compared with the game's result;
      // a change to the rule has to be made in both places.
      const int32_t perUnit =
          1 + (c.doubled && !mode.catchUp ? 1 : 0) + (c.builderBonus && mode.building >= 88 ? 1 : 0);
      game().catchUpMode = mode.catchUp ? 1 : 0;
      // Starts the project so that the first unit stops one short and the second completes it. For
      // the dam in ordinary play that is 425 - 2 - 1 = 422, then 424, then 426, which is cut to
      // 425.
      Project(c.target) = {c.threshold - perUnit - 1, 0, {}};
      // The value is there to be cleared. Completion sets the taught task to 0, while work on a
      // finished project below must leave it at 11.
      villager(worker).taughtTask = 11;
      ClearQueue();
      record().messageFlags[c.message] = 1;
      scenery.rebuilds = 0;
      testing_support::ScriptedRandom draws;

      ScriptUnit(draws, c.target, false);
      Unit(worker, c.target);
      EXPECT_EQ(Project(c.target).progress, c.threshold - 1);
      EXPECT_EQ(Project(c.target).done, 0);
      EXPECT_TRUE(Queued().empty());

      ScriptUnit(draws, c.target, true);
      Unit(worker, c.target);
      EXPECT_EQ(Project(c.target).done, 1);
      EXPECT_EQ(Project(c.target).progress, c.counterAfter >= 0 ? c.counterAfter : c.threshold - 1 + perUnit);
      EXPECT_EQ(record().solveHours[c.target], 2);
      EXPECT_EQ(Queued(), std::vector<int32_t>{c.message});
      EXPECT_EQ(record().messageFlags[c.message], IsSharedMessage(c.message) ? 1 : 0);
      EXPECT_EQ(villager(worker).taughtTask, 0);
      EXPECT_EQ(scenery.rebuilds, c.rebuildsScenery ? 1 : 0);
      EXPECT_EQ(draws.Remaining(), 0u);

      // Work on a finished project still counts but completes nothing again.
      villager(worker).taughtTask = 11;
      ClearQueue();
      const int32_t before = Project(c.target).progress;
      // The last argument does not mean completion here. For the vine wall, true leaves out the
      // restart draw, because the wall is already gone. For the briars, false leaves out the
      // sparkles but keeps the restart draw, which is taken even after they are cleared.
      ScriptUnit(draws, c.target, c.target == WorkTarget::VineWall);
      Unit(worker, c.target);
      // A finished project is not held at its threshold: a dam cut to 425 goes to 427 with the
      // next ordinary unit.
      EXPECT_EQ(Project(c.target).progress, before + perUnit);
      EXPECT_TRUE(Queued().empty());
      EXPECT_EQ(villager(worker).taughtTask, 11);
    }
  }
  game().catchUpMode = 0;
}

TEST_F(Projects, TheThirdHutStillTellsOfTheNewHut) {
  const int worker = Worker();
  ScriptedRandom draws;
  for (int32_t hut : {WorkTarget::Hut1, WorkTarget::Hut2, WorkTarget::Hut3}) {
    // 1000 lies beyond the thresholds 450, 700 and 900, so a single unit finishes each hut.
    Project(hut).progress = 1000;
    draws.Then(100, kNoInjury);
    Unit(worker, hut);
  }
  // The same text appears three times, so neither its flag nor an entry already in the queue may
  // hold back a later hut.
  EXPECT_EQ(Queued(), (std::vector<int32_t>{TextId::HutMessage, TextId::HutMessage, TextId::HutMessage}));
}

TEST_F(Projects, ASewingHutFinishedByWorkStandsInTheWalkGrid) {
  const int worker = Worker();
  Project(WorkTarget::SewingHut).progress = 399;
  // Built while the hut is still unfinished, so that its cells hold the site's code. Completion
  // has to rewrite them without another call to Build here.
  grid().Build();
  const int doorX = 580, doorY = 1500;  // inside the hut's walls
  ASSERT_EQ(grid().GetCell(doorX, doorY), PlaceCode::SewingHutSite);
  // This point lies just west of the hut, ten pixels from one that must change. Its code is kept
  // to show that the new walls do not spread past their edge.
  const int32_t westOfIt = grid().GetCell(495, 1433);
  ScriptedRandom draws;
  draws.Then(100, kNoInjury);
  village().PushAction(worker, ActionType::ResolveWork, 0, 0, 0, PushMode::Append, WorkTarget::SewingHut);
  Frame();
  EXPECT_EQ(Project(WorkTarget::SewingHut).done, 1);
  EXPECT_EQ(grid().GetCell(doorX, doorY), PlaceCode::SewingHut);
  EXPECT_EQ(grid().GetCell(505, 1433), PlaceCode::SewingHut);
  EXPECT_EQ(grid().GetCell(657, 1556), PlaceCode::SewingHut);
  EXPECT_EQ(grid().GetCell(495, 1433), westOfIt);
}

TEST_F(Projects, TheDamLeavesABareFieldThatGrowsAfterAQuarterOfTheWait) {
  struct Case {
    // The speed 1003 is none of the named ones and gets the wait of normal speed.
    int32_t speed;
    int64_t growsAfter;
  } cases[] = {{GameSpeed::Fast, 1800}, {GameSpeed::Normal, 3600}, {GameSpeed::Slow, 6000}, {1003, 3600}};
  const int worker = Worker();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    record().gameSpeed = c.speed;
    record().crops = 40;
    // Each case puts the dam back to unfinished, one point short. An ordinary unit adds 2, so it
    // is completed anew and the growth time is set again.
    Project(WorkTarget::Dam) = {424, 0, {}};
    ScriptedRandom draws;
    draws.Then(100, kNoInjury);
    Unit(worker, WorkTarget::Dam);
    EXPECT_EQ(record().crops, 0);
    EXPECT_EQ(record().nextGrowthTime, GameClock() + c.growsAfter);
  }
}

// An injury takes two draws: one of 100 for whether it happens, then one for its size, whose range
// depends on the project. A draw of 1 injures on the hut and the dam, while the ruins need a 0.
TEST_F(Projects, AnInjuryTakesItsDrawOfHealthAndTellsOnlyOfTheSelectedWorker) {
  struct Case {
    int32_t target;
    int chanceDraw;  // the first draw that injures is chance - 1
    int loss;
    bool hint;
  } cases[] = {
      {WorkTarget::LovelyHut, 1, 15, true},
      {WorkTarget::Dam, 1, 10, false},
      {WorkTarget::RuinsDig, 0, 15, true},
  };
  const int worker = Worker();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    for (bool selected : {false, true}) {
      // Low health lets a single injury carry it below zero, which shows that the loss is not
      // stopped at 0.
      villager(worker).health = 5;
      game().selectedVillager = selected ? worker : -1;
      std::fill(std::begin(game().statusMessages), std::end(game().statusMessages), 0);
      testing_support::ScriptedRandom draws;
      draws.Then(100, c.chanceDraw + 1);  // one above the chance: unhurt
      Unit(worker, c.target);
      EXPECT_EQ(villager(worker).health, 5);
      // The largest loss is one less than the range. On the dam it is 9, and 5 - 9 = -4 is the
      // figure expected in the log below.
      draws.Then(100, c.chanceDraw).Then(c.loss, c.loss - 1);
      Unit(worker, c.target);
      EXPECT_EQ(villager(worker).health, 5 - (c.loss - 1)) << "a corpse now: health 0 or below";
      // The dam posts no line even for a selected worker; its injuries appear only in the log.
      EXPECT_EQ(StatusLine(),
                selected && c.hint ? std::vector<int32_t>{TextId::InjuredAtWork} : std::vector<int32_t>{});
    }
  }
  EXPECT_NE(LogText().find(" was injured while working on the dam.  Remaining health: -4"),
            std::string::npos);
}

// With the fitting taught task, 20 for the vines and 18 for the briars, draws up to 74 restart the
// cycle. With the other task the limit is 24, so such a worker mostly moves on.
TEST_F(Projects, VinesAndBriarsGoOnWithTheNextCycleByTheTaughtTaskAndTheDraw) {
  struct Case {
    int32_t target;
    int32_t taughtTask;
    int draw;
    bool restarts;
  } cases[] = {
      {WorkTarget::VineWall, 20, 74, true}, {WorkTarget::VineWall, 20, 75, false},
      {WorkTarget::VineWall, 18, 24, true}, {WorkTarget::VineWall, 18, 25, false},
      {WorkTarget::Briars, 18, 74, true},   {WorkTarget::Briars, 18, 75, false},
      {WorkTarget::Briars, 20, 24, true},   {WorkTarget::Briars, 20, 25, false},
  };
  const int worker = Worker();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + " taught " + std::to_string(c.taughtTask) + " draw " +
                 std::to_string(c.draw));
    village().ClearActions(worker);
    // The 99 seconds mark this pose. A restart replaces the queue, so finding the mark still in
    // front means that the old cycle goes on.
    village().PushAction(worker, ActionType::Pose, 0, 0, 99, PushMode::Append, 0);  // the rest of the cycle
    villager(worker).taughtTask = c.taughtTask;
    // Progress far below the thresholds keeps completion, with its own effects on the worker, out
    // of these cases.
    Project(c.target) = {10, 0, {}};
    ScriptedRandom draws;
    // The restarted cycle may take draws of its own, which are left open since only the queue
    // matters.
    draws.Then(100, kNoInjury).Then(100, c.draw).ThenAnything();
    Unit(worker, c.target);
    const bool kept =
        !Queue(worker).empty() && Queue(worker)[0].type == ActionType::Pose && Queue(worker)[0].seconds == 99;
    EXPECT_EQ(kept, !c.restarts);
  }
}

TEST_F(Projects, ARestartedBriarCycleBeginsWithItsFirstStep) {
  const int worker = Worker();
  villager(worker).taughtTask = TaughtTask::Briars;
  Project(WorkTarget::Briars).progress = 10;
  // The unit runs from the queue here, because the danger lies in the clean-up after the action:
  // it must not remove the first step of the cycle that has just replaced the queue.
  village().PushAction(worker, ActionType::ResolveWork, 0, 0, 0, PushMode::Append, WorkTarget::Briars);
  village().PushAction(worker, ActionType::Pose, 0, 0, 99, PushMode::Append, 0);
  ScriptedRandom draws;
  draws.Then(100, kNoInjury).Then(100, 0).ThenAnything();
  Frame();
  ASSERT_FALSE(Queue(worker).empty());
  EXPECT_EQ(Queue(worker)[0].type, ActionType::SetHeldItem) << "the next cycle replaced the queue";
  Frame();
  EXPECT_EQ(villager(worker).heldItem, HeldItem::CuttingTool) << "and its first step ran";
}

TEST_F(Projects, AClearedVineWallSendsNobodyBackToIt) {
  const int worker = Worker();
  // With this task the wall would restart on most draws, so only the done flag can be what holds
  // the worker back.
  villager(worker).taughtTask = 20;
  village().PushAction(worker, ActionType::Pose, 0, 0, 99, PushMode::Append, 0);
  Project(WorkTarget::VineWall) = {1000, 1, {}};
  ScriptedRandom draws;
  draws.Then(100, kNoInjury);  // and no restart draw at all
  Unit(worker, WorkTarget::VineWall);
  // The unit still adds its ordinary 2 to the finished wall.
  EXPECT_EQ(Project(WorkTarget::VineWall).progress, 1002);
  ASSERT_EQ(Queue(worker).size(), 1u);
  EXPECT_EQ(Queue(worker)[0].seconds, 99u);
}

TEST_F(Projects, TargetsWithoutARowChangeNothing) {
  const int worker = Worker();
  record().food = 50;
  // The whole record is kept for comparison, so a change to any field shows, not just one to the
  // projects. The nonzero food gives a wrong unit something to alter.
  const GameRecord before = record();
  for (int32_t target : {0, 4, 19, 20, 32, 45, 55, 71, -1}) {
    SCOPED_TRACE(target);
    // The empty script makes an unexpected draw show up, since an unknown target has to be refused
    // before the injury roll.
    ScriptedRandom draws;  // and no draw
    Unit(worker, target);
    EXPECT_EQ(std::memcmp(&before, &record(), sizeof before), 0);
  }
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(scenery.rebuilds, 0);
}

// With the sound bank over placeholder sounds, so that the gong can be heard.
class GongPieces : public WorkResultTest {
 public:
  // The constructor runs before SetUp, so the flag is already set when the fixture prepares the
  // test.
  GongPieces() { withSounds = true; }

 protected:
  // Kind, layer and motion must all match, so other effects that use the same slots are not
  // counted as the gong's sparkles.
  int Sparkles() {
    int n = 0;
    for (int i = 0; i < EffectSprites::kSlots; ++i) {
      const EffectSlot& s = EffectSprites::Instance()->Slot(i);
      if (s.inUse != 0 && s.kind == EffectKind::SharpSparkle && s.layer == EffectLayer::WorldBack &&
          s.motion == EffectMotion::Rise) {
        ++n;
      }
    }
    return n;
  }
  void ScriptSparkles(ScriptedRandom& draws) {
    for (int i = 0; i < 25; ++i) draws.Then(67, 66).Then(50, 0);
  }
};

TEST_F(GongPieces, APieceBeforeTheBriarsAreClearedRestoresNothing) {
  const int worker = Worker();
  // Both start away from the gong view at (300, 5), so that a turn of the camera can be told from
  // none.
  record().cameraX = record().cameraY = 400;
  Unit(worker, WorkTarget::SunkenGongPiece);
  EXPECT_EQ(Project(WorkTarget::SunkenGongPiece).done, 1);
  EXPECT_EQ(Queued(), std::vector<int32_t>{TextId::SunkenGongMessage});
  EXPECT_EQ(record().solveHours[WorkTarget::SunkenGongPiece], 2);
  EXPECT_EQ(record().cameraX, 400) << "the sunken piece turns the camera only once the briars are gone";
  EXPECT_EQ(Plays("chimesmysterious.ogg"), 0);

  Unit(worker, WorkTarget::BoxedGongPiece);
  // Unlike the sunken piece, the boxed one turns the camera and sounds the chimes even while the
  // briars stand. The sparkles and the restoration still wait for them.
  EXPECT_EQ(record().cameraX, 300);
  EXPECT_EQ(record().cameraY, 5);
  EXPECT_EQ(Plays("chimesmysterious.ogg"), 1);
  EXPECT_EQ(Sparkles(), 0);
  EXPECT_EQ(Project(WorkTarget::RestoredGong).done, 0);
  EXPECT_EQ(record().gongReadyTime, 0);
  EXPECT_EQ(scenery.rebuilds, 2);

  // Placed again, a piece records nothing more.
  ClearQueue();
  Unit(worker, WorkTarget::BoxedGongPiece);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(GongPieces, TheLastPieceRestoresTheGongWithItsSparkles) {
  const int worker = Worker();
  // Everything but the sunken piece is finished, so this one unit meets the last condition for the
  // gong.
  for (int32_t done : {WorkTarget::BoxedGongPiece, WorkTarget::InlaidGongPiece, WorkTarget::Briars})
    Project(done).done = 1;
  ScriptedRandom draws;
  ScriptSparkles(draws);
  Unit(worker, WorkTarget::SunkenGongPiece);
  EXPECT_EQ(Project(WorkTarget::RestoredGong).done, 1);
  EXPECT_EQ(record().gongReadyTime, 1);
  // The piece's own message comes first and the restoration follows, because the piece has to be
  // recorded before the set can be found complete.
  EXPECT_EQ(Queued(), (std::vector<int32_t>{TextId::SunkenGongMessage, TextId::GongRestoredMessage}));
  EXPECT_EQ(record().solveHours[WorkTarget::RestoredGong], 0) << "the gong keeps no solve hours";
  EXPECT_EQ(Sparkles(), 25);
  EXPECT_EQ(record().cameraX, 300);
  EXPECT_EQ(draws.Remaining(), 0u);
}

TEST_F(GongPieces, TheBoxedPieceAfterTheBriarsShowsTheGongTwice) {
  const int worker = Worker();
  Project(WorkTarget::Briars).done = 1;
  ScriptedRandom draws;
  ScriptSparkles(draws);
  Unit(worker, WorkTarget::BoxedGongPiece);
  // The boxed piece shows the gong once on its own account and once more because the briars are
  // gone. Only the second showing sparkles, hence two chimes but 25 sparkles and not 50.
  EXPECT_EQ(Plays("chimesmysterious.ogg"), 2);
  EXPECT_EQ(Sparkles(), 25);
}

TEST_F(GongPieces, ClearingTheBriarsRestoresAndShowsTheGongOnce) {
  const int worker = Worker();
  for (int32_t done : {WorkTarget::BoxedGongPiece, WorkTarget::SunkenGongPiece, WorkTarget::InlaidGongPiece})
    Project(done).done = 1;
  // An ordinary unit adds 2 to the briars, which just reaches 3000.
  Project(WorkTarget::Briars).progress = 2998;
  ScriptedRandom draws;
  draws.Then(100, kNoInjury);
  // The sparkles are drawn between the injury and the restart, since the completion shows the gong
  // before the next cycle is decided.
  ScriptSparkles(draws);
  draws.Then(100, kNoRestart);
  Unit(worker, WorkTarget::Briars);
  EXPECT_EQ(Queued(), (std::vector<int32_t>{TextId::BriarsMessage, TextId::GongRestoredMessage}));
  EXPECT_EQ(record().gongReadyTime, 1);
  EXPECT_EQ(Plays("chimesmysterious.ogg"), 1);
  EXPECT_EQ(Sparkles(), 25);
}

TEST_F(GongPieces, TheGongViewLeavesTheCarriedVillagerInTheHand) {
  const int worker = Worker();
  const int carried = Worker();
  village().SelectVillager(carried);
  ASSERT_TRUE(village().BeginDrag(carried));
  Unit(worker, WorkTarget::InlaidGongPiece);
  // Turning to the gong clears the selection, even though the selected villager is not the one at
  // work.
  EXPECT_EQ(game().selectedVillager, -1);
  EXPECT_EQ(villager(carried).selected, 0);
  EXPECT_EQ(villager(carried).dragged, 1) << "the hand still holds it";
}

TEST_F(Projects, RetrievedPiecesMarkTheirGongPieceAndTheBoxIsTakenOnce) {
  const int worker = Worker();
  Unit(worker, WorkTarget::PondItem);
  Unit(worker, WorkTarget::GongPieceB);
  // The two errands leave different values, 1 for the sunken piece and 2 for the inlaid one.
  EXPECT_EQ(Project(WorkTarget::SunkenGongPiece).progress, 1);
  EXPECT_EQ(Project(WorkTarget::InlaidGongPiece).progress, 2);

  // The pose stands for the rest of the errand. The first retrieval leaves it queued; the second
  // finds the piece already marked and clears the queue.
  village().PushAction(worker, ActionType::Pose, 0, 0, 99, PushMode::Append, 0);
  Unit(worker, WorkTarget::GongPieceA);
  EXPECT_EQ(Project(WorkTarget::BoxedGongPiece).progress, 1);
  EXPECT_EQ(Queue(worker).size(), 1u);
  EXPECT_EQ(scenery.rebuilds, 3);
  Unit(worker, WorkTarget::GongPieceA);
  EXPECT_TRUE(Queue(worker).empty()) << "a second errand finds the box gone";
  // The count is still one for each of the three retrievals, so the refused errand does not
  // rebuild the scenery.
  EXPECT_EQ(scenery.rebuilds, 3);
}

TEST_F(Projects, CraftPiecesCompleteByTheirOwnCounts) {
  const int worker = Worker();
  Unit(worker, WorkTarget::Scarecrow);
  EXPECT_EQ(Project(WorkTarget::Scarecrow).done, 0);
  Unit(worker, WorkTarget::Scarecrow);
  EXPECT_EQ(Project(WorkTarget::Scarecrow).done, 1);

  Unit(worker, WorkTarget::CuttingTool);
  EXPECT_EQ(Project(WorkTarget::CuttingTool).progress, 1) << "the first half";
  EXPECT_EQ(Project(WorkTarget::CuttingTool).done, 0);
  EXPECT_EQ(scenery.rebuilds, 2) << "the scarecrow rebuilds at every unit, the tool's first half not";
  Unit(worker, WorkTarget::CuttingTool);
  EXPECT_EQ(Project(WorkTarget::CuttingTool).done, 1);

  // From 8 the next unit gives 9, which is not enough, and the one after it gives 10 and
  // completes. The third must then leave the counter at 10.
  Project(WorkTarget::AlgaeEatingFish).progress = 8;
  Unit(worker, WorkTarget::AlgaeEatingFish);
  EXPECT_EQ(Project(WorkTarget::AlgaeEatingFish).done, 0);
  Unit(worker, WorkTarget::AlgaeEatingFish);
  Unit(worker, WorkTarget::AlgaeEatingFish);
  EXPECT_EQ(Project(WorkTarget::AlgaeEatingFish).done, 1);
  EXPECT_EQ(Project(WorkTarget::AlgaeEatingFish).progress, 10) << "once done, units change nothing";

  // Attempts count on the cauldron's own project. Two of them and the final unit leave its
  // progress at 2, and the list below shows that it queues no message.
  Unit(worker, WorkTarget::CauldronAttempt);
  Unit(worker, WorkTarget::CauldronAttempt);
  Unit(worker, WorkTarget::Cauldron);
  EXPECT_EQ(Project(WorkTarget::Cauldron).progress, 2);
  EXPECT_EQ(Project(WorkTarget::Cauldron).done, 1);

  EXPECT_EQ(Queued(), (std::vector<int32_t>{TextId::ScarecrowMessage, TextId::CuttingToolMessage,
                                            TextId::SustainableFishingMessage}));
  for (int32_t t : {WorkTarget::Scarecrow, WorkTarget::CuttingTool, WorkTarget::AlgaeEatingFish})
    EXPECT_EQ(record().solveHours[t], 2) << t;
}

// Helpers are recognised by their status text, which must equal the crate's text. The worker
// counts as one of the three.
TEST_F(Projects, TheCrateOpensForThreeGrownUpsTryingAtOnce) {
  const char* trying = TextManager::Instance()->GetString(TextId::OpeningCrate);
  int helpers[3];
  for (int& h : helpers) {
    h = Worker();
    CopyText(villager(h).statusText, trying);
  }
  // None of these counts: a child, a corpse, a grown-up doing something else.
  const int child = AddVillager(780, 650, 1, 280);
  CopyText(villager(child).statusText, trying);
  const int corpse = AddCorpse(780, 650, 400);
  CopyText(villager(corpse).statusText, trying);
  Worker();

  // Without this text only two are trying, so the unit must fail even though three grown-ups stand
  // there.
  villager(helpers[2]).statusText[0] = 0;
  Unit(helpers[0], WorkTarget::Crate);
  EXPECT_EQ(Project(WorkTarget::Crate).done, 0);
  EXPECT_EQ(StatusLine(), std::vector<int32_t>{TextId::TooHardAlone}) << "the worker is confused";

  // The worker's own text is set again too, so that the second try does not depend on what the
  // failed one left there.
  CopyText(villager(helpers[0]).statusText, trying);
  CopyText(villager(helpers[2]).statusText, trying);
  Unit(helpers[0], WorkTarget::Crate);
  EXPECT_EQ(Project(WorkTarget::Crate).done, 1);
  // The failed try changed nothing to draw, so only the opening counts.
  EXPECT_EQ(scenery.rebuilds, 1);
}

TEST_F(Projects, NewClothesCostFiveThousandPoints) {
  const int worker = Worker();
  // One point short: nothing may be spent, and no villager may be entered for the outfit choice,
  // where -1 means nobody.
  record().techPoints = 4999;
  village().PushAction(worker, ActionType::Pose, 0, 0, 99, PushMode::Append, 0);
  Unit(worker, WorkTarget::NewClothes);
  EXPECT_EQ(record().techPoints, 4999);
  EXPECT_EQ(game().outfitRequestVillager, -1);
  EXPECT_EQ(StatusLine(), std::vector<int32_t>{TextId::TooFewPointsForClothes});
  // The refusal may queue actions of its own, so the check is only that the marked pose is no
  // longer in front.
  EXPECT_TRUE(Queue(worker).empty() || Queue(worker)[0].seconds != 99u) << "the errand is dropped";

  record().techPoints = 5000;
  Unit(worker, WorkTarget::NewClothes);
  // Exactly 5000 is enough, and the whole price is taken when the request is made.
  EXPECT_EQ(record().techPoints, 0);
  EXPECT_EQ(game().outfitRequestVillager, worker);
}

}  // namespace
