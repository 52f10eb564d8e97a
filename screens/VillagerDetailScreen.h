#pragma once
#include "engine/Window.h"

// The villager detail screen: one villager's skills, likes, family and health.
//
// Not built yet: it shows nothing.
class VillagerDetailScreen : public Window {
 public:
  VillagerDetailScreen() = default;
  ~VillagerDetailScreen() override = default;

  void DrawBackground() override {}
};
