/*
 * Prints the error before opening the box, because SDL's box blocks until dismissed and the text
 * must be out by then.
 */
#include "engine/platform/sdl/SdlMessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/platform/sdl/SdlDisplay.h"

namespace platform::sdl {

void SdlMessageBox::ShowError(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  const char* off = std::getenv("ZOV_NO_MESSAGEBOX");
  // Only the exact value 1 suppresses the box; 0 still shows it.
  if (off && std::strcmp(off, "1") == 0) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), display_.window());
}

}  // namespace platform::sdl
