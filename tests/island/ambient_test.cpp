// The birds of the island view and the dragonflies of the title screen: their
// state machines, their drawing passes and their sounds and sparkles.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/Image.h"
#include "game/EffectSprites.h"
#include "island/BirdFlock.h"
#include "island/Dragonflies.h"
#include "tests/island/support/IslandTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using testing_support::ScriptedRandom;

// An island drawn through the recorder, with a sound bank over placeholder
// sounds so that what plays can be heard.
class Ambient : public IslandTest {
 public:
  // GoogleTest constructs the fixture before it calls SetUp, so both flags are already set when
  // IslandTest::SetUp runs.
  Ambient() {
    withGraphics = true;
    withSounds = true;
  }

 protected:
  void SetUp() override {
    IslandTest::SetUp();
    // The camera offset is not zero and differs between x and y, so a pass that forgets to
    // subtract it, or swaps the axes, gives wrong positions in the drawing tests.
    record().cameraX = 100;
    record().cameraY = 200;
  }

  // The effects that play, as (file name, library volume).
  std::vector<std::pair<std::string, int>> Playing() {
    // This lists what is playing now, not what was started since the last call. A test that checks
    // a second sound must stop the first one beforehand.
    std::vector<std::pair<std::string, int>> out;
    for (const auto& play : backend().audio.PlayingSamples())
      out.emplace_back(std::filesystem::path(play.path).filename().string(), play.volume);
    return out;
  }
  // The recorder is cleared first, so the result holds the calls of this one pass only, and an
  // empty list means that the pass drew nothing.
  std::vector<DrawCall> Drawn(std::function<void()> draw) {
    drawing()->Clear();
    draw();
    return drawing()->calls;
  }
};

using Birds = Ambient;
using DragonflyTest = Ambient;

TEST_F(Birds, AResetFlockPerchesAtTheCornerAndAVillagerNearItScaresIt) {
  BirdFlock* birds = BirdFlock::Instance();
  EXPECT_TRUE(birds->IsPerched());
  EXPECT_EQ(birds->GetBird(0).x, 0);
  EXPECT_EQ(birds->GetBird(8).y, 0);
  EXPECT_EQ(birds->GetBird(8).size, 100);
  // The flock sits at (0, 0), so the point is 150 and 200 away. The second distance lies exactly
  // on the limit and still counts; all nine birds become scared together.
  EXPECT_TRUE(birds->ScareAt(150, 200));
  EXPECT_FALSE(birds->IsPerched());
  for (int i = 0; i < BirdFlock::kBirds; ++i) EXPECT_EQ(birds->GetBird(i).state, BirdState::Scared);
}

TEST_F(Birds, TheScareSquareCountsItsEdges) {
  BirdFlock* birds = BirdFlock::Instance();
  // The flock's place is that of bird 0. The others stay at the corner, and bird 5 is still scared
  // or left alone along with it.
  birds->GetBird(0).x = 600;
  birds->GetBird(0).y = 700;
  // The limit is 200 on each axis separately: 800 - 600 is in, 801 - 600 is out. The corner (800,
  // 500) is about 283 away in a straight line and still counts, so this is a square and not a
  // circle.
  struct Case {
    int x, y;
    bool scares;
  } cases[] = {
      {800, 500, true},  {400, 900, true},  {600, 700, true},  {801, 700, false},
      {399, 700, false}, {600, 499, false}, {600, 901, false},
  };
  for (const Case& c : cases) {
    birds->SetState(BirdState::Flying);  // the state is not asked
    EXPECT_EQ(birds->ScareAt(c.x, c.y), c.scares) << "(" << c.x << ", " << c.y << ")";
    EXPECT_EQ(birds->GetBird(5).state, c.scares ? BirdState::Scared : BirdState::Flying);
  }
}

