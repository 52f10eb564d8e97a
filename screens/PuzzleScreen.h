#pragma once
#include <memory>
#include <string>

#include "engine/Window.h"
#include "screens/ScreenKit.h"

class GridImage;
class Image;

// "Puzzles and Milestones": the sixteen puzzles in a grid of four by four, a
// solved one showing its picture, an unsolved one a cover. A press on a solved
// puzzle tells its story and after how many hours it was completed, on an
// unsolved one that it is not completed yet. Statistics opens the statistics
// dialog over the screen. Built once; runs no simulation.
class PuzzleScreen : public Window {
 public:
  static constexpr int kDoneId = 1;
  static constexpr int kStatisticsId = 2;
  static constexpr int kPuzzles = 16;

  PuzzleScreen();
  ~PuzzleScreen() override;

  // A press on a puzzle opens its box; nothing is consumed.
  bool OnMouse(EventType type, int x, int y) override;
  // Escape is Done (consumed); F1 leaves silently; F3 switches the cursor.
  bool OnKey(EventType type, int keyCode, int character) override;
  bool OnNotify(NotifyCode code, int parameter) override;
  void DrawBackground() override;
  // The first visit's welcome and the messages queued for the screen.
  void OnUpdate() override;

  // The puzzle whose hit rectangle (edges included) holds the point, the first
  // in puzzle order; -1 for none.
  static int PuzzleAt(int x, int y);
  static bool IsSolved(int puzzle);
  // A solved puzzle's box: its story, an empty line and "Completed in N hours.".
  static std::string StoryText(int puzzle);

 private:
  std::unique_ptr<Image> background_;
  std::unique_ptr<GridImage> covers_, pictures_;
  screen_kit::CursorSwitch cursor_;
};
