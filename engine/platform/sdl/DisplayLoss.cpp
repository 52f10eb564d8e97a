#include "engine/platform/sdl/DisplayLoss.h"

#include <unistd.h>

#include <cstdio>

// Last: Xlib's macros (None, Bool, Status...) must not reach the other headers.
#include <X11/Xlib.h>

namespace platform::sdl {
namespace {

void (*g_save)() = nullptr;

int OnBrokenConnection(::Display*) {
  std::fputs("The connection to the display broke; the game ends.\n", stderr);
  // Xlib must not get control back (it would exit() into SDL's clean-up).
  static bool saving = false;
  if (!saving && g_save) {
    saving = true;
    g_save();
  }
  _exit(1);
}

}  // namespace

void OnDisplayLost(void (*save)()) {
  g_save = save;
  XSetIOErrorHandler(OnBrokenConnection);
}

}  // namespace platform::sdl
