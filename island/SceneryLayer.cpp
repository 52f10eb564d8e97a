#include "island/SceneryLayer.h"

#include "game/Game.h"

SceneryLayer* SceneryLayer::instance_ = nullptr;

SceneryLayer& SceneryLayer::Make(Game& game) {
  if (instance_ == nullptr) instance_ = new SceneryLayer(game);
  return *instance_;
}

SceneryLayer* SceneryLayer::Instance() { return instance_ ? instance_ : &Make(*Game::Instance()); }

void SceneryLayer::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

SceneryLayer::SceneryLayer(Game& game) : game_(&game) { game_->scenery = this; }

SceneryLayer::~SceneryLayer() {
  // The game may have gone first (tests tear down in any order).
  if (Game::Instance() == game_ && game_->scenery == this) game_->scenery = nullptr;
}

void SceneryLayer::SetOverlayImage(Image* image, int x, int y) {
  overlay_ = image;
  overlayX_ = x;
  overlayY_ = y;
}

void SceneryLayer::ClearOverlayImage() { overlay_ = nullptr; }