TEST_F(Birds, VillagersNearThePerchedFlockScareItWithACry) {
  BirdFlock* birds = BirdFlock::Instance();
  birds->GetBird(0).x = 600;
  birds->GetBird(0).y = 700;
  // This villager is 600 away in x and must not disturb the flock. The next one, at 190 and 180,
  // is within 200 on both axes.
  const int far = AddVillager(1200, 700, 1, 400);
  birds->ScareByVillagers();
  EXPECT_TRUE(birds->IsPerched());
  EXPECT_TRUE(Playing().empty());

  const int near = AddVillager(790, 520, 2, 400);
  birds->ScareByVillagers();
  EXPECT_EQ(birds->GetBird(0).state, BirdState::Scared);
  EXPECT_EQ(Playing(), (std::vector<std::pair<std::string, int>>{{"parrots.ogg", 76}}));

  // Once scared the flock is not perched, and nobody scares it again.
  backend().audio.StopAllSounds();
  // The villager now stands exactly on bird 0, so only the flock's state can keep it quiet.
  // ScareByVillagers asks for a perched flock first, while ScareAt does not.
  villager(far).x = 600;
  birds->ScareByVillagers();
  EXPECT_TRUE(Playing().empty());
  EXPECT_GE(near, 0);
}

TEST_F(Birds, APerchedFlockSitsInOneSpotLowerBirdsInFront) {
  BirdFlock* birds = BirdFlock::Instance();
  {
    // Spot 2 (943, 1440); each bird draws x, y, size and facing.
    ScriptedRandom draws;
    draws.Then(6, 2);
    const int ys[] = {90, 10, 50, 10, 120, 0, 70, 30, 60};
    // The x draw is the bird's own number, so after sorting each x offset tells which bird it was.
    // Size is 80 plus the draw, here 80 + 39 = 119. A last draw of 49 faces left (3) and 50 faces
    // right (0).
    for (int i = 0; i < 9; ++i) draws.Then(160, i).Then(130, ys[i]).Then(40, 39).Then(100, i == 1 ? 49 : 50);
    birds->InitPerched(false);
    EXPECT_EQ(draws.Remaining(), 0u);
  }
  const int expectedY[] = {0, 10, 10, 30, 50, 60, 70, 90, 120};
  // Birds 1 and 3 both drew a height of 10 and must come out in that order, so the sort has to be
  // stable. The growing y puts the lower birds later in the array.
  const int expectedX[] = {5, 1, 3, 7, 2, 8, 6, 0, 4};  // equal heights keep their order
  for (int i = 0; i < 9; ++i) {
    const Bird& b = birds->GetBird(i);
    EXPECT_EQ(b.y, 1440 + expectedY[i]);
    EXPECT_EQ(b.x, 943 + expectedX[i]);
    EXPECT_EQ(b.size, 119);
    EXPECT_EQ(b.state, BirdState::Perched);
    EXPECT_EQ(b.facing, expectedX[i] == 1 ? 3 : 0);
  }

  // At the field, no spot is drawn.
  ScriptedRandom draws;
  // With all draws at 0 the birds show the base values: the field's corner at (1111, 1111) and the
  // smallest size, 80. Here both offsets come from a range of 120, and no draw from 6 comes first.
  for (int i = 0; i < 9; ++i) draws.Then(120, 0).Then(120, 0).Then(40, 0).Then(100, 0);
  birds->InitPerched(true);
  EXPECT_EQ(birds->GetBird(4).x, 1111);
  EXPECT_EQ(birds->GetBird(4).y, 1111);
  EXPECT_EQ(birds->GetBird(4).size, 80);
}

