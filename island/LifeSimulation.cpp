#include "island/LifeSimulation.h"

LifeSimulation* LifeSimulation::instance_ = nullptr;

LifeSimulation* LifeSimulation::Instance() {
  if (instance_ == nullptr) instance_ = new LifeSimulation();
  return instance_;
}

void LifeSimulation::Destroy() {
  delete instance_;
  instance_ = nullptr;
}
