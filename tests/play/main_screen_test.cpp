// The main screen's frame: what it is built with, its activation, the fire's
// effects, the dialogs it opens from its update, the camera, and a message
// shown over it with its sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/EffectSprites.h"
#include "game/SoundEmitters.h"
#include "game/TextIds.h"
#include "island/BirdFlock.h"
#include "island/CollectableSpawner.h"
#include "island/PlaceCode.h"
#include "island/WalkGrid.h"
#include "play/MainScreenData.h"
#include "tests/play/support/PlayTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using play_testing::Answer;
using play_testing::PlayTest;

// Tests here set the record, the clock or the random draws, call Show or Update, and read the
// outcome back from the singletons the screen fills: the sound emitters, the effect slots and the
// walk grid. Show activates the screen and SetActive(false) ends that, so a test of activation
// needs the pair before it can call Show again. Many tests run one Update first, because the first
// frame after activation carries a slow tick that would otherwise fall into the frame being
// measured.
class MainScreenTest : public PlayTest {
 protected:
  // The sounds of the emitters in use, in slot order.
  static std::vector<SoundId> EmitterSounds() {
    // Free slots are skipped, so the result tells the order of the emitters in use but not their
    // slot numbers.
    std::vector<SoundId> sounds;
    const SoundEmitters* emitters = SoundEmitters::Instance();
    for (int i = 0; i < SoundEmitters::kSlots; ++i)
      if (emitters->Slot(i).inUse) sounds.push_back(emitters->Slot(i).sound);
    return sounds;
  }
  // Counts emitters rather than distinct sounds, so the same sound started twice gives 2. The
  // checks that a sound is not doubled rest on this.
  static int Count(SoundId id) {
    const std::vector<SoundId> sounds = EmitterSounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), id));
  }
};

// There is no Show here, so what is found was in place before any activation.
TEST_F(MainScreenTest, ItIsBuiltWithItsButtonsTheIslandsSoundsAndTheFallingWater) {
  for (int id : {MainScreen::kMenuId, MainScreen::kDetailId, MainScreen::kTechId, MainScreen::kMapId,
                 MainScreen::kPuzzlesId, MainScreen::kCollectionsId})
    EXPECT_NE(screen().FindChild(id), nullptr) << id;
  EXPECT_EQ(screen().FindChild(MainScreen::kReplayId), nullptr)
      << "the replay button waits for the slow tick";
  EXPECT_EQ(EmitterSounds(), (std::vector<SoundId>{3, 6, 7, 9, 11, 33, 69, 92, 20}));
  const SoundEmitter& owl = SoundEmitters::Instance()->Slot(0);
  EXPECT_EQ(owl.mode, EmitterMode::Chance);
  EXPECT_EQ(owl.position, Point(1200, 20));
  // Exact equality of floats works here because both sides are the same 0.3f, with no arithmetic
  // between.
  EXPECT_EQ(owl.volume, 0.3f);

  struct Water {
    int32_t kind;
    int count;
  };
  for (const Water w : {Water{EffectKind::WaterfallA, 7}, Water{EffectKind::WaterfallB, 16},
                        Water{EffectKind::Foam, 21}, Water{EffectKind::Spray, 6}})
    EXPECT_EQ(CountEffects(w.kind, EffectLayer::WorldBack), w.count) << w.kind;
  EXPECT_EQ(game().selectedVillager, -1);
}

// One cell is overwritten as a marker before each activation. A rebuild restores it to Free, and a
// skipped rebuild leaves it Blocked.
TEST_F(MainScreenTest, ActivationRebuildsTheIslandUnlessAFindLiesOnIt) {
  const Point free = FindWorldPointWithCode(PlaceCode::Free);
  grid().FillRect(Rect(free.x, free.y, free.x + 1, free.y + 1), PlaceCode::Blocked);
  Show();
  EXPECT_EQ(grid().GetCell(free.x, free.y), PlaceCode::Free) << "rebuilt";
  screen().SetActive(false);

  // The find is placed only after the first half, since a find already lying there would have kept
  // the first Show from rebuilding the grid.
  CollectableSpawner::Instance()->PlaceFixed();
  const Point find = FindWorldPointWithCode(PlaceCode::Collectable);
  grid().FillRect(Rect(free.x, free.y, free.x + 1, free.y + 1), PlaceCode::Blocked);
  Show();
  EXPECT_EQ(grid().GetCell(free.x, free.y), PlaceCode::Blocked) << "left as it was";
  EXPECT_EQ(grid().GetCell(find.x, find.y), PlaceCode::Collectable) << "the find's mark with it";
}

