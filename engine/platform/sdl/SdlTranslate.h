#pragma once
#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/platform/EventSource.h"

namespace platform::sdl {

// The Windows key code of an SDL key (with the key modifiers, for the keypad), or 0.
int WindowsKeyCode(SDL_Keycode key, Uint16 mod);

// What the translation needs to know of the window: whether a client point lies
// over the picture (moves and releases elsewhere are dropped, as the window
// system the frame was written for never delivers them without a capture).
struct TranslateContext {
  std::function<bool(int x, int y)> inside;
};

// Appends the window messages one SDL event stands for.
void TranslateEvent(const SDL_Event& event, const TranslateContext& context, std::vector<WindowMessage>& out);

}  // namespace platform::sdl
