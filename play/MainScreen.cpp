/*
 * Runs the island view: it builds the panel around it, moves the camera and drives the village
 * from its update. OnActivate resets timers and gestures and rebuilds what may have changed while
 * the screen was away; OnUpdate then handles fire, pending dialogs, the slow tick, status line,
 * effects and camera before the village itself moves. The camera position lives in the game
 * record, and a carried villager is moved along with it. The methods here that open a dialog
 * cancel the current gesture first, so no drag carries on beneath it.
 */
#include "play/MainScreen.h"

#include <algorithm>
#include <iterator>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/InputDispatcher.h"
#include "engine/Random.h"
#include "engine/TextField.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/MessageDialog.h"
#include "game/SoundBank.h"
#include "game/SoundEmitters.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/BirdFlock.h"
#include "island/CollectableSpawner.h"
#include "island/IslandServices.h"
#include "island/LifeSimulation.h"
#include "island/SceneryLayer.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "play/MainScreenData.h"
#include "screens/OutfitDialog.h"
#include "screens/ScreenKit.h"

namespace {

using main_screen_data::kAmbientSounds;

using screen_kit::kButtonLabelActiveColour;
using screen_kit::kButtonLabelColour;
constexpr Color kCaptionColour = screen_kit::kTitleColour;
constexpr Color kReplayLabel(255, 255, 255), kReplayLabelActive(51, 51, 0);

// The camera's bounds: the view shows world x from 0 to 1680 and world y from
// 0 to 1685 at the most.
constexpr int32_t kMinCameraX = -MainScreen::kViewRect.left;
constexpr int32_t kMaxCameraX =
    1680 - (MainScreen::kViewRect.right - MainScreen::kViewRect.left) - MainScreen::kViewRect.left;
constexpr int32_t kMinCameraY = -MainScreen::kViewRect.top;
// The view is 475 high, so this is 1205; screen y 480 then shows world y 1685.
constexpr int32_t kMaxCameraY = 1680 - (MainScreen::kViewRect.bottom - MainScreen::kViewRect.top);
// Pins the numbers derived from kViewRect, so that changing the view stops the build until the
// bounds are looked at again.
static_assert(kMinCameraX == -205 && kMaxCameraX == 885 && kMinCameraY == -5 && kMaxCameraY == 1205);

// How the camera follows the selected villager: the distance of its sprite
// from the camera on one axis gives the step.
int FollowStep(int32_t distance, int32_t near, int32_t far) {
  // Between near and far, both included, the camera rests, which keeps it still while the villager
  // moves about mid-view. With 245 and 735, a distance of 800 steps 2 right and one of 200 steps 2
  // left.
  if (distance < near) return -2;
  if (distance > far) return 2;
  return 0;
}

}  // namespace

MainScreen::MainScreen(IslandServices& services)
    : effects_(services.effects()),
      graphics_(Graphics::Instance()),
      game_(services.game()),
      walkGrid_(services.walkGrid()),
      soundBank_(services.soundBank()),
      soundEmitters_(services.soundEmitters()),
      village_(services.village()),
      scenery_(services.scenery()),
      lifeSimulation_(services.lifeSimulation()),
      textManager_(services.texts()),
      dragonflies_(services.dragonflies()),
      birds_(services.birds()),
      finds_(services.finds()) {
  screenRect_ = Rect(0, 0, graphics_ ? graphics_->GetWidth() : 800, graphics_ ? graphics_->GetHeight() : 600);
  hudImage_ = std::make_unique<Image>(Images::MainPanel.name);
  cursorClosed_ = std::make_unique<Image>(Images::HandClosed.name);
  cursorOpen_ = std::make_unique<Image>(Images::HandOpen.name);
  game_.selectedVillager = -1;
  game_.previousVillager = -1;
  mapPicture_.Load();

  finds_.Reset();
  if (graphics_)
    graphics_->SetCursorImage(cursorOpen_.get(), cursorOpen_->GetWidth() / 2, cursorOpen_->GetHeight() / 2);

  // These buttons are held through the child list and go with DeleteChildren; replayButton_ below
  // is held by a unique_ptr and isn't added here.
  for (const main_screen_data::HudButton& b : main_screen_data::kHudButtons) {
    auto* button = new Button(b.id, b.picture, b.x, b.y, this);
    button->SetLabel(textManager_.GetString(b.textId), kButtonLabelColour, kButtonLabelActiveColour,
                     kButtonLabelActiveColour, nullptr);
    AddChild(button);
  }
  replayButton_ = std::make_unique<Button>(kReplayId, Images::MenuButton.name, 430, 0, this);
  replayButton_->SetLabel(textManager_.GetString(TextId::ReplayTutorial), kReplayLabel, kReplayLabelActive,
                          kReplayLabelActive, nullptr);

  for (const main_screen_data::HudCaption& c : main_screen_data::kHudCaptions) {
    auto* caption = new TextField(this, c.x, c.y, textManager_.GetString(c.textId), c.alignment, nullptr);
    caption->SetColours(kCaptionColour, ColorClear);
    AddChild(caption);
  }
  for (size_t i = 0; i < std::size(hudValues_); ++i) {
    const main_screen_data::HudValueLabel& v = main_screen_data::kHudValues[i];
    hudValues_[i] = new TextField(this, v.x, v.y, v.sizingText, v.alignment, textManager_.GetFont());
    hudValues_[i]->SetColours(ColorWhite, ColorClear);
    AddChild(hudValues_[i]);
  }
  const std::string statusSizing(26, 'W');
  statusLabel_ = new TextField(this, 496, 575, statusSizing.c_str(), AlignCentre, textManager_.GetFont());
  statusLabel_->SetColours(ColorWhite, ColorClear);
  AddChild(statusLabel_);

  for (const main_screen_data::AmbientSound& s : kAmbientSounds)
    soundEmitters_.AddWithVolume(s.sound, -1, s.mode, s.x, s.y, s.interval, s.volume);
  for (const main_screen_data::FallingWater& w : main_screen_data::FallingWaterEffects())
    effects_.Spawn(w.kind, w.x, w.y, w.ticksPerFrame, true, EffectMotion::Still, EffectLayer::WorldBack);
}

