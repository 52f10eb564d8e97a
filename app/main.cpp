// The program's entry point.
#include "app/GameShell.h"
#include "engine/InputDispatcher.h"
#include "engine/Log.h"
#include "engine/frame/SingleInstance.h"
#include "engine/platform/sdl/DisplayLoss.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "game/Game.h"

namespace {

// A display that goes away under the game (its X server ended) ends the game
// at once, with the saves of a shut-down.
void SaveForLostDisplay() {
  Log::Instance()->Printf("The display went away: the game saves and ends.");
  Game::Instance()->SaveOnExit();
}

}  // namespace

int main() {
  platform::sdl::InstallSdlBackend();
  // The game object first: it reads the settings, so the mode is known before
  // any window exists.
  Game::EnsureCreated();
  // A second copy brings the first to the front and ends before it writes anything.
  if (AnotherCopyRuns("Tiwara2-089FA840-B10D-11D3-BC36-006067709674")) {
    Game::Destroy();
    return 0;
  }
  platform::sdl::OnDisplayLost(SaveForLostDisplay);
  {
    // The window and the display exist from here; the shell's shut-down
    // destroys the services (the sound bank with them), its end the window,
    // the display, the input dispatcher and the log.
    GameShell shell;
    if (shell.Init()) {
      shell.Run();
      shell.Shutdown();
    }
  }
  platform::sdl::OnDisplayLost(nullptr);  // nothing left to save
  Game::Destroy();
  InputDispatcher::Destroy();
  return 0;
}
