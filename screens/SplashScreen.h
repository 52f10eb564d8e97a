#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Window.h"

class Game;
class Image;
class SoundBank;

// The first screen of every run: up to four start-up pictures, about four
// seconds each, with a chime. A click or a typed character moves to the next
// picture; F1 ends the splash at once. When it ends it hands over to the
// loading screen.
class SplashScreen : public Window {
 public:
  static constexpr int kMaxPictures = 4;
  static constexpr int kSecondsPerPicture = 4;

  // Loads the pictures that exist (a missing one is skipped) and builds the
  // sound bank with every sound and track.
  SplashScreen();
  ~SplashScreen() override;

  bool OnMouse(EventType type, int x, int y) override;
  bool OnKey(EventType type, int keyCode, int character) override;
  bool OnNotify(NotifyCode, int) override { return false; }
  void DrawBackground() override;
  void OnUpdate() override;

  int GetPictureCount() const { return pictureCount_; }
  int GetCurrentPicture() const { return currentPicture_; }

 private:
  // The next picture for a fresh four seconds, or the end after the last.
  void NextPicture();
  void End();

  Game* game_;
  SoundBank* soundBank_;
  int64_t deadline_ = 0;  // game clock
  int currentPicture_ = 0;
  bool started_ = false;
  std::array<std::unique_ptr<Image>, kMaxPictures> pictures_;
  int pictureCount_ = 0;
};