// The project's state changes only while the screen is inactive, and the count is read after each
// Show. The expected run is 0, 1, 1, 0: added once, not added again, then taken away when the
// project is no longer done.
TEST_F(MainScreenTest, TheRuinsChimeFollowsTheTribeShownAtEachActivation) {
  Show();
  EXPECT_EQ(Count(main_screen_data::kRuinsChime.sound), 0);
  screen().SetActive(false);
  record().projects[WorkTarget::RuinsDig].done = 1;  // a tribe loaded after the screen was made
  Show();
  EXPECT_EQ(Count(main_screen_data::kRuinsChime.sound), 1);
  screen().SetActive(false);
  Show();
  EXPECT_EQ(Count(main_screen_data::kRuinsChime.sound), 1) << "not twice";
  screen().SetActive(false);
  record().projects[WorkTarget::RuinsDig].done = 0;
  Show();
  EXPECT_EQ(Count(main_screen_data::kRuinsChime.sound), 0);
}

TEST_F(MainScreenTest, ActivationGreetsANewTribeInTheStatusLineAndSettlesTheVillagersLater) {
  // A flag of 1 means the one-shot text is still to come and 0 that it is over, so the second
  // activation below must leave the status line empty.
  record().messageFlags[TextId::Welcome] = 1;
  Show();
  EXPECT_EQ(screen().GetHudText(MainScreen::HudLabel::Status), "Welcome to Tiwara: Sundrift.");
  EXPECT_EQ(game().nextSettleTime, static_cast<int32_t>(GameClock() + 40));
  screen().SetActive(false);
  record().messageFlags[TextId::Welcome] = 0;
  Show();
  EXPECT_EQ(screen().GetHudText(MainScreen::HudLabel::Status), "");
}

TEST_F(MainScreenTest, AFrameLongAfterTheLastTickMakesEveryVillagerPlanAnew) {
  Show();
  Update();  // the first slow tick
  const int v = AddVillager(600, 900, 1, 400);
  village().PushAction(v, ActionType::Pose, 0, 0, 500, 0, 0);
  village().StartAction(v);
  // One second in the past is enough to count as late. The frame must then both drop the plans and
  // set a new deadline 40 seconds ahead.
  game().nextSettleTime = static_cast<int32_t>(GameClock()) - 1;  // as after a long dialog
  Update();
  EXPECT_EQ(game().nextSettleTime, static_cast<int32_t>(GameClock() + 40));
  // Only the absence of the Pose is checked, because what the villager plans instead is not fixed
  // by this test.
  EXPECT_NE(village().Get(v)->actions[0].type, ActionType::Pose) << "its plan was dropped";
}

// The second pass starts from whatever the first left behind, so a fire that went out without its
// bookkeeping being reset would give wrong counts there.
TEST_F(MainScreenTest, AFireIsLitOnceAndASecondFireAfterTheFirstHasEndedIsLitAgain) {
  Show();
  for (int fire = 0; fire < 2; ++fire) {
    SCOPED_TRACE(fire);
    record().fireUntil = static_cast<int32_t>(GameClock() + 100);
    // Three frames, so that effects or a crackle added on every frame would show up as a count
    // above the expected one.
    Update(3);
    EXPECT_EQ(CountEffects(EffectKind::Fire, EffectLayer::WorldBack), 1);
    EXPECT_EQ(CountEffects(EffectKind::Candle, EffectLayer::WorldBack), 2);
    EXPECT_EQ(Count(main_screen_data::kFireCrackle.sound), 1);

    // 101 passes the 100 seconds given to the fire and is also far beyond the slow tick's
    // deadline, so the single Update that follows is sure to tick.
    AdvanceWall(101);
    Update();  // the slow tick puts the fire out
    EXPECT_EQ(record().fireUntil, 0);
    EXPECT_EQ(game().fireEffectsPlaced, 0);
    EXPECT_EQ(WalkGrid::Instance()->GetCell(750, 850), PlaceCode::FirePit) << "the pit is not cold again";
    EXPECT_EQ(CountEffects(EffectKind::Fire), 0);
    EXPECT_EQ(CountEffects(EffectKind::Candle), 0);
    EXPECT_EQ(Count(main_screen_data::kFireCrackle.sound), 0);
  }
}

