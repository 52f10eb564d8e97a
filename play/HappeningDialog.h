#pragma once
#include <memory>
#include <string>

#include "engine/Popup.h"
#include "play/Happenings.h"

class Button;
class Font;
class GridImage;

// An island happening: something befalls the whole village, without a
// choice. The happening is drawn and applied while the dialog is built, so it
// has happened before the player reads of it; the OK button only closes the
// dialog. Keys do nothing.
//
//   HappeningDialog happening(kAnyHappening, magnitude);
//   happening.DoModal(mainScreen, false);
class HappeningDialog : public Popup {
 public:
  static constexpr int kOkId = 4;
  static constexpr int kWidth = 464;

  // kind: kHappeningsOfTrouble, kHappeningsOfFortune or any other value for
  // all; magnitude: 1 to 10 sizes some effects (see Choose).
  HappeningDialog(int kind, int magnitude);
  ~HappeningDialog() override;

  bool OnNotify(NotifyCode code, int param) override;
  int GetResult() override { return 0; }
  void DrawContents() override;

  // Up to ten draws from the kind's range, each tested against the
  // happening's rule; the first accepted is applied, BlessingsDayStroll when
  // none was. The magnitude is held to 1..10 first, a negative one drawn.
  void Choose(int kind, int magnitude);
  // The happening's text, with what it appends, and its effects.
  void Apply(int happening, int magnitude);

  int GetHappening() const { return happening_; }
  int GetMagnitude() const { return magnitude_; }
  const std::string& Text() const { return text_; }
  int GetTextTop() const { return textTop_; }

 private:
  int happening_ = -1;
  int magnitude_ = 0;
  int textTop_ = 0;
  std::string text_;
  Font* font_;
  std::unique_ptr<GridImage> frameImage_;
  std::unique_ptr<Button> okButton_;
};