MainScreen::~MainScreen() {
  // Must precede DeleteChildren: replayButton_ owns its button, which would be deleted twice if it
  // were still a child.
  ShowReplayButton(false);
  DeleteChildren();
  // The cursor images are members and die after this body, so graphics must let go of them here.
  if (graphics_) graphics_->SetCursorImage(nullptr, 0, 0);
}

uint32_t MainScreen::GameNow() const { return static_cast<uint32_t>(App::ElapsedSeconds()); }

// Real time, used for the slow tick. Settling, fire and status expiry use GameNow, and values of
// the two clocks mustn't be compared.
uint32_t MainScreen::WallNow() { return static_cast<uint32_t>(Clock::Now()); }

void MainScreen::OnActivate(bool active) {
  if (!active) {
    // No gesture outlives the screen.
    CancelGesture();
    soundEmitters_.StopAllPlaying();
    return;
  }
  // Zero lies in the past, so the next update does a slow tick at once.
  nextSlowTick_ = 0;
  // The grid and the scenery follow what was built while the screen was away;
  // a live find keeps the grid as it is, its mark with it.
  if (!finds_.IsActive()) {
    walkGrid_.Build();
    scenery_.Rebuild();
  }
  liftPending_ = 0;
  tutorialCameraX_ = tutorialCameraY_ = 0;
  statusExpiry_ = 0;
  if (game_.record.messageFlags[TextId::Welcome] != 0)
    ShowStatusText(TextId::WelcomeStatus);
  else
    ClearStatusLine();
  // Starts the settling delay anew, so time spent on another screen isn't taken for a long gap.
  game_.nextSettleTime = static_cast<int32_t>(GameNow() + kSettleDelay);
  heldVillager_ = -1;
  PlaceRuinsChime();
}

// The tribe may have changed since the screen was made (it is made before any
// tribe is loaded), so the chime follows the current one.
void MainScreen::PlaceRuinsChime() {
  const main_screen_data::AmbientSound& chime = main_screen_data::kRuinsChime;
  // Removed before it may be added, so coming back repeatedly doesn't stack a second chime, and a
  // tribe without the finished dig has none.
  soundEmitters_.RemoveKind(chime.sound);
  if (game_.record.projects[WorkTarget::RuinsDig].done != 0)
    soundEmitters_.AddWithVolume(chime.sound, -1, chime.mode, chime.x, chime.y, chime.interval, chime.volume);
}

void MainScreen::OnUpdate() {
  const bool paused = IsPaused(game_.record.gameSpeed);
  if (!paused) birds_.Update();
  // Pushed ahead for as long as the pause lasts, so a long pause doesn't make the village replan.
  if (paused) game_.nextSettleTime = static_cast<int32_t>(GameNow() + kSettleDelay);
  // Both sides are compared in 64 bits; comparing int32_t with uint32_t directly would turn a
  // negative time into a huge one.
  if (game_.nextSettleTime < static_cast<int64_t>(GameNow())) {
    // More than 40 seconds without a slow tick: a long dialog or a minimised window.
    game_.nextSettleTime = static_cast<int32_t>(GameNow() + kSettleDelay);
    village_.ReplanAfterLoad();
  }
  PlaceFireEffects();
  AskClothesQuestion();
  OpenOutfitDialog();
  if (WallNow() > nextSlowTick_) SlowTick();
  UpdateStatusLine();
  SpawnAmbientEffects();
  MoveCamera();
  // The speed is read again instead of reusing paused, because the dialogs and the slow tick above
  // may have changed it.
  if (!IsPaused(game_.record.gameSpeed)) village_.Update();
  soundEmitters_.Update();
}

