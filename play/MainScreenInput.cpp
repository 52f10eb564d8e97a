// The main screen's mouse, keys and HUD buttons.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/Clock.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/InputDispatcher.h"
#include "engine/Random.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/CollectableSpawner.h"
#include "island/LifeSimulation.h"
#include "island/PlaceCode.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "play/GraveDialog.h"
#include "play/MainScreen.h"

namespace {

// The mouse must move this far from the press, on one axis, to lift a villager.
constexpr int kLiftDistance = 5;

constexpr SoundId kSplashSound = 65, kTipSound = 73, kGraveSound = 78, kDropSound = 21;
constexpr float kDropVolume = 0.2f;

// A place's tooltip: its text shows while the project is in the state asked for.
enum class When { Always, NotDone, NotDoneAndBegun, Begun, Done };
struct Tooltip {
  int32_t codes[2];  // -1: no second code
  int32_t textId;
  // An Always row still reads projects[0] in ActOnPlace, but Holds ignores the state it is given.
  int32_t project;  // WorkTarget; 0 for Always
  When when;
};
// ActOnPlace stops at the first row with the cell's code, so a code can have one tooltip only. The
// stream's keeps showing after the dam is done, since Begun looks at progress alone, while the
// field's waits for that same dam to be done.
constexpr Tooltip kTooltips[] = {
    {{PlaceCode::CoconutTrees, -1}, TextId::CoconutsLeft, 0, When::Always},
    {{PlaceCode::ResearchTable, -1}, TextId::TechPointsValue, 0, When::Always},
    {{PlaceCode::FoodBin, -1}, TextId::FoodAvailable, 0, When::Always},
    {{PlaceCode::Hut1, PlaceCode::Hut1Site}, TextId::Hut1Built, WorkTarget::Hut1, When::NotDone},
    {{PlaceCode::Hut2, PlaceCode::Hut2Site}, TextId::Hut2Built, WorkTarget::Hut2, When::NotDone},
    {{PlaceCode::Hut3, PlaceCode::Hut3Site}, TextId::Hut3Built, WorkTarget::Hut3, When::NotDone},
    {{PlaceCode::Hospital, PlaceCode::HospitalSite},
     TextId::HospitalBuilt,
     WorkTarget::Hospital,
     When::NotDone},
    {{PlaceCode::LovelyHut, PlaceCode::LovelyHutFront},
     TextId::LovelyHutRepaired,
     WorkTarget::LovelyHut,
     When::NotDone},
    {{PlaceCode::ThornyBush, PlaceCode::ClearedBush},
     TextId::ThornsCleared,
     WorkTarget::Briars,
     When::NotDoneAndBegun},
    {{PlaceCode::FireBurning, PlaceCode::FirePit}, TextId::FireHoursLeft, 0, When::Always},
    {{PlaceCode::VineWall, PlaceCode::VineWallFront},
     TextId::VinesRemoved,
     WorkTarget::VineWall,
     When::NotDoneAndBegun},
    {{PlaceCode::Stream, -1}, TextId::DamBuilt, WorkTarget::Dam, When::Begun},
    {{PlaceCode::Field, -1}, TextId::CropsLeft, WorkTarget::Dam, When::Done},
    {{PlaceCode::SewingHutSite, -1}, TextId::SewingHutBuilt, WorkTarget::SewingHut, When::NotDone},
    {{PlaceCode::Ruins, -1}, TextId::RuinsRestored, WorkTarget::RuinsDig, When::NotDoneAndBegun},
};

bool Holds(When when, const ProjectState& p) {
  switch (when) {
    case When::Always:
      return true;
    case When::NotDone:
      return p.done == 0;
    case When::NotDoneAndBegun:
      return p.done == 0 && p.progress > 0;
    case When::Begun:
      return p.progress > 0;
    case When::Done:
      return p.done != 0;
  }
  return false;
}

// Where the keys '1' to '9' glide the camera: the island's corners, edges and middle.
constexpr Point kGlideTargets[9] = {{-150, 1200}, {300, 1200}, {850, 1200}, {-150, 500}, {300, 570},
                                    {850, 500},   {-150, 0},   {300, 0},    {850, 0}};

// The keys that stand for a HUD button.
struct ButtonKey {
  char character;
  int buttonId;
};
// Characters are in lower case because OnKey folds capitals before it compares.
constexpr ButtonKey kButtonKeys[] = {{'c', MainScreen::kCollectionsId},
                                     {'d', MainScreen::kDetailId},
                                     {'m', MainScreen::kMapId},
                                     {'p', MainScreen::kPuzzlesId},
                                     {'t', MainScreen::kTechId}};

// The screens the HUD buttons lead to, with their click sounds.
struct ButtonScreen {
  int buttonId;
  int32_t state;
  SoundId sound;
};
// The detail button has no row: OnNotify handles it earlier, as ShowDetail must first find a
// villager to show.
constexpr ButtonScreen kButtonScreens[] = {
    {MainScreen::kMenuId, ScreenState::Title, 73},
    {MainScreen::kTechId, ScreenState::Tech, 75},
    {MainScreen::kMapId, ScreenState::Overview, 76},
    {MainScreen::kPuzzlesId, ScreenState::Puzzles, 77},
    {MainScreen::kCollectionsId, ScreenState::Collections, 77},
};
constexpr SoundId kDetailSound = 74;

// A lifted villager's voice: one per family for the well, a cough or sneeze for the sick.
SoundId VoiceOf(const Villager& v) {
  // The index can be negative, and a negative remainder would give a sound below the range.
  const int32_t family = std::abs(v.familyIndex);
  // The remainder keeps a family on one voice within its group: family 13 gets 13 % 12 + 34 = 35
  // as a child, 13 % 11 + 46 = 48 as a man and 13 % 8 + 57 = 62 as a woman. Sickness overrides
  // this.
  if (v.IsChild()) return v.sick != 0 ? 18 : family % 12 + 34;
  if (v.sick != 0) return v.sex == 1 ? 15 + Random(4) : 18 + Random(2);
  return v.sex == 1 ? family % 11 + 46 : family % 8 + 57;
}

// The screen's tip spot sparkles now and then under the pointer.
constexpr Point kTipSparkles[2] = {{168, 514}, {193, 505}};

}  // namespace

