#pragma once
#include "engine/Window.h"

// The technologies screen: the six areas and their levels, bought with tech points.
//
// Not built yet: it shows nothing.
class TechScreen : public Window {
 public:
  TechScreen() = default;
  ~TechScreen() override = default;

  void DrawBackground() override {}
};
