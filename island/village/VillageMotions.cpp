// The motions that are not walks: wandering until a deadline, drifting in the
// water, fidgeting, and the climb, the dive and the jump that end themselves.
#include <algorithm>
#include <cstdlib>

#include "engine/Random.h"
#include "game/EffectSprites.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"

namespace {

constexpr int kClimbTop = 111;
constexpr int kDiveFrames = 18;  // the dive ends after the step past this
constexpr int kJumpFrames = 9;   // from here a jump shows its landing frame
constexpr int kFidgetStep = 8;
constexpr int kSwimStart = 40;
constexpr int kSwimDrift = 20;
constexpr int kWanderRun = 300;

// The island area a wanderer stays in.
constexpr int kMinX = 2, kMaxX = 1609, kMinY = 2, kMaxY = 1599;

int32_t FacingOfWander(int32_t vx, int32_t vy) {
  if (vx > 0 && vy > 0) return Facing::DownRight;
  if (vx < 0 && vy > 0) return Facing::DownLeft;
  if (vx < 0 && vy < 0) return Facing::UpLeft;
  return Facing::UpRight;
}

// A wanderer that hits a wall or an edge on one axis: a new drift across
// (10 to acrossRange + 9, either way), and back the other way along the axis.
void Bounce(int32_t& along, int32_t& across, int32_t acrossRange) {
  across = Random(acrossRange) + 10;
  if (Random(2) == 1) across = -across;
  const int32_t speed = Random(75) + 10;
  along = along <= 0 ? speed : -speed;
}

}  // namespace

// ---- Wandering ------------------------------------------------------------------------

// The wander's point only sets its heading (a negated coordinate lies beyond
// the island's edge): it runs until its deadline, bouncing off walls and edges.
void Village::StartWander(int villager) {
  Villager& v = villagers[villager];
  VillagerAction& front = v.actions[0];
  v.animState = AnimState::Normal;
  if (v.IsChild()) front.param = kWanderRun;
  front.seconds += Now();
  front.x = Random(1500) + 75;
  if (Random(50) < 25) front.x = -front.x;
  front.y = Random(1500) + 75;
  if (Random(50) < 25) front.y = -front.y;
  AimAtTarget(villager);
  SetSpeed(villager, front.param);
  v.facing = FacingOfWander(v.vx, v.vy);
  v.headCell = v.facing;
}

void Village::TickWander(int villager) {
  Villager& v = villagers[villager];
  const int32_t param = v.actions[0].param;
  bool hitX = false, hitY = false;
  v.subX += v.vx;
  if (IsBlockedCode(walkGrid_->GetCell(v.x + v.subX / 100 + 20, v.y + 65))) {
    v.subX = -v.subX;
    hitX = true;
  } else {
    Advance(v.x, v.subX);
  }
  v.subY += v.vy;
  if (IsBlockedCode(walkGrid_->GetCell(v.x + 20, v.y + v.subY / 100 + 65))) {
    v.subY = -v.subY;
    hitY = true;
  } else {
    Advance(v.y, v.subY);
  }
  LookAround(villager, 5);
  if (v.x <= 1 || v.x >= 1610 || hitX) {
    Bounce(v.vx, v.vy, 75);
    v.facing = v.headCell = FacingOfWander(v.vx, v.vy);
    v.x = std::clamp(v.x, kMinX, kMaxX);
  }
  if (v.y < 1 || v.y >= 1600 || hitY) {
    Bounce(v.vy, v.vx, param);
    v.facing = v.headCell = FacingOfWander(v.vx, v.vy);
    v.y = std::clamp(v.y, kMinY, kMaxY);
  }
  SetSpeed(villager, param);
  StepWalkingFrames(v);
}

// ---- Swimming and fidgeting ----------------------------------------------------------

void Village::StartSwim(int villager) {
  Villager& v = villagers[villager];
  if (walkGrid_->GetCell(v.x + 20, v.y + 65) != PlaceCode::Water) {
    PopAction(villager);
    return;
  }
  v.actions[0].seconds += Now();
  v.vy = Random(75) + 10;
  if (Random(2) == 1) v.vy = -v.vy;
  v.vx = Random(75) + 10;
  if (Random(2) == 1) v.vx = -v.vx;
  SetSpeed(villager, kSwimStart);
  v.headCell = Random(7);
}

