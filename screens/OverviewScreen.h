#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Types.h"
#include "engine/Window.h"

class Control;
class Image;
class SceneryLayer;
class TextField;
class Village;

// The overview map: the whole island at a quarter of its size with the
// scenery and every villager on it, and the population, food and tech points
// below. The village lives on here: its update runs every frame unless the
// game is paused, and the life tick every third game-clock second. A press on
// the map points the main game's view at that spot and hands over to it
// through a fade to white; Done goes back unchanged, Menu to the title.
class OverviewScreen : public Window {
 public:
  static constexpr int kMenuId = 1;
  static constexpr int kDoneId = 2;
  // The map inside the background picture; one map pixel is four world pixels.
  static constexpr Rect kMapRect{190, 62, 608, 482};
  // The fade's counter: at rest, its step a frame, and the count it hands over past.
  static constexpr int kFadeRest = 100, kFadeStep = 5, kFadeEnd = 200;
  static constexpr float kFadeLevelStep = 0.04f;

  // lifeTick is the life simulation's tick (by default the game's own).
  OverviewScreen(Village& village, SceneryLayer& scenery, std::function<void()> lifeTick = {});
  ~OverviewScreen() override;

  // A press on the map starts the hand-over; nothing is consumed.
  bool OnMouse(EventType type, int x, int y) override;
  // Escape is Done (consumed).
  bool OnKey(EventType type, int keyCode, int character) override;
  bool OnNotify(NotifyCode code, int parameter) override;
  void DrawBackground() override;
  void OnUpdate() override;
  // Each visit starts with a life tick.
  void OnActivate(bool on) override;

  // Where a press at that point of the map puts the main game's camera.
  static Point CameraFor(int x, int y);

  bool IsFadingOut() const { return fadingOut_; }
  float GetFadeLevel() const { return fadeLevel_; }
  const TextField* GetPopulationValue() const { return population_; }
  const TextField* GetFoodValue() const { return food_; }
  const TextField* GetTechValue() const { return tech_; }

 private:
  void StartHandOver();

  Village& village_;
  SceneryLayer& scenery_;
  std::function<void()> lifeTick_;
  int64_t nextLifeTickTime_ = 0;
  int64_t nextAmbientSoundTime_;
  bool fadingOut_ = false;
  float fadeLevel_ = 0.0f;
  int fadeCounter_ = kFadeRest;
  std::unique_ptr<Image> background_;
  // The buttons and labels, in the order they were added: they leave the child
  // list for the fade and come back in the same order.
  std::array<Control*, 9> controls_{};
  TextField* population_ = nullptr;
  TextField* food_ = nullptr;
  TextField* tech_ = nullptr;
};
