/*
 * Shows the gravestone at a clicked spot of the graveyard and lets the player edit its epitaph.
 * The constructor turns the world position into a grave index, and Grave() looks the record up
 * from that index whenever it is needed. DrawContents writes the name, job and age from the
 * record, while the epitaph is shown by a text field. Done copies the field into the record and
 * asks for it to be loaded back on the next draw.
 */
#include "play/GraveDialog.h"

#include <cstring>
#include <iterator>

#include "engine/Button.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "game/DialogStyle.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "game/TextManager.h"

namespace {

constexpr int kFrameSize = 320;
constexpr int kEpitaphId = 3;
constexpr const char* kFirstEpitaph = "respected citizen";
constexpr Rect kEpitaphRect{32, 70, 284, 90};

// The stone's lines, their tops measured from the frame's.
constexpr int kNameTop = 35, kEpitaphTop = 70, kJobCaptionTop = 110, kJobTop = 140, kAgeTop = 180;
constexpr int kQuoteInset = 28;

constexpr int32_t kAgeUnitsPerYear = 20;

// The rank a best skill's value earns: from this value on.
struct Rank {
  int32_t from;
  int32_t textId;
};
// Highest first, because JobLine takes the first rank the value reaches: 60 misses 88 but meets 50
// and is an adept, while 19 meets none and counts as untrained.
constexpr Rank kRanks[] = {{88, TextId::MasterRank}, {50, TextId::AdeptRank}, {20, TextId::TraineeRank}};
// Indexed by skill number. Entry 0 only fills the place, as JobLine looks up numbers above 0.
constexpr int32_t kJobWords[] = {
    0, TextId::FarmerJob, TextId::ParentJob, TextId::DoctorJob, TextId::ScientistJob, TextId::BuilderJob};

// A fixed-size text of a save record, which a damaged file may leave unterminated.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The lowest cell whose span holds the offset (edges included), or -1.
int LowestCell(int offset, int cells) {
  // Neighbouring cells share their edge, so an offset of exactly kCellSize fits cells 0 and 1.
  // Counting up gives 0 here; HighestCell counts down and gives 1.
  for (int c = 0; c < cells; ++c)
    if (offset >= c * GraveDialog::kCellSize && offset <= (c + 1) * GraveDialog::kCellSize) return c;
  return -1;
}

int HighestCell(int offset, int cells) {
  for (int c = cells - 1; c >= 0; --c)
    if (offset >= c * GraveDialog::kCellSize && offset <= (c + 1) * GraveDialog::kCellSize) return c;
  return -1;
}

}  // namespace

GraveDialog::GraveDialog(const char* buttonLabel, int style, int worldX, int worldY) : Popup(true) {
  const ImageFile& frame = DialogFrameOf(style);
  frame_ = std::make_unique<GridImage>(frame.name, frame.columns, frame.rows);
  // Comes before the Close below, because setting the frame would cancel an earlier close.
  SetFrame(frame_.get(), kFrameSize, kFrameSize);
  const int fw = rect_.Width(), fh = rect_.Height();

  // Grave cells are counted from the graveyard's corner, so the world position is made relative to
  // it first.
  graveIndex_ = GraveIndexAt(Point(worldX - kGraveyard.left, worldY - kGraveyard.top));
  // A free grave, or no grave at all, closes again once faded in.
  if (Grave() == nullptr || Grave()->deathAge == 0) Close();

  done_ = NewDialogButton(kDoneId, buttonLabel, this);
  // For a frame 320 wide the button's left is (400 - 160) / 2 - 16 = 104.
  done_->Move((400 - fw / 2) / 2 - 16, fh - done_->GetHeight() - 20);
  AddChild(done_);

  epitaph_ =
      new TextField(this, kEpitaphId, 160, kEpitaphRect.top, kFirstEpitaph, nullptr, AlignCentre, false);
  epitaph_->SetColours(ColorWhite, ColorClear);
  epitaph_->SetRect(kEpitaphRect);
  AddChild(epitaph_);
  epitaph_->SetEditable(true, kMaxEpitaph);
  epitaph_->BeginEdit();
}

