// The actions that keep a villager in one place: standing idle, poses and
// waves, crouching, working and hiding.
#include "engine/Random.h"
#include "game/TextIds.h"
#include "island/village/ThinkTimer.h"
#include "island/village/Village.h"

namespace {

constexpr int kPingPongStep = 14;  // frames per step of the crouch and work cycles
constexpr int kWaveStep = 7;

}  // namespace

void Village::StartIdle(int villager) {
  Villager& v = villagers[villager];
  v.vx = v.vy = 0;
  v.frame = 1;
  SetStatusText(v, TextId::Nothing);
}

// An idle villager decides at most once a game-clock second.
void Village::TickIdle(int villager) {
  Villager& v = villagers[villager];
  RunThinkTimer(v, Now(), [this, villager] { Think(villager); });
}

void Village::StartPose(int villager) {
  Villager& v = villagers[villager];
  VillagerAction& front = v.actions[0];
  v.vx = v.vy = 0;
  v.frame = 1;
  // Until here seconds is a duration; adding the clock makes it a deadline, so starting the same
  // action twice would push it far too late.
  front.seconds += Now();
  // Poses 0, 6 and 7 and unlisted numbers keep the present facing and head; 0 and the unlisted
  // ones keep animState too.
  switch (front.param) {
    case 0:
      v.frame = 2;
      break;
    case 1:
      v.animState = AnimState::Crouch;
      v.facing = Facing::UpLeft;
      v.headCell = 3;
      break;
    case 2:
      v.animState = AnimState::Sit;
      v.facing = Facing::DownRight;
      v.headCell = 1;
      break;
    case 5:
      v.animState = AnimState::FacingAway;
      v.facing = Facing::UpLeft;
      v.headCell = 3;
      break;
    case 6:
      v.animState = AnimState::PoseSix;
      break;
    case 7:
      v.animState = AnimState::PoseSeven;
      break;
    default:
      break;
  }
}

void Village::TickPose(int villager) {
  const int32_t state = villagers[villager].animState;
  // The two states left out are those StartPose turns to UpLeft with head cell 3.
  if (state != AnimState::Crouch && state != AnimState::FacingAway) LookAround(villager, 5);
}

void Village::TickWave(int villager) {
  Villager& v = villagers[villager];
  v.facing = Facing::DownRight;
  // A head outside cells 4 to 6 enters the wave at the middle, moving down: 5, 4, 5, 6, 5, each
  // for 7 frames.
  if (v.headCell < 4 || v.headCell > 6) {
    v.headCell = 5;
    v.animC = -1;
  }
  if (++v.animTick >= kWaveStep) {
    v.animTick = 0;
    v.headCell += v.animC;
    if (v.headCell != 5) v.animC = -v.animC;
  }
}

void Village::StartCrouch(int villager) {
  Villager& v = villagers[villager];
  v.actions[0].seconds += Now();
  v.frame = 0;
  v.animC = 1;
  v.animState = AnimState::Crouch;
  v.facing = Facing::UpLeft;
  v.headCell = 3;
  v.vx = v.vy = 0;
}

// The frames run 0, 1, 2, 3, 2, 1, 0, 1, ... each for 14 frames; true on a
// frame that steps.
bool Village::StepPingPong(Villager& v) {
  if (++v.animTick < kPingPongStep) return false;
  v.animTick = 0;
  v.frame += v.animC;
  // Turns round at the ends: 2 plus 1 gives 3, animC becomes -1, and the next step gives 2.
  if (v.frame != 1 && v.frame != 2) v.animC = -v.animC;
  return true;
}

void Village::TickCrouch(int villager) { StepPingPong(villagers[villager]); }

void Village::StartWorkAnim(int villager) {
  Villager& v = villagers[villager];
  v.actions[0].seconds += Now();
  v.vx = v.vy = 0;
  v.animState = AnimState::Work;
  // Gives the first picture its full 14 frames; StartCrouch leaves the tick count as it finds it.
  v.animTick = 0;
  v.frame = 0;
  v.animC = 1;
  v.headCell = Random(100) > 49 ? 3 : 0;
}

void Village::TickWorkAnim(int villager) { TickCrouch(villager); }

void Village::StartHidden(int villager) {
  Villager& v = villagers[villager];
  v.actions[0].seconds += Now();
  // Clearing the sub-pixel sums too means no leftover fraction moves the villager when it next
  // walks.
  v.vx = v.vy = v.subX = v.subY = 0;
  v.animState = AnimState::Hidden;
}
