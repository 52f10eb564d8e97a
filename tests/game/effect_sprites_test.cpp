/*
 * Checks the pool of effect sprites: how spawns take slots, how draw calls move effects on, and
 * which cells reach the screen. Time is counted in draw calls, since DrawLayer both draws a layer
 * and advances one counter shared by the layers; the seventh unpaused call steps the effects of
 * the layer it was made for. The tests spawn into known slots, make draw calls and read the slots
 * or the recorded drawing back. The singletons are rebuilt around every test, so slot numbers and
 * the counter start at zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using testing_support::ScriptedRandom;

// Gives each test a running game, a camera away from the origin and an empty effect pool, with
// helpers that advance the pool by draw calls, as the game's screens do.
class EffectSpritesTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    game = Game::Instance();
    // A camera off the origin, different in x and y, shows whether a layer subtracts it: a world
    // effect at (400, 300) lands at (100, 100).
    game->record.cameraX = 300;
    game->record.cameraY = 200;
    effects = EffectSprites::Instance();
  }
  // Takes down in the reverse of SetUp's order, so the effects are gone before the game whose
  // record they work with.
  void TearDown() override {
    EffectSprites::Destroy();
    Game::Destroy();
    HeadlessTest::TearDown();
  }
  // Sets the speed outright instead of adding to the current one, so calling it twice with the
  // same value changes nothing further.
  void Pause(bool paused) { game->record.gameSpeed = GameSpeed::Normal + (paused ? kPausedOffset : 0); }
  // One frame of the main screen: under the villagers, over them, over the HUD.
  void MainScreenFrame() {
    effects->DrawLayer(EffectLayer::WorldBack);
    effects->DrawLayer(EffectLayer::WorldFront);
    effects->DrawLayer(EffectLayer::Screen);
  }
  // Draw calls of one layer until its effects have stepped once.
  void StepLayer(int layer) {
    // kStepEvery unpaused calls in a row hold exactly one step, wherever the counter stood before.
    // Draw calls for another layer in between would break that, as the step could fall to the
    // other layer.
    for (int i = 0; i < EffectSprites::kStepEvery; ++i) effects->DrawLayer(layer);
  }

  Game* game = nullptr;
  EffectSprites* effects = nullptr;
};

TEST_F(EffectSpritesTest, FiveHundredTwelveSlotsTakenInOrder) {
  // The loop index serves as x, and the assertion stops at the first spawn that fails.
  for (int i = 0; i < EffectSprites::kSlots; ++i) ASSERT_TRUE(effects->SpawnDefault(EffectKind::Dust, i, 0)) << i;
  EXPECT_FALSE(effects->SpawnDefault(EffectKind::Dust, 0, 0)) << "the 513th";
  // Opens a single gap in a full pool, so the next spawn can only succeed by reusing slot 40.
  // Freeing a free slot or an index outside 0 to kSlots - 1 answers false and changes nothing.
  EXPECT_TRUE(effects->FreeSlot(40));
  EXPECT_FALSE(effects->FreeSlot(40)) << "no longer in use";
  EXPECT_FALSE(effects->FreeSlot(-1));
  EXPECT_FALSE(effects->FreeSlot(EffectSprites::kSlots));
  EXPECT_TRUE(effects->SpawnDefault(EffectKind::Bubble, 7, 8));
  EXPECT_EQ(effects->Slot(40).kind, EffectKind::Bubble) << "the first free slot";
  EXPECT_EQ(effects->Slot(40).position, Point(7, 8));
  EXPECT_EQ(effects->InUseCount(), EffectSprites::kSlots);
}

TEST_F(EffectSpritesTest, ASpawnTakesItsKindsSheetAndTheDefaults) {
  ASSERT_TRUE(effects->SpawnDefault(EffectKind::Petals, 10, 20));
  const EffectSlot& s = effects->Slot(0);
  EXPECT_EQ(s.sheet, effects->SheetOf(EffectKind::Petals));
  ASSERT_NE(s.sheet, nullptr);
  EXPECT_EQ(s.sheet->GetColumns(), 12);
  EXPECT_EQ(s.sheet->GetRows(), 3);
  // The final frame is the last cell of the sheet: 12 columns by 3 rows give 36 cells, numbered 0
  // to 35.
  EXPECT_EQ(s.finalFrame, 35);
  EXPECT_EQ(s.ticksPerFrame, 1);
  EXPECT_EQ(s.loop, 0);
  EXPECT_EQ(s.motion, EffectMotion::Still);
  EXPECT_EQ(s.layer, EffectLayer::WorldFront);
  // No fixed cell: petals play their frames. For carried items and collectables the motion
  // argument fills this field instead.
  EXPECT_EQ(s.cell, -1);
  EXPECT_EQ(s.frame, 0);

  ASSERT_TRUE(effects->SpawnWithRate(EffectKind::Waves, 1, 2, 4));
  EXPECT_EQ(effects->Slot(1).ticksPerFrame, 4);
  // The arguments are kind, x, y, ticks per frame, loop, motion and layer. Several are plain ints,
  // so a swapped pair would still compile.
  ASSERT_TRUE(effects->Spawn(EffectKind::Bubble, 1, 2, 3, true, EffectMotion::Rise, EffectLayer::Screen));
  EXPECT_EQ(effects->Slot(2).loop, 1);
  EXPECT_EQ(effects->Slot(2).motion, EffectMotion::Rise);
  EXPECT_EQ(effects->Slot(2).layer, EffectLayer::Screen);
}

// The order of draws is part of the behaviour: a changed order gives other effects from the same
// random sequence.
TEST_F(EffectSpritesTest, SomeKindsStartAtARandomFrameBeforeTheThrowIsDrawn) {
  struct Case {
    int kind;
    std::vector<int> asked;
  } cases[] = {
      {EffectKind::Candle, {8}},     {EffectKind::WaterfallA, {6}}, {EffectKind::WaterfallB, {6}},
      {EffectKind::Foam, {6}},       {EffectKind::Spray, {10}},     {EffectKind::Fire, {}},
      {EffectKind::Dust, {}},        {EffectKind::Collectable, {}},
  };
  for (const Case& c : cases) {
    ScriptedRandom draws;
    // Each expected range is answered with 3, so a kind that draws must start at frame 3 and one
    // that doesn't at frame 0.
    for (int n : c.asked) draws.Then(n, 3);
    ASSERT_TRUE(effects->SpawnDefault(c.kind, 0, 0));
    EXPECT_EQ(draws.Asked(), c.asked) << c.kind;
    EXPECT_EQ(effects->Slot(0).frame, c.asked.empty() ? 0 : 3) << c.kind;
    // Empties slot 0 so that the next kind lands there too.
    effects->FreeSlot(0);
  }

  // A thrown spray: its start frame first, then the velocity, x before y.
  ScriptedRandom draws;
  // The start frame takes the first answer, 4. Each velocity part is its draw from 20 less 10, so
  // 15 gives x = 5 and 2 gives y = -8; the possible range is -10 to 9.
  draws.Then(10, 4).Then(20, 15).Then(20, 2);
  ASSERT_TRUE(effects->Spawn(EffectKind::Spray, 0, 0, 1, false, EffectMotion::Ballistic, 0));
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(effects->Slot(0).frame, 4);
  EXPECT_EQ(effects->Slot(0).velocity, Point(5, -8));
}

TEST_F(EffectSpritesTest, WhilePausedOnlyCandlesAndFireStartAndNothingSteps) {
  Pause(true);
  EXPECT_FALSE(effects->SpawnDefault(EffectKind::SparkleStrip2, 0, 0));
  EXPECT_FALSE(effects->SpawnDefault(EffectKind::Algae, 0, 0));
  EXPECT_TRUE(effects->SpawnDefault(EffectKind::Fire, 0, 0));
  EXPECT_TRUE(effects->SpawnDefault(EffectKind::Candle, 0, 0));
  // A candle starts at a random frame, so the value is noted here instead of expected to be 0.
  int candleFrame = effects->Slot(1).frame;
  // A hundred frames are 300 draw calls, far more than the seven a step would need.
  for (int i = 0; i < 100; ++i) MainScreenFrame();
  EXPECT_EQ(effects->Slot(0).frame, 0) << "frozen";
  EXPECT_EQ(effects->Slot(1).frame, candleFrame);

  // The step counter stood still too: three calls before the pause, then four.
  Pause(false);
  // The looping state doesn't matter here, only the fire in slot 0 is followed from now on.
  ASSERT_TRUE(effects->FreeSlot(1));
  for (int i = 0; i < 3; ++i) effects->DrawLayer(EffectLayer::WorldFront);
  Pause(true);
  // If paused calls were counted, these fifty would bring several steps and the fire would have
  // left frame 0 by the check below.
  for (int i = 0; i < 50; ++i) effects->DrawLayer(EffectLayer::WorldFront);
  Pause(false);
  for (int i = 0; i < 3; ++i) effects->DrawLayer(EffectLayer::WorldFront);
  EXPECT_EQ(effects->Slot(0).frame, 0);
  effects->DrawLayer(EffectLayer::WorldFront);
  EXPECT_EQ(effects->Slot(0).frame, 1) << "the seventh unpaused call steps";
}

// The one step counter serves all three layers: the main screen's three calls
// a frame step each layer once every seven frames, one layer after the other.
TEST_F(EffectSpritesTest, EachLayerStepsOnceEverySevenMainScreenFrames) {
  // Slots 0, 1 and 2 hold the front, back and screen layers, which isn't the drawing order of
  // back, front, screen. The expectations below are indexed by slot.
  ASSERT_TRUE(effects->Spawn(EffectKind::Petals, 0, 0, 1, true, EffectMotion::Still, EffectLayer::WorldFront));
  ASSERT_TRUE(effects->Spawn(EffectKind::Petals, 0, 0, 1, true, EffectMotion::Still, EffectLayer::WorldBack));
  ASSERT_TRUE(effects->Spawn(EffectKind::Petals, 0, 0, 1, true, EffectMotion::Still, EffectLayer::Screen));
  std::vector<std::vector<int>> stepsAt(3);  // frame numbers at which each slot moved on
  int last[3] = {0, 0, 0};
  // 28 frames make 84 calls and so 12 steps, four for each layer. Three calls a frame and seven a
  // step share no factor, which is why the step passes from layer to layer and none is starved.
  for (int frame = 1; frame <= 28; ++frame) {
    MainScreenFrame();
    for (int i = 0; i < 3; ++i) {
      if (effects->Slot(i).frame != last[i]) stepsAt[i].push_back(frame);
      last[i] = effects->Slot(i).frame;
    }
  }
  // Calls 7, 14, 21, 28... are the back layer in frame 3, the front layer in
  // frame 5, the screen layer in frame 7, the back layer in frame 10...
  EXPECT_EQ(stepsAt[1], (std::vector<int>{3, 10, 17, 24}));
  EXPECT_EQ(stepsAt[0], (std::vector<int>{5, 12, 19, 26}));
  EXPECT_EQ(stepsAt[2], (std::vector<int>{7, 14, 21, 28}));

  // The title screen draws the screen layer three times a frame: three steps
  // every seven frames.
  effects->ClearLooping();
  // Petals aren't among the kinds ClearLooping frees, so these slots are emptied by number. The
  // next spawn then takes slot 0.
  for (int i = 0; i < 3; ++i) effects->FreeSlot(i);
  ASSERT_TRUE(effects->Spawn(EffectKind::Petals, 0, 0, 1, true, EffectMotion::Still, EffectLayer::Screen));
  int before = effects->Slot(0).frame;
  // 21 calls for the same layer, hence three steps. The 84 calls before were a whole number of
  // sevens, so the counter starts this stretch at zero.
  for (int frame = 0; frame < 7; ++frame)
    for (int call = 0; call < 3; ++call) effects->DrawLayer(EffectLayer::Screen);
  EXPECT_EQ(effects->Slot(0).frame - before, 3);
}

TEST_F(EffectSpritesTest, AnEffectShowsEachFrameOnceAndIsFreedAfterItsFinalFrame) {
  ASSERT_TRUE(effects->SpawnDefault(EffectKind::Dust, 0, 0));
  std::vector<int> frames;
  // The limit of 20 ends the loop if the effect is never freed. The frame is noted before each
  // step, so the list holds what was on screen during it.
  for (int step = 0; step < 20 && effects->Slot(0).inUse; ++step) {
    frames.push_back(effects->Slot(0).frame);
    StepLayer(EffectLayer::WorldFront);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "nine steps on screen";
  EXPECT_EQ(effects->InUseCount(), 0);

  // Ticks per frame: a new frame every that many steps; fewer than one is every step.
  struct Case {
    int ticksPerFrame;
    int stepsToFrame3;
  } cases[] = {{1, 3}, {3, 9}, {0, 3}, {-2, 3}};
  // At 3 ticks per frame, reaching frame 3 takes 3 x 3 = 9 steps, which is 63 draw calls. Rates of
  // 0 and -2 act as 1 and don't stall the effect.
  for (const Case& c : cases) {
    ASSERT_TRUE(effects->SpawnWithRate(EffectKind::Dust, 0, 0, c.ticksPerFrame));
    int steps = 0;
    while (effects->Slot(0).frame < 3 && steps < 50) {
      StepLayer(EffectLayer::WorldFront);
      ++steps;
    }
    EXPECT_EQ(steps, c.stepsToFrame3) << c.ticksPerFrame;
    effects->FreeSlot(0);
  }
}

// Movement gathers in the offset while the spawn position stays as given. A throw adds its
// velocity to the offset and then raises the downward speed by 1: from (-7, 2) the y steps are 2,
// 3 and 4, giving 2, 5 and 9.
TEST_F(EffectSpritesTest, EffectsMoveWithEachNewFrame) {
  struct Case {
    int motion;
    std::vector<Point> offsets;  // after each of three steps
  } cases[] = {
      {EffectMotion::Rise, {{0, -2}, {0, -4}, {0, -6}}},
      {EffectMotion::Fall, {{0, 2}, {0, 4}, {0, 6}}},
      {EffectMotion::Ballistic, {{-7, 2}, {-14, 5}, {-21, 9}}},  // thrown at (-7, 2)
      {EffectMotion::Still, {{0, 0}, {0, 0}, {0, 0}}},
      {3, {{0, 0}, {0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    ScriptedRandom draws;
    // Dust draws no start frame, so for the ballistic case both answers go to the velocity: 3 - 10
    // = -7 and 12 - 10 = 2.
    draws.ThenAny({3, 12});
    ASSERT_TRUE(effects->Spawn(EffectKind::Dust, 50, 60, 1, false, c.motion, EffectLayer::WorldFront));
    for (const Point& expected : c.offsets) {
      StepLayer(EffectLayer::WorldFront);
      EXPECT_EQ(effects->Slot(0).offset, expected) << "motion " << c.motion;
    }
    EXPECT_EQ(effects->Slot(0).position, Point(50, 60));
    effects->FreeSlot(0);
  }
}

// Restarting a loop clears offset and velocity but draws no new throw, so from the second round on
// only the growing downward speed moves the effect.
TEST_F(EffectSpritesTest, ALoopingThrowStartsItsSecondRoundFallingStraightDown) {
  ScriptedRandom draws;
  draws.ThenAny({16, 5});  // thrown at (6, -5)
  ASSERT_TRUE(effects->Spawn(EffectKind::Fire, 100, 100, 1, true, EffectMotion::Ballistic, 0));
  // Seven steps reach the fire's final frame, 7. By then x is 7 x 6 = 42, and y is -5 - 4 - 3 - 2
  // - 1 + 0 + 1 = -14.
  for (int step = 0; step < 7; ++step) StepLayer(EffectLayer::WorldFront);
  EXPECT_EQ(effects->Slot(0).frame, 7);
  EXPECT_EQ(effects->Slot(0).offset, Point(42, -14));
  StepLayer(EffectLayer::WorldFront);
  EXPECT_TRUE(effects->Slot(0).inUse) << "looping";
  EXPECT_EQ(effects->Slot(0).frame, 0);
  EXPECT_EQ(effects->Slot(0).offset, Point(0, 0));
  EXPECT_EQ(effects->Slot(0).velocity, Point(0, 0));
  std::vector<Point> offsets;
  for (int step = 0; step < 4; ++step) {
    StepLayer(EffectLayer::WorldFront);
    offsets.push_back(effects->Slot(0).offset);
  }
  // The downward speed starts again from 0, so the steps add 0, 1, 2 and 3.
  EXPECT_EQ(offsets, (std::vector<Point>{{0, 0}, {0, 1}, {0, 3}, {0, 6}}));

  // A looping effect that stays in place simply starts again.
  ASSERT_TRUE(effects->Spawn(EffectKind::Rainbow, 0, 0, 1, true, EffectMotion::Still, 0));
  // The fire still loops in slot 0, so the rainbow is in slot 1. Its eleventh step passes the
  // final frame and brings it back to frame 0.
  for (int step = 0; step < 11; ++step) StepLayer(EffectLayer::WorldFront);
  EXPECT_EQ(effects->Slot(1).frame, 0);
  EXPECT_TRUE(effects->Slot(1).inUse);
}

// The kind alone decides, not the loop flag: the algae and fire spawned without looping are freed
// as well, while looping waves and foam stay.
TEST_F(EffectSpritesTest, ClearingTheLoopingSceneryFreesAlgaeCandlesAndFireOnly) {
  int kinds[] = {EffectKind::Algae, EffectKind::Candle, EffectKind::Fire, EffectKind::Waves,
                 EffectKind::Algae, EffectKind::Fire, EffectKind::Foam, EffectKind::Bubble};
  bool loops[] = {true, true, true, true, false, false, true, false};
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(effects->Spawn(kinds[i], 0, 0, 1, loops[i], EffectMotion::Still, 0));
  effects->ClearLooping();
  std::vector<int> left;
  for (int i = 0; i < EffectSprites::kSlots; ++i)
    if (effects->Slot(i).inUse) left.push_back(effects->Slot(i).kind);
  EXPECT_EQ(left, (std::vector<int>{EffectKind::Waves, EffectKind::Foam, EffectKind::Bubble}));
}

// The spawn succeeds even for kinds outside the valid range. With no sheet the final frame is 0,
// so the first step already passes it and frees the slot.
TEST_F(EffectSpritesTest, AKindWithoutASheetLivesOneFrame) {
  for (int kind : {13, 0, 1, 22, -5}) {
    ASSERT_TRUE(effects->SpawnDefault(kind, 0, 0)) << kind;
    EXPECT_EQ(effects->Slot(0).sheet, nullptr);
    EXPECT_EQ(effects->Slot(0).finalFrame, 0);
    StepLayer(EffectLayer::WorldFront);
    EXPECT_FALSE(effects->Slot(0).inUse) << kind;
  }
}

// Drawing through the recording facade: which sheet, cell, place and opacity.
class EffectDrawingTest : public EffectSpritesTest {
 protected:
  void SetUp() override {
    EffectSpritesTest::SetUp();
    recording = std::make_unique<testing_support::RecordingGraphics>();
  }
  // The recorder goes first, before the base fixture destroys the effects and the game.
  void TearDown() override {
    recording.reset();
    EffectSpritesTest::TearDown();
  }
  // The cells one draw call of the layer asked for.
  std::vector<DrawCall> Draw(int layer) {
    // Clearing first leaves just this call's drawing in the result. The call still counts towards
    // the next step, so every Draw in a test moves time on.
    recording->Clear();
    effects->DrawLayer(layer);
    return recording->calls;
  }
  // Opacity is compared with a tolerance because values such as 1 - 3 x 0.1 aren't exact in
  // floating point.
  static void ExpectCell(const DrawCall& call, const GridImage* sheet, int x, int y, int index, float opacity) {
    EXPECT_EQ(call.kind, DrawCall::CellIndex);
    EXPECT_EQ(call.image, sheet);
    EXPECT_EQ(Point(call.x, call.y), Point(x, y));
    EXPECT_EQ(call.index, index);
    EXPECT_NEAR(call.opacity, opacity, 1e-6);
  }

  std::unique_ptr<testing_support::RecordingGraphics> recording;
};

// Positions are checked as place minus camera (300, 200) for the two world layers and unchanged
// for the screen layer.
TEST_F(EffectDrawingTest, WorldLayersAreDrawnUnderTheCameraAndTheScreenLayerWhereItIs) {
  ASSERT_TRUE(effects->Spawn(EffectKind::Dust, 400, 300, 1, false, EffectMotion::Rise, EffectLayer::WorldFront));
  ASSERT_TRUE(effects->Spawn(EffectKind::Bubble, 350, 250, 1, false, EffectMotion::Still, EffectLayer::WorldBack));
  ASSERT_TRUE(effects->Spawn(EffectKind::SharpSparkle, 10, 20, 1, false, EffectMotion::Still, EffectLayer::Screen));
  ASSERT_TRUE(effects->Spawn(EffectKind::Rainbow, 500, 500, 1, false, EffectMotion::Still, EffectLayer::WorldFront));

  auto front = Draw(EffectLayer::WorldFront);
  ASSERT_EQ(front.size(), 2u) << "the front layer's effects, in slot order";
  ExpectCell(front[0], effects->SheetOf(EffectKind::Dust), 100, 100, 0, 1.0f);
  ExpectCell(front[1], effects->SheetOf(EffectKind::Rainbow), 200, 300, 0, 1.0f);
  auto back = Draw(EffectLayer::WorldBack);
  ASSERT_EQ(back.size(), 1u);
  ExpectCell(back[0], effects->SheetOf(EffectKind::Bubble), 50, 50, 0, 1.0f);
  auto screen = Draw(EffectLayer::Screen);
  ASSERT_EQ(screen.size(), 1u);
  ExpectCell(screen[0], effects->SheetOf(EffectKind::SharpSparkle), 10, 20, 0, 1.0f);

  // The rising dust, one step on: the seventh call draws and then steps.
  for (int i = 0; i < 4; ++i) Draw(EffectLayer::WorldFront);
  // This is the eighth call: three above, four in the loop. The step at the end of the seventh
  // raised the dust by 2, from 100 to 98, and moved it to frame 1.
  front = Draw(EffectLayer::WorldFront);
  ExpectCell(front[0], effects->SheetOf(EffectKind::Dust), 100, 98, 1, 1.0f);
  // Only the camera's x changes, so x becomes 400 while y stays at 98: the camera is read at each
  // draw, not kept from the spawn.
  game->record.cameraX = 0;
  front = Draw(EffectLayer::WorldFront);
  ExpectCell(front[0], effects->SheetOf(EffectKind::Dust), 400, 98, 1, 1.0f);
}

TEST_F(EffectDrawingTest, ACarriedItemShowsItsCellFadingOutAndNeverMoves) {
  ASSERT_TRUE(effects->Spawn(EffectKind::CarriedItem, 320, 230, 1, false, 5, EffectLayer::WorldFront));
  EXPECT_EQ(effects->Slot(0).cell, 5);
  EXPECT_EQ(effects->Slot(0).motion, EffectMotion::Still) << "the motion argument was the cell";
  for (int frame = 0; frame <= 10; ++frame) {
    SCOPED_TRACE(frame);
    // Seven calls per frame line up with the steps only because the counter is at zero when the
    // test begins.
    for (int call = 0; call < EffectSprites::kStepEvery; ++call) {
      auto calls = Draw(EffectLayer::WorldFront);
      ASSERT_EQ(calls.size(), 1u);
      ExpectCell(calls[0], effects->SheetOf(EffectKind::CarriedItem), 20, 30, 5, 1.0f - frame * 0.1f);
    }
  }
  EXPECT_FALSE(effects->Slot(0).inUse);
  EXPECT_TRUE(Draw(EffectLayer::WorldFront).empty());

  // A sparkle in the slot the item left shows its own frames.
  ASSERT_TRUE(effects->Spawn(EffectKind::YellowSparkle, 320, 230, 1, false, EffectMotion::Still, 0));
  // The slot was last used with cell 5. Index 0 here shows that a new spawn doesn't inherit the
  // old cell or its fading.
  auto calls = Draw(EffectLayer::WorldFront);
  ASSERT_EQ(calls.size(), 1u);
  ExpectCell(calls[0], effects->SheetOf(EffectKind::YellowSparkle), 20, 30, 0, 1.0f);
}

TEST_F(EffectDrawingTest, APausedFireIsDrawnFrozen) {
  Pause(true);
  ASSERT_TRUE(effects->SpawnDefault(EffectKind::Fire, 300, 200));
  for (int i = 0; i < 30; ++i) {
    auto calls = Draw(EffectLayer::WorldFront);
    ASSERT_EQ(calls.size(), 1u);
    ExpectCell(calls[0], effects->SheetOf(EffectKind::Fire), 0, 0, 0, 1.0f);
  }
  Pause(false);
  // The seventh call draws frame 0 before it steps, so frame 1 first appears on the call after
  // this loop.
  for (int i = 0; i < EffectSprites::kStepEvery; ++i) Draw(EffectLayer::WorldFront);
  ExpectCell(Draw(EffectLayer::WorldFront)[0], effects->SheetOf(EffectKind::Fire), 0, 0, 1, 1.0f);
}

TEST_F(EffectDrawingTest, NothingIsDrawnWithoutASheetOrBeyondOne) {
  ASSERT_TRUE(effects->SpawnDefault(13, 300, 200));
  // Cells run from 0 to 53, so 54 and -1 lie just outside either end and 53 is the last that can
  // be drawn. Such spawns still take a slot; they are merely left out when drawing.
  ASSERT_TRUE(effects->Spawn(EffectKind::Collectable, 300, 200, 1, false, 54, 0));  // the sheet has 54 cells
  ASSERT_TRUE(effects->Spawn(EffectKind::Collectable, 300, 200, 1, false, -1, 0));
  ASSERT_TRUE(effects->Spawn(EffectKind::Collectable, 300, 200, 1, false, 53, 0));
  auto calls = Draw(EffectLayer::WorldFront);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].index, 53);

  // The waves' final frame lies past their ten cells: that frame shows nothing.
  EffectSprites::Destroy();
  // A new instance has empty slots and a counter at zero; the pointer must be fetched again
  // because the old one is dead. With the one earlier draw still counted, frame 0 would show for
  // six calls and the total would be 69, not 70.
  effects = EffectSprites::Instance();
  ASSERT_TRUE(effects->SpawnDefault(EffectKind::Waves, 300, 200));
  int drawnFrames = 0;
  while (effects->Slot(0).inUse) {
    // Adds 1 for each call that drew something. Eleven frames of seven calls make 77 calls, and
    // the seven of frame 10 add nothing.
    for (int call = 0; call < EffectSprites::kStepEvery; ++call) drawnFrames += !Draw(EffectLayer::WorldFront).empty();
  }
  EXPECT_EQ(drawnFrames, 10 * EffectSprites::kStepEvery) << "frames 0 to 9 drawn, frame 10 blank";
}

}  // namespace
