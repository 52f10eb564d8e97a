#pragma once
// The main screen driven by mouse and keys through the input dispatcher, as
// the window delivers them: capture and the HUD buttons' precedence are real.
//
//   class MyTest : public play_testing::GestureTest {};
//   TEST_F(MyTest, ...) {
//     StartNewGame();
//     Show();
//     Press(At(0));     // the middle of villager 0's sprite
//     Move({5, 0});     // by 5 pixels: lifted
//     Release();
//   }
#include <algorithm>

#include "engine/InputDispatcher.h"
#include "tests/play/support/PlayTest.h"

namespace play_testing {

class GestureTest : public PlayTest {
 public:
  // The left button goes down, moves and comes up at screen points; Move and
  // Release go from the last point.
  bool Press(Point at) {
    pointer_ = at;
    backend().pointer.leftDown = true;
    return InputDispatcher::Instance()->DispatchMouse(MouseDown, at.x, at.y);
  }
  bool MoveTo(Point at) {
    pointer_ = at;
    return InputDispatcher::Instance()->DispatchMouse(MouseMove, at.x, at.y);
  }
  bool Move(Point by) { return MoveTo({pointer_.x + by.x, pointer_.y + by.y}); }
  bool Release() {
    backend().pointer.leftDown = false;
    return InputDispatcher::Instance()->DispatchMouse(MouseUp, pointer_.x, pointer_.y);
  }
  bool Click(Point at) {
    Press(at);
    return Release();
  }
  // A character key, and a key that has a code.
  bool Type(char character) { return InputDispatcher::Instance()->DispatchKey(Char, 0, character); }
  bool KeyDown(int keyCode) { return InputDispatcher::Instance()->DispatchKey(::KeyDown, keyCode, 0); }

  // The middle of the villager's sprite on the screen.
  Point At(int villager) {
    const Villager& v = this->villager(villager);
    return ScreenPointOf({v.x + 20, v.y + 32});
  }
  // The camera moved so that the world point shows in the middle of the
  // island view, or as near it as the camera's bounds let it.
  void LookAt(Point world) {
    record().cameraX =
        std::clamp(world.x - (MainScreen::kViewRect.left + MainScreen::kViewRect.right) / 2, -205, 885);
    record().cameraY =
        std::clamp(world.y - (MainScreen::kViewRect.top + MainScreen::kViewRect.bottom) / 2, -5, 1205);
  }
  // A villager held in the hand, its feet over the world point, as a carry
  // leaves it (the camera showing the point).
  void HoldOver(int villager, Point foot) {
    LookAt(foot);
    const Point hand(foot.x - record().cameraX + 5, foot.y - record().cameraY - 46);
    pointer_ = hand;
    backend().pointer.leftDown = true;
    screen().HoldVillager(villager, hand);
    InputDispatcher::Instance()->SetCapture(&screen());
  }
  EventHandler* Capture() { return InputDispatcher::Instance()->GetCapture(); }

 private:
  Point pointer_;
};

}  // namespace play_testing
