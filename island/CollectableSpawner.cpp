#include "island/CollectableSpawner.h"

#include "game/Game.h"

CollectableSpawner* CollectableSpawner::instance_ = nullptr;

CollectableSpawner* CollectableSpawner::Instance() {
  if (instance_ == nullptr) instance_ = new CollectableSpawner();
  return instance_;
}

void CollectableSpawner::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

CollectableSpawner::CollectableSpawner() : game_(Game::Instance()) { game_->collectables = this; }

CollectableSpawner::~CollectableSpawner() {
  // The game may have gone first (tests tear down in any order).
  if (Game::Instance() == game_ && game_->collectables == this) game_->collectables = nullptr;
}
