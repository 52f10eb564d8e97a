#pragma once
#include "engine/Window.h"

// The three intro pages of a new game, the third asking whether the player
// wants the tutorial.
//
// Not built yet: they show nothing.
class IntroScreen1 : public Window {
 public:
  IntroScreen1() = default;
  ~IntroScreen1() override = default;

  // Cleared before the page is shown, so that it starts its timing and its
  // fade-in afresh.
  void ClearStarted() { started_ = false; }
  bool IsStarted() const { return started_; }

  void DrawBackground() override {}

 private:
  bool started_ = false;
};

class IntroScreen2 : public Window {
 public:
  IntroScreen2() = default;
  ~IntroScreen2() override = default;

  void DrawBackground() override {}
};

class IntroScreen3 : public Window {
 public:
  IntroScreen3() = default;
  ~IntroScreen3() override = default;

  void DrawBackground() override {}
};
