#include "screens/PuzzleScreen.h"

#include "engine/Button.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/MessageDialog.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "screens/StatisticsDialog.h"

namespace {

constexpr SoundId kButtonSound = 77;
constexpr int kGreenStyle = 0;  // the story box and the statistics dialog

// Puzzle p sits in column p % 4, row p / 4 of the grid; the picture cell is p.
// The hit rectangles are the pictures' own shapes, not the grid's cells: they
// differ in size, and the hospital's ends at y 356, short of its row.
struct Puzzle {
  int32_t target;  // the project whose done flag and solve hours are the puzzle's
  int storyText;   // also the message the main game shows when it is reached
  Rect hit;
};
constexpr Puzzle kPuzzleTable[PuzzleScreen::kPuzzles] = {
    {WorkTarget::LightFire, 459, {120, 75, 200, 134}},
    {WorkTarget::Dam, 465, {282, 75, 365, 134}},
    {WorkTarget::Scarecrow, 460, {440, 75, 525, 134}},
    {WorkTarget::CuttingTool, 466, {600, 75, 690, 134}},
    {WorkTarget::HerbMasteryPuzzle, 463, {120, 195, 200, 255}},
    {WorkTarget::ElderTotemPuzzle, 461, {282, 195, 365, 255}},
    {WorkTarget::AlgaeEatingFish, 475, {440, 195, 525, 255}},
    {WorkTarget::VineWall, 468, {600, 195, 690, 255}},
    {WorkTarget::StewPuzzle, 467, {120, 313, 200, 365}},
    {WorkTarget::RuinsDig, 469, {282, 313, 365, 365}},
    {WorkTarget::Hospital, 462, {440, 313, 525, 356}},
    {WorkTarget::SewingHut, 464, {600, 313, 690, 365}},
    {WorkTarget::SunkenGongPiece, 471, {120, 430, 200, 492}},
    {WorkTarget::InlaidGongPiece, 473, {282, 430, 365, 492}},
    {WorkTarget::BoxedGongPiece, 470, {440, 430, 525, 492}},
    {WorkTarget::Briars, 472, {600, 430, 690, 492}},
};

constexpr int CellX(int puzzle) { return 80 + 160 * (puzzle % 4); }
constexpr int CellY(int puzzle) { return 50 + 118 * (puzzle / 4); }

// The table and the game's own list of puzzle projects agree, in grid order.
constexpr bool SameTargets() {
  for (int p = 0; p < PuzzleScreen::kPuzzles; ++p)
    if (kPuzzleTable[p].target != kPuzzleTargets[p]) return false;
  return true;
}
static_assert(SameTargets());

}  // namespace

PuzzleScreen::PuzzleScreen()
    : background_(std::make_unique<Image>(Images::PuzzlesBackground.name)),
      covers_(std::make_unique<GridImage>(Images::PuzzleCovers.name, Images::PuzzleCovers.columns,
                                          Images::PuzzleCovers.rows)),
      pictures_(std::make_unique<GridImage>(Images::PuzzleSolved.name, Images::PuzzleSolved.columns,
                                            Images::PuzzleSolved.rows)) {
  AddChild(screen_kit::NewScreenTitle(this, TextId::PuzzlesTitle));
  AddChild(screen_kit::NewWideButton(kDoneId, TextId::Done, screen_kit::kFirstWideButtonX,
                                     screen_kit::kWideButtonY, this));
  AddChild(screen_kit::NewWideButton(kStatisticsId, TextId::StatisticsButton, screen_kit::kSecondWideButtonX,
                                     screen_kit::kWideButtonY, this));
}

PuzzleScreen::~PuzzleScreen() { DeleteChildren(); }

int PuzzleScreen::PuzzleAt(int x, int y) {
  for (int p = 0; p < kPuzzles; ++p)
    if (kPuzzleTable[p].hit.Contains(x, y)) return p;
  return -1;
}

bool PuzzleScreen::IsSolved(int puzzle) {
  return Game::Instance()->record.projects[kPuzzleTable[puzzle].target].done != 0;
}

std::string PuzzleScreen::StoryText(int puzzle) {
  TextManager* texts = TextManager::Instance();
  const Puzzle& p = kPuzzleTable[puzzle];
  // Built as text, never through a format: the story is the table's as it stands.
  return std::string(texts->GetString(p.storyText)) + "\n\n" + texts->GetString(TextId::CompletedIn) +
         std::to_string(Game::Instance()->record.solveHours[p.target]) + " " +
         texts->GetString(TextId::Hours) + ".";
}

void PuzzleScreen::OnUpdate() {
  screen_kit::QueueFirstVisit(*Game::Instance(), TextId::PuzzlesWelcome, ScreenState::Puzzles);
  screen_kit::DrainMessageQueue(ScreenState::Puzzles, this);
}

void PuzzleScreen::DrawBackground() {
  Graphics* g = Graphics::Instance();
  if (!g) return;
  // The pictures lie under the background's windows, the covers over them.
  for (int p = 0; p < kPuzzles; ++p)
    if (IsSolved(p)) g->DrawImageCellIndex(pictures_.get(), CellX(p), CellY(p), p);
  g->DrawImage(background_.get(), 0, 0);
  for (int p = 0; p < kPuzzles; ++p)
    if (!IsSolved(p)) g->DrawImageCellIndex(covers_.get(), CellX(p), CellY(p), p);
}

bool PuzzleScreen::OnMouse(EventType type, int x, int y) {
  if (type != MouseDown) return false;
  const int puzzle = PuzzleAt(x, y);
  if (puzzle < 0) return false;
  if (!IsSolved(puzzle)) {
    Game::Instance()->ShowMessage(TextId::MilestoneNotCompleted, this);
    return false;
  }
  const std::string story = StoryText(puzzle);
  MessageDialog box(story.c_str(), kGreenStyle, false);
  box.DoModal(this, false);
  return false;
}

bool PuzzleScreen::OnKey(EventType type, int keyCode, int) {
  return screen_kit::DoneMainGameOrCursorKey(this, kDoneId, cursor_, type, keyCode);
}

bool PuzzleScreen::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked) return false;
  if (parameter == kDoneId) {
    SoundBank::Instance()->PlaySound(kButtonSound);
    screen_kit::LeaveTo(this, ScreenState::MainGame);
  } else if (parameter == kStatisticsId) {
    SoundBank::Instance()->PlaySound(kButtonSound);
    StatisticsDialog statistics(kGreenStyle);
    statistics.DoModal(this, false);
  }
  return false;
}
