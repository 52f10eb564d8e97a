// Walking over the walk grid: the pace of the walk pictures, detours round
// walls and water, route zones, giving up, the edges of the island; the
// own-rule motions and their frame counts; wandering, swimming, fidgeting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Types.h"
#include "tests/island/support/IslandTest.h"

namespace {

using island_testing::IslandTest;

// An open island (every cell free ground) that each test builds its walls on.
class Movement : public IslandTest {
 protected:
  // Later fills overwrite this one, so a test draws its ground from the large to the small.
  void SetUp() override {
    IslandTest::SetUp();
    grid().FillRect(Rect(0, 0, 1680, 1680), PlaceCode::Free);
  }
  // A villager whose foot point stands at (footX, footY).
  int Walker(int32_t footX, int32_t footY, int32_t age = 400) {
    // AddVillager takes x and y, not the foot point, so the offset comes off here and Foot() adds
    // it back: a foot at 800, 800 means a villager at 780, 735.
    return AddVillager(footX - 20, footY - 65, 1, age);
  }
  // The order differs from PushAction: param comes before seconds here. A walk reads its speed
  // from param, while a timed action such as a swim needs seconds.
  void Push(int v, int32_t type, int32_t x = 0, int32_t y = 0, int32_t param = 0, uint32_t seconds = 0) {
    village().PushAction(v, type, x, y, seconds, PushMode::Append, param);
  }
  void SendTo(int v, int32_t x, int32_t y, int32_t speed) {
    Push(v, ActionType::WalkTo, x, y, speed);
    village().StartAction(v);
  }
  int32_t Front(int v) { return villager(v).actions[0].type; }
  Point Foot(int v) { return {villager(v).x + 20, villager(v).y + 65}; }
  // The ground that counts is the cell under the foot, not the one at the villager's x and y.
  int32_t CodeUnder(int v) { return grid().GetCell(Foot(v).x, Foot(v).y); }
  // Frames until the front action is no longer of that type (at most cap).
  int FramesWhile(int v, int32_t type, int cap) {
    // Returns 0 if another action is already in front. A result equal to cap means that the action
    // may still be running.
    int frames = 0;
    while (Front(v) == type && frames < cap) {
      Frame();
      ++frames;
    }
    return frames;
  }
  // Two pixels on each axis is the distance at which a walk counts as done, so an exact match
  // would be too strict.
  bool Arrived(int v, Point target) {
    return std::abs(Foot(v).x - target.x) <= 2 && std::abs(Foot(v).y - target.y) <= 2;
  }
};

TEST_F(Movement, TheWalkPicturesStepFasterTheFasterTheWalk) {
  struct Case {
    int32_t speed;
    int framesPerPicture;
  } cases[] = {{40, 9}, {100, 6}, {150, 2}, {300, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed));
    const int v = Walker(300, 1000);
    // The target is 1200 pixels off, so no walk ends within the 40 frames: even speed 300 covers
    // only about 120 pixels.
    SendTo(v, 1500, 1000, c.speed);
    std::vector<int> changes;
    int last = villager(v).frame;
    for (int f = 1; f <= 40; ++f) {
      Frame();
      if (villager(v).frame != last) changes.push_back(f);
      last = villager(v).frame;
    }
    ASSERT_GE(changes.size(), 3u);
    // Only the gaps between changes are compared, so it does not matter on which frame the first
    // one falls. At speed 40 the 40 frames hold at least four changes, nine frames apart.
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], c.framesPerPicture);
    EXPECT_LT(villager(v).frame, 8) << "the pictures run 0 to 7";
    villager(v).inUse = 0;
  }
}

TEST_F(Movement, AWalkEndsAsSoonAsTheFootIsWithinTwoPixels) {
  const int v = Walker(300, 1000);
  SendTo(v, 600, 1000, 100);
  // The way is 300 pixels at about one a frame, and the walk stops two short of the end: roughly
  // 298 frames, with a little room on both sides.
  const int frames = FramesWhile(v, ActionType::WalkTo, 1000);
  EXPECT_GE(frames, 296);
  EXPECT_LE(frames, 300);
  EXPECT_TRUE(Arrived(v, {600, 1000}));
  EXPECT_EQ(villager(v).stuckCount, 0);
}

