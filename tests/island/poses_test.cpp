// The actions that keep a villager in place: poses, waves, crouching and work.
#include <gtest/gtest.h>

#include <vector>

#include "tests/island/support/IslandTest.h"

namespace {

using island_testing::IslandTest;

class Poses : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    v = AddVillager(1000, 760, 1, 400);
  }
  // Clears the queue first, so that the new action is the front one when StartAction runs and
  // actions[0] can be checked afterwards.
  void Start(int32_t type, uint32_t seconds, int32_t param = 0) {
    village().ClearActions(v);
    village().PushAction(v, type, 0, 0, seconds, PushMode::Append, param);
    village().StartAction(v);
  }
  int v = -1;
};

TEST_F(Poses, APoseSetsItsPostureAndStandsStill) {
  // A -1 for facing or headCell means that the pose must leave the value set before the start
  // untouched.
  struct Case {
    int32_t param, state, facing, headCell, frame;
  } cases[] = {
      {0, AnimState::Normal, -1, -1, 2},
      {1, AnimState::Crouch, Facing::UpLeft, 3, 1},
      {2, AnimState::Sit, Facing::DownRight, 1, 1},
      {5, AnimState::FacingAway, Facing::UpLeft, 3, 1},
      {6, AnimState::PoseSix, -1, -1, 1},
      {7, AnimState::PoseSeven, -1, -1, 1},
      {9, AnimState::Normal, -1, -1, 1},
  };
  for (const Case& c : cases) {
    // The villager begins each case moving, with a facing and a head cell that no pose in the
    // table sets, so both a change and its absence can be seen.
    villager(v).vx = villager(v).vy = 80;
    villager(v).facing = Facing::DownLeft;
    villager(v).headCell = 6;
    Start(ActionType::Pose, 3, c.param);
    const Villager& n = villager(v);
    EXPECT_EQ(n.animState, c.state) << "pose " << c.param;
    EXPECT_EQ(n.facing, c.facing < 0 ? int32_t{Facing::DownLeft} : c.facing) << "pose " << c.param;
    EXPECT_EQ(n.headCell, c.headCell < 0 ? 6 : c.headCell) << "pose " << c.param;
    EXPECT_EQ(n.frame, c.frame);
    EXPECT_EQ(n.vx + n.vy, 0);
    // Starting the action turns its length into an end time: the 3 pushed becomes the clock plus
    // 3.
    EXPECT_EQ(n.actions[0].seconds, GameClock() + 3);
  }
}

TEST_F(Poses, CrouchingAndWorkRunTheirFramesBackAndForth) {
  for (int32_t type : {ActionType::Crouch, ActionType::WorkAnim}) {
    Start(type, 100);
    EXPECT_EQ(villager(v).animState, type == ActionType::Crouch ? AnimState::Crouch : AnimState::Work);
    // Restarting the tick fixes the phase, so that a sample every 14 frames meets each picture
    // once. The cycle turns at 0 and 3 without showing either twice.
    villager(v).animTick = 0;
    std::vector<int> frames;
    for (int step = 0; step < 8; ++step) {
      frames.push_back(villager(v).frame);
      Frame(14);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1})) << "type " << type;
  }
}

TEST_F(Poses, AWavingHeadSwingsEverySevenFrames) {
  Start(ActionType::Wave, 100);
  villager(v).animTick = 0;
  std::vector<int> heads;
  for (int step = 0; step < 6; ++step) {
    // The first sample comes after one frame and the rest 7 apart, at frames 1, 8, 15 and so on.
    // The head swings around cell 5: 5, 4, 5, 6, then again.
    Frame(step == 0 ? 1 : 7);
    heads.push_back(villager(v).headCell);
  }
  EXPECT_EQ(villager(v).facing, Facing::DownRight);
  EXPECT_EQ(heads, (std::vector<int>{5, 4, 5, 6, 5, 4}));
}

TEST_F(Poses, HiddenStopsEverything) {
  // The remainder in subX is set as well as the speed, since a leftover would otherwise shift the
  // villager later.
  villager(v).vx = villager(v).subX = 50;
  Start(ActionType::Hidden, 4);
  EXPECT_EQ(villager(v).animState, AnimState::Hidden);
  EXPECT_EQ(villager(v).vx + villager(v).subX, 0);
  EXPECT_EQ(villager(v).actions[0].seconds, GameClock() + 4);
}

}  // namespace
