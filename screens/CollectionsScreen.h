#pragma once
#include "engine/Window.h"

// The collections screen: the four collections of twelve finds and the gong's pieces.
//
// Not built yet: it shows nothing.
class CollectionsScreen : public Window {
 public:
  CollectionsScreen() = default;
  ~CollectionsScreen() override = default;

  void DrawBackground() override {}
};
