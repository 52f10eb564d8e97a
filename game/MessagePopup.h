#pragma once
#include <cstdint>
#include <memory>

#include "engine/Popup.h"

class Game;
class GridImage;
class Image;

// The arrow of a message popup, pointing at its tip point.
namespace arrow_direction_enum {
enum ArrowDirection : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
}  // namespace arrow_direction_enum
using arrow_direction_enum::ArrowDirection;

// How the game shows a message: a green framed box with the text and an OK
// button, fading in and out. The tutorial's texts (TextId::FirstTutorial to
// LastTutorial) sit at the top edge (over the island view on the main screen)
// and may point a bouncing, glowing arrow at a place of the island or at a
// button; the screen below stays live for them. Built, run and destroyed by
// Game::ShowMessage.
class MessagePopup : public Popup {
 public:
  static constexpr int kOkId = 2;

  // (x, y) is the arrow's tip: in world pixels when arrowOnScenery is set (the
  // scenery layer then draws the arrow inside the island view), else in screen
  // pixels.
  MessagePopup(int32_t textId, int32_t direction, int x, int y, bool arrowOnScenery);
  ~MessagePopup() override;

  bool IsTutorialLayout() const { return tutorialLayout_; }
  int32_t GetTextId() const { return textId_; }

  bool OnMouse(EventType, int, int) override { return false; }
  // No key closes a message.
  bool OnKey(EventType, int, int) override { return false; }
  bool OnNotify(NotifyCode code, int parameter) override;
  // 1 until the OK button closes the popup, then 0.
  int GetResult() override { return result_; }
  void DrawContents() override;

  // Where the arrow picture's top-left corner sits before the bounce, and how
  // far it bounces.
  int GetArrowX() const { return arrowX_; }
  int GetArrowY() const { return arrowY_; }
  int GetBounce() const { return bounce_; }
  const Image* GetArrow() const { return arrow_.get(); }

 private:
  // Closes a waiting tutorial instruction once another message waits for this
  // screen: 3 seconds after it opened at the earliest.
  void CloseForWaitingMessage();
  void DrawMainGameText();
  void DrawArrow();

  bool tutorialLayout_;
  bool closeScheduled_ = false;
  int64_t closeTime_ = 0;
  int32_t textId_;
  int textWidth_ = 0;
  int textTop_ = 0;
  Game* game_;
  std::unique_ptr<GridImage> frame_;
  int32_t direction_;
  int arrowX_ = 0, arrowY_ = 0;
  int bounce_ = 0;
  bool arrowOnScenery_;
  int64_t openTime_ = 0;
  int64_t nextCheckTime_ = 0;
  double angle_ = -360.0;
  double angleStep_ = 5.0;
  std::unique_ptr<Image> arrow_;
  int result_ = 1;
};
