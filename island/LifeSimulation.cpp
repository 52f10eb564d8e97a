/*
 * Plays the passing of game time on the village: ageing, food, sickness, healing, death, birth and
 * crops. Tick first turns clock seconds into units of age, then has LiveOneUnit live them one by
 * one until each villager's processedAge has caught up with age or health has run out. As the
 * backlog is just the gap between those two counters, a long absence goes through the same steps
 * as a short one. Food, deadlines and message flags sit in the shared game record, so the order of
 * steps matters. RescaleTimers stands apart from the tick and adjusts deadlines to a change of
 * speed.
 */
#include "island/LifeSimulation.h"

#include <algorithm>
#include <iterator>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "island/village/Village.h"

LifeSimulation* LifeSimulation::instance_ = nullptr;

namespace {

constexpr uint32_t kSecondsPerMinute = 60;
constexpr uint32_t kGrowthStepMinutes = 40;  // times the game speed
constexpr int32_t kCoconutGrowth = 30;
constexpr int32_t kMaxCoconuts = 1500;
constexpr int32_t kCropGrowth = 800;
constexpr int32_t kMaxCrops = 800;
constexpr int32_t kPlentyOfFood = 150;   // above it nobody goes without
constexpr int32_t kWastefulFood = 4000;  // above it food goes to waste
constexpr int32_t kFrailHealth = 20;     // at or below it health is lost less often
constexpr int32_t kUnitsPerYear = 20;
constexpr int32_t kWeaningUnits = 40;  // a baby is nursed two years
constexpr int32_t kMasterSkill = 88;
constexpr int32_t kCoconutsLow = 150;
constexpr int kCatchUpTurns = 4;        // of work per unit a villager is behind
constexpr int32_t kCatchUpHealth = 20;  // the weak do no catch-up work

// One band of ageing gaps: a gap above `above` counts as `counts`, at every
// speed but `keptAt` (where it counts whole) or, when onlyAt is set, at that
// speed alone. The first band whose floor the gap passes decides.
struct AgeingBand {
  uint32_t above;
  uint32_t counts;
  int32_t keptAt;
  int32_t onlyAt;
};
// The floors must stay in falling order, because the search stops at the first one passed.
constexpr AgeingBand kAgeingBands[] = {
    {86'400, 86'400, 0, 0},
    {38'200, 31'000, 0, 0},
    {31'000, 31'000, GameSpeed::Fast, 0},
    {23'800, 31'000, 0, GameSpeed::Slow},
};

// Per Medicine level: a unit's sickness roll is Random(range) <= hits x the fire factor.
struct SicknessOdds {
  int range;
  int hits;
};
// Indexed by Medicine level less one, so the level must stay within 1 to 3.
constexpr SicknessOdds kSickness[] = {{1440, 3}, {2460, 3}, {5400, 2}};

}  // namespace

// A gap of 50,000 seconds counts as 31,000. One of 35,000 stays whole at Fast and becomes 31,000
// at the other speeds, for the band that matches ends the search even when its exception applies.
uint32_t CappedAgeSeconds(uint32_t seconds, int32_t gameSpeed) {
  for (const AgeingBand& band : kAgeingBands) {
    if (seconds <= band.above) continue;
    const bool applies = band.onlyAt != 0 ? gameSpeed == band.onlyAt : gameSpeed != band.keptAt;
    return applies ? band.counts : seconds;
  }
  return seconds;
}

LifeSimulation& LifeSimulation::Make(Game& game, Village& village) {
  if (instance_ == nullptr) new LifeSimulation(game, village);
  return *instance_;
}

LifeSimulation* LifeSimulation::Instance() {
  if (instance_ != nullptr) return instance_;
  return &Make(*Game::Instance(), *Village::Instance());
}

void LifeSimulation::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

// The log is dereferenced here, so it must exist before the simulation is built.
LifeSimulation::LifeSimulation(Game& game, Village& village)
    : game_(game), village_(village), log_(*Log::Instance()) {
  if (instance_ == nullptr) instance_ = this;
}

