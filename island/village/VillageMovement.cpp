// Walking over the walk grid. There is no path search: a walk steers straight
// at its target, probes the grid one step ahead and inserts a detour waypoint
// when the step is blocked; route zones send it along fixed chains.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/Game.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"

namespace {

constexpr int kCell = WalkGrid::kCellSize;
constexpr int kReaimFrames = 10;   // a walk re-aims when its counter passes this
constexpr int kArrivedWithin = 2;  // pixels on each axis
constexpr int kDetourLimit = 25;   // the next detour (or route) gives the whole plan up
constexpr int kRouteSpeed = 100;
constexpr int kRunSpeed = 300;
constexpr int kOldSpeed = 40;

// The island area a walker stays in; leaving it ends the whole plan.
constexpr int kMinX = 2, kMaxX = 1609, kMinY = 2, kMaxY = 1599;

// The fixed chains of the route zones, in the order they are walked.
struct Route {
  int32_t code;
  int count;
  Point waypoints[4];
};
constexpr Route kRoutes[] = {
    {PlaceCode::RouteNorthEast, 4, {{1510, 354}, {1384, 323}, {1190, 466}, {1157, 647}}},
    {PlaceCode::RouteResearch, 3, {{1068, 567}, {1061, 653}, {908, 700}}},
    {PlaceCode::RouteHospital, 4, {{781, 1463}, {1010, 1434}, {998, 1227}, {887, 1183}}},
    {PlaceCode::RouteDam, 1, {{1325, 1242}}},
};

// Directions of a blocked step.
enum Direction { Up = 0, Right = 1, Down = 2, Left = 3 };

// A cell a detour can aim for: not blocked, and not water for a child, who
// does not wade (the same rule as the step that was blocked).
bool IsOpenForDetour(int32_t code, bool child) { return (code == 0 || code > 23) && !(child && code == 24); }

// The facing by the signs of the velocity; ties go to the first that fits.
int32_t FacingOfWalk(int32_t vx, int32_t vy) {
  if (vx >= 0 && vy >= 0) return Facing::DownRight;
  if (vx <= 0 && vy >= 0) return Facing::DownLeft;
  if (vx <= 0 && vy <= 0) return Facing::UpLeft;
  return Facing::UpRight;
}

}  // namespace

// ---- Speed, aim and the walking frames -------------------------------------------

void Village::SetSpeed(int villager, int32_t speed) {
  Villager& v = villagers[villager];
  float s = static_cast<float>(std::abs(v.vx) + std::abs(v.vy));
  if (s == 0.0f) s = 1.0f;
  const float f = static_cast<float>(speed) / s;
  v.vx = static_cast<int32_t>(static_cast<float>(v.vx) * f);
  v.vy = static_cast<int32_t>(static_cast<float>(v.vy) * f);
}

void Village::AimAtTarget(int villager) {
  Villager& v = villagers[villager];
  const VillagerAction& front = v.actions[0];
  v.vx = front.x - (v.x + 20);
  v.vy = front.y - (v.y + 65);
  SetSpeed(villager, front.param);
}

// The walk pictures step faster the faster the villager goes: a picture lasts
// (75 - speed) / 15 + 7 frames, every frame from a run on.
void Village::StepWalkingFrames(Villager& v) {
  const int period = (75 - (std::abs(v.vx) + std::abs(v.vy))) / 15 + 7;
  if (++v.animTick >= period) {
    v.animTick = 0;
    v.frame = v.frame >= 7 ? 0 : v.frame + 1;
  }
}

// Moves one axis by its sub-pixel sum and keeps the remainder.
void Village::Advance(int32_t& axis, int32_t& sub) {
  axis += sub / 100;
  sub -= (sub / 100) * 100;
}

// ---- Walking ------------------------------------------------------------------------

void Village::StartWalkTo(int villager) {
  Villager& v = villagers[villager];
  VillagerAction& front = v.actions[0];
  v.frame = 1;
  v.animState = AnimState::Normal;
  if ((v.sick == 0 && v.IsChild() && !Dislikes(villager, Interest::Running)) ||
      Likes(villager, Interest::Running))
    front.param = kRunSpeed;
  const int32_t medicine = game_->record.techLevels[TechArea::Medicine].level;
  if (v.age > (medicine - 1) * 160 + 1000 || Dislikes(villager, Interest::Running)) front.param = kOldSpeed;
  AimAtTarget(villager);
  v.facing = FacingOfWalk(v.vx, v.vy);
  v.headCell = v.facing;
}

