#include "island/BirdFlock.h"

BirdFlock* BirdFlock::instance_ = nullptr;

BirdFlock* BirdFlock::Instance() {
  if (instance_ == nullptr) instance_ = new BirdFlock();
  return instance_;
}

void BirdFlock::Destroy() {
  delete instance_;
  instance_ = nullptr;
}
