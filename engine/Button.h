#pragma once
#include <memory>

#include "engine/Control.h"
#include "engine/Types.h"
#include "engine/WStr.h"

class Font;
class Sound;
class StripImage;
class Window;
struct ButtonImpl;

// A push button: a picture of three frames side by side (normal, hover,
// pressed) with an optional label, or a label alone. A completed click plays
// the click sound and calls the listener's OnNotify(ControlClicked, id).
class Button : public Control {
 public:
  // Loads the picture as a strip of three frames and owns it; a null name
  // makes a button without a picture (size it with SetLabel).
  Button(int id, const char* imageFile, int x, int y, Window* listener);
  // The same over a picture that stays the caller's.
  Button(int id, StripImage* image, int x, int y, Window* listener);
  ~Button() override;

  void Move(int x, int y) override;
  int GetWidth() override;
  int GetHeight() override;
  void SetActive(bool on) override;
  // The frame and label colour of the current state.
  void Draw() override;

  virtual void DrawNormal();
  virtual void DrawHover();
  virtual void DrawPressed();

  // A label centred on the button in the colour of each state, sinking 2
  // pixels right and down while pressed; a null font means the default font at
  // drawing time. A button without a picture takes the label's box, grown by 2
  // pixels on every side, as its rectangle.
  void SetLabel(const char* text, Color normal, Color hover, Color pressed, Font* font);
  void SetLabel(const WChar* text, Color normal, Color hover, Color pressed, Font* font);
  // Sounds played on a click and when the pointer enters; null for none; not owned.
  void SetSounds(Sound* click, Sound* hover);
  Font* GetFont() const;

  // 0 normal, 1 hover, 2 pressed.
  int GetState() const;
  // Where a click hits it, in screen pixels; whether it takes clicks now.
  Rect GetScreenRect() const;
  bool IsActive() const;

 private:
  void DrawInState(int state);
  std::unique_ptr<ButtonImpl> impl_;
};
