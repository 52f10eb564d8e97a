#pragma once
#include "game/IslandLinks.h"

class Game;
class Image;

// The island's scenery: the sprites that show the tribe's progress (huts,
// projects, finds) over the island picture, and one overlay picture that a
// tutorial message points into the island view.
//
// Not built yet: the sprites and their drawing come later. For now the layer
// keeps the overlay it is given and rebuilds nothing.
class SceneryLayer : public SceneryLink {
 public:
  // The one layer, made over the game given when there is none yet.
  static SceneryLayer& Make(Game& game);
  // The one layer; made on first use over the game.
  static SceneryLayer* Instance();
  static void Destroy();

  // Fills the sprite list anew from the tribe's state.
  void Rebuild() {}

  void SetOverlayImage(Image* image, int x, int y) override;
  void ClearOverlayImage() override;
  const Image* GetOverlayImage() const { return overlay_; }
  int GetOverlayX() const { return overlayX_; }
  int GetOverlayY() const { return overlayY_; }

 private:
  explicit SceneryLayer(Game& game);
  ~SceneryLayer() override;
  SceneryLayer(const SceneryLayer&) = delete;
  SceneryLayer& operator=(const SceneryLayer&) = delete;

  Game* game_;
  Image* overlay_ = nullptr;  // not owned
  int overlayX_ = 0, overlayY_ = 0;
  static SceneryLayer* instance_;
};
