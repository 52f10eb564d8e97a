#include "engine/InputDispatcher.h"

InputDispatcher* InputDispatcher::instance_ = nullptr;

InputDispatcher* InputDispatcher::Instance() {
  if (!instance_) instance_ = new InputDispatcher();
  return instance_;
}

void InputDispatcher::Destroy() {
  delete instance_;
  instance_ = nullptr;
}
