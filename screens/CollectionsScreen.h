#pragma once
#include <array>
#include <memory>

#include "engine/Window.h"
#include "screens/ScreenKit.h"

class GridImage;
class TextField;

// Which of the 48 finds the children brought home, as four panels of twelve
// (butterflies, shells, beetles, pebbles) with their counts, and the gong's
// four pieces in the middle. Hovering over a row of four tells how many of
// that row's rarity are found. Built once; runs no simulation.
class CollectionsScreen : public Window {
 public:
  static constexpr int kDoneId = 1;
  static constexpr int kSets = 4;
  static constexpr int kItemsPerSet = 12;
  static constexpr int kGongPieces = 4;

  CollectionsScreen();
  ~CollectionsScreen() override;

  // A pointer move sets the hover line; nothing is consumed.
  bool OnMouse(EventType type, int x, int y) override;
  // Escape is Done (consumed); F1 leaves silently; F3 switches the cursor.
  bool OnKey(EventType type, int keyCode, int character) override;
  bool OnNotify(NotifyCode code, int parameter) override;
  void DrawBackground() override;
  // The first visit's welcome, the counts, the messages queued for the screen.
  void OnUpdate() override;

  // The hover line for a pointer there: a row's count and its words, or empty.
  static std::string HoverTextAt(int x, int y);
  // How many of the set's twelve finds, and of the gong's pieces, are home.
  static int CountSet(int set);
  static int CountGongPieces();

  const TextField* GetHoverLine() const { return hoverLine_; }
  const TextField* GetCountLabel(int set) const { return counts_[set]; }  // set 4: the gong

 private:
  std::unique_ptr<GridImage> background_;
  std::array<std::unique_ptr<GridImage>, kSets> sheets_;
  std::unique_ptr<GridImage> gongPieces_;
  TextField* hoverLine_;
  std::array<TextField*, kSets + 1> counts_{};
  screen_kit::CursorSwitch cursor_;
};
