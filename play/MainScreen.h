#pragma once
#include "engine/Window.h"

// The main game screen: the island view with the villagers the player teaches,
// the HUD, the status line and the queued messages.
//
// Not built yet: building it sets up the island's services; it shows nothing.
class MainScreen : public Window {
 public:
  // Creates, on first use, the village, the walk grid, the scenery, the birds,
  // the dragonflies, the collectables, the life simulation, the effect sprites
  // and the sound emitters.
  MainScreen();
  ~MainScreen() override;

  void DrawBackground() override {}
};
