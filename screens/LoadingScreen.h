#pragma once
#include <memory>

#include "engine/Window.h"

class Game;
class GridImage;
class ProgressMeter;
class TextField;

// The screen shown while the shell builds the other screens and services: a
// picture under a white veil, the logos, a random tip and the loading bar. It
// adds one percent a frame to what the shell sets and, at 99, hands over to
// the game in progress or, when there is none, to the title.
class LoadingScreen : public Window {
 public:
  static constexpr int kHandOverPercent = 99;

  LoadingScreen();
  ~LoadingScreen() override;

  void SetProgress(int percent) { progress_ = percent; }
  int GetProgress() const { return progress_; }

  // Clicks and keys pass through untouched.
  bool OnMouse(EventType, int, int) override { return false; }
  void DrawBackground() override;
  void OnUpdate() override;

 private:
  Game* game_;
  ProgressMeter* meter_;
  std::unique_ptr<GridImage> background_, logo_, makerLogo_, publisherLogo_, smallLogo_;
  int progress_ = 0;
};
