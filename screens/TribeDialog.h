#pragma once
#include <array>
#include <memory>

#include "engine/Popup.h"
#include "game/Records.h"

class Button;
class GridImage;
class TextField;

// "CHANGE TRIBE": the five save slots as rows. A click on a tribe's row makes
// it the current tribe (loading it), a click on a free row names a new tribe
// there, Delete removes a tribe after a question. Opening it saves the current
// tribe and the settings first; every change is saved as it is made.
//
// Free and used rows are told apart by the slot's used flag, never by the name
// shown, so a tribe may be called "NEW PLAYER". A naming still open when the
// dialog closes any way but OK (the quit flag, the screen changing) is dropped,
// as is one open when Delete is clicked, so the current slot never points at a
// slot without a tribe.
class TribeDialog : public Popup {
 public:
  static constexpr int kOkId = 1;
  static constexpr int kFirstRowId = 100;
  static constexpr int kFirstDeleteId = 300;
  static constexpr int kRowCount = kSaveSlotCount;

  explicit TribeDialog(int style);
  ~TribeDialog() override;

  // Escape and Enter press OK (consumed).
  bool OnKey(EventType type, int keyCode, int character) override;
  bool OnNotify(NotifyCode code, int parameter) override;
  int GetResult() override { return 0; }
  // The separator lines.
  void DrawContents() override;

  // A game other than the one at opening is loaded (its start time differs).
  bool HasTribeChanged() const;
  // Another slot than the one at opening is current.
  bool HasSlotChanged() const;

  int GetHighlightedRow() const { return highlightedRow_; }
  int GetEditingRow() const { return editingRow_; }

 private:
  void RowClicked(int row);
  void NameDone(int row);
  void DeleteClicked(int row);
  // Ends a naming in progress; dropped: as if nothing was typed.
  void EndNaming(bool dropped);
  void RefreshHighlight();
  void SetRowHighlight(bool on);
  void ShowDelete(int row, bool shown);

  std::unique_ptr<GridImage> frame_;
  std::array<TextField*, kRowCount> rows_{};
  std::array<Button*, kRowCount> deletes_{};
  int style_;
  int rowBase_ = 0;
  int highlightedRow_ = -1;
  int editingRow_ = -1;
  bool suppressEditDone_ = false;
  int32_t startTimeAtOpen_;
  int32_t slotAtOpen_;
};
