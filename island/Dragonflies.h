#pragma once

// The five dragonflies of the title screen's pond and of the island.
//
// Not built yet: they are never drawn and never move.
class Dragonflies {
 public:
  static Dragonflies* Instance();
  static void Destroy();

  // All five at rest: on the title screen's pond (screen pixels) or on the island.
  void Init(bool /*inWorld*/) {}

 private:
  Dragonflies() = default;
  ~Dragonflies() = default;
  Dragonflies(const Dragonflies&) = delete;
  Dragonflies& operator=(const Dragonflies&) = delete;

  static Dragonflies* instance_;
};
