#pragma once
#include "engine/Window.h"

// The ending shown once the island's gong is restored.
//
// Not built yet: it shows nothing.
class GameWonScreen : public Window {
 public:
  GameWonScreen() = default;
  ~GameWonScreen() override = default;

  void DrawBackground() override {}
};