TEST_F(Birds, AFlyingFlockCrossesFromTheSouthWestAndIsGoneOffTheTop) {
  BirdFlock* birds = BirdFlock::Instance();
  {
    ScriptedRandom draws;
    // The first heads right, the second just left of straight up.
    draws.Then(120, 0).Then(120, 0).Then(40, 20).Then(1000, 500);
    draws.Then(120, 119).Then(120, 119).Then(40, 20).Then(1000, 0);
    draws.ThenAnything();
    birds->InitFlying();
  }
  const Bird& first = birds->GetBird(0);
  EXPECT_EQ(first.state, BirdState::Flying);
  EXPECT_EQ(first.x, 211);
  EXPECT_EQ(first.y, 1611);
  EXPECT_EQ(first.targetX, 800);
  EXPECT_EQ(first.targetY, -300);
  EXPECT_EQ(first.vx, (800 - 211) / 100);
  EXPECT_EQ(first.vy, (-300 - 1611) / 100);
  EXPECT_EQ(first.facing, 0);
  // The way is only -30 pixels, and integer division makes that 0 and not -1. Facing follows the
  // resulting speed, so a bird without any movement to the right faces left.
  EXPECT_EQ(birds->GetBird(1).vx, (300 - 330) / 100) << "truncated toward zero";
  EXPECT_EQ(birds->GetBird(1).facing, 3) << "no speed to the right faces left";

  // The wings beat every third frame, four frames round.
  const int frame0 = first.frame;
  // The position changes on every update and the wing frame only on the third: three updates give
  // 211 + 3 * 5 = 226 and one wing beat.
  for (int f = 0; f < 3; ++f) birds->Update();
  EXPECT_EQ(first.frame, (frame0 + 1) % 4);
  EXPECT_EQ(first.x, 211 + 3 * first.vx);

  // Past y -20 a bird stops there and is still drawn; the flock goes once
  // every bird is at 10 or above.
  int frames = 0;
  // Bird 0 climbs 19 pixels an update from 1611 and needs about 85 updates. The bound of 1000 only
  // keeps a flock that never leaves from hanging the test.
  while (birds->GetBird(0).state == BirdState::Flying && frames < 1000) {
    birds->Update();
    ++frames;
  }
  EXPECT_EQ(birds->GetBird(0).state, BirdState::Gone);
  for (int i = 0; i < BirdFlock::kBirds; ++i) {
    EXPECT_LE(birds->GetBird(i).y, 10);
    EXPECT_EQ(birds->GetBird(i).state, BirdState::Gone);
  }
  EXPECT_TRUE(Drawn([&] { birds->Draw(0); }).empty());
}

TEST_F(Birds, AStoppedBirdWaitsForTheRest) {
  BirdFlock* birds = BirdFlock::Instance();
  birds->SetState(BirdState::Flying);
  for (int i = 0; i < BirdFlock::kBirds; ++i) birds->GetBird(i).y = -50;
  // The bird moves first and is stopped afterwards, so it ends at -50 - 5 = -55 with no speed.
  birds->GetBird(0).vy = -5;
  birds->GetBird(3).y = 11;  // still below the top
  birds->Update();
  EXPECT_EQ(birds->GetBird(0).vy, 0);
  EXPECT_EQ(birds->GetBird(0).y, -55);
  EXPECT_EQ(birds->GetBird(0).state, BirdState::Flying);
  // Nine birds with a shadow and a body each make 18 calls; the stopped birds high above the
  // screen are among them.
  EXPECT_EQ(Drawn([&] { birds->Draw(0); }).size(), 18u);
  // The limit is inclusive: bird 3 at 11 held the whole flock back, and at 10 it lets all of them
  // go in the same update.
  birds->GetBird(3).y = 10;
  birds->Update();
  EXPECT_EQ(birds->GetBird(3).state, BirdState::Gone);
}

TEST_F(Birds, PerchedBirdsHopAndScaredOnesTakeOffOneByOne) {
  BirdFlock* birds = BirdFlock::Instance();
  {
    ScriptedRandom draws;
    // On the ground each bird makes one draw per update: 2 changes its frame and 3 does not.
    draws.Then(100, 2).Then(100, 3);
    for (int i = 2; i < 9; ++i) draws.Then(100, 99);
    birds->Update();
  }
  EXPECT_EQ(birds->GetBird(0).frame, 1);
  EXPECT_EQ(birds->GetBird(1).frame, 0);

  birds->GetBird(1).x = 500;
  birds->GetBird(1).y = 1300;
  birds->SetState(BirdState::Scared);
  {
    ScriptedRandom draws;
    // A scared bird stays on a draw of 5 and takes off on 4. The one that leaves draws its target
    // x at once, before the next bird has its turn, so the draw from 1000 must stand in this
    // place.
    draws.Then(100, 5).Then(100, 4).Then(1000, 0);
    for (int i = 2; i < 9; ++i) draws.Then(100, 99);
    birds->Update();
  }
  EXPECT_EQ(birds->GetBird(0).state, BirdState::Scared);
  const Bird& flier = birds->GetBird(1);
  EXPECT_EQ(flier.state, BirdState::Flying);
  // The take-off aims like InitFlying but starts from where the bird stands. From (500, 1300) to
  // (300, -300) gives a speed of -2 and -16, and the negative x makes it face left.
  EXPECT_EQ(flier.vx, (300 - 500) / 100);
  EXPECT_EQ(flier.vy, (-300 - 1300) / 100);
  EXPECT_EQ(flier.facing, 3);
}

