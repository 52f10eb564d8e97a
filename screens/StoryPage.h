#pragma once
#include <memory>

#include "engine/Types.h"
#include "engine/Window.h"
#include "screens/PictureFade.h"

class GridImage;

// A picture story page: a full-screen picture with lines of story in black,
// under a black veil that fades in and, once the player asks to leave, out
// again before the page hands over to the next state. The intro pages and the
// ending are such pages.
class StoryPage : public Window {
 public:
  // One line of story: its text id and the point its centre top sits at.
  struct Line {
    int textId, x, y;
  };

  ~StoryPage() override;

  void DrawBackground() override;
  // The fade, then the page's own frame (music).
  void OnUpdate() override;

  float GetFadeLevel() const { return fade_.GetLevel(); }
  bool IsFadeInDone() const { return fade_.IsFadeInDone(); }
  bool IsLeaveRequested() const { return fade_.IsLeaveRequested(); }

 protected:
  StoryPage(const char* picture, const Line* lines, int lineCount, int nextState, bool endFadeAtZero = false);

  // A click anywhere or a typed character asks to leave; nothing is consumed.
  bool LeaveOnClickOrCharacter(EventType type);
  void RequestLeave() { fade_.RequestLeave(); }
  virtual void OnFadeInEnded() {}
  // Every frame, after the fade.
  virtual void OnFrame() {}

  PictureFade fade_;

 private:
  std::unique_ptr<GridImage> picture_;
  Rect veil_{0, 0, 800, 600};
  int nextState_;
};