void MainScreen::PlaceFireEffects() {
  if (game_.fireEffectsPlaced != 0 || game_.record.fireUntil == 0 ||
      static_cast<int64_t>(GameNow()) >= game_.record.fireUntil)
    return;
  effects_.Spawn(EffectKind::Fire, 689, 750, 1, true, EffectMotion::Still, EffectLayer::WorldBack);
  effects_.Spawn(EffectKind::Candle, 846, 544, 0, true, EffectMotion::Still, EffectLayer::WorldBack);
  effects_.Spawn(EffectKind::Candle, 937, 550, 0, true, EffectMotion::Still, EffectLayer::WorldBack);
  const main_screen_data::AmbientSound& crackle = main_screen_data::kFireCrackle;
  soundEmitters_.AddWithVolume(crackle.sound, -1, crackle.mode, crackle.x, crackle.y, crackle.interval,
                               crackle.volume);
  game_.fireEffectsPlaced = 1;
}

void MainScreen::AskClothesQuestion() {
  if (clothesVillager_ == -1) return;
  // Only after the test for a request: this method runs on every update and would otherwise break
  // off every drag.
  CancelGesture();
  MessageDialog ask(TextId::NewClothesQuestion, 0, true);
  if (ask.DoModal(this, false) != -1) {
    village_.ClearActions(clothesVillager_);
    village_.GetNewClothes(clothesVillager_);
  }
  // Cleared whatever the answer, so that the question isn't asked again at the next update.
  clothesVillager_ = -1;
}

void MainScreen::OpenOutfitDialog() {
  if (game_.outfitRequestVillager == -1) return;
  CancelGesture();
  OutfitDialog::RunRequested(this);
}

void MainScreen::UpdateStatusLine() {
  if (IsPaused(game_.record.gameSpeed)) {
    ShowStatusText(TextId::GamePaused);
  } else if (statusExpiry_ != 0 && statusExpiry_ < GameNow()) {
    statusExpiry_ = 0;
    ClearStatusLine();
  }
}

void MainScreen::SpawnAmbientEffects() {
  // Lets about one update in 20 through, and the chances below multiply with it: petals, at 5 in
  // 100, come about once in 400 updates.
  if (Random(1000) >= 50) return;
  // Each point is drawn x first, then y.
  auto at = [](int x, int rangeX, int y, int rangeY) {
    const int px = x + Random(rangeX);
    return Point(px, y + Random(rangeY));
  };
  auto still = [this](int kind, Point p, int ticks) {
    effects_.Spawn(kind, p.x, p.y, ticks, false, EffectMotion::Still, EffectLayer::WorldBack);
  };
  if (Random(100) < 5) still(EffectKind::Petals, at(1040, 434, 4, 10), 2);
  const Point glitter = at(1352, 221, 613, 161);
  effects_.SpawnWithRate(EffectKind::SparkleStrip2, glitter.x, glitter.y, 1);
  if (game_.IsFishStockExhausted()) {
    if (Random(100) < 20) {
      const Point first = at(3, 65, 494, 325);
      const Point second = at(4, 150, 248, 275);
      still(EffectKind::Algae, first, 8);
      still(EffectKind::Algae, second, 8);
    }
  } else {
    still(EffectKind::SparkleStrip2, at(9, 261, 223, 485), 1);  // the ocean glitters
  }
  // One draw serves both axes, which puts the waves on a diagonal from (1485, 590) to (1564, 669).
  const int r = Random(80);
  effects_.SpawnWithRate(EffectKind::Waves, 1485 + r, 590 + r, 1);

  const GameRecord& record = game_.record;
  if (record.projects[WorkTarget::RestoredGong].done != 0 &&
      record.gongReadyTime < static_cast<int64_t>(GameNow()) && Random(100) < 50) {
    const Point p = at(675, 67, 89, 50);
    effects_.Spawn(EffectKind::SharpSparkle, p.x, p.y, 1, false, EffectMotion::Rise, EffectLayer::WorldBack);
  }
  if (record.techLevels[TechArea::Exploration].level >= 2) {
    const ProjectState& cauldron = record.projects[WorkTarget::Cauldron];
    if (cauldron.done == 0 && cauldron.progress == 0 && Random(100) < 30)
      still(EffectKind::SparkleStrip2, at(95, 7, 1463, 7), 1);
    if (record.projects[WorkTarget::CuttingTool].done == 0 && Random(100) < 30)
      still(EffectKind::SparkleStrip2, at(1075, 5, 145, 5), 1);
  }
}

