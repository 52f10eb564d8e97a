#pragma once

namespace platform::sdl {

// Installs the real backend: POSIX files and clock, the SDL window, events,
// sound and message box, the per-user instance lock and HTTP over libcurl.
void InstallSdlBackend();

}  // namespace platform::sdl
