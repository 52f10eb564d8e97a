#pragma once
#include <array>
#include <memory>

#include "engine/Window.h"
#include "screens/ScreenKit.h"

class Button;
class Image;

// The help pages and the credits on a common panel: arrows turn the four help
// pages, Credits shows the credits page (its left arrow leads back to the help
// page shown before), Menu returns to the title. Built once; the page shown
// survives from one visit to the next.
class HelpScreen : public Window {
 public:
  static constexpr int kMenuId = 1;
  static constexpr int kCreditsId = 2;
  static constexpr int kLeftId = 4;
  static constexpr int kRightId = 5;
  static constexpr int kLastHelpPage = 3;
  static constexpr int kCreditsPage = 4;

  HelpScreen();
  ~HelpScreen() override;

  bool OnMouse(EventType, int, int) override { return false; }
  // F1 goes to the main game, F3 switches the software cursor; nothing consumed.
  bool OnKey(EventType type, int keyCode, int character) override;
  bool OnNotify(NotifyCode code, int parameter) override;
  void DrawBackground() override;
  void OnUpdate() override { UpdateArrows(); }

  int GetPage() const { return page_; }

 private:
  // The arrows that lead somewhere from the page shown: left from pages 1 to
  // 4, right from pages 0 to 2. Run after every page change, so a second click
  // in the same batch of events never meets an arrow that should be gone.
  void UpdateArrows();
  void Show(Button* button, bool shown);

  std::unique_ptr<Image> panel_;
  std::array<std::unique_ptr<Image>, kCreditsPage + 1> pages_;
  int page_ = 0;
  int savedPage_ = 0;
  Button* menu_;
  Button* credits_;
  Button* left_;
  Button* right_;
  screen_kit::CursorSwitch cursor_;
};
