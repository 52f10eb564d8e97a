#pragma once
#include <memory>

#include "engine/Window.h"

class Image;

// The title menu, where play starts, a tribe is chosen and the game ends.
//
// Not built yet: it shows the title picture with Play (the game in progress,
// else the intro pages), Help and Quit.
class TitleScreen : public Window {
 public:
  static constexpr int kPlayId = 1;
  static constexpr int kHelpId = 4;
  static constexpr int kQuitId = 5;

  TitleScreen();
  ~TitleScreen() override;

  bool OnNotify(NotifyCode code, int parameter) override;
  void DrawBackground() override;

 private:
  std::unique_ptr<Image> picture_;
};
