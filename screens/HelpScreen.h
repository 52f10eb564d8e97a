#pragma once
#include "engine/Window.h"

// The help pages and the credits.
//
// Not built yet: it shows nothing.
class HelpScreen : public Window {
 public:
  HelpScreen() = default;
  ~HelpScreen() override = default;

  void DrawBackground() override {}
};
