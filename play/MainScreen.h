#pragma once
#include "engine/Window.h"

// The main game screen: the island view with the villagers the player teaches,
// the HUD, the status line and the queued messages.
//
// Not built yet: it shows nothing.
class MainScreen : public Window {
 public:
  // Made by the shell on the loading frame that makes the island's services,
  // right after them.
  MainScreen();
  ~MainScreen() override;

  void DrawBackground() override {}
};