GraveDialog::~GraveDialog() = default;

Point GraveDialog::CellAt(Point p) {
  // A point on the line between two columns belongs to the left one, and a point between two rows
  // to the lower one on screen.
  const int column = LowestCell(p.x, kColumns);
  const int row = HighestCell(p.y, kRows);
  if (column < 0 || row < 0) return Point(-1, -1);
  return Point(column, row);
}

int GraveDialog::GraveIndexAt(Point p) {
  const Point cell = CellAt(p);
  // Graves are numbered row by row: column 2 of row 1 is kColumns + 2. Testing x alone is enough,
  // since CellAt sets both parts to -1 on a miss.
  return cell.x < 0 ? -1 : cell.y * kColumns + cell.x;
}

GraveRecord* GraveDialog::Grave() const {
  // Covers both a click outside the cells, which gives -1, and a cell beyond the last record.
  if (graveIndex_ < 0 || graveIndex_ >= kGraveCount) return nullptr;
  return &Game::Instance()->record.graves[graveIndex_];
}

std::string GraveDialog::JobLine(int32_t bestSkill, int32_t value) {
  TextManager* texts = TextManager::Instance();
  if (bestSkill == Skill::None) return texts->GetString(TextId::Untrained);
  for (const Rank& rank : kRanks) {
    if (value < rank.from) continue;
    std::string line = texts->GetString(rank.textId);
    // A skill number outside the table adds no job word, so the line then holds the rank alone.
    if (bestSkill > 0 && bestSkill < static_cast<int32_t>(std::size(kJobWords)))
      line += texts->GetString(kJobWords[bestSkill]);
    return line;
  }
  return texts->GetString(TextId::Untrained);
}

bool GraveDialog::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked || parameter != kDoneId) return false;
  if (GraveRecord* grave = Grave()) {
    char typed[kMaxEpitaph + 1] = {};
    epitaph_->GetText(typed, sizeof typed);
    // Clearing the whole field first leaves no tail of a longer old epitaph. The copy leaves out
    // the terminator, and DrawContents reads the text through Bounded, which stops at the field's
    // size.
    std::memset(grave->epitaph, 0, sizeof grave->epitaph);
    std::memcpy(grave->epitaph, typed, strnlen(typed, sizeof typed));
  }
  reloadEpitaph_ = true;
  Close();
  return true;
}

void GraveDialog::DrawContents() {
  const GraveRecord* grave = Grave();
  Graphics* g = Graphics::Instance();
  if (grave == nullptr) return;
  if (g != nullptr) {
    TextManager* texts = TextManager::Instance();
    const int left = rect_.left, top = rect_.top, cx = rect_.left + rect_.Width() / 2;
    const std::string name = texts->GetString(TextId::HereLies) + Bounded(grave->name, sizeof grave->name);
    g->DrawTextCentred(name.c_str(), cx, top + kNameTop, ColorClear);
    g->DrawTextCentred("\"", left + kQuoteInset, top + kEpitaphTop, ColorClear);
    g->DrawTextCentred("\"", rect_.right - kQuoteInset, top + kEpitaphTop, ColorClear);
    g->DrawTextCentred(texts->GetString(TextId::JobCaption), cx, top + kJobCaptionTop, ColorClear);
    g->DrawTextCentred(JobLine(grave->bestSkill, grave->bestSkillValue).c_str(), cx, top + kJobTop,
                       ColorClear);
    const std::string age = std::string(texts->GetString(TextId::AgeCaption)) + " " +
                            std::to_string(grave->deathAge / kAgeUnitsPerYear);
    g->DrawTextCentred(age.c_str(), cx, top + kAgeTop, ColorClear);
  }
  // Stands outside the graphics test, so the field is refilled even when nothing can be drawn. The
  // flag is cleared at once, since a refill on every draw would overwrite what the player types.
  if (reloadEpitaph_) {
    reloadEpitaph_ = false;
    epitaph_->SetText(Bounded(grave->epitaph, sizeof grave->epitaph).c_str());
  }
}
