#pragma once

namespace platform::sdl {

// Installs the real backend: POSIX files and clock, the SDL window, events,
// sound and message box, and the per-user instance lock.
void InstallSdlBackend();

}  // namespace platform::sdl