bool MainScreen::OnMouse(EventType type, int x, int y) {
  switch (type) {
    case MouseDown:
      Press(x, y);
      break;
    case MouseMove:
      Drag(x, y);
      break;
    case MouseUp:
      Release(x, y);
      break;
    default:
      break;
  }
  return true;
}

void MainScreen::Press(int x, int y) {
  if (graphics_)
    graphics_->SetCursorImage(cursorClosed_.get(), cursorClosed_->GetWidth() / 2,
                              cursorClosed_->GetHeight() / 2);
  // Two records of the same point: dragPoint_ moves along with a scroll, while pressX_ and pressY_
  // stay put so that Drag can measure the distance from the press.
  dragPoint_ = Point(x, y);
  pressX_ = x;
  pressY_ = y;
  // Only the island view is picked from: a press on the HUD must not reach a
  // villager, a grave or a place hidden under it.
  const bool onIsland = kViewRect.Contains(x, y);
  if (onIsland) {
    // Saved before the pick overwrites it, as ShowDetail falls back on it. An empty selection is
    // not saved, so clicking bare ground twice doesn't lose the villager.
    if (game_.selectedVillager != -1) game_.previousVillager = game_.selectedVillager;
    game_.selectedVillager = village_.PickVillagerAt(x, y);
  }
  bool keepCapture = true;
  pressedVillager_ = -1;
  // A press on the HUD starts a scroll too, and leaves the selection alone.
  if (!onIsland || game_.selectedVillager == -1) {
    heldVillager_ = -1;
    scrollDragging_ = 1;
  }
  // Graves and cells are looked up in world coordinates, which are the screen's plus the camera's.
  if (onIsland && game_.selectedVillager == -1) {
    const Point world(x + game_.record.cameraX, y + game_.record.cameraY);
    if (GraveDialog::kGraveyard.Contains(world.x, world.y) && PickGrave(world.x, world.y)) {
      // The dialog's own loop took the release: no gesture goes on.
      scrollDragging_ = 0;
      liftPending_ = 0;
      keepCapture = false;
    }
    // False means the screen has been left. Returning here keeps the press from taking the capture
    // for a screen that is no longer active.
    if (!ActOnPlace(walkGrid_.GetCell(world.x, world.y), world)) return;
  } else if (onIsland) {
    // The press only selects; the villager is lifted in Drag once the mouse has moved far enough,
    // so a plain click leaves it standing.
    liftPending_ = 1;
    pressedVillager_ = game_.selectedVillager;
    dragPoint_ = Point(x, y);
    // The camera's place is noted only when the message was really queued, not on later
    // selections.
    if (game_.QueueOneShot(TextId::VillagerSelectedDone)) {
      tutorialCameraX_ = game_.record.cameraX;
      tutorialCameraY_ = game_.record.cameraY;
    }
  }
  if (kTipRect.Contains(x, y)) {
    soundBank_.PlaySound(kTipSound);
    // The + 1 counts both ends, so that the last tip can come up as well.
    ShowStatusText(TextId::FirstTip + Random(TextId::LastTip - TextId::FirstTip + 1));
  }
  if (keepCapture) InputDispatcher::Instance()->SetCapture(this);
}

