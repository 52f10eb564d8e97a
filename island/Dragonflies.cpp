#include "island/Dragonflies.h"

Dragonflies* Dragonflies::instance_ = nullptr;

Dragonflies* Dragonflies::Instance() {
  if (instance_ == nullptr) instance_ = new Dragonflies();
  return instance_;
}

void Dragonflies::Destroy() {
  delete instance_;
  instance_ = nullptr;
}
