#pragma once
#include <cstdint>

class Game;
class Log;
class Village;

// Game-clock seconds of one ageing gap that count toward a villager's age at
// the game speed (minutes of game clock per age unit): a gap of more than a
// day counts as a day, a shorter long gap as 31,000 seconds, and the bands in
// between by speed. The seconds cut off are dropped.
uint32_t CappedAgeSeconds(uint32_t seconds, int32_t gameSpeed);

// The village's life on the game clock. Each tick ages every living villager
// by the time since its last ageing step, grows coconuts and crops in steps
// of game time, and lets every villager live through each new age unit in
// turn, one unit per villager per pass so that all share the food: eating,
// starving, falling ill, healing, dying of old age, weaning a nursed baby
// into new villagers, and for one far behind, the work it would have done
// meanwhile. Then the population's milestones and the Elder Totems.
//
// It keeps no state of its own: everything it changes lives in the game's
// record and the villager records.
class LifeSimulation {
 public:
  // Age units a corpse lies before its slot is freed.
  static constexpr int32_t kCorpseUnits = 240;

  // The one life simulation, over the game and the village given when there is none yet.
  static LifeSimulation& Make(Game& game, Village& village);
  // The one life simulation; made on first use over the game and the village.
  static LifeSimulation* Instance();
  static void Destroy();

  // The first one built is the instance.
  LifeSimulation(Game& game, Village& village);
  ~LifeSimulation();
  LifeSimulation(const LifeSimulation&) = delete;
  LifeSimulation& operator=(const LifeSimulation&) = delete;

  // One life tick.
  void Tick();
  // The game speed changed: the time left to the next growth step and to the
  // end of the fire stretches or shrinks with it (paused counts as normal).
  void RescaleTimers(int32_t oldSpeed, int32_t newSpeed);

  // The villager's sick flag after one unit's roll: once sick, sick it stays.
  int32_t RollSickness(int villager);
  // The sex a weaned baby gets in a small village: 1 boy, 2 girl, 0 drawn as
  // for anyone.
  int32_t ChooseBabySex() const;

 private:
  uint32_t Now() const;
  int32_t MedicineLevel() const;
  // (Medicine level - 1) x 160 + base: the age at which old age begins to tell.
  int32_t AgeOfMedicine(int32_t base) const;
  bool FireBurns(uint32_t now) const;
  // The one-shot message, queued while its flag is set; the flag is cleared
  // once it is queued.
  void QueueOnce(int32_t textId);

  void ShiftDeadlinesWhilePaused(uint32_t now);
  void FreeLongDead(int villager, uint32_t now);
  void Age(int villager, uint32_t now);
  // Growth steps due by now; true when a step found the crops failed.
  bool Grow(uint32_t now);
  void QueueMilestones();
  // One age unit of one villager.
  void LiveOneUnit(int villager, uint32_t now);
  void Eat(int villager);
  void Starve(int villager);
  void Suffer(int villager);
  void Heal(int villager, uint32_t now);
  void MaybeFallSick(int villager);
  void MaybeDieOfOldAge(int villager);
  void Wean(int villager, uint32_t now);
  // One turn of the work a villager far behind would have done: a job chosen
  // as an idle villager chooses it, resolved at once.
  void DoCatchUpWork(int villager);

  Game& game_;
  Village& village_;
  Log& log_;

  static LifeSimulation* instance_;
};