// Drifts and turns back where the water ends four steps ahead.
void Village::TickSwim(int villager) {
  Villager& v = villagers[villager];
  v.subX += v.vx;
  v.subY += v.vy;
  if (walkGrid_->GetCell(v.x + (v.subX / 100) * 4 + 20, v.y + (v.subY / 100) * 4 + 65) != PlaceCode::Water) {
    v.subX = -v.subX;
    v.subY = -v.subY;
    v.vx = -v.vx;
    v.vy = -v.vy;
  }
  Advance(v.x, v.subX);
  Advance(v.y, v.subY);
  SetSpeed(villager, kSwimDrift);
}

void Village::StartFidget(int villager) {
  Villager& v = villagers[villager];
  v.actions[0].seconds += Now();
  v.vx = v.vy = 0;
  if (!v.IsNursing()) v.heldItem = HeldItem::Nothing;
  v.headCell = Random(7);
}

void Village::TickFidget(int villager) {
  Villager& v = villagers[villager];
  LookAround(villager, 5);
  PuffDust(villager);
  if (++v.animTick >= kFidgetStep) {
    v.animTick = 0;
    if (Random(100) < 31) v.facing = Random(4);
    v.frame = Random(7);
  }
}

// Now and then a little dust at the feet, unless they are in water.
void Village::PuffDust(int villager) {
  const Villager& v = villagers[villager];
  if (Random(1000) >= 20) return;
  const int32_t code = walkGrid_->GetCell(v.x + 20, v.y + 65);
  if (code == PlaceCode::Water || code == PlaceCode::OtherWater) return;
  const int y = v.y + Random(15) + 40;
  const int x = v.x + Random(35) - 10;
  effects_->Spawn(EffectKind::Dust, x, y, 1, false, EffectMotion::Rise, Random(2));
}

// ---- Climbing, diving and jumping -----------------------------------------------------

namespace {

void StartOwnRuleMotion(Villager& v, int32_t state) {
  v.vx = v.vy = 0;
  v.animState = state;
  v.animTick = v.frame = v.animA = 0;
  v.animB = 1;
  v.animC = 1;
  v.headCell = Random(100) > 49 ? 3 : 0;
}

}  // namespace

void Village::StartClimb(int villager) { StartOwnRuleMotion(villagers[villager], AnimState::Climb); }
void Village::StartDive(int villager) { StartOwnRuleMotion(villagers[villager], AnimState::Dive); }
void Village::StartJump(int villager) { StartOwnRuleMotion(villagers[villager], AnimState::Jump); }

// Up 28 steps of 4 pixels, the coconuts in hand at the top, and down again.
void Village::TickClimb(int villager) {
  Villager& v = villagers[villager];
  if (!StepPingPong(v)) return;
  v.animA += v.animB * 4;
  if (v.animA >= kClimbTop) {
    v.animB = -1;
    v.heldItem = HeldItem::Coconuts;
  }
  if (v.animA < 0) {
    v.animB = 1;
    v.animA = 0;
    PopAction(villager);
  }
}

// Falls a growing distance each frame, drifting right.
void Village::TickDive(int villager) {
  Villager& v = villagers[villager];
  v.animA += 1;
  v.y += v.animA;
  v.x += 1;
  if (v.animA > kDiveFrames) {
    v.animB = 1;
    v.animA = 0;
    PopAction(villager);
  }
}

void Village::TickJump(int villager) {
  Villager& v = villagers[villager];
  PuffDust(villager);
  v.animTick += 1;
  v.animA += 8 - v.animTick;  // the height: 7, 13, 18, ... 28, 28, 27, ... below 0
  if (v.animTick >= kJumpFrames) v.frame = 3;
  if (v.animA >= 9) v.animB = -1;
  if (v.animA < 0) {
    v.animB = 1;
    v.animA = 0;
    PopAction(villager);
  }
}
