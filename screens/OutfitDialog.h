#pragma once
#include <memory>

#include "engine/Popup.h"

class GridImage;

// The choice of a villager's new clothes, after the tech points paid for them
// at the sewing hut: arrows step through the thirty outfits and dress the
// villager at once, OK keeps the one shown. Keys do nothing here.
//
// The main screen runs it for the game's outfit request:
//
//   OutfitDialog::RunRequested(this);  // shown over the screen, request cleared
class OutfitDialog : public Popup {
 public:
  static constexpr int kLeftId = 2, kRightId = 3, kOkId = 4;
  static constexpr int kOutfits = 30;
  static constexpr int kWidth = 400, kHeight = 300;

  explicit OutfitDialog(int villager);
  ~OutfitDialog() override;

  // Runs the dialog modally over the screen for the villager of the game's
  // outfit request, then clears the request. A request for no villager in use
  // (an index outside the roster, a freed slot) shows nothing and is cleared.
  // True when the dialog ran.
  static bool RunRequested(Window* over);
  // A villager in use, whose clothes can be chosen.
  static bool CanDress(int villager);

  // Steps the outfit counter (up for a positive step, down for a negative one,
  // wrapping round the thirty) and dresses the villager in it; 0 changes
  // nothing. The first step goes from "none picked yet": up gives outfit 0,
  // down outfit 29.
  bool CycleOutfit(int step);

  bool OnNotify(NotifyCode code, int parameter) override;
  int GetResult() override { return 0; }
  // The caption and the villager's figure in the outfit it wears.
  void DrawContents() override;

  int GetVillager() const { return villager_; }
  int GetOutfitCounter() const { return counter_; }
  int GetCaptionTop() const { return captionTop_; }
  int GetFigureTop() const { return captionTop_ + kFigureBelowCaption; }

 private:
  static constexpr int kCaptionBelowTop = 60, kFigureBelowCaption = 90;
  static constexpr int kFigureX = 365;

  int villager_;      // -1 when the dialog was given no villager in use
  int counter_ = -1;  // no outfit picked yet
  int captionTop_ = 0;
  std::unique_ptr<GridImage> frame_;
};