TEST_F(Birds, EachStateHasItsPasses) {
  BirdFlock* birds = BirdFlock::Instance();
  // Draw(1) is the pass under the villagers and Draw(0) the one over them. A wholly scared flock
  // appears in both.
  struct Case {
    int32_t flock;
    bool underVillagers, overVillagers;
  } cases[] = {
      {BirdState::Gone, false, false},
      {BirdState::Perched, true, false},
      {BirdState::Scared, true, true},
      {BirdState::Flying, false, true},
  };
  for (const Case& c : cases) {
    birds->SetState(c.flock);
    EXPECT_EQ(Drawn([&] { birds->Draw(1); }).empty(), !c.underVillagers) << "state " << c.flock;
    EXPECT_EQ(Drawn([&] { birds->Draw(0); }).empty(), !c.overVillagers) << "state " << c.flock;
  }

  // The first bird has taken off: the flock counts as flying, drawn over the
  // villagers only, the birds still waiting on the ground included.
  birds->SetState(BirdState::Scared);
  Bird& first = birds->GetBird(0);
  first.state = BirdState::Flying;
  first.x = 400, first.y = 600, first.frame = 2, first.facing = 3, first.size = 90;
  Bird& waiting = birds->GetBird(1);
  waiting.x = 300, waiting.y = 500, waiting.frame = 1, waiting.facing = 3, waiting.size = 110;
  EXPECT_TRUE(Drawn([&] { birds->Draw(1); }).empty());
  const std::vector<DrawCall> calls = Drawn([&] { birds->Draw(0); });
  ASSERT_EQ(calls.size(), 18u);
  // Positions are the bird's minus the camera, 400 - 100 and 600 - 200. The shadow is drawn before
  // its bird, 37 pixels below the flying one but only 3 below the waiting one. Flight cells start
  // at 4, and facing left adds 4 in flight but 2 on the ground.
  struct Expect {
    const GridImage* sheet;
    int index, x, y, percent;
  } expected[] = {
      {birds->ShadowSheet(), 0, 300, 437, 90},
      {birds->BirdSheet(), 4 + 2 + 4, 300, 400, 90},
      {birds->ShadowSheet(), 0, 200, 303, 110},
      {birds->BirdSheet(), 1 + 2, 200, 300, 110},
  };
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(calls[i].kind, DrawCall::CellIndex) << i;
    EXPECT_EQ(calls[i].image, expected[i].sheet) << i;
    EXPECT_EQ(calls[i].index, expected[i].index) << i;
    EXPECT_EQ(calls[i].x, expected[i].x) << i;
    EXPECT_EQ(calls[i].y, expected[i].y) << i;
    EXPECT_EQ(calls[i].percent, expected[i].percent) << i;
  }
}

TEST_F(DragonflyTest, TheyRestInTheCornerAndBounceOffTheEdges) {
  Dragonflies* flies = Dragonflies::Instance();
  EXPECT_EQ(flies->Get(0).state, DragonflyState::Resting);
  EXPECT_EQ(flies->Get(0).size, 100);
  flies->Init(false);
  for (int i = 0; i < Dragonflies::kFlies; ++i) {
    const Dragonfly& fly = flies->Get(i);
    EXPECT_GE(fly.x, 20);
    EXPECT_LT(fly.x, 140);
    EXPECT_GE(fly.y, 535);
    EXPECT_LT(fly.y, 565);
    EXPECT_EQ(fly.targetX, fly.x);
    EXPECT_EQ(fly.targetY, fly.y);
    EXPECT_EQ(fly.state, DragonflyState::Resting);
  }

  // Off an edge: back by twice the step, and the other way.
  Dragonfly& fly = flies->Get(0);
  fly.state = DragonflyState::FollowMouse;
  // The step to 756 crosses the edge, so the fly goes back 10 to 746 and vx changes sign. At the
  // top 22 - 4 = 18 becomes 26 in the same way. With tick at 0 no steering interferes in these two
  // updates.
  fly.x = 751, fly.vx = 5, fly.y = 400, fly.vy = 0, fly.tick = 0;
  flies->Update(0, 0);
  EXPECT_EQ(fly.x, 751 + 5 - 10);
  EXPECT_EQ(fly.vx, -5);
  fly.x = 300, fly.vx = 0, fly.y = 22, fly.vy = -4;
  flies->Update(0, 0);
  EXPECT_EQ(fly.y, 22 - 4 + 8);
  EXPECT_EQ(fly.vy, 4);
}

