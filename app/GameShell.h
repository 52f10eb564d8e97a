#pragma once
#include <functional>
#include <memory>

#include "engine/GameLoop.h"

class BirdFlock;
class BurweedFont;
class CollectionsScreen;
class Dragonflies;
class Game;
class GameWonScreen;
class Graphics;
class HelpScreen;
class IntroScreen1;
class IntroScreen2;
class IntroScreen3;
class LoadingScreen;
class MainScreen;
class OverviewScreen;
class PuzzleScreen;
class SceneryLayer;
class SoundBank;
class SplashScreen;
class TechScreen;
class TitleScreen;
class VillagerDetailScreen;
class WalkGrid;
class Window;

// The game's frame loop and the owner of every full screen. Each frame it
// updates and draws the one screen of the game's screen state, activating it
// first when it is not active yet; screens hand over by setting the next state
// themselves. While the loading screen shows it builds the other screens and
// services, one stage a frame. Every frame ends with the autosave check, and
// shut-down saves and tears everything down in a fixed order.
class GameShell : public GameLoop {
 public:
  // Opens the window and the display (GameLoop); nothing else exists yet.
  GameShell();
  ~GameShell() override;

  // The window's focus: sound effects muted and the music paused while it is lost.
  bool OnNotify(NotifyCode code, int parameter) override;
  // The fonts, the display mode the settings ask for, the splash and loading
  // screens (and with the splash the sound bank); always true.
  bool Init() override;
  // Saves the tribe and the settings, deletes the screens and the default
  // font, and destroys the services.
  void Shutdown() override;
  void Update() override;
  void Draw() override;

  // The screen of that state while the shell holds one, else null.
  Window* ScreenOf(int state) const;
  // How many of the loading frames have run (0 to 7).
  int GetLoadingStage() const { return loadingStage_; }
  // Told the name of each screen and service as shut-down deletes it, in order.
  void SetTearDownObserver(std::function<void(const char*)> observer) { tearDownObserver_ = std::move(observer); }

 private:
  // Whether the state has a screen at all (most numbers show nothing).
  static bool HasScreen(int state);
  void Activate(int state, bool fromUpdate);
  void SetUpBirds();
  void RunLoadingStage();
  void DropGameWonScreen();
  void TearDown(const char* name, const std::function<void()>& step);

  Game* game_ = nullptr;
  WalkGrid* walkGrid_ = nullptr;
  // The fourteen screens, each owned while it exists.
  std::unique_ptr<MainScreen> mainScreen_;
  std::unique_ptr<TitleScreen> titleScreen_;
  std::unique_ptr<VillagerDetailScreen> villagerDetailScreen_;
  std::unique_ptr<PuzzleScreen> puzzleScreen_;
  std::unique_ptr<CollectionsScreen> collectionsScreen_;
  std::unique_ptr<OverviewScreen> overviewScreen_;
  std::unique_ptr<TechScreen> techScreen_;
  std::unique_ptr<SplashScreen> splashScreen_;
  std::unique_ptr<IntroScreen1> introScreen1_;
  std::unique_ptr<IntroScreen2> introScreen2_;
  std::unique_ptr<IntroScreen3> introScreen3_;
  std::unique_ptr<HelpScreen> helpScreen_;
  std::unique_ptr<GameWonScreen> gameWonScreen_;
  std::unique_ptr<LoadingScreen> loadingScreen_;
  // Services kept from loading stage 2; they are destroyed through their own Destroy.
  SceneryLayer* sceneryLayer_ = nullptr;
  Dragonflies* dragonflies_ = nullptr;
  BirdFlock* birdFlock_ = nullptr;
  SoundBank* soundBank_ = nullptr;
  Graphics* graphics_ = nullptr;
  std::unique_ptr<BurweedFont> defaultFont_;
  int loadingStage_ = 0;
  std::function<void(const char*)> tearDownObserver_;
};
