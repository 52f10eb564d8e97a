/*
 * Turns the tribe's progress into a grid of place codes and answers which code lies at a world
 * point. Build empties the grid, has a Progress object decide the table's conditions from the game
 * record, then paints the rectangles that hold, in table order. Painting goes through Fill, which
 * converts pixel edges to cell ranges and asks a predicate which cells to spare. Deciding can also
 * write to the record, so a rebuild is more than a read.
 */
#include "island/WalkGrid.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Graphics.h"
#include "game/Game.h"
#include "island/WalkGridData.h"

WalkGrid* WalkGrid::instance_ = nullptr;

namespace {

// The last column or row a rectangle can start in, and its end, exclusive.
int StartCell(int32_t edge, int cells, bool& inside) {
  int cell = std::max(edge, 0) / WalkGrid::kCellSize;
  // With 168 cells an edge of 1680 gives cell 168, so the start becomes 167 and the flag drops.
  // The flag is only ever lowered here, so one variable can serve both axes.
  if (cell >= cells) {
    inside = false;
    return cells - 1;
  }
  return cell;
}

int EndCell(int32_t edge, int cells) {
  if (edge <= 0) return 0;
  // Rounds up: an edge of 90 ends before cell 9, while 92 ends before cell 10 and so includes cell
  // 9. A point at 1472 spans 147 to 148, one cell; a point at 1470 would span 147 to 147 and fill
  // nothing, so single-cell entries must stay off multiples of 10.
  int cell = edge / WalkGrid::kCellSize + (edge % WalkGrid::kCellSize != 0 ? 1 : 0);
  return std::min(cell, cells);
}

// The conditions of the rectangle table, decided once per build.
class Progress {
 public:
  explicit Progress(Game& game) : game_(game), record_(game.record) {}

  bool Done(int target) const { return record_.projects[target].done != 0; }
  int32_t& ProgressOf(int target) { return record_.projects[target].progress; }
  int32_t Level(int area) const { return record_.techLevels[area].level; }

  // A site that opens counts as started from now on.
  bool OpensSite(int target, bool opens) {
    if (!opens) return false;
    // Writes to the game's own record. Hut 2 opened at 13 people therefore keeps its site if the
    // population later drops to 12, because progress is then above 0.
    if (ProgressOf(target) == 0) ProgressOf(target) = 1;
    return true;
  }

  // Must run before Holds, which reads the fields set here. Each built flag is settled before its
  // site flag, and the && then keeps OpensSite from touching the progress of something already
  // built.
  void Decide() {
    const int population = game_.GetPopulation();
    const uint32_t now = static_cast<uint32_t>(App::ElapsedSeconds());

    // The limit itself still counts as a site: 225 is unbuilt, 226 is built.
    hut1Built_ = Done(WorkTarget::Hut1) || ProgressOf(WorkTarget::Hut1) > 225;
    hut2Built_ = Done(WorkTarget::Hut2) || ProgressOf(WorkTarget::Hut2) > 350;
    hut2Site_ =
        !hut2Built_ && OpensSite(WorkTarget::Hut2, ProgressOf(WorkTarget::Hut2) > 0 || population >= 13);
    hut3Built_ = Done(WorkTarget::Hut3) || ProgressOf(WorkTarget::Hut3) > 450;
    hut3Site_ =
        !hut3Built_ && OpensSite(WorkTarget::Hut3, ProgressOf(WorkTarget::Hut3) > 0 || population >= 31);
    hospitalBuilt_ = Done(WorkTarget::Hospital) || ProgressOf(WorkTarget::Hospital) > 600;
    hospitalSite_ = !hospitalBuilt_ &&
                    OpensSite(WorkTarget::Hospital,
                              ProgressOf(WorkTarget::Hospital) > 0 ||
                                  (Level(TechArea::Medicine) >= 3 && Level(TechArea::Engineering) >= 3));
    sewingHutBuilt_ = Done(WorkTarget::SewingHut);
    sewingHutSite_ = !sewingHutBuilt_ &&
                     OpensSite(WorkTarget::SewingHut, ProgressOf(WorkTarget::SewingHut) > 0 ||
                                                          game_.CheckTechRequirement(WorkTarget::SewingHut));
    const bool explored = Level(TechArea::Exploration) >= 2;
    // Any progress at all removes the lying cauldron, even before its project is done.
    cauldronLying_ = explored && !Done(WorkTarget::Cauldron) && ProgressOf(WorkTarget::Cauldron) == 0;
    toolPlaceOpen_ = explored && !Done(WorkTarget::CuttingTool);
    const uint32_t fireUntil = static_cast<uint32_t>(record_.fireUntil);
    // The fire is out in the second the clock reaches fireUntil: at 500, a value of 500 is out and
    // 501 still burns. The grid shows the change only at the next Build.
    fireBurning_ = fireUntil != 0 && fireUntil > now;
    briarProgress_ = ProgressOf(WorkTarget::Briars);
  }

