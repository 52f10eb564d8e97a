#pragma once

// The flock of nine birds over the island: perched at one of the island's
// spots or at the field, scared up by villagers, flying off.
//
// Not built yet: the flock is never drawn and never moves.
class BirdFlock {
 public:
  static BirdFlock* Instance();
  static void Destroy();

  // Every bird perched at the island's corner, still.
  void Reset() {}
  // The flock flies in.
  void InitFlying() {}
  // The flock perches, at the field or at one of the island's spots.
  void InitPerched(bool /*atField*/) {}

 private:
  BirdFlock() = default;
  ~BirdFlock() = default;
  BirdFlock(const BirdFlock&) = delete;
  BirdFlock& operator=(const BirdFlock&) = delete;

  static BirdFlock* instance_;
};
