#pragma once
#include "screens/StoryPage.h"

// The ending shown when the player rings the restored gong: the picture and
// its lines fade in, the gong sounds once, and a click or a typed character
// fades back to the village. The shell builds it afresh for every visit; it
// leaves the music alone.
class GameWonScreen : public StoryPage {
 public:
  GameWonScreen();
  ~GameWonScreen() override;

  bool OnMouse(EventType type, int, int) override { return LeaveOnClickOrCharacter(type); }
  bool OnKey(EventType type, int, int) override { return LeaveOnClickOrCharacter(type); }
  bool OnNotify(NotifyCode, int) override { return false; }

 protected:
  void OnFadeInEnded() override;
};
