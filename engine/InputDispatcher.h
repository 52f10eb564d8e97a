#pragma once
#include "engine/Input.h"

// Routes every input event to the registered handlers.
class InputDispatcher {
 public:
  static InputDispatcher* Instance();
  static void Destroy();

 private:
  InputDispatcher() = default;
  ~InputDispatcher() = default;
  static InputDispatcher* instance_;
};