// Returns false only when the finished gong has ended the game and the screen was left; in every
// other case the press goes on.
bool MainScreen::ActOnPlace(int32_t code, Point world) {
  const GameRecord& record = game_.record;
  if (code == PlaceCode::Gong && record.projects[WorkTarget::RestoredGong].done != 0) {
    LeaveFor(ScreenState::GameWon);
    return false;
  }
  if (code == PlaceCode::Water || code == PlaceCode::OtherWater) {
    soundBank_.PlaySound(kSplashSound);
    effects_.Spawn(EffectKind::Waves, world.x - 30, world.y - 25, 1, false, EffectMotion::Still,
                   EffectLayer::WorldBack);
    return true;
  }
  // The row is settled by the code alone. If its state doesn't hold, nothing is shown and no later
  // row is tried.
  for (const Tooltip& t : kTooltips) {
    if (t.codes[0] != code && t.codes[1] != code) continue;
    if (Holds(t.when, record.projects[t.project])) ShowStatusText(t.textId);
    break;
  }
  return true;
}

void MainScreen::Drag(int x, int y) {
  // One axis is enough: a move of 5 and 0 lifts, 4 and 4 does not. The lift comes before the
  // branches below, so the same mouse move already carries the villager.
  if (liftPending_ != 0 && (std::abs(x - pressX_) >= kLiftDistance || std::abs(y - pressY_) >= kLiftDistance))
    LiftPressedVillager();
  Point at(x, y);
  if (heldVillager_ != -1) {
    // Keeps the hand inside the view by 20 pixels, and by 60 at the bottom, even when the pointer
    // is over the HUD.
    at = Point(std::clamp(x, kViewRect.left + 20, kViewRect.right - 20),
               std::clamp(y, kViewRect.top + 20, kViewRect.bottom - 60));
    CarryTo(at);
  } else if (scrollDragging_ != 0) {
    // The camera goes against the mouse so that the ground follows the pointer: 10 pixels to the
    // right take 10 off cameraX.
    game_.record.cameraX += dragPoint_.x - x;
    game_.record.cameraY += dragPoint_.y - y;
    ClampCamera();
    // Advanced even when ClampCamera held the camera back. Each move thus adds only its own step,
    // and the view follows at once when the mouse turns round at the island's edge.
    dragPoint_ = at;
  }
  if (kTipRect.Contains(at.x, at.y) && Random(100) < 11)
    for (const Point p : kTipSparkles)
      effects_.Spawn(EffectKind::SparkleStrip2, p.x, p.y, 1, false, EffectMotion::Still, EffectLayer::Screen);
}