TEST_F(DragonflyTest, AResterMovesItsWingsEveryFortyFirstFrame) {
  Dragonflies* flies = Dragonflies::Instance();
  flies->Init(false);
  // A fixed start for fly 1 makes the way to its drawn resting place known: 90 to the left and 20
  // up.
  flies->Get(1).x = 120;
  flies->Get(1).y = 560;
  {
    ScriptedRandom noDraws;  // nothing is drawn in forty frames
    for (int f = 0; f < 40; ++f) flies->Update(0, 0);
  }
  ScriptedRandom draws;
  // Each rester draws a wing step and then a take-off chance: 99 stays and 2 leaves. The new place
  // is 20 + 10 = 30 and 535 + 5 = 540. A steering draw of 120 from 240 means no deviation.
  draws.Then(3, 1).Then(100, 99);                           // a wing beat, no take-off
  draws.Then(3, 2).Then(100, 2).Then(120, 10).Then(30, 5);  // takes off to (30, 540)...
  draws.Then(240, 120).Then(240, 120);                      // ...steering straight at it
  draws.Then(100, 50);                                      // and not again this frame
  for (int i = 2; i < 5; ++i) draws.Then(3, 0).Then(100, 99);
  flies->Update(0, 0);
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(flies->Get(0).frame, 1);
  const Dragonfly& flier = flies->Get(1);
  EXPECT_EQ(flier.frame, 0) << "2 goes past 1";
  EXPECT_EQ(flier.state, DragonflyState::FlyToRest);
  EXPECT_EQ(flier.targetX, 30);
  EXPECT_EQ(flier.targetY, 540);
  // Integer division gives -90 / 50 = -1 and -20 / 50 = 0, so the fly sets out level although its
  // place lies higher.
  EXPECT_EQ(flier.vx, (30 - 120) / 50);
  EXPECT_EQ(flier.vy, (540 - 560) / 50);
}

TEST_F(DragonflyTest, TheyFollowThePointerAndLandWhereTheyRest) {
  Dragonflies* flies = Dragonflies::Instance();
  flies->Init(false);
  flies->SetState(DragonflyState::FollowMouse, false);
  for (int i = 1; i < 5; ++i) flies->Get(i).tick = -1000;  // only the first thinks
  Dragonfly& fly = flies->Get(0);
  fly.x = 60, fly.y = 540, fly.tick = 2;
  {
    ScriptedRandom draws;
    // The deviation is 120 minus the draw: 20 gives +100 and 200 gives -80. The last two draws
    // give each axis a factor of 1 or 2. The division comes before the factor, so vx is 440 / 50 =
    // 8, times 2 = 16, and vy is -320 / 50 = -6.
    draws.Then(3, 0).Then(100, 29).Then(240, 20).Then(240, 200).Then(2, 1).Then(2, 0);
    flies->Update(400, 300);
  }
  EXPECT_EQ(fly.vx, (400 + 100 - 60) / 50 * 2);
  EXPECT_EQ(fly.vy, (300 - 80 - 540) / 50 * 1);

  // Flying to rest, a dragonfly within five pixels of its place lands.
  fly.state = DragonflyState::FlyToRest;
  fly.targetX = 100, fly.targetY = 550;
  // Subtracting the speed lets this update's step end at exactly (95, 545), five pixels from the
  // target on both axes, the farthest that still lands. Steering is drawn in the same update, but
  // the landing leaves the speed at 0.
  fly.x = 95 - fly.vx, fly.y = 545 - fly.vy, fly.tick = 2;
  {
    ScriptedRandom draws;
    draws.Then(3, 0).Then(100, 49).Then(240, 0).Then(240, 0);
    flies->Update(400, 300);
  }
  EXPECT_EQ(fly.state, DragonflyState::Resting);
  EXPECT_EQ(fly.vx, 0);
  EXPECT_EQ(fly.vy, 0);
}

