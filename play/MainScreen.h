#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Window.h"
#include "island/WorldMapPicture.h"

class BirdFlock;
class Button;
class CollectableSpawner;
class Dragonflies;
class EffectSprites;
class Game;
class Graphics;
class Image;
class IslandServices;
class LifeSimulation;
class SceneryLayer;
class SoundBank;
class SoundEmitters;
class TextField;
class TextManager;
class Village;
class WalkGrid;
struct Villager;

// The main game screen (state MainGame): the island view the player scrolls,
// with the villagers he teaches, and the HUD around it. Its frame update drives
// the birds, the villagers, the camera and the positional sounds; every three
// wall-clock seconds a slow tick runs the life simulation, the finds, the
// random events, the tutorial and the queued messages (MainScreenSlowTick.cpp).
// The drawing, the HUD, the hover hints and the status line are in
// MainScreenHud.cpp.
//
// Made once, with the island's services, and kept for every tribe of the run.
class MainScreen : public Window {
 public:
  // The HUD buttons' ids.
  static constexpr int kMenuId = 3, kDetailId = 4, kTechId = 5, kMapId = 6, kPuzzlesId = 7, kReplayId = 8,
                       kCollectionsId = 9;
  // The island view on the screen, and the HUD's tip spot.
  static constexpr Rect kViewRect{205, 5, 795, 480};
  static constexpr Rect kTipRect{171, 488, 221, 584};
  // The slow tick's period less one: it runs once the wall clock is past its deadline.
  static constexpr uint32_t kSlowTickRearm = 2;
  // After the OK of the tutorial's praise for a scroll or a selection.
  static constexpr uint32_t kSlowTickRearmAfterPraise = 6;
  // Game-clock seconds until the villagers plan anew, moved on by each slow tick.
  static constexpr uint32_t kSettleDelay = 40;
  // Game-clock seconds a status text and a hover hint stay.
  static constexpr uint32_t kStatusSeconds = 5, kHintSeconds = 1;

  // The HUD's labels that change.
  enum class HudLabel { Population, Food, TechPoints, Name, Skill, Action, Status };

  explicit MainScreen(IslandServices& services);
  ~MainScreen() override;

  void OnActivate(bool active) override;
  void OnUpdate() override;
  void DrawBackground() override;

  // ---- Input (MainScreenInput.cpp) -----------------------------------------------

  // A press picks a villager (lifted once the mouse has moved 5 pixels) or
  // starts a scroll, opens a grave, or shows a place's tooltip; the mouse is
  // the screen's until the release, which puts a carried villager down. Every
  // mouse event is consumed.
  bool OnMouse(EventType type, int x, int y) override;
  // Space pauses, '1' to '9' glide the camera, C/D/M/P/T and Escape act as
  // the HUD's buttons (and only those are consumed).
  bool OnKey(EventType type, int keyCode, int character) override;
  // The HUD buttons' clicks; always false.
  bool OnNotify(NotifyCode code, int parameter) override;
  // Opens the gravestone of the used grave under the world point; true when
  // one was opened.
  bool PickGrave(int worldX, int worldY);

  // ---- Drops (MainScreenDrops.cpp) ---------------------------------------------

  // What the place under its feet teaches a villager let go there: a taught
  // task and a script, a refusal, a tip.
  void DropVillager(int villager, int placeCode);
  // Walks the carried villager off blocked ground (a child or a totem out of
  // the water too), diagonally toward a spot near the village centre.
  void NudgeDroppedVillager();

  // The HUD's values filled in, then its picture.
  void DrawHud();
  // Shows a queued message (with its sound, and the village's celebration
  // for a completed project) over this screen; true when it closed other
  // than by its OK button. A gesture in progress is ended first.
  bool ShowMessage(int messageId);
  // A text, with a value for some ids, in the status line for five
  // game-clock seconds; the fire pit's text changes nothing while no fire burns.
  void ShowStatusText(int textId);
  // What the carried villager could do at that world point (its foot point),
  // in the status line for one game-clock second.
  void ShowPlaceHint(int worldX, int worldY);

  // ---- Seams of the input and the drops ---------------------------------------

  // The gesture's lift: the villager hangs on the mouse, held at that screen point.
  void HoldVillager(int villager, Point hand);
  int GetHeldVillager() const { return heldVillager_; }
  // Ends a press, a lift, a carry or a scroll without a drop: a carried
  // villager is put down on the island where it hangs, off blocked ground.
  // Called before every modal dialog this screen opens and when it is left.
  void CancelGesture();
  // The camera glides there (keys); (0, 0) means no glide.
  void GlideTo(Point target) { glideTarget_ = target; }
  // The camera's step per frame (edge scrolling).
  void SetScrollVelocity(Point velocity) { scrollVelocity_ = velocity; }
  // The new-clothes question is asked on the next frame (a drop on the sewing hut).
  void AskAboutClothes(int villager) { clothesVillager_ = villager; }
  // The gesture in progress.
  bool IsLiftPending() const { return liftPending_ != 0; }
  bool IsScrollDragging() const { return scrollDragging_ != 0; }
  // The walk grid's codes over the island view, for debugging; nothing in the game turns it on.
  void ShowWalkGrid(bool on) { showWalkGrid_ = on; }

