/*
 * Runs the title menu: it draws the page, plays a sound as the pointer enters a menu zone, steers
 * the dragonflies and carries out the button clicks. OnMouse stores the pointer position and the
 * idle deadline that OnUpdate works from. Play, an agreed Start Over and a changed tribe all end
 * in Continue, which picks the next screen from the game record. The Change Tribe button and the
 * tribe label are children only while a save slot is current, so RefreshTribeLabel has to run once
 * the slot may have changed.
 */
#include "screens/TitleScreen.h"

#include <iterator>
#include <string>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/MessageDialog.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/CollectableSpawner.h"
#include "island/Dragonflies.h"
#include "island/LifeSimulation.h"
#include "screens/NameTribeDialog.h"
#include "screens/OptionsDialog.h"
#include "screens/ScreenKit.h"
#include "screens/TribeDialog.h"
#include "screens/TribeNames.h"

namespace {

constexpr Color kLabelColour(255, 255, 255, 255);
constexpr Color kLabelActiveColour(51, 51, 0, 255);
constexpr const char* kVersion = "Version 1.01.03";
constexpr int kScreenLayer = 2;

// The menu zones, tried in order; the first five lie on their buttons, Change
// Tribe's 60 pixels right of its button. Its sound plays only with a tribe.
struct Zone {
  // Zone ids count down the menu and differ from the button ids: zone 2 lies on Start Over, whose
  // button id is 6, and zone 6 belongs to Change Tribe, whose button id is 2.
  int id;
  Rect area;
  SoundId sound;
};
constexpr Zone kZones[] = {
    {1, {145, 190, 265, 220}, 73}, {2, {145, 230, 265, 260}, 74}, {3, {145, 270, 265, 300}, 75},
    {4, {145, 310, 265, 340}, 76}, {5, {145, 350, 265, 380}, 78}, {6, {198, 428, 318, 458}, 77},
};
constexpr int kChangeTribeZone = 6;
constexpr Rect kDragonflyCorner(0, 530, 100, 600);

constexpr SoundId kPlaySound = 73, kStartOverSound = 74, kOptionsSound = 75, kHelpSound = 76,
                  kChangeSound = 77;

Button* MenuButton(int id, int textId, int x, int y, Window* listener) {
  auto* button = new Button(id, Images::MenuButton.name, x, y, listener);
  button->SetLabel(TextManager::Instance()->GetString(textId), kLabelColour, kLabelActiveColour,
                   kLabelActiveColour, nullptr);
  return button;
}

}  // namespace

TitleScreen::TitleScreen(std::function<void()> lifeTick)
    : lifeTick_(std::move(lifeTick)),
      idleDeadline_(App::ElapsedSeconds()),
      background_(std::make_unique<Image>(Images::TitleBackground.name)),
      logo_(std::make_unique<GridImage>(Images::Logo.name, 1, 1)),
      smallLogo_(std::make_unique<GridImage>(Images::SmallLogo.name, 1, 1)),
      boxes_(std::make_unique<GridImage>(Images::MenuBoxes.name, 1, 1)) {
  // Set before RefreshTribeLabel below, which may call it; calling an empty std::function throws.
  if (!lifeTick_) lifeTick_ = [] { LifeSimulation::Instance()->Tick(); };
  TextManager* texts = TextManager::Instance();
  AddChild(MenuButton(kPlayId, TextId::Play, 145, 190, this));
  AddChild(MenuButton(kStartOverId, TextId::StartOver, 145, 230, this));
  AddChild(MenuButton(kOptionsId, TextId::Options, 145, 270, this));
  AddChild(MenuButton(kHelpId, TextId::HelpTitle, 145, 310, this));
  AddChild(MenuButton(kQuitId, TextId::Quit, 145, 350, this));
  auto* version = new TextField(this, 5, 580, kVersion, AlignLeft, texts->GetFont());
  version->SetColours(kLabelColour, ColorClear);
  AddChild(version);
  changeTribe_ = MenuButton(kChangeTribeId, TextId::ChangeTribe, 138, 428, this);
  tribeLabel_ = new TextField(this, kTribeLabelId, 198, 478, texts->GetString(TextId::CurrentTribe), nullptr,
                              AlignCentre, false);
  tribeLabel_->SetColours(kLabelActiveColour, ColorClear);
  RefreshTribeLabel();
}

TitleScreen::~TitleScreen() {
  // These two may or may not be children at this point. Taking them out first keeps DeleteChildren
  // from deleting them a second time.
  RemoveChild(changeTribe_);
  RemoveChild(tribeLabel_);
  delete changeTribe_;
  delete tribeLabel_;
  DeleteChildren();
}

void TitleScreen::OnActivate(bool on) {
  if (on) RefreshTribeLabel();
}

void TitleScreen::RefreshTribeLabel() {
  const Game* game = Game::Instance();
  const bool shown = FindChild(kTribeLabelId) != nullptr;
  if (game->settings.currentSlot != 0) {
    // The name is the player's text: joined, never used as a format.
    const std::string text =
        TextManager::Instance()->GetString(TextId::TribeLabel) + tribe_names::Read(game->record.tribeName);
    tribeLabel_->SetText(text.c_str());
    // The tick and the adding happen only on the change from hidden to shown, so a repeated
    // refresh merely updates the name.
    if (!shown) {
      lifeTick_();
      AddChild(changeTribe_);
      AddChild(tribeLabel_);
    }
  } else if (shown) {
    RemoveChild(changeTribe_);
    RemoveChild(tribeLabel_);
  }
}

