#pragma once
#include "game/IslandLinks.h"

class Game;

// The finds of the island: mushrooms and the collectables of the four
// collections, one at a time, appearing and expiring on the game clock.
//
// Not built yet: no find is ever placed.
class CollectableSpawner : public CollectablesLink {
 public:
  static CollectableSpawner* Instance();
  static void Destroy();

  // The tutorial's shell for a child to find; false while finds do not exist.
  bool PlaceFixed() override { return false; }

 private:
  CollectableSpawner();
  ~CollectableSpawner() override;
  CollectableSpawner(const CollectableSpawner&) = delete;
  CollectableSpawner& operator=(const CollectableSpawner&) = delete;

  Game* game_;
  static CollectableSpawner* instance_;
};
