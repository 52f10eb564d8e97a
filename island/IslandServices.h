#pragma once
#include <functional>
#include <string>
#include <vector>

class BirdFlock;
class CollectableSpawner;
class Dragonflies;
class EffectSprites;
class Game;
class LifeSimulation;
class SceneryLayer;
class SoundBank;
class SoundEmitters;
class TextFormatter;
class TextManager;
class Village;
class WalkGrid;

// The game's services under the screens, made in the order they depend on each
// other and destroyed in reverse: the one place that order is written (the
// table in IslandServices.cpp).
//
// A service's row goes after those of the services it uses and passes them to its static Make(...),
// which makes it when none exists; its Instance() stays the accessor, making one on first use.
class IslandServices {
 public:
  using Observer = std::function<void(const char* name)>;

  // Makes the services the splash and the loading screen need: the texts and
  // the sound bank.
  explicit IslandServices(Game& game);
  // DestroyAll, telling the observer.
  ~IslandServices();
  IslandServices(const IslandServices&) = delete;
  IslandServices& operator=(const IslandServices&) = delete;

  // Makes the island's services, those not made yet; the game links the
  // village, the scenery and the finds from here on.
  void MakeIsland();

  // Told each name as the owner's end destroys it.
  void SetTearDownObserver(Observer observer) { observer_ = std::move(observer); }

  // Destroys every service in reverse order of making, those made on first
  // use elsewhere too; one that does not exist is passed over (the observer is
  // still told its name).
  static void DestroyAll(const Observer& observer = nullptr);
  // The services in the order DestroyAll goes: the last made first.
  static std::vector<std::string> TearDownOrder();

  // The services; the island's ones once MakeIsland has run.
  Game& game() { return game_; }
  TextManager& texts();
  TextFormatter& textFormatter();
  SoundBank& soundBank();
  EffectSprites& effects();
  SoundEmitters& soundEmitters();
  WalkGrid& walkGrid();
  SceneryLayer& scenery();
  CollectableSpawner& finds();
  Village& village();
  BirdFlock& birds();
  Dragonflies& dragonflies();
  LifeSimulation& lifeSimulation();

 private:
  Game& game_;
  Observer observer_;
};