LifeSimulation::~LifeSimulation() {
  if (instance_ == this) instance_ = nullptr;
}

uint32_t LifeSimulation::Now() const { return static_cast<uint32_t>(App::ElapsedSeconds()); }

int32_t LifeSimulation::MedicineLevel() const {
  return std::clamp(game_.record.techLevels[TechArea::Medicine].level, kMinTechLevel, kMaxTechLevel);
}

// Each level moves an age limit up by 160 units, which is eight years: a base of 1000 gives 1000,
// 1160 and 1320 for levels 1 to 3.
int32_t LifeSimulation::AgeOfMedicine(int32_t base) const { return (MedicineLevel() - 1) * 160 + base; }

// The fire burns while the game clock is before its end.
bool LifeSimulation::FireBurns(uint32_t now) const {
  return game_.record.fireUntil != 0 && static_cast<uint32_t>(game_.record.fireUntil) > now;
}

void LifeSimulation::QueueOnce(int32_t textId) { game_.QueueOneShot(textId); }

void LifeSimulation::Tick() {
  GameRecord& record = game_.record;
  const uint32_t now = Now();

  // This must come before Grow, which would otherwise test deadlines that still lack the paused
  // time.
  ShiftDeadlinesWhilePaused(now);
  for (int i = 0; i < Village::kSlots; ++i) {
    FreeLongDead(i, now);
    const Villager& v = village_.villagers[i];
    if (v.inUse != 0 && v.ageClock != 0 && v.IsCorpse()) QueueOnce(TextId::FirstDeathMessage);
    Age(i, now);
  }
  // Grow also reports failure when there is no dam, so the birds are asked about again before they
  // are blamed.
  if (Grow(now) && game_.CheckBirdsEatCrops()) {
    // Every growth step the birds spoil tells the player again.
    game_.QueueMessage(TextId::BirdsMessage, ScreenState::MainGame);
  }

  // Unit by unit, every villager in turn, so that all share the food.
  for (bool lived = true; lived;) {
    // A pass in which nobody had a unit left ends the loop. It does end, since LiveOneUnit raises
    // processedAge by one each time.
    lived = false;
    for (int i = 0; i < Village::kSlots; ++i) {
      const Villager& v = village_.villagers[i];
      if (v.inUse == 0 || v.processedAge >= v.age || v.health <= 0) continue;
      LiveOneUnit(i, now);
      lived = true;
    }
  }

  const int population = game_.GetPopulation();
  int32_t& highest = record.stats[StatIndex::HighestPopulation];
  highest = std::max(highest, population);
  // A start time of 0 keeps a game that has not begun from being reported as a lost tribe.
  if (population == 0 && record.gameStartTime != 0) {
    QueueOnce(TextId::TribeLostMessage);
    for (int id = TextId::FirstOneShot; id <= TextId::LastOneShot; ++id) record.messageFlags[id] = 0;
    // The paused shift counts from here, not from the last tick with villagers.
    record.lastLifeTick = static_cast<int32_t>(now);
    return;
  }
  QueueMilestones();

  if (record.messageFlags[TextId::CoconutsLowMessage] != 0 && record.coconuts < kCoconutsLow) {
    // With the dam built the field feeds the village: no need to say so.
    if (record.projects[WorkTarget::Dam].done != 0) {
      record.messageFlags[TextId::CoconutsLowMessage] = 0;
    } else {
      QueueOnce(TextId::CoconutsLowMessage);
    }
  }
  // Grow does not cap the crops: two missed steps from an empty field give 1600, and 800 of them
  // spoil here.
  if (record.crops > kMaxCrops) {
    log_.Printf("%i crops spoiled on the field!", record.crops - kMaxCrops);
    log_.Printf("Current food available to eat: %i", record.food);
    record.crops = kMaxCrops;
  }
  record.coconuts = std::max(record.coconuts, 0);
  record.crops = std::max(record.crops, 0);
  record.techPoints = std::max(record.techPoints, 0);

  // Stamped last, since ShiftDeadlinesWhilePaused needs the previous tick's time at the start of
  // the next one.
  record.lastLifeTick = static_cast<int32_t>(now);
  village_.RaiseElderTotems();
}

