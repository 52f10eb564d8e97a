/*
 * Shows six research areas at their present levels and sells the next level of each for tech
 * points. A fixed table holds the areas' positions, ids, texts and prices, and the constructor,
 * drawing, hover captions and button handling all walk it. Levels and points are read from the
 * game record when needed, so a purchase in Buy shows at the next draw. Clicks arrive in OnNotify,
 * refusals replace the points text through ShowPointsNotice, and OnUpdate puts that text back once
 * a deadline has passed. OnActivate restarts the fade and the label on a visit.
 */
#include "screens/TechScreen.h"

#include <algorithm>

#include "engine/App.h"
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
#include "screens/ScreenKit.h"

namespace {

constexpr SoundId kDoneSound = 75, kRefusedSound = 74, kBoughtSound = 72, kInfoSound = 78;
constexpr Color kWhite(255, 255, 255, 255);
constexpr int kCellSpacing = 96;
constexpr int kPointsX = 588, kPointsY = 572;

// One area as the screen shows it; the same row serves the buttons, the hover
// caption and the explanation box.
struct Area {
  // The key RowOf searches by, so each area needs its own row. The row's index also picks the
  // entry in pictures_ and captions_.
  TechArea area;
  ImageFile picture;
  int pictureX, pictureY;
  Rect hover;
  int captionX, captionY;
  int32_t name, hoverName;  // the caption as built, and as a hover puts it back
  int buyId, buyX, buyY;
  int infoId, infoX, infoY;
  int32_t info;
  int32_t costs[2];  // of levels 2 and 3
};

// In the order the hover captions are tried.
constexpr Area kAreaTable[TechScreen::kAreas] = {
    {TechArea::Farming,
     Images::TechFarming,
     98,
     54,
     {95, 48, 390, 138},
     195,
     144,
     TextId::FarmingName,
     TextId::FarmingCaption,
     3,
     325,
     142,
     9,
     282,
     142,
     TextId::FarmingInfo,
     {1500, 90000}},
    {TechArea::Medicine,
     Images::TechMedicine,
     98,
     191,
     {95, 185, 390, 275},
     195,
     280,
     TextId::MedicineName,
     TextId::MedicineCaption,
     6,
     325,
     279,
     12,
     282,
     279,
     TextId::MedicineInfo,
     {20000, 65000}},
    {TechArea::Exploration,
     Images::TechExploration,
     98,
     328,
     {95, 320, 390, 410},
     195,
     417,
     TextId::ExplorationName,
     TextId::ExplorationCaption,
     4,
     325,
     416,
     10,
     282,
     416,
     TextId::ExplorationInfo,
     {10000, 160000}},
    {TechArea::Engineering,
     Images::TechBuilding,
     416,
     54,
     {412, 48, 707, 138},
     510,
     144,
     TextId::EngineeringName,
     TextId::EngineeringCaption,
     7,
     643,
     142,
     13,
     600,
     142,
     TextId::EngineeringInfo,
     {5000, 75000}},
    {TechArea::Science,
     Images::TechScience,
     416,
     191,
     {412, 185, 707, 275},
     510,
     280,
     TextId::ScienceName,
     TextId::ScienceCaption,
     5,
     643,
     279,
     11,
     600,
     279,
     TextId::ScienceInfo,
     {16000, 150000}},
    {TechArea::Culture,
     Images::TechCulture,
     416,
     328,
     {412, 320, 707, 410},
     510,
     417,
     TextId::CultureName,
     TextId::CultureCaption,
     8,
     643,
     416,
     14,
     600,
     416,
     TextId::CultureInfo,
     {20000, 85000}},
};

const Area& RowOf(TechArea area) {
  return *std::find_if(std::begin(kAreaTable), std::end(kAreaTable),
                       [area](const Area& row) { return row.area == area; });
}

const char* Text(int32_t id) { return TextManager::Instance()->GetString(id); }

Button* NewAreaButton(int id, const ImageFile& picture, const char* label, int x, int y, Window* listener) {
  auto* button = new Button(id, picture.name, x, y, listener);
  button->SetLabel(label, screen_kit::kButtonLabelColour, screen_kit::kButtonLabelActiveColour,
                   screen_kit::kButtonLabelActiveColour, nullptr);
  return button;
}

}  // namespace

