#pragma once

// The village's life on the game clock: eating, health, sickness, ageing,
// births and deaths, and the catch-up of the time the game was closed.
//
// Not built yet: no time passes for the villagers.
class LifeSimulation {
 public:
  static LifeSimulation* Instance();
  static void Destroy();

 private:
  LifeSimulation() = default;
  ~LifeSimulation() = default;
  LifeSimulation(const LifeSimulation&) = delete;
  LifeSimulation& operator=(const LifeSimulation&) = delete;

  static LifeSimulation* instance_;
};