void LifeSimulation::ShiftDeadlinesWhilePaused(uint32_t now) {
  GameRecord& record = game_.record;
  const uint32_t last = static_cast<uint32_t>(record.lastLifeTick);
  // After the clock went back there is no paused time to count.
  if (!IsPaused(record.gameSpeed) || now <= last) return;
  // Moving a deadline by the time since the last tick keeps its remaining time constant: with
  // ticks at 1000 and 1060, a deadline of 5000 becomes 5060.
  const uint32_t paused = now - last;
  auto shift = [paused](int32_t& deadline) {
    deadline = static_cast<int32_t>(static_cast<uint32_t>(deadline) + paused);
  };
  shift(record.nextEventTime);
  shift(record.nextGrowthTime);
  // Zero means no fire; shifting it would light one.
  if (record.fireUntil != 0) shift(record.fireUntil);
}

void LifeSimulation::FreeLongDead(int villager, uint32_t now) {
  Villager& v = village_.villagers[villager];
  if (v.inUse == 0 || !v.IsCorpse()) return;
  // After the clock went back the body's time starts again from now, rather
  // than reading as ages and freeing every unburied body at once.
  if (v.ageClock > now) v.ageClock = now;
  // The floor of 1 keeps the division below from dividing by zero when the speed is 0.
  const uint32_t speed = static_cast<uint32_t>(std::max(game_.record.gameSpeed, 1));
  if ((now - v.ageClock) / kSecondsPerMinute / speed >= static_cast<uint32_t>(kCorpseUnits))
    village_.FreeVillager(villager);
}

void LifeSimulation::Age(int villager, uint32_t now) {
  Villager& v = village_.villagers[villager];
  if (v.inUse == 0 || v.ageClock == 0 || v.isTotem != 0 || v.health <= 0) return;
  GameRecord& record = game_.record;
  const int32_t speed = std::max(record.gameSpeed, 1);
  if (v.ageClock > now) v.ageClock = now;
  // Summed in 64 bits and cut to the 32-bit maximum, so a huge gap cannot wrap round to a small
  // one.
  const uint64_t gathered = uint64_t{v.ageSeconds} + (now - v.ageClock);
  v.ageSeconds = CappedAgeSeconds(static_cast<uint32_t>(std::min<uint64_t>(gathered, UINT32_MAX)), speed);
  // The clock still moves on below, so paused time is dropped rather than saved up for later.
  if (IsPaused(record.gameSpeed)) v.ageSeconds = 0;
  v.ageClock = now;
  const uint32_t unitSeconds = kSecondsPerMinute * static_cast<uint32_t>(speed);
  // With a speed value of 2 a unit takes 120 seconds: 300 gathered seconds give 2 units, and 60
  // are carried to the next tick.
  const uint32_t units = v.ageSeconds / unitSeconds;
  v.age += static_cast<int32_t>(units);
  int32_t& oldest = record.stats[StatIndex::OldestVillager];
  // The record is in years and age in units: at age 1221 a record of 60 (1200 units) becomes 61.
  if (v.age > kUnitsPerYear * oldest) oldest = v.age / kUnitsPerYear;
  v.ageSeconds -= units * unitSeconds;
}

// Returns true if at least one step brought no crops, because the dam is not done or the birds ate
// them.
bool LifeSimulation::Grow(uint32_t now) {
  GameRecord& record = game_.record;
  if (IsPaused(record.gameSpeed)) return false;
  const uint32_t step =
      static_cast<uint32_t>(std::max(record.gameSpeed, 1)) * kGrowthStepMinutes * kSecondsPerMinute;
  bool failed = false;
  // Whole minutes; every step missed is made up.
  while (static_cast<uint32_t>(record.nextGrowthTime) / kSecondsPerMinute <= now / kSecondsPerMinute) {
    record.nextGrowthTime = static_cast<int32_t>(static_cast<uint32_t>(record.nextGrowthTime) + step);
    record.coconuts = std::min(record.coconuts + kCoconutGrowth, kMaxCoconuts);
    if (record.projects[WorkTarget::Dam].done != 0 && !game_.CheckBirdsEatCrops()) {
      record.crops += kCropGrowth;
      log_.Printf("%i crops grew!", kCropGrowth);
      log_.Printf("Current food available to eat: %i", record.food);
    } else {
      // A failed step also wipes what earlier steps left on the field.
      record.crops = 0;
      failed = true;
    }
  }
  return failed;
}