TechScreen::TechScreen() : background_(std::make_unique<GridImage>(Images::TechBackground.name, 1, 1)) {
  for (int i = 0; i < kAreas; ++i) {
    const ImageFile& picture = kAreaTable[i].picture;
    pictures_[i] = std::make_unique<GridImage>(picture.name, picture.columns, picture.rows);
  }
  AddChild(screen_kit::NewWideButton(kDoneId, TextId::Done, screen_kit::kFirstWideButtonX,
                                     screen_kit::kWideButtonY, this));
  for (const Area& row : kAreaTable) {
    AddChild(NewAreaButton(row.buyId, Images::ResearchButton, Text(TextId::Buy), row.buyX, row.buyY, this));
    AddChild(NewAreaButton(row.infoId, Images::InfoButton, "?", row.infoX, row.infoY, this));
  }
  AddChild(screen_kit::NewScreenTitle(this, TextId::TechnologiesTitle));
  pointsLabel_ =
      screen_kit::NewCentredLabel(this, Text(TextId::TechPointsLabel), kPointsX, kPointsY, kWhite, true);
  AddChild(pointsLabel_);
  for (int i = 0; i < kAreas; ++i) {
    const Area& row = kAreaTable[i];
    captions_[i] =
        screen_kit::NewCentredLabel(this, Text(row.name), row.captionX, row.captionY, kWhite, false);
    AddChild(captions_[i]);
  }
}

TechScreen::~TechScreen() { DeleteChildren(); }

// Clamping keeps later uses in range: DrawBackground draws at least one cell, and the callers here
// ask CostOf only for levels that have a price. A record holding 0 reads as 1, one holding 7 as 3.
int32_t TechScreen::LevelOf(TechArea area) {
  return std::clamp(Game::Instance()->record.techLevels[area].level, kMinTechLevel, kMaxTechLevel);
}

int TechScreen::BuyIdOf(TechArea area) { return RowOf(area).buyId; }

// Subtracting 2 turns a level into a price index: Farming at level 3 reads costs[1], which is
// 90000. The range test comes first, since level 1 or 4 would index outside the two entries.
int32_t TechScreen::CostOf(TechArea area, int32_t level) {
  if (level <= kMinTechLevel || level > kMaxTechLevel) return 0;
  return RowOf(area).costs[level - 2];
}

// The top level is handled first, as CostOf gives 0 beyond it and the caption would show a free
// level. Farming at level 1 shows 1500.
std::string TechScreen::HoverCaption(TechArea area) {
  const int32_t level = LevelOf(area);
  if (level == kMaxTechLevel) return Text(TextId::FullyResearchedCaption);
  return std::string(Text(TextId::CostCaption)) + " " + std::to_string(CostOf(area, level + 1)) + " " +
         Text(TextId::PointsShort);
}

std::string TechScreen::InfoText(TechArea area) {
  const int32_t level = LevelOf(area);
  std::string text = Text(RowOf(area).info);
  if (level == kMaxTechLevel) return text + Text(TextId::FullyMastered);
  return text + Text(TextId::YourLevelIs) + std::to_string(level) + Text(TextId::NextLevelCosts) +
         std::to_string(CostOf(area, level + 1)) + " " + Text(TextId::PointsWord);
}

std::string TechScreen::PointsText() {
  return std::string(Text(TextId::TechPointsAvailable)) + " " +
         std::to_string(Game::Instance()->record.techPoints);
}

// Runs from 0 on activation to 1 after kFadeFrames updates; 25 updates give 0.5.
float TechScreen::GetFadeLevel() const {
  return static_cast<float>(fadeFrames_) / static_cast<float>(kFadeFrames);
}

void TechScreen::OnActivate(bool on) {
  if (!on) return;
  // A deadline of 1 has passed as soon as the clock reads more than 1, so the next OnUpdate
  // rewrites the label and drops a notice left from the last visit. 0 would mean no deadline.
  labelRestoreTime_ = 1;
  fadeFrames_ = 0;
}

void TechScreen::OnUpdate() {
  // The clock must go beyond the deadline: a notice shown at second 100 sets 105 and stays while
  // the clock reads 105. Clearing the deadline makes the rewrite happen once.
  if (labelRestoreTime_ != 0 && labelRestoreTime_ < App::ElapsedSeconds()) {
    labelRestoreTime_ = 0;
    RefreshPoints();
  }
  // Counting stops when IsFading turns false, so the end of the fade is met once per visit. The
  // label follows on the next update, as its test lies above.
  if (IsFading() && ++fadeFrames_ == kFadeFrames) labelRestoreTime_ = 1;
  Game* game = Game::Instance();
  screen_kit::QueueFirstVisit(*game, TextId::TechWelcome, ScreenState::Tech);
  screen_kit::DrainMessageQueue(ScreenState::Tech, this);
}

