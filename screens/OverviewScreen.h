#pragma once
#include "engine/Window.h"

// The overview map: the whole island with its villagers at a quarter of their size.
//
// Not built yet: it shows nothing.
class OverviewScreen : public Window {
 public:
  OverviewScreen() = default;
  ~OverviewScreen() override = default;

  void DrawBackground() override {}
};
