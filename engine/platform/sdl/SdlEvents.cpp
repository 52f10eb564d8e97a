/*
 * Hands out window messages one per poll, taken from a queue that mixes translated SDL events with
 * posted messages. Render resets go to the display instead, and a caught signal overtakes the
 * queue: its handler sets a flag, which the next poll turns into a quit message. The pointer
 * object learns the button state of a mouse message when that message is handed out, not when SDL
 * saw it.
 */
#include "engine/platform/sdl/SdlEvents.h"

#include <signal.h>

#include <cstring>

#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/platform/sdl/SdlTranslate.h"

namespace platform::sdl {

namespace {
// A signal may interrupt the queue half-way through a change, so the handler only sets this flag,
// of the type the standard lets a handler write.
volatile sig_atomic_t g_quitSignal = 0;
void OnQuitSignal(int) { g_quitSignal = 1; }

bool IsMouse(Msg kind) {
  return kind == Msg::MouseMove || kind == Msg::LButtonDown || kind == Msg::LButtonUp || kind == Msg::LButtonDblClk;
}
}  // namespace

bool SdlPointer::IsLeftButtonDown() {
  if (haveMessageState_) return leftDown_;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

SdlEvents::SdlEvents(SdlDisplay& display, SdlPointer& pointer) : display_(display), pointer_(pointer) {}

void SdlEvents::InstallSignalHandlers() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &action, nullptr);
}

bool SdlEvents::Poll(WindowMessage& message) {
  if (g_quitSignal) {
    g_quitSignal = 0;
    message = WindowMessage{};
    message.kind = Msg::Quit;
    return true;
  }
  TranslateContext context{[this](int x, int y) { return display_.IsOverPicture(x, y); }};
  // Loops because an event may translate into no message; false means that SDL has nothing left or
  // video is down.
  while (pending_.empty()) {
    SDL_Event e;
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_PollEvent(&e)) return false;
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
      display_.MarkLost(e.type == SDL_RENDER_DEVICE_RESET);
      continue;
    }
    scratch_.clear();
    TranslateEvent(e, context, scratch_);
    pending_.insert(pending_.end(), scratch_.begin(), scratch_.end());
  }
  message = pending_.front();
  pending_.pop_front();
  if (IsMouse(message.kind)) pointer_.SetMessageState(message.leftDown);
  return true;
}

void SdlEvents::Post(const WindowMessage& message) { pending_.push_back(message); }

void SdlEvents::WaitMs(uint32_t ms) {
  // SDL's wait knows nothing of messages already queued here, so waiting would delay them.
  if (!pending_.empty() || g_quitSignal) return;
  if (SDL_WasInit(SDL_INIT_VIDEO))
    SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
  else
    SDL_Delay(ms);
}

bool SdlEvents::OpenKeyInput() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
  return true;
}

void SdlEvents::CloseKeyInput() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace platform::sdl
