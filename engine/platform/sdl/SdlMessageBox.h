#pragma once
#include "engine/platform/MessageBox.h"

namespace platform::sdl {

class SdlDisplay;

// The error box: always on stderr, and as a window over the game's unless
// ZOV_NO_MESSAGEBOX=1 (tests and CI), since such a box waits for a click.
class SdlMessageBox : public MessageBox {
 public:
  explicit SdlMessageBox(SdlDisplay& display) : display_(display) {}
  void ShowError(const std::string& title, const std::string& text) override;

 private:
  SdlDisplay& display_;
};

}  // namespace platform::sdl
