#pragma once
#include <memory>
#include <string>

#include "engine/Popup.h"

class Button;
class Font;
class Game;
class GridImage;
class Village;

// An event about one villager that asks for one of two answers: the story page
// with the villager's figure and two answer buttons; a click on one plays the
// answer sound, swaps both for the OK button and applies the answer's outcome,
// which writes the result page; OK fades the dialog out. Keys do nothing, and
// the buttons take clicks only once the fade-in has ended.
//
// A dialog whose set-up found no villager closes by itself: it fades in and
// straight out again, no answer button is ever shown and nothing changes.
class ChoiceDialog : public Popup {
 public:
  static constexpr int kChoiceAId = 2;
  static constexpr int kChoiceBId = 3;
  static constexpr int kOkId = 4;

  ~ChoiceDialog() override;

  bool OnNotify(NotifyCode code, int param) override;
  int GetResult() override { return 0; }
  void DrawContents() override;

  // The page shown: the result once an answer was chosen, else the story.
  const std::string& Page() const { return showResult_ ? resultText_ : storyText_; }
  const std::string& StoryText() const { return storyText_; }
  const std::string& ResultText() const { return resultText_; }
  const std::string& ChoiceAText() const { return choiceAText_; }
  const std::string& ChoiceBText() const { return choiceBText_; }
  bool ShowsResult() const { return showResult_; }
  int GetVillager() const { return villager_; }
  // -1 before an answer, then 1 for the first and 2 for the second.
  int GetChoice() const { return choice_; }
  int GetPopupWidth() const { return popupWidth_; }
  int GetContentTop() const { return contentTop_; }
  int GetIconY() const { return iconY_; }

  // Where the figure stands: screen x 365, at the icon's y.
  static constexpr int kIconX = 365;

 protected:
  ChoiceDialog();

  // Lays the dialog out around the story page; the derived constructor calls
  // it once its set-up has filled the texts, the width and the villager. Not
  // ready: the dialog closes once its frame is set (setting the frame would
  // cancel an earlier close).
  void Build(bool ready);
  // The chosen answer's outcome: writes the result page and changes the game.
  // Runs once, and only for a dialog about a villager.
  virtual void ApplyOutcome() = 0;

  // The texts, expanded for the villager; the frame's asked width.
  std::string storyText_, resultText_, choiceAText_, choiceBText_;
  int popupWidth_ = 200;
  int villager_ = -1;
  int choice_ = -1;

  Game& game_;
  Village& village_;
  Font* font_;  // the text manager's, the pages' font; may be null (then nothing is measured)

 private:
  bool showResult_ = false;
  int contentTop_ = 0;
  int iconY_ = 0;
  std::unique_ptr<GridImage> frameImage_;
  std::unique_ptr<Button> choiceAButton_, choiceBButton_, okButton_;
};
