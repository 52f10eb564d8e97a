#pragma once
#include <functional>
#include <memory>

#include "engine/Types.h"
#include "engine/Window.h"

class Button;
class GridImage;
class Image;
class TextField;

// The title menu: Play, Start Over, Options, Help, Quit and, while a tribe is
// current, Change Tribe with the tribe's name. The dragonflies rest in the
// bottom-left corner, follow the pointer once it visits that corner and fly
// home after seven seconds without a move. Built once, kept to shut-down.
class TitleScreen : public Window {
 public:
  static constexpr int kPlayId = 1;
  static constexpr int kChangeTribeId = 2;
  static constexpr int kOptionsId = 3;
  static constexpr int kHelpId = 4;
  static constexpr int kQuitId = 5;
  static constexpr int kStartOverId = 6;
  static constexpr int kTribeLabelId = 7;
  static constexpr int kIdleSeconds = 7;

  // lifeTick catches the village up when a tribe comes into view; by default
  // the life simulation's.
  explicit TitleScreen(std::function<void()> lifeTick = {});
  ~TitleScreen() override;

  // Zones, their sounds and the dragonflies; nothing is consumed.
  bool OnMouse(EventType type, int x, int y) override;
  bool OnKey(EventType, int, int) override { return false; }
  bool OnNotify(NotifyCode code, int parameter) override;
  void DrawBackground() override;
  void OnUpdate() override;
  void OnActivate(bool on) override;

  // Shows the tribe's name and Change Tribe while a slot is current (a life
  // tick each time they come into view), hides them otherwise.
  void RefreshTribeLabel();
  int GetHoverZone() const { return hoverZone_; }

 private:
  // Play, or Start Over agreed to: the game in progress, else (naming the
  // first tribe when there is none) the intro pages.
  bool Continue();
  bool ChangeTribe();
  bool StartOver();

  std::function<void()> lifeTick_;
  int64_t idleDeadline_;
  Point pointer_;
  int hoverZone_ = 0;
  std::unique_ptr<Image> background_;
  std::unique_ptr<GridImage> logo_, smallLogo_, boxes_;
  Button* changeTribe_;
  TextField* tribeLabel_;
};