// The fire a villager lights and feeds is the one the screen shows and puts out.
TEST_F(MainScreenTest, AFireLitAndFedByVillagersBurnsUntilTheWoodsTimeIsOut) {
  // Work is resolved directly, without waiting for the villager to walk there. Counted from the
  // lighting, the fire is fed at 60000 seconds, must still burn at 80000 and must be out at
  // 132001.
  Show();
  record().gameSpeed = GameSpeed::Normal;
  const int worker = AddVillager(780, 900, 1, 400);
  village().ResolveWork(worker, WorkTarget::LightFire);
  Update(3);
  EXPECT_EQ(CountEffects(EffectKind::Fire, EffectLayer::WorldBack), 1);
  EXPECT_EQ(Count(main_screen_data::kFireCrackle.sound), 1);

  AdvanceWall(60000);
  village().ResolveWork(worker, WorkTarget::Firewood);
  AdvanceWall(20000);  // past the first wood's time
  Update();
  EXPECT_NE(record().fireUntil, 0);
  EXPECT_EQ(CountEffects(EffectKind::Fire, EffectLayer::WorldBack), 1) << "a fed fire keeps its flames";

  AdvanceWall(52001);
  Update();
  EXPECT_EQ(record().fireUntil, 0);
  EXPECT_EQ(CountEffects(EffectKind::Fire), 0);
  EXPECT_EQ(Count(main_screen_data::kFireCrackle.sound), 0);
}

TEST_F(MainScreenTest, TheClothesQuestionIsAskedOnceAndOnlyOkDressesTheVillager) {
  Show();
  Update();
  const int v = AddVillager(600, 900, 2, 400);
  // Cancel comes first and Ok second, on the same villager. The Pose pushed in each pass is the
  // marker: it stays after Cancel and is gone after Ok.
  for (const Answer answer : {Answer::Cancel, Answer::Ok}) {
    SCOPED_TRACE(answer == Answer::Ok ? "OK" : "Cancel");
    village().PushAction(v, ActionType::Pose, 0, 0, 500, 0, 0);
    village().StartAction(v);
    opened.clear();
    answers = {answer};
    screen().AskAboutClothes(v);
    Update();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, "question");
    EXPECT_FALSE(opened[0].live) << "the screen is frozen under it";
    // Comparing two booleans covers both answers in one line: the Pose must be there exactly when
    // the answer was Cancel.
    EXPECT_EQ(village().Get(v)->actions[0].type == ActionType::Pose, answer == Answer::Cancel);
    Update();
    EXPECT_EQ(opened.size(), 1u) << "asked once";
  }
}

TEST_F(MainScreenTest, AnOutfitRequestOpensTheOutfitDialogOnce) {
  Show();
  Update();
  game().outfitRequestVillager = AddVillager(600, 900, 2, 400);
  // The first frame opens the dialog and the second would open it again if the request were still
  // standing. A request of -1 means none.
  Update(2);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].kind, "outfit");
  EXPECT_FALSE(opened[0].live);
  EXPECT_EQ(game().outfitRequestVillager, -1);
}

// The effects placed since the pool was emptied: kind, place, layer, motion, ticks a frame.
struct Placed {
  int32_t kind;
  Point at;
  int32_t layer, motion, ticks;
  // The defaulted comparison covers every member, so a field added to this struct becomes part of
  // the expectation at once.
  bool operator==(const Placed&) const = default;
};
// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as Placed.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Placed& p, std::ostream* os) {
  *os << "{kind " << p.kind << " at " << p.at.x << "," << p.at.y << " layer " << p.layer << " motion "
      << p.motion << " ticks " << p.ticks << "}";
}