  // Changes nothing in the record. A built and site pair may both be false, as for hut 2 before it
  // opens, and the ground painted earlier then stays.
  bool Holds(const WalkGridRect& r) const {
    switch (r.when) {
      case WalkWhen::Always:
        return true;
      case WalkWhen::Hut1Built:
        return hut1Built_;
      case WalkWhen::Hut1Site:
        return !hut1Built_;
      case WalkWhen::Hut2Built:
        return hut2Built_;
      case WalkWhen::Hut2Site:
        return hut2Site_;
      case WalkWhen::Hut3Built:
        return hut3Built_;
      case WalkWhen::Hut3Site:
        return hut3Site_;
      case WalkWhen::HospitalBuilt:
        return hospitalBuilt_;
      case WalkWhen::HospitalSite:
        return hospitalSite_;
      case WalkWhen::CrateOpened:
        return !Done(WorkTarget::BoxedGongPiece) && Done(WorkTarget::Crate);
      case WalkWhen::CrateClosed:
        return !Done(WorkTarget::BoxedGongPiece) && !Done(WorkTarget::Crate);
      case WalkWhen::SewingHutBuilt:
        return sewingHutBuilt_;
      case WalkWhen::SewingHutSite:
        return sewingHutSite_;
      case WalkWhen::CauldronLying:
        return cauldronLying_;
      case WalkWhen::ToolPlaceOpen:
        return toolPlaceOpen_;
      case WalkWhen::CauldronFound:
        return Done(WorkTarget::Cauldron);
      case WalkWhen::FireBurning:
        return fireBurning_;
      case WalkWhen::FireOut:
        return !fireBurning_;
      case WalkWhen::DamOpen:
        return !Done(WorkTarget::Dam);
      case WalkWhen::DamBuilt:
        return Done(WorkTarget::Dam);
      case WalkWhen::MosaicPieceLying:
        // Reads the record directly, since ProgressOf is not const and cannot be called from here.
        return Done(WorkTarget::Dam) && !Done(WorkTarget::InlaidGongPiece) && Done(WorkTarget::RuinsDig) &&
               record_.projects[WorkTarget::InlaidGongPiece].progress != 2;
      case WalkWhen::BriarsCleared:
        return Done(WorkTarget::Briars);
      case WalkWhen::BushStanding:
        // At progress 428 the bushes with thresholds 214 and 428 are cut and the one with 642
        // still stands. Where bushes overlap, the later entry decides the cell.
        return !Done(WorkTarget::Briars) && briarProgress_ < r.threshold;
      case WalkWhen::BushCut:
        return !Done(WorkTarget::Briars) && briarProgress_ >= r.threshold;
      default:
        return false;
    }
  }

 private:
  Game& game_;
  GameRecord& record_;
  bool hut1Built_ = false, hut2Built_ = false, hut2Site_ = false, hut3Built_ = false, hut3Site_ = false;
  bool hospitalBuilt_ = false, hospitalSite_ = false, sewingHutBuilt_ = false, sewingHutSite_ = false;
  bool cauldronLying_ = false, toolPlaceOpen_ = false, fireBurning_ = false;
  int32_t briarProgress_ = 0;
};

}  // namespace

// Once a grid exists the arguments are ignored and the existing one is returned.
WalkGrid& WalkGrid::Make(Game& game, Graphics* graphics) {
  if (instance_ == nullptr) instance_ = new WalkGrid(game, graphics);
  return *instance_;
}