// Each row asks for speed 100 and the start of the walk may replace it with 300 or 40. The rows
// also rank the rules: a dislike of running beats a child's run, and old age beats a love of
// running. Medicine at level 2 moves the slow age from before 1001 to somewhere between 1001 and
// 1161.
TEST_F(Movement, WhoRunsAndWhoIsSlow) {
  struct Case {
    const char* who;
    int32_t age, sick, like, dislike, medicine;
    int32_t speed;
  } cases[] = {
      {"an adult walks as asked", 400, 0, -1, -1, 1, 100},
      {"a well child runs", 100, 0, -1, -1, 1, 300},
      {"a sick child walks", 100, 1, -1, -1, 1, 100},
      {"a child who dislikes running walks slowly", 100, 0, -1, Interest::Running, 1, 40},
      {"a runner runs everywhere", 400, 0, Interest::Running, -1, 1, 300},
      {"an old runner is slow", 1001, 0, Interest::Running, -1, 1, 40},
      {"medicine keeps the old quick longer", 1001, 0, -1, -1, 2, 100},
      {"but not for ever", 1161, 0, -1, -1, 2, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    const int v = Walker(300, 1000, c.age);
    villager(v).sick = c.sick;
    villager(v).likes[0] = c.like;
    villager(v).dislikes[0] = c.dislike;
    record().techLevels[TechArea::Medicine].level = c.medicine;
    SendTo(v, 1500, 1000, 100);
    // Starting the walk writes the real speed back into the action, so it can be read without
    // running a frame.
    EXPECT_EQ(villager(v).actions[0].param, c.speed);
    // The target is on the walker's own row, so the whole speed lies on one axis and the sum
    // equals it.
    EXPECT_EQ(std::abs(villager(v).vx) + std::abs(villager(v).vy), c.speed);
    villager(v).inUse = 0;
  }
}

TEST_F(Movement, AWalkerGetsRoundAWallOnTheSideOfItsTarget) {
  grid().FillRect(Rect(700, 700, 900, 710), PlaceCode::Blocked);
  const int v = Walker(820, 760);
  SendTo(v, 650, 600, 100);
  // Stops on the frame of the first detour, while the detour is in front and the walk it
  // interrupted is still behind it.
  ASSERT_TRUE(RunUntil([&] { return villager(v).stuckCount == 1; }, 300)) << "up to the wall";
  EXPECT_EQ(villager(v).actions[0].x, 696) << "the first open cell left of the wall, on the walker's row";
  EXPECT_EQ(villager(v).actions[1].x, 650) << "the walk itself waits behind the detour";
  EXPECT_TRUE(RunUntil([&] { return Front(v) == ActionType::Idle; }, 3000));
  EXPECT_TRUE(Arrived(v, {650, 600}));
}

TEST_F(Movement, AWalkThatCannotGetPastGivesUpAfterTwentySixDetours) {
  // A closed pen round the walker, its target outside.
  grid().FillRect(Rect(700, 700, 900, 710), PlaceCode::Blocked);
  // The four bars overlap at the corners, which leaves no gap to slip through.
  grid().FillRect(Rect(700, 890, 900, 900), PlaceCode::Blocked);
  grid().FillRect(Rect(700, 700, 710, 900), PlaceCode::Blocked);
  grid().FillRect(Rect(890, 700, 900, 900), PlaceCode::Blocked);
  const int v = Walker(800, 800);
  Push(v, ActionType::WalkTo, 800, 500, 100);
  // Something behind the walk, to show that giving up drops later steps as well.
  Push(v, ActionType::Pose, 0, 0, 0, 5);
  village().StartAction(v);
  EXPECT_TRUE(RunUntil([&] { return Front(v) == ActionType::Idle; }, 30000));
  EXPECT_EQ(villager(v).stuckCount, 26);
  EXPECT_TRUE(Queue(v).empty()) << "the whole plan is dropped";
  EXPECT_GT(Foot(v).x, 700);
  EXPECT_LT(Foot(v).y, 900);
  // A decision starts the count anew.
  village().Think(v);
  // Without this reset the next walk would start with its detours already used up.
  EXPECT_EQ(villager(v).stuckCount, 0);
}

TEST_F(Movement, AChildStopsAtTheWaterAndGoesRoundWhereAnAdultWades) {
  grid().FillRect(Rect(600, 800, 700, 1200), PlaceCode::Water);
  const int adult = Walker(400, 1000);
  const int child = Walker(400, 1000, 100);
  // The two arrive at different times, and the first must stay put until the other is done, or its
  // arrival check would fail on some new errand.
  KeepFromDeciding(adult);
  KeepFromDeciding(child);
  SendTo(adult, 900, 1000, 100);
  SendTo(child, 900, 1000, 100);
  bool childWaded = false, adultWaded = false;
  int childDetours = 0, adultDetours = 0;
  EXPECT_TRUE(RunUntil(
      [&] {
        // Looked at on every frame, since both stand on dry ground again at the end and a short
        // wade would go unseen.
        childWaded = childWaded || CodeUnder(child) == PlaceCode::Water;
        adultWaded = adultWaded || CodeUnder(adult) == PlaceCode::Water;
        // The highest count is kept because stuckCount can fall back to 0 later on.
        childDetours = std::max(childDetours, villager(child).stuckCount);
        adultDetours = std::max(adultDetours, villager(adult).stuckCount);
        return Front(adult) == ActionType::Idle && Front(child) == ActionType::Idle;
      },
      6000));
  EXPECT_TRUE(Arrived(adult, {900, 1000})) << Foot(adult).x << ", " << Foot(adult).y;
  EXPECT_TRUE(adultWaded);
  EXPECT_EQ(adultDetours, 0);
  EXPECT_TRUE(Arrived(child, {900, 1000})) << Foot(child).x << ", " << Foot(child).y;
  EXPECT_FALSE(childWaded);
  EXPECT_GT(childDetours, 0);
}

// The walker meets the zone at x 600 on its way to 700, walks four waypoints and then heads for
// its target again. The first leg, from about 600, 1005 to 781, 1463, crosses row 1200 near x 677,
// inside the second strip, which must not start the chain over.
TEST_F(Movement, ARouteZoneSendsTheWalkerAlongItsChainAndThenOnToItsTarget) {
  grid().FillRect(Rect(600, 1000, 610, 1010), PlaceCode::RouteHospital);
  // Zone cells across the chain's first leg: walked over, they start nothing.
  grid().FillRect(Rect(600, 1200, 800, 1210), PlaceCode::RouteHospital);
  const int v = Walker(500, 1005);
  SendTo(v, 700, 1005, 100);
  std::vector<Point> walked;
  EXPECT_TRUE(RunUntil(
      [&] {
        const VillagerAction& front = villager(v).actions[0];
        // A leg stays in front for many frames, so a target is noted only when it differs from the
        // last one noted.
        if (front.type == ActionType::WalkTo &&
            (walked.empty() || walked.back().x != front.x || walked.back().y != front.y)) {
          walked.push_back({front.x, front.y});
        }
        return front.type == ActionType::Idle;
      },
      20000));
  const std::vector<Point> expected = {{700, 1005}, {781, 1463}, {1010, 1434},
                                       {998, 1227}, {887, 1183}, {700, 1005}};
  // An ASSERT, because the loop below reads both lists by the same index.
  ASSERT_EQ(walked.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(walked[i].x, expected[i].x) << "leg " << i;
    EXPECT_EQ(walked[i].y, expected[i].y) << "leg " << i;
  }
  EXPECT_TRUE(Arrived(v, {700, 1005}));
  // The strip crossed on the first leg adds nothing to the count.
  EXPECT_EQ(villager(v).stuckCount, 1) << "one zone met";
}

TEST_F(Movement, AWalkThatKeepsMeetingARouteZoneGivesUp) {
  // A fence of the dam's zone between the walker and its target: each try
  // sends it back down to the zone's waypoint below.
  grid().FillRect(Rect(1200, 900, 1450, 910), PlaceCode::RouteDam);
  // Straight below the middle of the fence, which runs from 1200 to 1450, with the target straight
  // above it, so the direct way always leads into the zone.
  const int v = Walker(1325, 1000);
  SendTo(v, 1325, 800, 100);
  int highestQueue = 0;
  EXPECT_TRUE(RunUntil(
      [&] {
        // Two entries are the most allowed: the leg being walked and the walk waiting behind it.
        highestQueue = std::max(highestQueue, static_cast<int>(Queue(v).size()));
        return Front(v) == ActionType::Idle;
      },
      60000));
  // Zones use up the same allowance of 26 as walls do.
  EXPECT_EQ(villager(v).stuckCount, 26);
  EXPECT_GT(Foot(v).y, 900) << "it never got past";
  EXPECT_LE(highestQueue, 2) << "the chain never piles up in the queue";
}

// Uses IslandTest and not Movement, whose SetUp would clear the ground: the walls here have to be
// those of the new tribe's island.
TEST_F(IslandTest, ARunnerGetsRoundTheWallsAWalkerGetsRound) {
  // Past the research table on a new tribe's island, from below it to above it.
  StartNewGame();
  struct Case {
    const char* who;
    int32_t age, speed;
  } cases[] = {{"a walker", 400, 100}, {"a runner", 400, 300}, {"a child", 100, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    // This puts the foot at 900, 700, straight below the target at 900, 420.
    const int v = AddVillager(880, 635, 1, c.age);
    village().PushAction(v, ActionType::WalkTo, 900, 420, 0, PushMode::Append, c.speed);
    village().StartAction(v);
    int detours = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
          detours = std::max(detours, villager(v).stuckCount);
          return villager(v).actions[0].type != ActionType::WalkTo;
        },
        5000));
    EXPECT_LE(std::abs(villager(v).x + 20 - 900), 2);
    EXPECT_LE(std::abs(villager(v).y + 65 - 420), 2);
    // A walk that gave up would also leave the front slot, so the count has to stay below the
    // limit of 26.
    EXPECT_LT(detours, 26);
    villager(v).inUse = 0;
  }
}

