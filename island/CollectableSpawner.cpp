/*
 * Keeps the single find that can lie on the island: what it is, where it lies and when it
 * vanishes. MaybeSpawn rolls the chance, Spawn draws an area, a spot and a kind, and Place stores
 * them and marks the find on the walk grid. CheckExpiry hands an outdated find to Remove, which
 * clears it and rebuilds the grid. The Exploration level steers how often a find appears and how
 * rare it is.
 */
#include "island/CollectableSpawner.h"

#include <span>

#include "engine/App.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "island/PlaceCode.h"
#include "island/WalkGrid.h"

CollectableSpawner* CollectableSpawner::instance_ = nullptr;

namespace {

// A stretch of ground a find may lie in: x0 + Random(w), y0 + Random(h).
struct Spot {
  int32_t x0, w, y0, h;
};

// The four areas, each with the collection whose items lie there. The briars
// and the dam close off the last two until they are dealt with.
constexpr Spot kMeadowSpots[] = {{259, 85, 245, 57},  {325, 55, 294, 139}, {299, 50, 441, 92},
                                 {258, 40, 517, 107}, {209, 37, 616, 150}, {159, 40, 685, 197},
                                 {150, 41, 883, 103}, {30, 49, 1038, 90}};
constexpr Spot kVillageSpots[] = {{1168, 382, 105, 256},  {438, 193, 357, 143},  {516, 440, 340, 43},
                                  {1086, 146, 444, 373},  {874, 102, 714, 443},  {690, 258, 968, 195},
                                  {1083, 200, 1064, 186}, {115, 235, 1030, 142}, {499, 136, 1222, 137},
                                  {735, 340, 1452, 81}};
constexpr Spot kGongSpots[] = {{789, 176, 155, 116}, {570, 339, 217, 76}, {688, 134, 305, 42}};
constexpr Spot kRuinsSpots[] = {
    {1278, 353, 1337, 256}, {1250, 72, 1366, 229}, {1182, 61, 1395, 52}, {1220, 43, 1444, 125}};
// A mushroom in the ruins' first spot keeps off its east edge.
constexpr int32_t kRuinsMushroomWidth = 323;

struct Area {
  std::span<const Spot> spots;
  int32_t firstKind;  // of its collection
};
// Spawn uses the position in this table as the area number, so its tests for the briars (2) and
// the dam (3) depend on this order.
constexpr Area kAreas[] = {{kMeadowSpots, 12}, {kVillageSpots, 0}, {kGongSpots, 24}, {kRuinsSpots, 36}};

constexpr int32_t kFixedKind = 12;  // the tutorial's shells: 12 to 15
constexpr int32_t kFixedX = 259, kFixedY = 275;

}  // namespace

CollectableSpawner& CollectableSpawner::Make(Game& game, WalkGrid& walkGrid) {
  if (instance_ == nullptr) new CollectableSpawner(&game, &walkGrid);
  return *instance_;
}

CollectableSpawner* CollectableSpawner::Instance() {
  return instance_ ? instance_ : &Make(*Game::Instance(), *WalkGrid::Instance());
}

void CollectableSpawner::Destroy() { delete instance_; }

CollectableSpawner::CollectableSpawner(Game* game, WalkGrid* walkGrid) : game_(game), walkGrid_(walkGrid) {
  if (instance_ == nullptr) instance_ = this;
  // The game points to the newest spawner built, while instance_ keeps the first.
  game_->collectables = this;
}

CollectableSpawner::~CollectableSpawner() {
  // The game may have gone first (tests tear down in any order).
  if (Game::Instance() == game_ && game_->collectables == this) game_->collectables = nullptr;
  if (instance_ == this) instance_ = nullptr;
}

uint32_t CollectableSpawner::Now() const { return static_cast<uint32_t>(App::ElapsedSeconds()); }

void CollectableSpawner::Reset() {
  active = 0;
  despawnTime = 0;
}

void CollectableSpawner::MaybeSpawn(int mode) {
  if (mode != 0) return;
  const int32_t level = game_->record.techLevels[TechArea::Exploration].level;
  // At level 2 this is a 6 percent chance per call.
  if (Random(100) < level + 4) Spawn(0);
}

void CollectableSpawner::Spawn(int mode) {
  if (mode != 0) return;
  const GameRecord& record = game_->record;
  const int32_t level = record.techLevels[TechArea::Exploration].level;
  // 50 percent at level 1, 35 at level 2, 20 at level 3.
  const bool mushroom = Random(100) < 50 - (level - 1) * 15;

  int area;
  // A closed area is drawn again, so the open ones stay equally likely; areas 0 and 1 are never
  // refused, which lets the loop end.
  for (;;) {
    area = Random(4);
    if (area == 2 && record.projects[WorkTarget::Briars].done != 1) continue;
    if (area == 3 && record.projects[WorkTarget::Dam].done == 0) continue;
    break;
  }
  const std::span<const Spot> spots = kAreas[area].spots;
  const int spotIndex = Random(static_cast<int>(spots.size()));
  Spot spot = spots[spotIndex];
  if (mushroom && area == 3 && spotIndex == 0) spot.w = kRuinsMushroomWidth;
  const int32_t atX = spot.x0 + Random(spot.w);
  const int32_t atY = spot.y0 + Random(spot.h);

  int32_t findKind;
  if (mushroom) {
    findKind = Random(100) < 10 ? CollectableKind::BigMushroom : CollectableKind::Mushroom;
  } else {
    // Rare 4, 6 or 8 percent by the level, uncommon 12 percent.
    const int r = Random(100);
    // At level 3, r from 0 to 7 is rare, 8 to 19 uncommon and the rest common; a rare find in the
    // ruins is 36 + 8 plus 0 to 3, so kind 44 to 47.
    const int band = r < 2 * level + 2 ? 8 : r < 2 * level + 14 ? 4 : 0;
    findKind = kAreas[area].firstKind + band + Random(4);
  }
  Place(findKind, atX, atY);
}

void CollectableSpawner::CheckExpiry(int mode) {
  if (mode == 0 && despawnTime < Now()) Remove(0);
}

void CollectableSpawner::Remove(int reason) {
  if (reason != 0 && reason != 1) return;
  active = 0;
  despawnTime = 0;
  walkGrid_->Build();
}

bool CollectableSpawner::MarkGrid() {
  const int32_t code = kind >= CollectableKind::Mushroom ? PlaceCode::Mushroom : PlaceCode::Collectable;
  return walkGrid_->FillWalkableRect(hitRect, code);
}

bool CollectableSpawner::PlaceFixed() {
  if (IsActive()) Remove(0);
  return Place(kFixedKind + Random(4), kFixedX, kFixedY);
}

bool CollectableSpawner::Place(int32_t findKind, int32_t atX, int32_t atY) {
  active = 1;
  despawnTime = Now() + kLifetime;
  kind = findKind;
  x = atX;
  y = atY;
  hitRect = Rect(x - 10, y - 20, x + 50, y + 40);
  // MarkGrid reads kind and hitRect, so it runs last; a false result still leaves the find active.
  return MarkGrid();
}

int32_t CollectableSpawner::GetRarity() const {
  // These tests also keep mushrooms and negative kinds from indexing collected below.
  if (!IsActive() || kind >= CollectableKind::Mushroom || kind < 0) return Rarity::Common;
  if (game_->record.collected[kind] != 0) return Rarity::AlreadyCollected;
  // Kinds step up in rarity by fours; with a set size of 12, kind 44 gives 8 / 4, two steps above
  // Common.
  return Rarity::Common + (kind % kCollectableSetSize) / 4;
}