TEST_F(MainScreenTest, NowAndThenTheIslandSparklesAndItsWavesRollWithPetalsAlgaeAndTheGongsGlint) {
  struct Case {
    const char* what;
    bool fishedOut, gong, explored;
    std::vector<std::pair<int, int>> draws;  // Random(n) and its answer, in order
    std::vector<Placed> placed;
  };
  // The values sit on the edges of the chances: 49 of 1000 starts the effects and 50 does not, 4
  // of 100 brings petals and 5 does not. Position draws are added to a corner. The glitter's
  // corner is (1352, 613), as the zero draws show, so 1 and 2 give (1353, 615). Waves start from
  // (1485, 590), so a draw of 5 gives (1490, 595). On a fished-out ocean two algae rolls replace
  // the second glitter. In the last case 29 of 100 passes for one find and 30 fails for the other.
  const std::vector<Case> cases = {
      {"most frames nothing", false, false, false, {{1000, 50}}, {}},
      {"the ocean glitters",
       false,
       false,
       false,
       {{1000, 49}, {100, 5}, {221, 1}, {161, 2}, {261, 3}, {485, 4}, {80, 5}},
       {{EffectKind::SparkleStrip2, {1353, 615}, 0, EffectMotion::Still, 1},
        {EffectKind::SparkleStrip2, {12, 227}, 1, EffectMotion::Still, 1},
        {EffectKind::Waves, {1490, 595}, 0, EffectMotion::Still, 1}}},
      {"petals, and algae on a fished-out ocean",
       true,
       false,
       false,
       {{1000, 0},
        {100, 4},
        {434, 10},
        {10, 9},
        {221, 0},
        {161, 0},
        {100, 19},
        {65, 1},
        {325, 2},
        {150, 3},
        {275, 4},
        {80, 0}},
       {{EffectKind::Petals, {1050, 13}, 1, EffectMotion::Still, 2},
        {EffectKind::SparkleStrip2, {1352, 613}, 0, EffectMotion::Still, 1},
        {EffectKind::Algae, {4, 496}, 1, EffectMotion::Still, 8},
        {EffectKind::Algae, {7, 252}, 1, EffectMotion::Still, 8},
        {EffectKind::Waves, {1485, 590}, 0, EffectMotion::Still, 1}}},
      {"the restored gong glints and the explorer's finds wait",
       false,
       true,
       true,
       {{1000, 0},
        {100, 99},
        {221, 0},
        {161, 0},
        {261, 0},
        {485, 0},
        {80, 0},
        {100, 49},
        {67, 6},
        {50, 7},
        {100, 29},
        {7, 1},
        {7, 2},
        {100, 30}},
       {{EffectKind::SparkleStrip2, {1352, 613}, 0, EffectMotion::Still, 1},
        {EffectKind::SparkleStrip2, {9, 223}, 1, EffectMotion::Still, 1},
        {EffectKind::Waves, {1485, 590}, 0, EffectMotion::Still, 1},
        {EffectKind::SharpSparkle, {681, 96}, 1, EffectMotion::Rise, 1},
        {EffectKind::SparkleStrip2, {96, 1465}, 1, EffectMotion::Still, 1}}},
  };
  Show();
  Update();  // the first slow tick
  // With the birds gone, the flock takes no part in the frames whose draws are scripted.
  BirdFlock::Instance()->SetState(BirdState::Gone);
  EffectSprites& effects = *EffectSprites::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record().fishStock = c.fishedOut ? 0 : 100;
    record().projects[WorkTarget::RestoredGong].done = c.gong;
    record().gongReadyTime = 1;
    record().techLevels[TechArea::Exploration].level = c.explored ? 2 : 1;
    // Every slot is emptied, the falling water's included, so that the list gathered below holds
    // only what this one frame placed.
    for (int i = 0; i < EffectSprites::kSlots; ++i) effects.FreeSlot(i);
    {
      // The script must be complete before Update and lasts only for this block. The draws are
      // answered in the order written, so a change in the order of the screen's own draws breaks
      // the case.
      testing_support::ScriptedRandom draws;
      for (auto [n, value] : c.draws) draws.Then(n, value);
      draws.ThenAnything();  // the positional sounds' own chances
      Update();
    }
    std::vector<Placed> placed;
    // Slots are read in index order and compared as a list, so the order in which effects land in
    // the emptied pool is part of the expectation.
    for (int i = 0; i < EffectSprites::kSlots; ++i) {
      const EffectSlot& e = effects.Slot(i);
      if (e.inUse) placed.push_back({e.kind, e.position, e.layer, e.motion, e.ticksPerFrame});
    }
    EXPECT_EQ(placed, c.placed);
  }
}