void Village::TickWalkTo(int villager) {
  Villager& v = villagers[villager];
  {
    VillagerAction& front = v.actions[0];
    if (front.x != 0 || front.y != 0) {
      if (++front.counter > kReaimFrames) {
        AimAtTarget(villager);
        v.facing = FacingOfWalk(v.vx, v.vy);
        front.counter = 0;
      }
      if (std::abs(v.x + 20 - front.x) <= kArrivedWithin && std::abs(v.y + 65 - front.y) <= kArrivedWithin) {
        PopAction(villager);
        return;
      }
    }
  }

  // One axis at a time: a blocked step detours and ends the frame; a step into
  // a route zone takes the zone's chain and steps back.
  auto stepAxis = [&](bool horizontal) {
    int32_t& sub = horizontal ? v.subX : v.subY;
    sub += horizontal ? v.vx : v.vy;
    const int32_t probeX = v.x + 20 + (horizontal ? sub / 100 : 0);
    const int32_t probeY = v.y + 65 + (horizontal ? 0 : sub / 100);
    const int32_t code = walkGrid_->GetCell(probeX, probeY);
    int32_t& axis = horizontal ? v.x : v.y;
    if (IsBlockedCode(code) || (code == PlaceCode::Water && v.IsChild())) {
      const int32_t velocity = horizontal ? v.vx : v.vy;
      const int direction = horizontal ? (velocity <= 0 ? Left : Right) : (velocity <= 0 ? Up : Down);
      const int32_t step = sub / 100;
      DetourAroundWall(villager, direction, probeX, probeY);
      axis -= step;
      sub = 0;
      (horizontal ? v.vx : v.vy) = 0;
      return false;
    }
    // Along a chain the zones are plain ground, so a chain never starts itself again.
    if (IsRouteZoneCode(code) && v.actions[0].onRoute == 0) {
      const int32_t step = sub / 100;
      FollowRouteZone(villager, code);
      axis -= step;
      return v.actions[0].type == ActionType::WalkTo;
    }
    Advance(axis, sub);
    return true;
  };
  if (!stepAxis(true) || !stepAxis(false)) return;

  LookAround(villager, 5);
  if (v.x <= 1 || v.x >= 1610) {
    ClearActions(villager);
    v.x = std::clamp(v.x, kMinX, kMaxX);
  }
  if (v.y < 1 || v.y >= 1600) {
    ClearActions(villager);
    v.y = std::clamp(v.y, kMinY, kMaxY);
  }
  StepWalkingFrames(v);
}

void Village::DetourAroundWall(int villager, int direction, int32_t probeX, int32_t probeY) {
  Villager& v = villagers[villager];
  if (++v.stuckCount > kDetourLimit) {
    ClearActions(villager);
    return;
  }
  const VillagerAction& front = v.actions[0];
  // The nearest open cell beside the wall, counted in cells from the one the
  // probe hit: along the wall's row for a step up or down, along its column
  // for a step sideways, toward the target's side.
  const bool child = v.IsChild();
  auto scan = [this, child](int32_t x, int32_t y, int dx, int dy) {
    int count = 0;
    while (!IsOpenForDetour(walkGrid_->GetCell(x + count * dx * kCell, y + count * dy * kCell), child))
      ++count;
    return count;
  };
  int R = 0, L = 0, U = 0, D = 0;
  Point waypoint;
  if (direction == Up || direction == Down) {
    const bool leftwards = front.x <= v.x + 20;
    (leftwards ? L : R) = scan(v.x + 20, probeY, leftwards ? -1 : 1, 0);
    if (direction == Up) {
      waypoint.x = R > 0 ? ((v.x + 21) / 10 + R) * 10 + 6 : ((v.x + 21) / 10 - L) * 10 + 6;
      waypoint.y = ((v.y + 66) / 10) * 10 + 5;
    } else {
      waypoint.x = R > 0 ? ((v.x + 20) / 10 + R) * 10 + 5 : ((v.x + 20) / 10 - L) * 10 + 5;
      waypoint.y = ((v.y + 64) / 10) * 10 + 5;
    }
  } else {
    const bool upwards = front.y <= v.y + 65;
    (upwards ? U : D) = scan(probeX, v.y + 65, 0, upwards ? -1 : 1);
    if (direction == Right) {
      waypoint.x = D > 0 ? ((v.x + 19) / 10) * 10 + 1 : ((v.x + 19) / 10) * 10 + 4;
      waypoint.y = D > 0 ? ((v.y + 64) / 10 + D + 1) * 10 + 5 : ((v.y + 64) / 10 - U) * 10 + 5;
    } else {
      waypoint.x = ((v.x + 20) / 10) * 10 + 6;
      waypoint.y = D > 0 ? ((v.y + 65) / 10 + D) * 10 + 5 : ((v.y + 65) / 10 - U) * 10 + 5;
    }
  }
  const int32_t speed = front.param;
  const int32_t onRoute = front.onRoute;
  PushAction(villager, ActionType::WalkTo, waypoint.x, waypoint.y, 0, PushMode::InFront, speed);
  v.actions[0].onRoute = onRoute;
  StartAction(villager);
  v.actions[0].counter = 99;  // so the detour re-aims on its first frame
}