void TechScreen::DrawBackground() {
  Graphics* g = Graphics::Instance();
  if (!g) return;
  g->DrawImageCellIndex(background_.get(), 0, 0, 0);
  const float opacity = IsFading() ? GetFadeLevel() : 1.0f;
  for (int i = 0; i < kAreas; ++i) {
    const Area& row = kAreaTable[i];
    const int32_t level = LevelOf(row.area);
    // Level 2 draws cells 0 and 1, the second 96 pixels further right; for Farming that is x 98
    // and 194.
    for (int cell = 0; cell < level; ++cell)
      g->DrawImageCellIndexAlpha(pictures_[i].get(), row.pictureX + cell * kCellSpacing, row.pictureY, cell,
                                 opacity);
  }
}

bool TechScreen::OnMouse(EventType type, int x, int y) {
  if (type != MouseMove) return false;
  // All captions go back to their plain text first, so the area the pointer has just left loses
  // its cost without being remembered.
  for (int i = 0; i < kAreas; ++i) captions_[i]->SetText(Text(kAreaTable[i].hoverName));
  for (int i = 0; i < kAreas; ++i) {
    if (!kAreaTable[i].hover.Contains(x, y)) continue;
    captions_[i]->SetText(HoverCaption(kAreaTable[i].area).c_str());
    break;
  }
  return false;
}

bool TechScreen::OnKey(EventType type, int keyCode, int) {
  if (type != KeyDown) return false;
  if (keyCode == Escape) {
    OnNotify(ControlClicked, kDoneId);
    return true;
  }
  if (keyCode == F1) screen_kit::LeaveTo(this, ScreenState::MainGame);
  return false;
}

bool TechScreen::OnNotify(NotifyCode code, int parameter) {
  if (code == ControlClicked) {
    if (parameter == kDoneId) {
      SoundBank::Instance()->PlaySound(kDoneSound);
      screen_kit::LeaveTo(this, ScreenState::MainGame);
    }
    for (const Area& row : kAreaTable) {
      if (parameter == row.buyId) {
        Buy(row.area);
        // Leaves before the RefreshPoints below, which would overwrite the notice a refused
        // purchase has just put in the label. A successful purchase refreshes the label in Buy.
        return false;
      }
      if (parameter == row.infoId) ShowTechInfo(row.area);
    }
  }
  RefreshPoints();
  return false;
}

void TechScreen::Buy(TechArea area) {
  GameRecord& record = Game::Instance()->record;
  SoundBank* sounds = SoundBank::Instance();
  const int32_t level = LevelOf(area);
  if (level == kMaxTechLevel) {
    sounds->PlaySound(kRefusedSound);
    ShowPointsNotice(TextId::FullyResearchedNotice);
    return;
  }
  const int32_t cost = CostOf(area, level + 1);
  // Points equal to the cost are enough: 1500 points buy Farming level 2 and leave 0.
  if (record.techPoints < cost) {
    sounds->PlaySound(kRefusedSound);
    ShowPointsNotice(TextId::NotEnoughTechPoints);
    return;
  }
  record.techPoints -= cost;
  // Builds on the clamped level, so a record holding 0 becomes 2, the level that was paid for.
  record.techLevels[area].level = level + 1;
  sounds->PlaySound(kBoughtSound);
  RefreshPoints();
}

void TechScreen::ShowPointsNotice(int textId) {
  pointsLabel_->SetText(Text(textId));
  labelRestoreTime_ = App::ElapsedSeconds() + kNoticeSeconds;
}

void TechScreen::ShowTechInfo(TechArea area) {
  // Held in a named string that outlives the box, since the box is given only a pointer to its
  // characters.
  const std::string text = InfoText(area);
  SoundBank::Instance()->PlaySound(kInfoSound);
  MessageDialog box(text.c_str(), 0, false);
  box.DoModal(this, false);
}

void TechScreen::RefreshPoints() { pointsLabel_->SetText(PointsText().c_str()); }