TEST_F(MainScreenTest, TheCameraFollowsGlidesAndStepsWithinItsBounds) {
  struct Case {
    const char* what;
    Point camera;
    // Because (0, 0) stands for no selection, a case cannot put the villager's sprite at that
    // exact point.
    Point selectedAt;  // screen point of the selected villager's sprite; (0, 0) none
    Point glide, velocity;
    int frames;
    Point cameraAfter, glideAfter, velocityAfter;
  };
  // A selected villager at x 240 pulls the view by -2 a frame, while 245 is still inside the
  // margin. A glide covers a tenth of the distance each frame: from (0, 100) to (300, 0) it moves
  // by (30, -10) to (30, 90). In whole numbers a tenth of 9 is 0, so the glide to (95, 59) ends at
  // (86, 50). In the last case x would reach 886 but is held at 885 and loses its velocity, while
  // y goes on from 1200 to 1188.
  const Case cases[] = {
      {"a villager near the left edge pulls the view left",
       {300, 300},
       {240, 200},
       {},
       {},
       1,
       {298, 300},
       {},
       {-2, 0}},
      {"near the right and bottom edges", {300, 300}, {736, 381}, {}, {}, 1, {302, 302}, {}, {2, 2}},
      {"inside the margins the view stays", {300, 300}, {245, 45}, {}, {}, 1, {300, 300}, {}, {}},
      {"followed until the bound", {-203, 300}, {0, 200}, {}, {}, 3, {-205, 300}, {}, {0, 0}},
      {"a glide to (300, 0) glides", {0, 100}, {}, {300, 0}, {}, 1, {30, 90}, {300, 0}, {}},
      {"a glide ends within 9 pixels", {0, 0}, {}, {95, 59}, {}, 40, {86, 50}, {}, {}},
      {"a glide stops the step", {0, 0}, {}, {100, 100}, {6, 6}, 1, {10, 10}, {100, 100}, {}},
      {"a step stops at the bound on its axis", {880, 1200}, {}, {}, {6, -6}, 2, {885, 1188}, {}, {0, -6}},
  };
  Show();
  Update();  // the first slow tick
  const int v = AddVillager(0, 0, 1, 400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record().cameraX = c.camera.x;
    record().cameraY = c.camera.y;
    // The selection is dropped first, or the villager of an earlier case would go on pulling the
    // view.
    game().selectedVillager = -1;
    if (c.selectedAt != Point()) {
      village().SelectVillager(v);
      // The case gives a screen point and the villager is stored in world coordinates, so the
      // camera is added: 240 with the camera at 300 becomes 540.
      village().Get(v)->x = c.selectedAt.x + c.camera.x;
      village().Get(v)->y = c.selectedAt.y + c.camera.y;
    }
    // Glide and velocity are set in every case, zeros included, which clears what the case before
    // left. A zero point means no glide.
    screen().GlideTo(c.glide);
    screen().SetScrollVelocity(c.velocity);
    Update(c.frames);
    EXPECT_EQ(Point(record().cameraX, record().cameraY), c.cameraAfter);
    EXPECT_EQ(screen().GetGlideTarget(), c.glideAfter);
    EXPECT_EQ(screen().GetScrollVelocity(), c.velocityAfter);
  }
}

TEST_F(MainScreenTest, AMessageOpensWithItsSoundAndAMilestoneWithTheCheer) {
  struct Case {
    int32_t id;
    SoundId sound;
  };
  Show();
  Update();
  for (const Case c : {Case{441, 78}, Case{389, 78}, Case{482, 78}, Case{466, 80}, Case{476, 80},
                       Case{300, 101}, Case{483, 101}}) {
    SCOPED_TRACE(c.id);
    // Reading the list also empties it, so this call discards earlier sounds and the next one
    // returns only those of ShowMessage.
    Played();
    screen().ShowMessage(c.id);
    EXPECT_EQ(Played(), std::vector<SoundId>{c.sound});
  }
}