// The pending lift is for the villager pressed on: one deselected, removed or
// dead since (a tutorial popup, the life tick, a burial) stays where it is.
void MainScreen::LiftPressedVillager() {
  // Cleared before the checks, so each press gets a single try: a villager that can't be lifted
  // now is not tried again on the next move.
  liftPending_ = 0;
  const int villager = pressedVillager_;
  pressedVillager_ = -1;
  Villager* v = village_.Get(villager);
  if (v == nullptr || villager != game_.selectedVillager || v->inUse == 0 || v->IsCorpse()) return;
  // What the villager carried is shown falling to the ground, except for a baby.
  if (v->heldItem != HeldItem::Nothing && v->heldItem != HeldItem::Baby) {
    const int32_t item = v->heldItem;
    const int fx = v->x + Random(35) - 10;
    const int fy = v->y + Random(15) + 40;
    // Nothing was ruled out above, so this means the ids below it. Those are passed on unchanged,
    // while collectables are counted from the first one.
    if (item <= HeldItem::Nothing)
      effects_.Spawn(EffectKind::CarriedItem, fx, fy, 1, false, item, EffectLayer::WorldBack);
    else
      effects_.Spawn(EffectKind::Collectable, fx, fy, 1, false, item - HeldItem::FirstCollectable,
                     EffectLayer::WorldBack);
  }
  // heldVillager_ is set only once the village has agreed to the drag; until then Drag and Release
  // treat the hand as empty.
  if (!village_.BeginDrag(villager)) return;
  heldVillager_ = villager;
  if (v->isTotem == 0) soundBank_.PlaySound(VoiceOf(*v));
  // The same foot point that CarryTo uses for its hints. Over water no dust is raised.
  const int32_t foot = walkGrid_.GetCell(v->x + 20, v->y + 65);
  if (foot != PlaceCode::Water && foot != PlaceCode::OtherWater) RaiseDust(villager, false);
}

void MainScreen::RaiseDust(int villager, bool withSound) {
  const Villager* v = village_.Get(villager);
  if (v == nullptr) return;
  for (int i = 0; i < 4; ++i) {
    const int x = v->x + Random(35) - 10;
    const int y = v->y + Random(15) + 40;
    // The layer is random too, so the four puffs don't all have to lie in the same one.
    effects_.Spawn(EffectKind::Dust, x, y, 1, false, EffectMotion::Rise, Random(2));
    // Inside the loop, so the sound is started once per puff, four times in all.
    if (withSound) soundBank_.PlaySoundScaled(kDropSound, kDropVolume);
  }
}

void MainScreen::CarryTo(Point at) {
  village_.MoveDraggedTo(heldVillager_, at.x - 5, at.y + 13);
  // Read after the move, so the hint belongs to the place where the villager hangs now. Totems get
  // none.
  const Villager* v = village_.Get(heldVillager_);
  if (v != nullptr && v->isTotem == 0) ShowPlaceHint(v->x + 20, v->y + 65);
  // The view scrolls on an axis while the hand is 120 pixels or more from the
  // middle of the view on it.
  auto speed = [](int offset) {
    // The division drops the fraction on both sides of the middle: 119 / 40 is 2 and counts as 0,
    // 120 gives 3, -200 gives -5. Scrolling therefore starts at speed 3 and gains 1 with every
    // further 40 pixels.
    const int s = offset / 40;
    return std::abs(s) < 3 ? 0 : s;
  };
  scrollVelocity_ = Point(speed(at.x - 518), speed(at.y - 247));
  dragPoint_ = at;
}

void MainScreen::Release(int x, int y) {
  liftPending_ = 0;
  pressedVillager_ = -1;
  // Stops both the scroll caused by carrying and a glide started with a number key.
  scrollVelocity_ = Point();
  glideTarget_ = Point();
  if (graphics_)
    graphics_->SetCursorImage(cursorOpen_.get(), cursorOpen_->GetWidth() / 2, cursorOpen_->GetHeight() / 2);
  if (heldVillager_ != -1) ReleaseHeldVillager(Point(x, y));
  scrollDragging_ = 0;
  // IfExists avoids creating a dispatcher just to give the capture back.
  if (InputDispatcher* input = InputDispatcher::IfExists()) input->ReleaseCaptureOf(this);
}

bool MainScreen::PickGrave(int worldX, int worldY) {
  const int grave = GraveDialog::GraveIndexAt(
      Point(worldX - GraveDialog::kGraveyard.left, worldY - GraveDialog::kGraveyard.top));
  // The index is tested first, as a negative one must not reach the array. A death age below 1
  // marks a grave with nothing to show.
  if (grave < 0 || game_.record.graves[grave].deathAge < 1) return false;
  // Must come before the dialog: its own loop takes the mouse release, so Release would not run to
  // end this gesture.
  CancelGesture();
  soundBank_.PlaySound(kGraveSound);
  GraveDialog dialog(textManager_.GetString(TextId::Done), 0, worldX, worldY);
  dialog.DoModal(this, false);
  return true;
}

