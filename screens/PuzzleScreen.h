#pragma once
#include "engine/Window.h"

// The puzzles and milestones screen: the sixteen puzzles, solved or covered.
//
// Not built yet: it shows nothing.
class PuzzleScreen : public Window {
 public:
  PuzzleScreen() = default;
  ~PuzzleScreen() override = default;

  void DrawBackground() override {}
};