TEST_F(MainScreenTest, AMilestoneCelebratesItsProjectAndANewHutTheLastOneBuilt) {
  struct Case {
    int32_t id;
    bool hut2, hut3;
    int32_t site;
  };
  // For 476 the newest hut wins: Hut3 if it is done, otherwise Hut2, otherwise Hut1. The ids 457
  // and 477 lie right beside ones that have a site and give 0, which means no place to celebrate.
  const Case cases[] = {
      {458, false, false, WorkTarget::LovelyHut},
      {466, false, false, WorkTarget::CuttingTool},
      {472, false, false, WorkTarget::Briars},
      {473, false, false, WorkTarget::InlaidGongPiece},
      {475, false, false, WorkTarget::AlgaeEatingFish},
      {476, false, false, WorkTarget::Hut1},
      {476, true, false, WorkTarget::Hut2},
      {476, true, true, WorkTarget::Hut3},
      {457, false, false, 0},
      {477, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    record().projects[WorkTarget::Hut2].done = c.hut2;
    record().projects[WorkTarget::Hut3].done = c.hut3;
    EXPECT_EQ(main_screen_data::CelebrationSite(c.id, record()), c.site);
  }
}

TEST_F(MainScreenTest, ACarriedVillagerIsPutDownOnTheIslandOffBlockedGroundBeforeAMessage) {
  struct Case {
    const char* what;
    Point at;  // where the carried villager's sprite hangs
    Point expected;
  };
  // The filter keeps the point well inside the island, so that in the last part only the blocked
  // ground, and not the pull back from an edge, can move the villager.
  const Point blocked = FindWorldPointWithCode(
      PlaceCode::Blocked, [](Point p) { return p.x > 100 && p.x < 1500 && p.y > 100 && p.y < 1500; });
  const Point onBlocked = SpriteAtFoot(blocked);
  // Positions past an edge come back to it, as 1640 to 1609 and -3 to 2, and the other coordinate
  // stays. The last case is already within the limits and must not move.
  const Case cases[] = {
      {"off the right edge", {1640, 700}, {1609, 700}},
      {"above the top", {700, -3}, {700, 2}},
      {"on the edges themselves", {1, 1600}, {1, 1600}},
  };
  Show();
  Update();
  const int v = AddVillager(700, 700, 1, 400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The position is written after the villager is picked up, since it stands for where the
    // carried sprite hangs when the message arrives.
    screen().HoldVillager(v, {400, 300});
    ASSERT_EQ(screen().GetHeldVillager(), v);
    village().Get(v)->x = c.at.x;
    village().Get(v)->y = c.at.y;
    // Free ground where it lands, so that nothing but the pull back moves it.
    const Point foot(c.expected.x + 20, c.expected.y + 65);
    grid().FillRect(Rect(foot.x - 20, foot.y - 20, foot.x + 20, foot.y + 20), PlaceCode::Free);
    screen().ShowMessage(441);
    EXPECT_EQ(screen().GetHeldVillager(), -1);
    EXPECT_EQ(village().Get(v)->dragged, 0);
    EXPECT_EQ(village().GetVillagerPosition(v), c.expected);
  }
  screen().HoldVillager(v, {400, 300});
  village().Get(v)->x = onBlocked.x;
  village().Get(v)->y = onBlocked.y;
  screen().ShowMessage(441);
  const Villager& put = *village().Get(v);
  // Where the nudge ends is not fixed, only that the ground under the feet is no longer blocked.
  EXPECT_FALSE(IsBlockedCode(grid().GetCell(put.x + 20, put.y + 65))) << "nudged off the blocked ground";
  EXPECT_EQ(put.dragged, 0);

  screen().HoldVillager(v, {400, 300});
  screen().SetActive(false);
  EXPECT_EQ(screen().GetHeldVillager(), -1) << "leaving the screen puts it down too";
  EXPECT_EQ(put.dragged, 0);
}

}  // namespace
