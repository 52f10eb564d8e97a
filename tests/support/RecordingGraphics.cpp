/*
 * Registers the recorder as draw observer once Graphics exists and takes it off before Graphics is
 * destroyed, so no draw is reported to a recorder that is going away.
 */
#include "tests/support/RecordingGraphics.h"

namespace testing_support {

RecordingGraphics::RecordingGraphics() {
  graphics = Graphics::Create(800, 600, "Tiwara: Sundrift", true, 32);
  graphics->SetDrawObserver(this);
}

RecordingGraphics::~RecordingGraphics() {
  graphics->SetDrawObserver(nullptr);
  Graphics::Destroy();
}

std::vector<DrawCall> RecordingGraphics::Of(DrawCall::Kind kind) const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls) {
    if (c.kind == kind) out.push_back(c);
  }
  return out;
}

}  // namespace testing_support
