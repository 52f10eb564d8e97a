/*
 * Shows the finds collected so far as four sets of twelve, the pieces of the gong and a count for
 * each group. The constructor loads the sheets and builds the labels with placeholder words. From
 * then on the screen keeps no tally of its own: OnUpdate writes the counts, DrawBackground paints
 * the found items and OnMouse words the hover line, each reading the game record afresh. The Done
 * button leads back to the main game.
 */
#include "screens/CollectionsScreen.h"

#include <string>

#include "engine/Button.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "game/TextManager.h"

namespace {

constexpr SoundId kDoneSound = 77;
constexpr Color kHoverColour(255, 255, 255, 255);

// Kind k of the finds is item k % 12 of set k / 12; a set's sheet cell is the item.
struct Panel {
  ImageFile sheet;
  int columnsX[4];
  int rowsY[3];
  int labelText, labelX, labelY;
  int countX, countY;
};
// The position in this table is the set's number and so fixes its kinds: Beetles, at 2, own kinds
// 24 to 35. Swapping two rows would show one set's finds with another's pictures.
constexpr Panel kPanels[CollectionsScreen::kSets] = {
    {Images::Butterflies, {7, 68, 129, 184}, {95, 146, 202}, TextId::Butterflies, 126, 61, 121, 265},
    {Images::Shells, {554, 614, 673, 732}, {95, 149, 203}, TextId::Shells, 672, 61, 672, 265},
    {Images::Beetles, {4, 65, 126, 187}, {345, 401, 457}, TextId::Beetles, 125, 314, 121, 518},
    {Images::Pebbles, {557, 616, 674, 728}, {352, 406, 457}, TextId::Pebbles, 672, 314, 672, 518},
};
constexpr int kGongLabelX = 397, kGongLabelY = 99;
constexpr int kGongCountX = 397, kGongCountY = 438;

// The gong's pieces: the cell of Images::WheelPieces.name, where it goes, whose project it is.
struct GongPiece {
  int cell, x, y;
  int32_t project;
};
constexpr GongPiece kGongPieceTable[CollectionsScreen::kGongPieces] = {
    {0, 277, 153, WorkTarget::SunkenGongPiece},
    {1, 388, 151, WorkTarget::InlaidGongPiece},
    {2, 276, 269, WorkTarget::BoxedGongPiece},
    {3, 396, 279, WorkTarget::Briars},
};

// The rows of four, in the order they are tried: the first that holds the
// pointer (edges included) wins, so a shared edge belongs to the upper row.
struct HoverRow {
  Rect area;
  int firstKind;
  int textId;
};
constexpr int kFound = TextId::CommonButterfliesFound;  // the first row's words; the others follow
// The first kind is spelled out because the rows do not follow the kinds: Pebbles, from 36, stand
// before Beetles, from 24. The text ids run on in the order of the rows.
constexpr HoverRow kHoverRows[] = {
    {{13, 97, 248, 148}, 0, kFound},        {{13, 146, 248, 197}, 4, kFound + 1},
    {{13, 205, 248, 256}, 8, kFound + 2},   {{556, 97, 791, 148}, 12, kFound + 3},
    {{556, 146, 791, 197}, 16, kFound + 4}, {{556, 205, 791, 256}, 20, kFound + 5},
    {{556, 350, 791, 401}, 36, kFound + 6}, {{556, 405, 791, 456}, 40, kFound + 7},
    {{556, 455, 791, 506}, 44, kFound + 8}, {{13, 350, 248, 401}, 24, kFound + 9},
    {{13, 405, 248, 456}, 28, kFound + 10}, {{13, 455, 248, 506}, 32, kFound + 11},
};

int CountKinds(int first, int count) {
  const uint8_t* collected = Game::Instance()->record.collected;
  int n = 0;
  // Adds one for any value other than 0, so a stored number above 1 still counts as a single kind.
  for (int k = first; k < first + count; ++k) n += collected[k] != 0;
  return n;
}

std::string CountText(int n, int of) {
  return std::to_string(n) + TextManager::Instance()->GetString(TextId::CountOf) + std::to_string(of);
}

// Makes the label but does not attach it; the caller passes it to AddChild.
TextField* PanelLabel(Window* screen, const char* text, int x, int y) {
  return screen_kit::NewCentredLabel(screen, text, x, y, screen_kit::kTitleColour, false);
}

}  // namespace

