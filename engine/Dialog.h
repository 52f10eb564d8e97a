#pragma once
#include <functional>

#include "engine/Window.h"

// A window run modally over the window that opened it, in its own update,
// draw and present loop. Built as a local object by the code that opens it,
// run with DoModal, read for its result and destroyed, deleting its controls
// with it.
class Dialog : public Window {
 public:
  Dialog() = default;
  // Deletes the dialog's controls, so the code that opened it never does.
  ~Dialog() override;

  // Runs the dialog until it reports itself closed or the quit flag is set
  // (at least one frame), and returns its result. A dialog that is not live
  // is a stop: the background is drawn under a dark veil, is not updated and
  // gets no input but system notifications. A live dialog keeps the
  // background updated and receiving what the dialog does not take. Without
  // a background the dialog is drawn over black.
  int DoModal(Window* background, bool live);

  // Stands in for the modal loop of every DoModal while set (tests): it is
  // given the dialog, active and registered as the loop would have it, plays
  // the player's part (clicks through OnNotify, frames through Update) and
  // returns; DoModal then returns the dialog's result. Empty: the real loop.
  using ModalHook = std::function<void(Dialog& dialog)>;
  static void SetModalHook(ModalHook hook);
  // The real modal loop: frames until the dialog closes or the quit flag is
  // set. A hook that lets input answer runs it, with its hand before each frame.
  void RunLoop(const std::function<void()>& beforeEachFrame = {});

  // The rectangle of that size centred on the screen.
  void CenterOnScreen(int width, int height);
  // Keeps the size, puts the top-left corner at (x, y).
  void MoveTo(int x, int y);

  // The background's update first when live, then the dialog's own.
  void Update() override;
  // The background (under the veil unless live) or black, then the dialog.
  void Draw() override;

  virtual bool IsClosed() = 0;
  virtual int GetResult() = 0;

  bool IsLive() const { return live_; }

 protected:
  Window* background_ = nullptr;  // not owned
  bool live_ = false;

 private:
  static ModalHook modalHook_;
};