// The result doesn't say whether a key did something: Escape and the button keys return true,
// while space and the digits act and return false.
bool MainScreen::OnKey(EventType type, int keyCode, int character) {
  if (type == KeyDown && keyCode == Escape) {
    OnNotify(ControlClicked, kMenuId);
    return true;
  }
  if (type != Char) return false;
  if (character == ' ') {
    TogglePause();
    return false;
  }
  if (character >= '1' && character <= '9') {
    // '1' is index 0 and goes to (-150, 1200), '5' is index 4 and goes to (300, 570). The rows run
    // from the bottom up, like a number pad.
    glideTarget_ = kGlideTargets[character - '1'];
    return false;
  }
  const int lower = character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
  for (const ButtonKey& k : kButtonKeys) {
    if (k.character != lower) continue;
    // Goes the same way as a click, so a key gets the button's sound and checks too.
    OnNotify(ControlClicked, k.buttonId);
    return true;
  }
  return false;
}

void MainScreen::TogglePause() {
  int32_t& speed = game_.record.gameSpeed;
  if (!IsPaused(speed)) {
    // Needs the old speed, so it has to run before the field changes. Pausing adds the offset
    // rather than replacing the speed, which lets the next toggle get the old speed back by
    // subtraction.
    lifeSimulation_.RescaleTimers(speed, kPausedOffset);
    speed += kPausedOffset;
    return;
  }
  // Exactly the offset means the speed was 0 before the pause; the game then resumes at normal
  // speed instead of standing still.
  const int32_t resumed = speed == kPausedOffset ? GameSpeed::Normal : speed - kPausedOffset;
  lifeSimulation_.RescaleTimers(speed, resumed);
  speed = resumed;
  statusExpiry_ = 0;
  ClearStatusLine();
}

bool MainScreen::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked) return false;
  if (parameter == kDetailId) {
    soundBank_.PlaySound(kDetailSound);
    ShowDetail();
    return false;
  }
  if (parameter == kReplayId) {
    const int32_t replay = game_.GetReplayMessageId();
    if (replay != -1) game_.QueueMessage(replay, ScreenState::MainGame);
    // Puts the deadline in the past, so the slow tick is due at once instead of after the rest of
    // its period.
    nextSlowTick_ = WallNow() - 1;
    return false;
  }
  for (const ButtonScreen& b : kButtonScreens) {
    if (b.buttonId != parameter) continue;
    // Going to the title screen drops an active find; the other buttons leave it.
    if (b.buttonId == kMenuId && finds_.IsActive()) finds_.Remove(0);
    soundBank_.PlaySound(b.sound);
    LeaveFor(b.state);
    // Has to happen before the selection is reset below. The menu button is left out, so it keeps
    // the older previousVillager.
    if (b.buttonId != kMenuId && game_.selectedVillager != -1)
      game_.previousVillager = game_.selectedVillager;
    village_.ClearSelection();
    scrollVelocity_ = Point();
    glideTarget_ = Point();
    game_.selectedVillager = -1;
    return false;
  }
  return false;
}

// The detail screen shows the selected villager, else the one selected
// before, else the living villager of the highest slot; with nobody alive the
// screen stays.
void MainScreen::ShowDetail() {
  // The null test covers -1 and empty selections, so callers may pass either index unchecked.
  auto alive = [this](int index) {
    const Villager* v = village_.Get(index);
    return v != nullptr && v->inUse != 0 && v->health > 0;
  };
  if (alive(game_.selectedVillager)) {
    LeaveFor(ScreenState::VillagerDetail);
    return;
  }
  int chosen = -1;
  if (alive(game_.previousVillager)) {
    chosen = game_.previousVillager;
  } else {
    for (int i = Village::kSlots - 1; i >= 0 && chosen == -1; --i)
      if (alive(i)) chosen = i;
  }
  // Nobody is alive: the remembered villager is forgotten as well, and LeaveFor is not called.
  if (chosen == -1) {
    game_.previousVillager = -1;
    village_.ClearSelection();
    return;
  }
  village_.SelectVillager(chosen);
  game_.previousVillager = chosen;
  LeaveFor(ScreenState::VillagerDetail);
}

// The common way out for the buttons, the detail screen and the won game. The gesture ends first,
// while this screen is still active, and the state changes last.
void MainScreen::LeaveFor(int32_t state) {
  CancelGesture();
  SetActive(false);
  game_.SetState(state);
}
