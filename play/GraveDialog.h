#pragma once
#include <memory>
#include <string>

#include "engine/Popup.h"
#include "engine/Types.h"

class Button;
class GridImage;
class TextField;
struct GraveRecord;

// A gravestone of the graveyard: the dead villager's name, job and age, and
// an epitaph the player may rewrite. Done stores the epitaph (64 characters at
// the most) and closes; nothing else does, and a dialog closed any other way
// stores nothing. Opened for a free grave, or for a point outside the
// graveyard, it closes again at once.
//
//   GraveDialog stone(texts.GetString(TextId::Done), 0, worldX, worldY);
//   stone.DoModal(screen, false);
class GraveDialog : public Popup {
 public:
  // The graveyard in world pixels: 10 columns and 5 rows of 30 x 30 cells,
  // edges included.
  static constexpr Rect kGraveyard{1238, 150, 1538, 300};
  static constexpr int kColumns = 10, kRows = 5, kCellSize = 30;
  static constexpr int kDoneId = 2;
  static constexpr int kMaxEpitaph = 64;

  // buttonLabel is the Done button's text; style 2 gives the orange frame,
  // any other the green; (worldX, worldY) is the press.
  GraveDialog(const char* buttonLabel, int style, int worldX, int worldY);
  ~GraveDialog() override;

  // The cell (column, row) of a point given from the graveyard's top left: a
  // point on the line between two cells belongs to the left column and to the
  // lower row; (-1, -1) outside the graveyard.
  static Point CellAt(Point fromOrigin);
  // The grave index (row x 10 + column) of such a point; -1 outside.
  static int GraveIndexAt(Point fromOrigin);
  // "Untrained", or the rank by the skill's value and the job word.
  static std::string JobLine(int32_t bestSkill, int32_t bestSkillValue);

  bool OnNotify(NotifyCode code, int parameter) override;
  int GetResult() override { return 0; }
  // The stone's texts; the first draw loads the stored epitaph into the field.
  void DrawContents() override;

  int GetGraveIndex() const { return graveIndex_; }
  TextField* GetEpitaphField() const { return epitaph_; }
  Button* GetDoneButton() const { return done_; }

 private:
  GraveRecord* Grave() const;

  int graveIndex_ = -1;
  bool reloadEpitaph_ = true;
  std::unique_ptr<GridImage> frame_;
  Button* done_ = nullptr;        // a child
  TextField* epitaph_ = nullptr;  // a child
};