// Only the highest milestone that applies is tested.
void LifeSimulation::QueueMilestones() {
  const int people = game_.GetPopulation();
  // A village of 95 that still has room for births falls through to the message for fifty.
  if (people >= 90 && !village_.HousingAllowsBirth()) {
    QueueOnce(TextId::MostPeopleMessage);
  } else if (people >= 50) {
    QueueOnce(TextId::FiftyPeopleMessage);
  } else if (people >= 25) {
    QueueOnce(TextId::TwentyFivePeopleMessage);
  } else if (people >= 15) {
    QueueOnce(TextId::FifteenPeopleMessage);
  }
}

void LifeSimulation::LiveOneUnit(int villager, uint32_t now) {
  Villager& v = village_.villagers[villager];
  Eat(villager);
  Starve(villager);
  Suffer(villager);
  // Eating, starving and sickness can each take a point in the same unit, so health may have gone
  // below zero.
  v.health = std::max(v.health, 0);
  Heal(villager, now);
  MaybeFallSick(villager);
  MaybeDieOfOldAge(villager);
  Wean(villager, now);
  // The backlog must exceed two units. A villager at 490 of 500 works during units 490 to 497,
  // four turns each, and lives the last two without catch-up work.
  if (v.age - v.processedAge > 2 && v.sick == 0 && !v.IsNursing() && !v.IsChild() && v.isTotem == 0) {
    // The mode is on only around the work, so it must be cleared again before the rest of the
    // unit.
    game_.catchUpMode = 1;
    for (int turn = 0; turn < kCatchUpTurns; ++turn) DoCatchUpWork(villager);
    game_.catchUpMode = 0;
  }
  if (std::max({v.parenting, v.building, v.farming, v.healing, v.research}) >= kMasterSkill)
    QueueOnce(TextId::SkillMasteredMessage);
  if (!v.IsChild()) QueueOnce(TextId::OldEnoughToWorkMessage);
  // Raised last: the steps above read processedAge as the number of the unit being lived.
  ++v.processedAge;
}

void LifeSimulation::DoCatchUpWork(int villager) {
  Villager& v = village_.villagers[villager];
  village_.ClearActions(villager);
  // Checked again on every turn, because the state may have changed since the caller looked.
  if (v.sick != 0 || v.IsChild() || v.health < kCatchUpHealth || v.IsNursing()) return;
  const int32_t job = village_.ChooseJobSkill(villager);
  if (job == Skill::Parenting) {
    if (Random(100) <= 5)
      village_.PushAction(villager, ActionType::InteractWithVillager, 0, 0, 0, PushMode::Append, 0);
  } else if (v.taughtTask == TaughtTask::None || !village_.ResumeTaughtTask(villager)) {
    village_.DoJob(villager, job);
  }
  village_.ResolveQueueAtOnce(villager);
}

void LifeSimulation::Eat(int villager) {
  Villager& v = village_.villagers[villager];
  GameRecord& record = game_.record;
  // Above 150 food everyone eats. At or below it half do, and of the rest 30 in 100 lose a point,
  // about 15 in 100 overall.
  if (record.food > kPlentyOfFood || Random(100) < 50) {
    record.food -= 2;
  } else if (Random(100) < 30) {
    v.health -= 1;  // went without
  }
  // On Hard the waste applies at any stock, so one villager can use up 4 food in a unit; on Easy
  // it never applies.
  const bool wasteful = record.difficulty == Difficulty::Hard ||
                        (record.food > kWastefulFood && record.difficulty != Difficulty::Easy);
  if (Random(100) <= 75 && wasteful) record.food -= 2;
}

