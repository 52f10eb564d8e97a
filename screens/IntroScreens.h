#pragma once
#include "screens/ScreenKit.h"
#include "screens/StoryPage.h"

class Button;

// The three story pages that open every new game. The first two move on at a
// click or a typed character; the third asks whether the tutorial tips should
// be on, and the answer starts the game.
class IntroScreen1 : public StoryPage {
 public:
  IntroScreen1();
  ~IntroScreen1() override;

  // Cleared before the page is shown, so that it starts its fade-in afresh.
  void ClearStarted() { fade_.Restart(); }
  bool IsStarted() const { return fade_.IsStarted(); }

  bool OnMouse(EventType type, int, int) override { return LeaveOnClickOrCharacter(type); }
  bool OnKey(EventType type, int, int) override { return LeaveOnClickOrCharacter(type); }
  bool OnNotify(NotifyCode, int) override { return false; }
  // Every activation starts the fade afresh.
  void OnActivate(bool on) override;

 protected:
  void OnFrame() override;
};

class IntroScreen2 : public StoryPage {
 public:
  IntroScreen2();
  ~IntroScreen2() override;

  bool OnMouse(EventType type, int, int) override { return LeaveOnClickOrCharacter(type); }
  bool OnKey(EventType type, int, int) override { return LeaveOnClickOrCharacter(type); }
  bool OnNotify(NotifyCode, int) override { return false; }

 protected:
  void OnFrame() override;
};

class IntroScreen3 : public StoryPage {
 public:
  static constexpr int kYesId = 1;
  static constexpr int kNoId = 2;

  IntroScreen3();
  ~IntroScreen3() override;

  // Only the buttons take clicks.
  bool OnMouse(EventType, int, int) override { return false; }
  // F1 enters the game without an answer, F3 switches the software cursor.
  bool OnKey(EventType type, int keyCode, int character) override;
  // Yes or No: the tribe's one-shot messages, the game's start, the fade-out.
  bool OnNotify(NotifyCode code, int parameter) override;

 protected:
  void OnFadeInEnded() override;
  void OnFrame() override;

 private:
  Button* yes_;
  Button* no_;
  screen_kit::CursorSwitch cursor_;
};