TEST_F(Movement, AWalkOffTheIslandEndsWithItsPlanAtTheEdge) {
  const int v = Walker(100, 1000);
  Push(v, ActionType::WalkTo, -100, 1000, 300);
  Push(v, ActionType::Pose, 0, 0, 0, 5);
  village().StartAction(v);
  EXPECT_TRUE(RunUntil([&] { return Front(v) == ActionType::Idle; }, 1000));
  EXPECT_TRUE(Queue(v).empty());
  // This is the villager's x, not its foot. It starts at 80, and 26 steps of 3 pixels lead to 2;
  // one more would pass 0.
  EXPECT_EQ(villager(v).x, 2);
}

// These motions are pushed without seconds and end by their own count of frames, so the counts are
// exact. The dive alone moves the foot, 19 across and 190 down in 19 frames, and the climb alone
// leaves something in hand.
TEST_F(Movement, TheOwnRuleMotionsLastTheirFrames) {
  struct Case {
    int32_t type;
    int frames, dx, dy;
    int32_t heldAfter;
  } cases[] = {
      {ActionType::Climb, 798, 0, 0, HeldItem::Coconuts},
      {ActionType::Dive, 19, 19, 190, HeldItem::Nothing},
      {ActionType::Jump, 16, 0, 0, HeldItem::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    const int v = Walker(800, 800);
    const Point start = Foot(v);
    Push(v, c.type);
    village().StartAction(v);
    // The cap of 2000 lies well above the longest motion, so a motion that never ends fails here
    // instead of hanging the test.
    EXPECT_EQ(FramesWhile(v, c.type, 2000), c.frames);
    EXPECT_EQ(Foot(v).x - start.x, c.dx);
    EXPECT_EQ(Foot(v).y - start.y, c.dy);
    EXPECT_EQ(villager(v).heldItem, c.heldAfter);
    // A motion must put the normal state back, or the next action would start in the wrong one.
    EXPECT_EQ(villager(v).animState, AnimState::Normal);
    villager(v).inUse = 0;
  }
}

TEST_F(Movement, ASwimHappensOnlyInWaterAndStaysThere) {
  grid().FillRect(Rect(400, 400, 800, 800), PlaceCode::Water);
  const int onLand = Walker(1000, 1000);
  Push(onLand, ActionType::Swim, 0, 0, 0, 10);
  Push(onLand, ActionType::Pose, 0, 0, 0, 3);
  village().StartAction(onLand);
  // Checked before any frame has run: StartAction itself skips the swim and goes on to the pose.
  EXPECT_EQ(Front(onLand), ActionType::Pose) << "a swim out of the water ends at once";

  const int swimmer = Walker(600, 600);
  Push(swimmer, ActionType::Swim, 0, 0, 0, 20);
  village().StartAction(swimmer);
  const uint32_t end = GameClock() + 20;
  // The 750 frames allow 25 seconds at 30 frames each, five more than the swim asks for. The water
  // check inside runs on every frame.
  EXPECT_TRUE(RunUntil(
      [&] {
        EXPECT_EQ(CodeUnder(swimmer), PlaceCode::Water);
        return Front(swimmer) == ActionType::Idle;
      },
      30 * 25));
  // Guards against a swim that is cut short, for instance on reaching the edge of the water.
  EXPECT_GT(GameClock(), end);
}

TEST_F(Movement, AWandererBouncesOffWallsAndEdgesButWadesAndIgnoresZones) {
  // The order matters: everything is blocked first, then a room is opened, and the water and the
  // zone are laid inside it.
  grid().FillRect(Rect(0, 0, 1680, 1680), PlaceCode::Blocked);
  grid().FillRect(Rect(300, 300, 700, 700), PlaceCode::Free);
  grid().FillRect(Rect(400, 400, 500, 500), PlaceCode::Water);
  grid().FillRect(Rect(550, 550, 600, 600), PlaceCode::RouteNorthEast);
  // The child gets the same ground as the adult, because the water that stops a child's walk does
  // not stop its wandering.
  for (int32_t age : {400, 100}) {
    SCOPED_TRACE("age " + std::to_string(age));
    const int v = Walker(500, 600, age);
    Push(v, ActionType::Wander, 0, 0, 100, 60);
    village().StartAction(v);
    EXPECT_TRUE(RunUntil(
        [&] {
          EXPECT_FALSE(IsBlockedCode(CodeUnder(v)));
          return Front(v) == ActionType::Idle;
        },
        30 * 70));
    villager(v).inUse = 0;
  }
}

TEST_F(Movement, AFidgetPutsTheCarriedThingAwayButNotABaby) {
  const int v = Walker(800, 800);
  villager(v).heldItem = HeldItem::Fish;
  Push(v, ActionType::Fidget, 0, 0, 0, 2);
  village().StartAction(v);
  // No frame has run yet, so the fish goes away when the fidget starts, not when it ends.
  EXPECT_EQ(villager(v).heldItem, HeldItem::Nothing);
  // Otherwise the second fidget would queue behind the first and StartAction would not begin it.
  village().ClearActions(v);
  // A date other than 0 makes her a nursing mother, to go with the baby in her arms.
  villager(v).babySince = 300;
  villager(v).heldItem = HeldItem::Baby;
  Push(v, ActionType::Fidget, 0, 0, 0, 2);
  village().StartAction(v);
  EXPECT_EQ(villager(v).heldItem, HeldItem::Baby);
}

}  // namespace