WalkGrid* WalkGrid::Instance() {
  // The first use dereferences the current game, so one must exist by then.
  return instance_ ? instance_ : &Make(*Game::Instance(), Graphics::Instance());
}

void WalkGrid::Destroy() {
  delete instance_;
  // Cleared so that the next request makes a fresh, empty grid; pointers and references handed out
  // earlier are dead.
  instance_ = nullptr;
}

// Neither pointer is owned. The game must outlive the grid, while the graphics may be null, which
// only turns off DebugDraw.
WalkGrid::WalkGrid(Game& game, Graphics* graphics) : game_(&game), graphics_(graphics) {}

void WalkGrid::Build() {
  // Also wipes codes written from outside since the last build.
  for (auto& column : cells_) std::fill(std::begin(column), std::end(column), 0);
  Progress progress(*game_);
  progress.Decide();
  for (int i = 0; i < kWalkGridRectCount; ++i) {
    const WalkGridRect& r = kWalkGridRects[i];
    // Order matters at the built hospital: the cell at column 71, row 133 takes 13 from the body,
    // 0 from the doorway, 58 from its place and finally 78 from the route point.
    if (progress.Holds(r)) FillRect(Rect(r.left, r.top, r.right, r.bottom), r.code);
  }
}

// The predicate receives a cell's old code and returns true to leave it alone. The result speaks
// only of where the rectangle starts: one starting at x 1690 and ending at 1700 still writes
// column 167, yet returns false.
template <typename Keep>
bool WalkGrid::Fill(const Rect& area, int32_t code, Keep keep) {
  bool inside = true;
  const int firstColumn = StartCell(area.left, kColumns, inside);
  const int firstRow = StartCell(area.top, kRows, inside);
  const int endColumn = EndCell(area.right, kColumns);
  const int endRow = EndCell(area.bottom, kRows);
  for (int c = firstColumn; c < endColumn; ++c) {
    for (int r = firstRow; r < endRow; ++r) {
      if (!keep(cells_[c][r])) cells_[c][r] = code;
    }
  }
  return inside;
}

bool WalkGrid::FillRect(const Rect& area, int32_t code) {
  return Fill(area, code, [](int32_t) { return false; });
}

bool WalkGrid::FillWalkableRect(const Rect& area, int32_t code) {
  return Fill(area, code, [](int32_t old) {
    return old != PlaceCode::Free && (old < PlaceCode::OtherWater || old > PlaceCode::GongPieceA);
  });
}

int32_t WalkGrid::GetCell(int x, int y) const {
  const int column = x / kCellSize;
  const int row = y / kCellSize;
  // Checked after the division and before indexing: x 1679 is column 167, while 1680 and -10 both
  // fall outside.
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return PlaceCode::Outside;
  return cells_[column][row];
}

void WalkGrid::DebugDraw() {
  if (graphics_ == nullptr) return;
  struct Tint {
    float red, green, blue;
  };
  // Returns false without setting the tint, so the caller must skip the cell before using it.
  auto tintOf = [](int32_t code, Tint& tint) {
    if (code == PlaceCode::Blocked) {
      tint = {0.9f, 0.5f, 0.5f};
    } else if (code >= 2 && code <= 22) {
      tint = {0.8f, 0.8f, 0.5f};
    } else if (code == PlaceCode::Water) {
      tint = {0.5f, 0.9f, 0.5f};
    } else if (code >= 25 && code <= 74) {
      tint = {0.8f, 0.8f, 0.9f};
    } else if (code >= 76 && code <= 79) {
      tint = {0.2f, 0.2f, 0.9f};
    } else {
      return false;  // free ground and anything unnamed stay clear
    }
    return true;
  };
  const int32_t cameraX = game_->record.cameraX, cameraY = game_->record.cameraY;
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      Tint tint;
      if (!tintOf(cells_[c][r], tint)) continue;
      // Shifted by the camera and inset by one pixel, leaving gaps between cells: column 3 with
      // the camera at 12 spans 19 to 27.
      const Rect cell(kCellSize * c - cameraX + 1, kCellSize * r - cameraY + 1,
                      kCellSize * (c + 1) - cameraX - 1, kCellSize * (r + 1) - cameraY - 1);
      graphics_->FillRect(&cell, tint.red, tint.green, tint.blue, 0.6f);
    }
  }
}
