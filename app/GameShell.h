#pragma once
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/GameLoop.h"

class BurweedFont;
class Game;
class Graphics;
class IslandServices;
class Window;

// The game's frame loop and the owner of every full screen. Each frame it
// updates and draws the one screen of the game's screen state, activating it
// first when it is not active yet; screens hand over by setting the next state
// themselves. While the loading screen shows it builds the other screens and
// services, one stage a frame. Every frame ends with the autosave check, and
// shut-down saves and tears everything down in a fixed order.
//
// The screens are rows of one table (ScreenTable.cpp): a new screen is its
// own file pair and one row there. The services under them have their owner,
// IslandServices, made with the shell's Init.
class GameShell : public GameLoop {
 public:
  // When a screen is made.
  enum class Made {
    AtInit,          // by Init
    AtLoadingStage,  // by the loading frame of stage `when`
    // Anew, with every row of the same `when`, when state `when` is activated
    // without its screen.
    OnEntry,
  };
  // One screen: its state, how it is made, how long it lives, what its
  // activation does besides Window::SetActive(true).
  struct Screen {
    int state;
    const char* name;  // as shut-down names it
    std::unique_ptr<Window> (*make)(IslandServices& services);
    Made made;
    int when;  // the loading stage, or the state whose entry makes it
    // Deleted when one of these states is activated (0: none); else kept to shut-down.
    std::array<int, 2> droppedBy = {};
    // Deleted at the start of any frame in another state.
    bool droppedOnLeaving = false;
    void (GameShell::*beforeActivate)(bool fromUpdate) = nullptr;
    void (GameShell::*afterActivate)() = nullptr;
    // Run each Update of the state, before the screen's own update.
    void (GameShell::*eachUpdate)() = nullptr;
  };
  // Every screen, in the order shut-down deletes them.
  static std::span<const Screen> Screens();
  // What shut-down deletes, in order: the screens, the screens' own
  // singletons, then the services from the last made to the first.
  static std::vector<std::string> TearDownOrder();

  // Opens the window and the display (GameLoop); nothing else exists yet.
  GameShell();
  ~GameShell() override;

  // The window's focus: sound effects muted and the music paused while it is lost.
  bool OnNotify(NotifyCode code, int parameter) override;
  // The services' owner (texts and the sound bank), the fonts, the display
  // mode the settings ask for, the splash and loading screens; always true.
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
  void SetTearDownObserver(std::function<void(const char*)> observer) {
    tearDownObserver_ = std::move(observer);
  }

 private:
  // Work a loading frame does besides making the screens of its stage.
  struct LoadingWork {
    int stage;
    void (GameShell::*beforeScreens)() = nullptr;
    void (GameShell::*afterScreens)() = nullptr;
  };
  // A singleton of the screens' layer, destroyed after the screens.
  struct ScreenService {
    const char* name;
    void (*destroy)();
  };
  static const Screen kScreens[];
  static const LoadingWork kLoadingWork[];
  static const ScreenService kScreenServices[];
  static std::span<const LoadingWork> LoadingWorks();
  static std::span<const ScreenService> ScreenServices();

  // The row of the state, or null for a state without a screen.
  static const Screen* RowOf(int state);
  std::unique_ptr<Window>& Slot(const Screen& row);
  template <typename S>
  S* ScreenAs(int state) const {
    return static_cast<S*>(ScreenOf(state));
  }
  void MakeScreens(Made made, int when);
  // The activation step, when the state's screen is inactive or yet to be made on entry.
  void ActivateIfNeeded(int state, bool fromUpdate);
  void DropLeftScreens();
  void RunLoadingStage();
  void TearDown(const char* name, const std::function<void()>& step);

  // Activation extras and loading work named by the tables.
  void SetUpBirds(bool fromUpdate);
  void RestartFirstIntroPage(bool fromUpdate);
  void RestDragonflies();
  void MakeIslandServices();
  void ScanSlotsAndSetVolumes();
  void BuildIsland();

  Game* game_ = nullptr;
  std::unique_ptr<IslandServices> services_;
  // One per row of the table, each owning its screen while it exists.
  std::vector<std::unique_ptr<Window>> screens_;
  Graphics* graphics_ = nullptr;
  std::unique_ptr<BurweedFont> defaultFont_;
  int loadingStage_ = 0;
  std::function<void(const char*)> tearDownObserver_;
};
