#pragma once

namespace platform::sdl {

// When the connection to the X display breaks (its server ended or crashed),
// Xlib would end the program through exit(), whose clean-up (SDL's) then waits
// on the dead connection for ever, saving nothing. From this call on, such a
// break runs `save` (when not null) and ends the program at once with code 1,
// touching the display no more.
void OnDisplayLost(void (*save)());

}  // namespace platform::sdl