void LifeSimulation::Starve(int villager) {
  Villager& v = village_.villagers[villager];
  GameRecord& record = game_.record;
  if (record.food > 0) return;
  // Eat may have taken the stock below zero, and the debt is not carried over.
  record.food = 0;
  // A name index divisible by six is hurt every time. Such an index is even, so it never has the
  // resistance that odd ones get below.
  const bool hurt = Random(100) <= 75 || record.difficulty == Difficulty::Hard || v.firstNameIndex % 6 == 0;
  if (!hurt) return;
  v.health -= 1;
  // Tested after the loss: a villager falling from 21 to 20 can already win the point back.
  if (v.health <= kFrailHealth && v.firstNameIndex % 2 != 0 && Random(100) <= 30) {
    v.health += 1;
    log_.Printf("%s resisted starvation damage. (naturally robust villager)", v.name);
  } else {
    log_.Printf("%s took starvation damage. Remaining health: %i", v.name, v.health);
  }
}

void LifeSimulation::Suffer(int villager) {
  Villager& v = village_.villagers[villager];
  if (v.sick == 0) return;
  QueueOnce(TextId::HealingStep);
  // The loss comes in about 61 of 100 units, but in only about 19 of 100 for the frail, who must
  // fail both rolls.
  if (Random(100) <= 60 && (v.health > kFrailHealth || Random(100) <= 30)) {
    v.health -= 1;
    log_.Printf("%s took disease damage. Remaining health: %i", v.name, v.health);
  }
}

void LifeSimulation::Heal(int villager, uint32_t now) {
  Villager& v = village_.villagers[villager];
  const GameRecord& record = game_.record;
  if (record.food <= 0 || v.sick != 0) return;
  // Easy or a finished hospital makes this certain. Otherwise it is one in two, or three in four
  // while the fire burns.
  const bool chance = Random(100) < 50 || record.difficulty == Difficulty::Easy ||
                      (Random(100) < 50 && FireBurns(now)) || record.projects[WorkTarget::Hospital].done != 0;
  if (!chance) return;
  // From 50 years on at Medicine level 1, and later at higher levels, four in five of these
  // chances are lost.
  if (v.age >= AgeOfMedicine(1000) && Random(100) >= 20) return;
  v.health += 1;
  if (v.health < 100) log_.Printf("%s healed one point. Current health: %i", v.name, v.health);
  // A villager at 100 goes to 101 and is brought back here, without a log line.
  v.health = std::min(v.health, 100);
}

void LifeSimulation::MaybeFallSick(int villager) {
  Villager& v = village_.villagers[villager];
  if (game_.record.difficulty == Difficulty::Easy && Random(100) < 50) return;
  // RollSickness hands back an illness already there, so this never cures anyone, and the sick
  // have their actions cleared again.
  v.sick = RollSickness(villager);
  if (v.sick != 0) {
    village_.ClearActions(villager);
    village_.FeelUnwell(villager);
  }
}

int32_t LifeSimulation::RollSickness(int villager) {
  const Villager& v = village_.villagers[villager];
  if (v.sick != 0) return v.sick;
  const int factor = FireBurns(Now()) ? 1 : 2;
  const SicknessOdds& odds = kSickness[MedicineLevel() - 1];
  // The test includes the limit: at level 1 without a fire it is Random(1440) <= 6, seven chances
  // in 1440, and with one four.
  if (Random(odds.range) <= odds.hits * factor) {
    log_.Printf("%s got sick!", v.name);
    return 1;
  }
  if (v.age > AgeOfMedicine(1000) && Random(1000) <= 14) {
    log_.Printf("%s got sick because of old age!", v.name);
    return 1;
  }
  return 0;
}

