#pragma once
#include <memory>

#include "engine/Popup.h"

class GridImage;

// The game's modal question and notice box: one centred text and an OK button,
// or OK and Cancel, in a frame sized to the text and centred on the screen.
// Built as a local object, run with DoModal(parent, false), read, destroyed:
//
//   MessageDialog ask(819, style, true);
//   if (ask.DoModal(this, false) == 0) ...  // OK
//
// The answer is 0 for OK and -1 for Cancel. Escape answers Cancel and Enter
// OK, with or without a Cancel button. A box with Cancel that closes any other
// way (the window's close command, the screen changing under it) answers
// Cancel, so no question is ever taken as agreed to without the player's click.
class MessageDialog : public Popup {
 public:
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;

  // The text of that id in the text table.
  MessageDialog(int textId, int style, bool hasCancel);
  // A ready text.
  MessageDialog(const char* text, int style, bool hasCancel);
  ~MessageDialog() override;

  bool OnMouse(EventType, int, int) override { return false; }
  bool OnKey(EventType type, int keyCode, int character) override;
  bool OnNotify(NotifyCode code, int parameter) override;
  int GetResult() override { return result_; }
  // The label and the buttons draw themselves as children.
  void DrawContents() override {}

 private:
  void Build(const char* text, int style, bool hasCancel);

  std::unique_ptr<GridImage> frame_;
  int result_ = 0;
};
