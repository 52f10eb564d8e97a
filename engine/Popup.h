#pragma once
#include <memory>

#include "engine/Dialog.h"
#include "engine/Types.h"

class GridImage;
class NinePatch;

// The dialog the game uses: drawn inside a nine-patch frame centred on the
// screen, fading in and out when animated, and closing itself at once when the
// game changes screens under it (the application's state number differs from
// the one at its construction).
//
// The contents (DrawContents) show only while the popup is at full level; its
// controls stay inactive until the fade-in ends and go on the first frame of
// the fade-out, while the frame itself fades.
class Popup : public Dialog {
 public:
  explicit Popup(bool animated);
  ~Popup() override;

  // Builds the frame from the nine cells for that size (rounded up to whole
  // cells), sizes the popup to it and centres it on the screen; an animated
  // popup starts its fade-in from 0, which also cancels a fade-out.
  void SetFrame(GridImage* cells, int width, int height);
  // An animated popup fades out (after a fade-in that still runs); any other closes now.
  void Close();
  bool IsClosed() override { return closed_; }

  void MoveTo(int x, int y);
  using Window::SetRect;
  void SetRect(const Rect& rect);
  // Clips the frame (not the contents) to the rectangle.
  void SetClipRect(const Rect& clip);

  void DrawBackground() override;
  void OnUpdate() override;
  void OnActivate(bool on) override;
  virtual void DrawContents() = 0;

  float GetLevel() const { return level_; }
  bool IsFadingIn() const { return fadingIn_; }
  bool IsFadingOut() const { return fadingOut_; }
  int GetOwnerState() const { return ownerState_; }

 private:
  bool StateChanged() const;

  Rect frame_;
  Rect clip_;
  bool clipOn_ = false;
  int ownerState_;
  std::unique_ptr<NinePatch> cells_;
  bool animated_;
  bool fadingIn_ = false;
  bool fadingOut_ = false;
  // A float on purpose: ten steps of 0.1 reach 1 in exactly ten frames.
  float level_ = 1.0f;
  bool closed_ = false;
};
