#pragma once

namespace platform {

// The physical state of the mouse, asked at the moment of the call.
class PointerState {
 public:
  virtual ~PointerState() = default;
  virtual bool IsLeftButtonDown() = 0;
};

}  // namespace platform