// Once a year past the threshold, ten percent more each year.
void LifeSimulation::MaybeDieOfOldAge(int villager) {
  Villager& v = village_.villagers[villager];
  const int32_t threshold = AgeOfMedicine(1100);
  // Only whole years are tested, as processedAge passes a multiple of 20, so the roll comes once a
  // year and not once a unit.
  if (v.processedAge % kUnitsPerYear != 0 || v.processedAge <= threshold) return;
  const int32_t yearsPast = v.processedAge / kUnitsPerYear - threshold / kUnitsPerYear;
  // At level 1 the threshold is 1100 units, year 55. At 1160 units, year 58, the chance is 30
  // percent; ten years past it death is certain.
  if (Random(100) < yearsPast * 10) {
    v.health = 0;
    log_.Printf("%s died of old age.", v.name);
  }
}

void LifeSimulation::Wean(int villager, uint32_t now) {
  Villager& mother = village_.villagers[villager];
  // The babies come in the first unit after the two years: nursing since 600 ends when
  // processedAge is 641.
  if (!mother.IsNursing() || mother.babySince + kWeaningUnits >= mother.processedAge) return;
  // Only a village of six or fewer has the sex steered; 0 asks for neither.
  const int32_t sex = game_.GetPopulation() <= 6 ? ChooseBabySex() : 0;
  // The babies age on the next tick by the units their mother still has to
  // live through in this one.
  const uint64_t behind = uint64_t(std::max(mother.age - mother.processedAge, 0)) * kSecondsPerMinute *
                          static_cast<uint32_t>(std::max(game_.record.gameSpeed, 1));
  // A mother at 495 of 500 at speed 1 is 300 seconds behind, so at clock 10,000 the child's clock
  // is set to 9700. The fallback is 1 because Age skips a villager whose ageClock is 0.
  const uint32_t born = behind < now ? static_cast<uint32_t>(now - behind) : 1;
  // Twins and triplets: each next one the double of the one before.
  const int babies = mother.babyCount == 3 ? 3 : mother.babyCount == 0 ? 1 : 2;
  int child = village_.CreateBaby(mother.familyIndex, mother.babySkill, mother.babySkillValue, sex,
                                  kWeaningUnits, mother.babyFatherName, mother.name, mother.babyFatherBody,
                                  mother.babyFatherHead, mother.bodyVariant, mother.headVariant);
  // A negative index means no child was made and ends the loop, so fewer babies than planned may
  // come.
  for (int count = 1; child >= 0; ++count) {
    village_.villagers[child].ageClock = born;
    if (count == babies) break;
    child = village_.CreateSibling(child);
  }
  // Cleared whether or not the children could be made, so the same nursing is not tried again.
  mother.babySince = 0;
  mother.heldItem = HeldItem::Nothing;
  mother.babyCount = 0;
}

// Counts the living: when the smaller group is down to two or fewer, the baby
// joins the larger one.
int32_t LifeSimulation::ChooseBabySex() const {
  int men = 0, women = 0;
  for (const Villager& v : village_.villagers) {
    if (v.inUse == 0 || v.isTotem != 0 || v.health <= 0) continue;
    if (v.sex == 1) ++men;
    if (v.sex == 2) ++women;
  }
  if (women > men) return men <= 2 ? 2 : 0;
  return women <= 2 ? 1 : 0;
}

void LifeSimulation::RescaleTimers(int32_t oldSpeed, int32_t newSpeed) {
  // Paused counts as Normal on both sides, so going from Normal into a pause and back changes no
  // deadline.
  auto effective = [](int32_t speed) { return IsPaused(speed) ? int32_t{GameSpeed::Normal} : speed; };
  oldSpeed = effective(oldSpeed);
  newSpeed = effective(newSpeed);
  // An old speed of zero or less could not be divided by.
  if (oldSpeed == newSpeed || oldSpeed <= 0) return;
  const uint32_t now = Now();
  auto rescale = [&](int32_t& deadline) {
    const uint32_t at = static_cast<uint32_t>(deadline);
    // Deadlines already past stay as they are, and so does a fireUntil of 0.
    if (at <= now) return;
    const uint64_t left =
        uint64_t{at - now} * static_cast<uint32_t>(newSpeed) / static_cast<uint32_t>(oldSpeed);
    deadline = static_cast<int32_t>(now + static_cast<uint32_t>(left));
  };
  rescale(game_.record.nextGrowthTime);
  rescale(game_.record.fireUntil);
}