void Village::FollowRouteZone(int villager, int32_t code) {
  Villager& v = villagers[villager];
  // A walk that keeps meeting zones gives up like one that keeps meeting walls.
  if (++v.stuckCount > kDetourLimit) {
    ClearActions(villager);
    return;
  }
  for (const Route& route : kRoutes) {
    if (route.code != code) continue;
    // A chain leads one way; a walker bound for its start walks it backwards.
    const Point target{v.actions[0].x, v.actions[0].y};
    auto distance = [&target](const Point& p) {
      return (p.x - target.x) * (p.x - target.x) + (p.y - target.y) * (p.y - target.y);
    };
    const bool backwards = distance(route.waypoints[0]) < distance(route.waypoints[route.count - 1]);
    // Inserted in front one by one, so the last one in is walked first.
    for (int k = 0; k < route.count; ++k) {
      const Point& p = route.waypoints[backwards ? k : route.count - 1 - k];
      PushAction(villager, ActionType::WalkTo, p.x, p.y, 0, PushMode::InFront, kRouteSpeed);
      v.actions[0].onRoute = 1;
    }
  }
  StartAction(villager);
}

Point Village::ReachableTarget(int villager, int32_t x, int32_t y) const {
  const Villager* v = Get(villager);
  const bool child = v != nullptr && v->IsChild();
  auto enterable = [this, child](int column, int row) {
    const int32_t code = walkGrid_->GetCell(column * kCell, row * kCell);
    return !IsBlockedCode(code) && code != PlaceCode::Outside && !(child && code == PlaceCode::Water);
  };
  const bool onGrid = x >= 0 && y >= 0 && x < WalkGrid::kColumns * kCell && y < WalkGrid::kRows * kCell;
  if (onGrid && enterable(x / kCell, y / kCell)) return {x, y};

  // Rings of cells around the target's cell, outward; the first ring that
  // holds an open cell bounds how far a nearer one can still lie.
  const int column = std::clamp(x / kCell, 0, WalkGrid::kColumns - 1);
  const int row = std::clamp(y / kCell, 0, WalkGrid::kRows - 1);
  int64_t bestDistance = -1;
  Point best{x, y};
  auto consider = [&](int c, int r) {
    if (c < 0 || r < 0 || c >= WalkGrid::kColumns || r >= WalkGrid::kRows || !enterable(c, r)) return;
    const Point middle{c * kCell + kCell / 2, r * kCell + kCell / 2};
    const int64_t dx = middle.x - x, dy = middle.y - y;
    if (bestDistance < 0 || dx * dx + dy * dy < bestDistance) {
      bestDistance = dx * dx + dy * dy;
      best = middle;
    }
  };
  consider(column, row);
  int lastRing = WalkGrid::kColumns;
  for (int ring = 1; ring <= lastRing; ++ring) {
    for (int c = column - ring; c <= column + ring; ++c) {
      consider(c, row - ring);
      consider(c, row + ring);
    }
    for (int r = row - ring + 1; r < row + ring; ++r) {
      consider(column - ring, r);
      consider(column + ring, r);
    }
    // A cell of a later ring can still be nearer than a corner of this one.
    if (bestDistance >= 0 && lastRing == WalkGrid::kColumns) lastRing = ring + ring / 2 + 2;
  }
  return best;
}
