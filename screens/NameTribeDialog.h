#pragma once
#include <memory>

#include "engine/Popup.h"

class GridImage;
class TextField;

// "Please name your tribe...": the name of the first tribe, asked when Play
// finds no tribe at all. OK with a name starts a new game for it in the first
// free slot and saves it; Cancel (or any close but OK) leaves no trace.
//
//   NameTribeDialog ask(0);
//   if (ask.DoModal(this, false) == 0) ...  // named and saved
class NameTribeDialog : public Popup {
 public:
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;
  static constexpr int kNameId = 3;
  static constexpr int kMaxTyped = 32;

  explicit NameTribeDialog(int style);
  ~NameTribeDialog() override;

  // Escape is Cancel, Enter is OK; both consumed.
  bool OnKey(EventType type, int keyCode, int character) override;
  bool OnNotify(NotifyCode code, int parameter) override;
  // 0 after OK with a name; -1 otherwise, a close by the quit flag or a
  // change of screen included.
  int GetResult() override { return result_; }
  void DrawContents() override {}

  // The slot a new first tribe goes into: the first one not in use, or slot 1
  // when every slot holds a file that did not load (the save sets it aside).
  static int SlotForNewTribe();

 private:
  void Accept();

  std::unique_ptr<GridImage> frame_;
  TextField* name_;
  int result_ = -1;
};