TEST_F(DragonflyTest, OverThePondTheyChimeAndSparkle) {
  Dragonflies* flies = Dragonflies::Instance();
  flies->Init(false);
  for (int i = 1; i < 5; ++i) flies->Get(i).tick = -1000;
  Dragonfly& fly = flies->Get(0);
  // Moved out of the corner and without speed, the fly stays over the pond for both updates. Its
  // tick starts at 0, so no steering draws mix with those for the sound and the sparkle.
  fly.x = 100, fly.y = 100, fly.vx = 0, fly.vy = 0, fly.tick = 0;
  ScriptedRandom draws;
  // The first draw lets a chime play and the second picks it: 49 gives the first sound, 50 the
  // second. The draw from 1000 decides the sparkle, where 249 makes one and 250 does not, a chance
  // of one in four.
  draws.Then(100, 4).Then(100, 49).Then(1000, 249).Then(9, 7).Then(3, 2).ThenAnything();
  flies->Update(0, 0);
  EXPECT_EQ(Playing(), (std::vector<std::pair<std::string, int>>{{"chimes1.ogg", 76}}));
  const EffectSprites* effects = EffectSprites::Instance();
  ASSERT_EQ(effects->InUseCount(), 1);
  const EffectSlot& sparkle = effects->Slot(0);
  EXPECT_EQ(sparkle.kind, EffectKind::BlurrySparkle);
  EXPECT_EQ(sparkle.motion, EffectMotion::Ballistic);
  EXPECT_EQ(sparkle.position, (Point{90, 88}));
  EXPECT_EQ(sparkle.ticksPerFrame, 2);
  EXPECT_EQ(sparkle.layer, EffectLayer::Screen);

  // The second chime, and a quiet frame without a sparkle.
  backend().audio.StopAllSounds();
  draws.Then(100, 0).Then(100, 50).Then(1000, 250);
  flies->Update(0, 0);
  EXPECT_EQ(Playing(), (std::vector<std::pair<std::string, int>>{{"chimes2.ogg", 76}}));
  EXPECT_EQ(effects->InUseCount(), 1);
}

TEST_F(DragonflyTest, EachIsDrawnFromItsRow) {
  Dragonflies* flies = Dragonflies::Instance();
  flies->Init(false);
  for (int i = 0; i < 5; ++i) {
    Dragonfly& fly = flies->Get(i);
    // There are five flies but four rows, so the last shares row 0 with the first. The different
    // sizes show that each call carries its own fly's percentage.
    fly.row = i % 4, fly.frame = 1, fly.size = 70 + i;
  }
  flies->Get(2).state = DragonflyState::FollowMouse;
  flies->Get(2).vx = -1;
  flies->Get(3).state = DragonflyState::FlyToRest;
  flies->Get(3).vx = 0;
  const std::vector<DrawCall> calls = Drawn([&] { flies->Draw(0); });
  ASSERT_EQ(calls.size(), 5u);
  // A row has six cells. A rester adds its frame to a start that depends on the row, 4 in row 0
  // and 1 in row 1. In flight the frame does not count: a vx of -1 takes cell 3 and a vx of 0
  // takes cell 0.
  const int cells[] = {0 * 6 + 1 + 4, 1 * 6 + 1 + 1, 2 * 6 + 3, 3 * 6 + 0, 0 * 6 + 1 + 4};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(calls[i].image, flies->Sheet());
    EXPECT_EQ(calls[i].index, cells[i]) << i;
    // The camera stands at (100, 200) here too, but it must not be subtracted: dragonflies are
    // placed in screen coordinates, unlike the birds.
    EXPECT_EQ(calls[i].x, flies->Get(i).x) << "screen pixels";
    EXPECT_EQ(calls[i].percent, 70 + i);
  }
  EXPECT_TRUE(Drawn([&] { flies->Draw(1); }).empty());
}

}  // namespace