  // ---- What the screen shows ----------------------------------------------------

  std::string GetHudText(HudLabel label) const;
  uint32_t GetStatusExpiry() const { return statusExpiry_; }
  uint32_t GetNextSlowTick() const { return nextSlowTick_; }
  Point GetScrollVelocity() const { return scrollVelocity_; }
  Point GetGlideTarget() const { return glideTarget_; }
  bool IsReplayShown() const { return replayShown_; }

 private:
  // The frame's steps (MainScreen.cpp).
  void PlaceFireEffects();
  void AskClothesQuestion();
  void OpenOutfitDialog();
  void UpdateStatusLine();
  void SpawnAmbientEffects();
  void MoveCamera();
  // Keeps the camera within its bounds; the axes that hit one.
  struct Hit {
    bool x = false, y = false;
  };
  Hit ClampCamera();
  void MoveHeldWithCamera();
  // The ruins' chime sounds only while the tribe has uncovered them.
  void PlaceRuinsChime();

  // The gestures (MainScreenInput.cpp).
  void Press(int x, int y);
  void Drag(int x, int y);
  void Release(int x, int y);
  void LiftPressedVillager();
  void CarryTo(Point at);
  // The tooltip or action of a place pressed on; false when the screen was left.
  bool ActOnPlace(int32_t code, Point world);
  void TogglePause();
  void ShowDetail();
  // The gesture ends, the screen goes inactive and the game moves to that state.
  void LeaveFor(int32_t state);
  // Four dust puffs under the villager's feet.
  void RaiseDust(int villager, bool withSound);

  // The release of a carried villager (MainScreenDrops.cpp).
  void ReleaseHeldVillager(Point mouse);
  void DropOntoVillager(int villager, Point mouse);
  // Pulls the villager back within the island's edges.
  static void PullOntoIsland(Villager& v);

  // The slow tick and its steps (MainScreenSlowTick.cpp).
  void SlowTick();
  void TendFinds();
  void EndFire();
  void SparkleStew();
  void QueueEndOfTutorial();
  void QueueTutorialStep();
  void ShowQueuedMessage();
  void ShowStatusFeed();
  void ShowReplayButton(bool shown);
  // The random events' turn in the slow tick (MainScreenEvents.cpp).
  void RunEventScheduler();

  // The status line's text, its expiry from now on.
  void SetStatusLine(const std::string& text, uint32_t seconds);
  void ClearStatusLine();

  uint32_t GameNow() const;
  static uint32_t WallNow();

  // The services; the screen only points to them.
  EffectSprites& effects_;
  Graphics* graphics_;
  Game& game_;
  WalkGrid& walkGrid_;
  SoundBank& soundBank_;
  SoundEmitters& soundEmitters_;
  Village& village_;
  SceneryLayer& scenery_;
  LifeSimulation& lifeSimulation_;
  TextManager& textManager_;
  Dragonflies& dragonflies_;  // kept, not used here
  BirdFlock& birds_;
  CollectableSpawner& finds_;

  WorldMapPicture mapPicture_;
  uint32_t nextSlowTick_ = 0;  // wall clock
  int32_t tutorialCameraX_ = 0, tutorialCameraY_ = 0;
  int32_t pressX_ = 0, pressY_ = 0;
  uint8_t liftPending_ = 0;
  int32_t pressedVillager_ = -1;  // the villager the pending lift is for
  int32_t clothesVillager_ = -1;
  uint32_t statusExpiry_ = 0;  // game clock; 0 never
  int32_t heldVillager_ = -1;
  Rect screenRect_;
  Point scrollVelocity_;
  Point glideTarget_;
  Point dragPoint_;
  std::unique_ptr<Image> hudImage_;
  std::unique_ptr<Image> cursorClosed_, cursorOpen_;
  // The replay button is not always a child, so the screen owns it apart.
  std::unique_ptr<Button> replayButton_;
  bool replayShown_ = false;
  // The labels are children (deleted with them).
  TextField* hudValues_[6] = {};  // population, food, tech points, name, skill, action
  TextField* statusLabel_ = nullptr;
  uint8_t scrollDragging_ = 0;
  bool showWalkGrid_ = false;
};
