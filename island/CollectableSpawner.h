#pragma once
#include <cstdint>

#include "engine/Types.h"
#include "game/IslandLinks.h"

class Game;
class WalkGrid;

// What a find is: 0 to 47 the items of the four collections (set s holds
// kinds 12s to 12s + 11: four common, four uncommon, four rare), then the two
// mushrooms. A child carries a find as HeldItem kind + 30.
namespace collectable_kind_enum {
enum CollectableKind : int32_t { Mushroom = 48, BigMushroom = 49 };
}  // namespace collectable_kind_enum
using collectable_kind_enum::CollectableKind;
inline constexpr int kCollectableSetSize = 12;

namespace rarity_enum {
enum Rarity : int32_t { AlreadyCollected = 0, Common = 1, Uncommon = 2, Rare = 3 };
}  // namespace rarity_enum
using rarity_enum::Rarity;

// The one find lying on the island, if any: when and where the next one
// appears, what it is, how long it stays, and its mark in the walk grid so
// that a child dropped there picks it up. The scenery layer draws it.
class CollectableSpawner : public CollectablesLink {
 public:
  static constexpr uint32_t kLifetime = 75;  // game-clock seconds a find stays

  // The one spawner, made over the game and the walk grid given when there is none yet.
  static CollectableSpawner& Make(Game& game, WalkGrid& walkGrid);
  // The one spawner; made on first use over the game and the walk grid.
  static CollectableSpawner* Instance();
  static void Destroy();

  // No find yet. The first spawner built is the instance.
  CollectableSpawner(Game* game, WalkGrid* walkGrid);
  ~CollectableSpawner() override;
  CollectableSpawner(const CollectableSpawner&) = delete;
  CollectableSpawner& operator=(const CollectableSpawner&) = delete;

  // No find, without touching the walk grid.
  void Reset();
  bool IsActive() const { return active != 0; }
  // Mode 0: with a chance of (Exploration level + 4) percent, a new find.
  void MaybeSpawn(int mode);
  // Mode 0: places a new find; any other mode does nothing.
  void Spawn(int mode);
  // Mode 0: a find whose time is past goes.
  void CheckExpiry(int mode);
  // Reasons 0 (taken, expired, left behind) and 1 (a mushroom eaten): no find,
  // and the walk grid rebuilt without its mark. Other reasons do nothing.
  void Remove(int reason);
  // Writes the find's mark into the walk grid again (after a rebuild); false
  // when its rectangle starts off the grid.
  bool MarkGrid();
  // The tutorial's find: a common shell at a fixed spot, replacing a live find.
  bool PlaceFixed() override;
  // How rare the live find is; common when there is none, AlreadyCollected
  // for an item whose collected flag is set.
  int32_t GetRarity() const;

  // The live find; the picking scripts read them.
  uint8_t active = 0;
  int32_t x = 0, y = 0;      // top left of its picture, world pixels
  Rect hitRect;              // the cells it marks: (x - 10, y - 20) to (x + 50, y + 40)
  uint32_t despawnTime = 0;  // game clock after which it goes; 0 none
  int32_t kind = 0;          // CollectableKind

 private:
  // Lays the find of this kind at (x, y) for its lifetime and marks it.
  bool Place(int32_t findKind, int32_t atX, int32_t atY);
  uint32_t Now() const;

  Game* game_;
  WalkGrid* walkGrid_;
  static CollectableSpawner* instance_;
};
