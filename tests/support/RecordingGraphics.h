#pragma once
#include <vector>

#include "engine/Graphics.h"

namespace testing_support {

// The drawing facade with a recorder on it: creates Graphics (drawing into
// its own back buffer) and keeps every drawing request in order, so a test
// checks which pictures, cells, places, scales and opacities were asked for.
// Destroys Graphics again when it goes.
class RecordingGraphics : public DrawObserver {
 public:
  RecordingGraphics();
  ~RecordingGraphics() override;
  RecordingGraphics(const RecordingGraphics&) = delete;
  RecordingGraphics& operator=(const RecordingGraphics&) = delete;

  void OnDraw(const DrawCall& call) override { calls.push_back(call); }
  void Clear() { calls.clear(); }
  // The requests of one kind, in order.
  std::vector<DrawCall> Of(DrawCall::Kind kind) const;

  Graphics* graphics = nullptr;
  std::vector<DrawCall> calls;
};

}  // namespace testing_support