CollectionsScreen::CollectionsScreen()
    : background_(std::make_unique<GridImage>(Images::CollectionsBackground.name, 1, 1)) {
  TextManager* texts = TextManager::Instance();
  for (int set = 0; set < kSets; ++set)
    sheets_[set] = std::make_unique<GridImage>(kPanels[set].sheet.name, kPanels[set].sheet.columns,
                                               kPanels[set].sheet.rows);
  gongPieces_ = std::make_unique<GridImage>(Images::WheelPieces.name, Images::WheelPieces.columns,
                                            Images::WheelPieces.rows);

  hoverLine_ = screen_kit::NewCentredLabel(this, "", 588, 572, kHoverColour, true);
  // Built empty, the line has no width of its own: it centres on x 588.
  hoverLine_->SetRect(Rect(588, 572, 588, 572));
  AddChild(hoverLine_);
  AddChild(screen_kit::NewScreenTitle(this, TextId::CollectionsTitle));
  for (int set = 0; set < kSets; ++set) {
    const Panel& p = kPanels[set];
    AddChild(PanelLabel(this, texts->GetString(p.labelText), p.labelX, p.labelY));
    // The placeholder gives the label a width, which the empty hover line lacks; OnUpdate writes
    // the real count over it.
    AddChild(counts_[set] = PanelLabel(this, "xxxx of xxxx", p.countX, p.countY));
  }
  AddChild(PanelLabel(this, texts->GetString(TextId::GongOfWonder), kGongLabelX, kGongLabelY));
  // The gong's count sits one past the four sets, so counts_ needs kSets + 1 entries.
  AddChild(counts_[kSets] = PanelLabel(this, "xxxx of xxxx", kGongCountX, kGongCountY));
  AddChild(screen_kit::NewWideButton(kDoneId, TextId::Done, screen_kit::kFirstWideButtonX,
                                     screen_kit::kWideButtonY, this));
}

// Deletes the labels and the button with the other children; hoverLine_ and counts_ merely point
// at them. The image sheets are released by their own smart pointers.
CollectionsScreen::~CollectionsScreen() { DeleteChildren(); }

int CollectionsScreen::CountSet(int set) { return CountKinds(set * kItemsPerSet, kItemsPerSet); }

int CollectionsScreen::CountGongPieces() {
  const Game* game = Game::Instance();
  int n = 0;
  // A piece has no entry among the collected finds: it counts once its project is done, the same
  // test that draws it.
  for (const GongPiece& piece : kGongPieceTable) n += game->record.projects[piece.project].done != 0;
  return n;
}

std::string CollectionsScreen::HoverTextAt(int x, int y) {
  // The rows overlap a little: at x 100, y 147 the pointer is inside the first two, and the first
  // one answers with kinds 0 to 3.
  for (const HoverRow& row : kHoverRows)
    if (row.area.Contains(x, y))
      return std::to_string(CountKinds(row.firstKind, 4)) + TextManager::Instance()->GetString(row.textId);
  // Off the rows the text is empty, which clears the hover line when the pointer leaves them.
  return "";
}

void CollectionsScreen::OnUpdate() {
  Game* game = Game::Instance();
  // Queued ahead of the drain at the end, so a first visit's welcome can be shown in this same
  // update.
  screen_kit::QueueFirstVisit(*game, TextId::CollectionsWelcome, ScreenState::Collections);
  for (int set = 0; set < kSets; ++set) counts_[set]->SetText(CountText(CountSet(set), kItemsPerSet).c_str());
  counts_[kSets]->SetText(CountText(CountGongPieces(), kGongPieces).c_str());
  screen_kit::DrainMessageQueue(ScreenState::Collections, this);
}

void CollectionsScreen::DrawBackground() {
  Graphics* g = Graphics::Instance();
  if (!g) return;
  // Painted first, as the items and gong pieces go on top of it.
  g->DrawImageCellIndex(background_.get(), 0, 0, 0);
  const Game* game = Game::Instance();
  for (int set = 0; set < kSets; ++set) {
    const Panel& p = kPanels[set];
    // Items fill the panel four to a row. Item 6 of the Shells is kind 18 and goes to column 2,
    // row 1, at x 673, y 149.
    for (int item = 0; item < kItemsPerSet; ++item)
      if (game->record.collected[set * kItemsPerSet + item] != 0)
        g->DrawImageCellIndex(sheets_[set].get(), p.columnsX[item % 4], p.rowsY[item / 4], item);
  }
  for (const GongPiece& piece : kGongPieceTable)
    if (game->record.projects[piece.project].done != 0)
      g->DrawImageCellIndex(gongPieces_.get(), piece.x, piece.y, piece.cell);
}

bool CollectionsScreen::OnMouse(EventType type, int x, int y) {
  // Other mouse events leave the line as the last move set it.
  if (type == MouseMove) hoverLine_->SetText(HoverTextAt(x, y).c_str());
  return false;
}

bool CollectionsScreen::OnKey(EventType type, int keyCode, int) {
  return screen_kit::DoneMainGameOrCursorKey(this, kDoneId, cursor_, type, keyCode);
}

bool CollectionsScreen::OnNotify(NotifyCode code, int parameter) {
  if (code == ControlClicked && parameter == kDoneId) {
    SoundBank::Instance()->PlaySound(kDoneSound);
    screen_kit::LeaveTo(this, ScreenState::MainGame);
  }
  return false;
}
