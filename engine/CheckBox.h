#pragma once
#include <memory>

#include "engine/Control.h"
#include "engine/Types.h"

class Font;
class Sound;
class StripImage;
class Window;
struct CheckBoxImpl;

// A box that is checked or not, drawn from a strip of two sets of frames
// (first the unchecked normal, hover and pressed frames, then the checked
// ones), with a label to its right. Check boxes linked into a ring with
// SetGroupNext form a radio group: clicking one checks it and unchecks the
// others. A click notifies the listener with ControlClicked and the id.
class CheckBox : public Control {
 public:
  // The picture stays the caller's; the label is copied.
  CheckBox(int id, StripImage* image, int x, int y, Window* listener, const char* label, Color labelColour,
           Font* font);
  ~CheckBox() override;

  void Move(int x, int y) override;
  // The box, and with a label and a font, half a box of space and the label.
  int GetWidth() override;
  int GetHeight() override;
  void SetActive(bool on) override;
  void Draw() override;

  void SetChecked(bool checked);
  bool IsChecked() const;
  void SetGroupNext(CheckBox* next);
  CheckBox* GetGroupNext() const;
  // Sounds played on a click and when the pointer enters; null for none; not owned.
  void SetSounds(Sound* click, Sound* hover);

  // 0 normal, 1 hover, 2 pressed.
  int GetState() const;

 private:
  std::unique_ptr<CheckBoxImpl> impl_;
};
