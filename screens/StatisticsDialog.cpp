/*
 * Builds the table of the tribe's figures and ranks and runs the upload that refreshes the ranks.
 * The constructor lays out one caption, value and rank field per row, and ShowRanks later rewrites
 * the rank fields, found by their ids. A click on Refresh just sets a flag; DrawOverlay turns it
 * into a pending upload once the waiting notice is up, and OnUpdate then calls RefreshRanks. The
 * ranks go into the game's record first and are shown from there, so the record is the one source
 * for the fields.
 */
#include "screens/StatisticsDialog.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/TextField.h"
#include "game/DialogStyle.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "screens/NoticeBanner.h"
#include "screens/ScreenKit.h"
#include "screens/TribeNames.h"
#include "screens/score/ScoreUploader.h"

namespace {

// The left column: the caption of row 0, then those of rows 1 to 12 in a run.
int CaptionOf(int row) {
  // Row 1 gives PointsEarnedCaption itself and row 12 gives PointsEarnedCaption + 11, so those
  // twelve text ids must stay consecutive and in row order.
  return row == 0 ? TextId::HoursPlayedCaption : TextId::PointsEarnedCaption + row - 1;
}

constexpr int kPuzzleCount = static_cast<int>(std::size(kPuzzleTargets));

}  // namespace

StatisticsDialog::StatisticsDialog(int style, MakeUploader makeUploader)
    : Popup(true), makeUploader_(std::move(makeUploader)) {
  // An empty function means the caller gave none; after this line makeUploader_ can be called
  // without a check.
  if (!makeUploader_) makeUploader_ = [] { return std::make_unique<ScoreUploaderHandle>(); };
  const Game* game = Game::Instance();
  // Counted once, so the last row and every submission of this dialog carry the same number.
  puzzlesSolved_ = game->CountSolvedPuzzles();

  const ImageFile& frame = DialogFrameOf(style);
  frame_ = std::make_unique<GridImage>(frame.name, frame.columns, frame.rows);
  SetFrame(frame_.get(), kContentWidth, kContentHeight);
  const int W = rect_.Width(), H = rect_.Height();
  // Half of the space the window has beyond the content goes on each side; the labels below are
  // placed from this corner.
  contentLeft_ = (W - kContentWidth) / 2;
  contentTop_ = (H - kContentHeight) / 2;

  TextManager* texts = TextManager::Instance();
  Font* font = texts->GetFont();
  auto label = [&](const std::string& text, int x, int y, TextAlignment alignment) {
    AddChild(new TextField(this, x, y, text.c_str(), alignment, font));
  };
  label(texts->GetString(TextId::YourStatistics), contentLeft_ + 120, contentTop_ + 10, AlignCentre);
  label(texts->GetString(TextId::InternetStatistics), contentLeft_ + 330, contentTop_ + 10, AlignCentre);
  for (int row = 0; row < kRows; ++row) {
    // Rows are 20 pixels apart: row 0 sits 40 below the content's top and row 12 sits 280 below
    // it, inside the height of 350.
    const int y = contentTop_ + 40 + 20 * row;
    label(texts->GetString(CaptionOf(row)), contentLeft_ + 16, y, AlignLeft);
    label(ValueText(row), contentLeft_ + 226, y, AlignRight);
    label(texts->GetString(TextId::YourRank), contentLeft_ + 246, y, AlignLeft);
    AddChild(new TextField(this, kFirstRankId + row, contentLeft_ + 350, y,
                           texts->GetString(TextId::PressRefresh), font, AlignLeft, false));
  }

  Button* ok = screen_kit::NewPlainButton(kOkId, TextId::Ok, 0, 0, this);
  Button* refresh = screen_kit::NewPlainButton(kRefreshId, TextId::Refresh, 0, 0, this);
  const int w = ok->GetWidth(), h = ok->GetHeight();
  // The two buttons and a gap of half a button are centred as one block 5w/2 wide. With w 100 the
  // block is 250 wide and Refresh starts 150 right of OK. Below the buttons a quarter of their
  // height plus 11 pixels stays free.
  const int x = (W - 5 * w / 2) / 2, y = H - (h + h / 4) - 11;
  ok->Move(x, y);
  refresh->Move(x + 3 * w / 2, y);
  AddChild(ok);
  AddChild(refresh);

  // Ranks of an earlier upload; a record whose rows 0 and 8 are unranked has
  // none worth showing.
  if (game->record.netRanks[0] > 0 || game->record.netRanks[8] > 0) ShowRanks();
}

StatisticsDialog::~StatisticsDialog() = default;