void TitleScreen::OnUpdate() {
  Dragonflies* flies = Dragonflies::Instance();
  // A move at second 100 sets 107, and the first update with the clock past 107 sends the
  // dragonflies to rest. Zero then means no deadline until the next move, so the state is not set
  // again on each update.
  if (idleDeadline_ != 0 && idleDeadline_ < App::ElapsedSeconds()) {
    flies->SetState(DragonflyState::FlyToRest, false);
    idleDeadline_ = 0;
  } else {
    flies->Update(pointer_.x, pointer_.y);
  }
  SoundBank::Instance()->UpdateMusic(true, false);
}

void TitleScreen::DrawBackground() {
  Graphics* g = Graphics::Instance();
  if (!g) return;
  g->DrawImage(background_.get(), 0, 0);
  g->DrawImageCellIndex(smallLogo_.get(), 260, 15, 0);
  g->DrawImageCellIndexAlpha(boxes_.get(), 16, 140, 0, 0.5f);
  g->DrawImageCellIndex(logo_.get(), 10, 10, 0);
  EffectSprites* effects = EffectSprites::Instance();
  for (int i = 0; i < 3; ++i) effects->DrawLayer(kScreenLayer);
  Dragonflies::Instance()->Draw(0);
}

bool TitleScreen::OnMouse(EventType type, int x, int y) {
  pointer_ = Point(x, y);
  if (type != MouseMove) return false;
  idleDeadline_ = App::ElapsedSeconds() + kIdleSeconds;
  for (const Zone& zone : kZones) {
    if (!zone.area.Contains(x, y)) continue;
    // The sound plays on entering a zone, not on each move inside it. hoverZone_ is recorded even
    // when Change Tribe stays silent for want of a tribe.
    if (zone.id != hoverZone_) {
      hoverZone_ = zone.id;
      if (zone.id != kChangeTribeZone || Game::Instance()->settings.currentSlot != 0)
        SoundBank::Instance()->PlaySound(zone.sound);
    }
    return false;
  }
  if (kDragonflyCorner.Contains(x, y)) {
    Dragonflies::Instance()->SetState(DragonflyState::FollowMouse, false);
    return false;
  }
  hoverZone_ = 0;
  return false;
}

bool TitleScreen::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked) return false;
  SoundBank* sounds = SoundBank::Instance();
  switch (parameter) {
    case kQuitId:
      if (Graphics* g = Graphics::Instance()) g->RequestQuit();
      return true;
    case kHelpId:
      sounds->PlaySound(kHelpSound);
      screen_kit::LeaveTo(this, ScreenState::Help);
      return true;
    case kOptionsId: {
      sounds->PlaySound(kOptionsSound);
      OptionsDialog options(TextId::Done, 0);
      options.DoModal(this, false);
      return true;
    }
    case kChangeTribeId:
      sounds->PlaySound(kChangeSound);
      return ChangeTribe();
    case kPlayId:
      sounds->PlaySound(kPlaySound);
      return Continue();
    case kStartOverId:
      sounds->PlaySound(kStartOverSound);
      return StartOver();
    default:
      return false;
  }
}

bool TitleScreen::ChangeTribe() {
  // Copied out because the dialog ends with the block. Its destructor drops a naming still open
  // and puts the earlier slot back, so the refresh or Continue below sees a settled slot.
  bool gameChanged, slotChanged;
  {
    TribeDialog tribes(0);
    tribes.DoModal(this, false);
    gameChanged = tribes.HasTribeChanged();
    slotChanged = tribes.HasSlotChanged();
  }
  // A find lying on the old tribe's island goes whenever another tribe is
  // loaded, so the main screen sets the new island up afresh.
  if (gameChanged || slotChanged) {
    CollectableSpawner* finds = CollectableSpawner::Instance();
    if (finds->IsActive()) finds->Remove(0);
  }
  // A different slot with the same start time needs only the label; another start time means
  // another game is loaded, so play goes on at once.
  if (!gameChanged) {
    RefreshTribeLabel();
    return true;
  }
  SoundBank::Instance()->PlaySound(kPlaySound);
  return Continue();
}

bool TitleScreen::StartOver() {
  MessageDialog ask(TextId::ConfirmStartOver, 0, true);
  const int answer = ask.DoModal(this, false);
  Graphics* g = Graphics::Instance();
  // An answer of 0 is consent. The quit flag is tested too, so that quitting with the question
  // open does not start the game over.
  if (answer != 0 || (g && g->IsQuitRequested())) return true;
  Game::Instance()->StartOver();
  return Continue();
}

bool TitleScreen::Continue() {
  Game* game = Game::Instance();
  // A start time of 0 stands for a game not yet begun. It leads to the intro, after a naming when
  // no slot is current; a nonzero result from that box keeps the menu open and returns true.
  if (game->record.gameStartTime != 0) {
    screen_kit::LeaveTo(this, ScreenState::MainGame);
    return false;
  }
  if (game->settings.currentSlot == 0) {
    NameTribeDialog name(0);
    if (name.DoModal(this, false) != 0) return true;
  }
  screen_kit::LeaveTo(this, ScreenState::Intro1);
  return false;
}
