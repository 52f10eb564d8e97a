#pragma once
#include <cstdint>

// The village's life on the game clock: eating, health, sickness, ageing,
// births and deaths, and the catch-up of the time the game was closed.
//
// Not built yet: no time passes for the villagers.
class LifeSimulation {
 public:
  static LifeSimulation* Instance();
  static void Destroy();

  // Catches the village up to the game clock (the title runs it when a tribe
  // comes into view).
  void Tick() {}
  // The timers counted in the old speed's minutes move to the new speed's.
  void RescaleTimers(int32_t /*oldSpeed*/, int32_t /*newSpeed*/) {}

 private:
  LifeSimulation() = default;
  ~LifeSimulation() = default;
  LifeSimulation(const LifeSimulation&) = delete;
  LifeSimulation& operator=(const LifeSimulation&) = delete;

  static LifeSimulation* instance_;
};