void MainScreen::MoveCamera() {
  GameRecord& record = game_.record;
  // Following sets the velocity anew on each update, overriding a scroll in progress, and is
  // suspended while a villager is carried.
  if (game_.selectedVillager != -1 && heldVillager_ == -1) {
    const Point at = village_.GetVillagerPosition(game_.selectedVillager);
    scrollVelocity_ =
        Point(FollowStep(at.x - record.cameraX, 245, 735), FollowStep(at.y - record.cameraY, 45, 380));
  }
  // The point (0, 0) stands for no glide. A glide takes precedence: it zeroes the velocity, so the
  // scroll step below does nothing.
  if (glideTarget_ != Point()) {
    scrollVelocity_ = Point();
    // A tenth of the remaining way, so the glide slows as it nears: 100 pixels away it moves 10,
    // then 9, then 8. Integer division gives 0 below 10 pixels, so the glide can end up to 9 short
    // of its target.
    record.cameraX += (glideTarget_.x - record.cameraX) / 10;
    record.cameraY += (glideTarget_.y - record.cameraY) / 10;
    MoveHeldWithCamera();
    const Hit hit = ClampCamera();
    if (hit.x) glideTarget_.x = 0;
    if (hit.y) glideTarget_.y = 0;
    if ((glideTarget_.x - record.cameraX) / 10 == 0 && (glideTarget_.y - record.cameraY) / 10 == 0)
      glideTarget_ = Point();
  }
  if (scrollVelocity_ != Point()) {
    record.cameraX += scrollVelocity_.x;
    record.cameraY += scrollVelocity_.y;
    MoveHeldWithCamera();
    const Hit hit = ClampCamera();
    // Only the blocked axis stops, so a diagonal scroll goes on along the edge.
    if (hit.x) scrollVelocity_.x = 0;
    if (hit.y) scrollVelocity_.y = 0;
  }
}

MainScreen::Hit MainScreen::ClampCamera() {
  GameRecord& record = game_.record;
  const int32_t x = std::clamp(record.cameraX, kMinCameraX, kMaxCameraX);
  const int32_t y = std::clamp(record.cameraY, kMinCameraY, kMaxCameraY);
  // Compared before the clamped values are stored. A camera exactly on a bound hasn't hit it; a
  // step beyond has.
  const Hit hit{x != record.cameraX, y != record.cameraY};
  record.cameraX = x;
  record.cameraY = y;
  return hit;
}

// The carried villager stays under the hand while the view moves.
void MainScreen::MoveHeldWithCamera() {
  if (heldVillager_ != -1) village_.MoveDraggedTo(heldVillager_, dragPoint_.x - 5, dragPoint_.y + 13);
}

void MainScreen::HoldVillager(int villager, Point hand) {
  if (!village_.BeginDrag(villager)) return;
  heldVillager_ = villager;
  dragPoint_ = hand;
  // Reads heldVillager_ and dragPoint_, so both are set first; it puts the villager under the hand
  // without waiting for a move.
  MoveHeldWithCamera();
}

// Ends a drag, a pending lift and a scroll alike, and may be called when none is under way, so
// callers needn't check. The held villager is settled before heldVillager_ is cleared, since
// EndDrag needs its index.
void MainScreen::CancelGesture() {
  if (Villager* v = village_.Get(heldVillager_)) {
    // Put down where it hangs, without a drop's action.
    PullOntoIsland(*v);
    NudgeDroppedVillager();
    village_.EndDrag(heldVillager_);
  }
  heldVillager_ = -1;
  liftPending_ = 0;
  pressedVillager_ = -1;
  scrollDragging_ = 0;
  if (InputDispatcher* input = InputDispatcher::IfExists()) input->ReleaseCaptureOf(this);
}

bool MainScreen::ShowMessage(int messageId) {
  CancelGesture();
  // A message with a celebration site starts the celebration before its dialog opens and goes
  // through game_.ShowMessage. Site 0 takes the other path, where messages that IsSoundedMessage
  // picks out get no plain sound here.
  if (const int32_t site = main_screen_data::CelebrationSite(messageId, game_.record); site != 0) {
    soundBank_.PlaySound(main_screen_data::kCelebrationSound);
    village_.StartCelebration(site);
    return game_.ShowMessage(messageId, this);
  }
  if (!screen_kit::IsSoundedMessage(messageId)) soundBank_.PlaySound(main_screen_data::kPlainMessageSound);
  return screen_kit::ShowScreenMessage(messageId, this);
}
