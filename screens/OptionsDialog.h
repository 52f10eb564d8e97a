#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/Popup.h"

class CheckBox;
class GridImage;
class Image;
class StripImage;

// "Options": the sound and music volumes on two sliders, the four music
// tracks, the difficulty, the game speed and full screen or a window. Every
// change takes effect as it is made, in the current tribe's options (the full
// screen choice in the settings); Done only closes the dialog.
class OptionsDialog : public Popup {
 public:
  static constexpr int kDoneId = 2;
  static constexpr int kFirstTrackId = 4;  // tracks 1 to 4
  static constexpr int kTracks = 4;
  static constexpr int kMaxHandleOffset = 240;
  // The slider's step: the single-precision number nearest 1/236.
  static constexpr float kVolumePerPixel = 0.004237288f;

  // How the life simulation's timers follow a change of game speed.
  using RescaleTimers = std::function<void(int32_t oldSpeed, int32_t newSpeed)>;

  // The button's label and the frame's style; the timers by default go to the
  // life simulation.
  OptionsDialog(int buttonTextId, int style, RescaleTimers rescale = {});
  ~OptionsDialog() override;

  // The sliders and radios; nothing is consumed.
  bool OnMouse(EventType type, int x, int y) override;
  // Done, and the track boxes.
  bool OnNotify(NotifyCode code, int parameter) override;
  int GetResult() override { return 0; }
  void DrawContents() override;

  // The volume a handle offset stands for (0 to about 1.017).
  static float VolumeAt(int offset);
  // Where the handle of a volume stands: volume x 236 truncated, held to the
  // bar (a damaged or odd volume never puts it outside, nor is it undefined).
  static int HandleOffset(float volume);

  bool IsFullscreenChoiceEnabled() const { return fullscreenChoiceEnabled_; }
  bool IsFullscreenShown() const { return fullscreenShown_; }
  int GetSoundHandle() const { return soundHandle_; }
  int GetMusicHandle() const { return musicHandle_; }
  // The content area's top-left corner: every position of the layout is relative to it.
  Point GetContentOrigin() const { return {contentLeft_, contentTop_}; }

 private:
  void ChooseFullscreen(bool on);
  void ChooseSpeed(int32_t speed);
  void Drag(bool sound, int x);
  void DrawRadio(int x, int y, bool selected);

  RescaleTimers rescale_;
  bool fullscreenChoiceEnabled_;
  bool fullscreenShown_ = false;
  bool draggingSound_ = false, draggingMusic_ = false;
  int soundHandle_ = 0, musicHandle_ = 0;
  int contentLeft_ = 0, contentCentreX_ = 0, contentTop_ = 0;
  std::unique_ptr<GridImage> frame_;
  std::unique_ptr<StripImage> checkStrip_;
  std::unique_ptr<Image> radioOff_, radioOn_, sliderBar_, sliderHandle_;
  std::array<CheckBox*, kTracks> tracks_{};
};