std::string StatisticsDialog::ValueText(int row) const {
  const Game* game = Game::Instance();
  if (row == 0) return std::to_string(game->GetHoursPlayed());
  if (row == kRows - 1) return std::to_string(puzzlesSolved_) + " of " + std::to_string(kPuzzleCount);
  // Rows 1 to 11 read stats[0] to stats[10]; rows 0 and 12 have their own sources above.
  if (row > 0 && row < kRows - 1) return std::to_string(game->record.stats[row - 1]);
  return "";
}

std::string StatisticsDialog::RankText(int row) const {
  // The cast relies on the ids 3 to 15 belonging to text fields alone, which is why the button ids
  // stay below kFirstRankId.
  const auto* field = static_cast<const TextField*>(FindChild(kFirstRankId + row));
  if (!field) return "";
  char text[64];
  field->GetText(text, sizeof text);
  return text;
}

void StatisticsDialog::ShowRanks() {
  const Game* game = Game::Instance();
  for (int row = 0; row < kRows; ++row)
    if (auto* field = static_cast<TextField*>(FindChild(kFirstRankId + row)))
      field->SetText(std::to_string(game->record.netRanks[row]).c_str());
}

ScoreSubmission StatisticsDialog::Submission() const {
  const Game* game = Game::Instance();
  ScoreSubmission s;
  s.name = tribe_names::Read(game->record.tribeName);
  s.score = kScore;
  s.hoursPlayed = game->GetHoursPlayed();
  // Copies the whole of the record's array, so s.stats must be at least as long.
  std::copy(std::begin(game->record.stats), std::end(game->record.stats), s.stats.begin());
  s.gameStartTime = game->record.gameStartTime;
  s.version = kVersion;
  s.puzzlesSolved = puzzlesSolved_;
  return s;
}

void StatisticsDialog::RefreshRanks() {
  const ScoreSubmission submission = Submission();
  bool ok = false;
  std::optional<HighScoreRecord> line;
  // With no name nothing is sent and ok stays false, so the player gets the failure notice below.
  if (!submission.name.empty()) {
    try {
      // One handle for this upload alone; it goes, with its connection, at the
      // end of the block, and the line read from it is a copy that stays.
      std::unique_ptr<ScoreUploaderHandle> handle = makeUploader_();
      if (handle) {
        ok = handle->Submit(submission);
        if (ok) line = handle->GetRecord();
      }
    } catch (const std::exception& e) {
      Log::Instance()->Printf("The score upload failed: %s", e.what());
      // Submit may have succeeded before GetRecord threw, so ok is taken back here.
      ok = false;
    }
  }
  // A success whose reply held no line of the tribe has no ranks to show.
  if (!ok || !line) {
    NoticeBanner::Instance()->Show(TextId::UpdateFailed);
    return;
  }
  const std::array<int32_t, 13> ranks = line->Ranks();
  // Writes thirteen ranks, one per row, and is reached only with a line in hand, so a failed
  // refresh leaves the old ranks untouched.
  std::copy(ranks.begin(), ranks.end(), Game::Instance()->record.netRanks);
  NoticeBanner::Instance()->Show(TextId::StatsUpdated);
  ShowRanks();
}

bool StatisticsDialog::OnKey(EventType type, int keyCode, int) {
  if (type != KeyDown || (keyCode != Escape && keyCode != Enter)) return false;
  // The keys go through the click path, so result_ and closing are handled in one place.
  OnNotify(ControlClicked, kOkId);
  return true;
}

bool StatisticsDialog::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked) return false;
  if (parameter == kOkId) {
    // result_ is -1 until OK is chosen, and is set before Close so that it is ready when the
    // dialog ends.
    result_ = 0;
    Close();
  } else if (parameter == kRefreshId) {
    // No upload here: it would block before the waiting notice had been drawn.
    refreshRequested_ = true;
  }
  return true;
}

void StatisticsDialog::DrawOverlay() {
  NoticeBanner* banner = NoticeBanner::Instance();
  if (refreshRequested_) {
    // Shown before banner->Draw below, so the notice appears in this same frame and the upload can
    // follow in the next update.
    banner->Show(TextId::SendingStats);
    refreshPending_ = true;
    refreshRequested_ = false;
  }
  banner->Draw();
}

void StatisticsDialog::OnUpdate() {
  Popup::OnUpdate();
  if (!refreshPending_) return;
  RefreshRanks();
  // Cleared after the upload, so one request leads to one upload; a later click has to pass
  // through DrawOverlay again.
  refreshPending_ = false;
}
