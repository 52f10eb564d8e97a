#include "engine/platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/platform/Backend.h"
#include "engine/platform/curl/CurlHttpClient.h"
#include "engine/platform/posix/PosixClock.h"
#include "engine/platform/posix/PosixFileSystem.h"
#include "engine/platform/posix/PosixInstanceLock.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/platform/sdl/SdlEvents.h"
#include "engine/platform/sdl/SdlMessageBox.h"

namespace platform::sdl {

namespace {
// Live for the whole run, and never destroyed by static destructors: the
// engine's own tear-down closes what is open.
struct Devices {
  posix::PosixClock clock;
  posix::PosixFileSystem files;
  SdlPointer pointer;
  SdlDisplay display;
  SdlEvents events{display, pointer};
  SdlAudio audio;
  SdlMessageBox messageBox{display};
  posix::PosixInstanceLock instanceLock;
  curl::CurlHttpClient http;
};
Devices* g_devices = nullptr;
}  // namespace

void InstallSdlBackend() {
  if (!g_devices) {
    // The quit signals are the event source's, so that all three end the game
    // the same way; the last window closing is the close command, not a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_Init(0);
    std::atexit(SDL_Quit);
    SdlEvents::InstallSignalHandlers();
    g_devices = new Devices();
  }
  Backend backend = BackendOf(*g_devices);
  backend.http = &g_devices->http;
  Install(backend);
}

}  // namespace platform::sdl
