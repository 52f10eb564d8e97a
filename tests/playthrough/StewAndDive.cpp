// The sunken gong piece: the herbs of the breathing stew studied, the
// cauldron carried to the fire pit, the fire lit, the stew cooked of two herbs
// from the southern plant and one from the north-eastern, and one who ate of
// it let go on the pond, where it dives for the piece and takes it to the gong.
// The stew and its effect live only while the game runs, so all of it is
// played in one sitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/App.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/PlaceCode.h"
#include "island/village/Village.h"
#include "island/village/VillagerTypes.h"
#include "tests/playthrough/GongRoute.h"

namespace playthrough {

namespace {

// What the breathing stew is cooked of: herb 2 gives this ingredient...
constexpr int32_t kSouthernHerb = WorkTarget::StewHerb4;
// ... and herb 4 this one; two of the first and one of the second.
constexpr int32_t kNorthEasternHerb = WorkTarget::StewHerb2;
constexpr int32_t kBreathingStew = 5;
// A fire that burns at least this much longer outlasts the cooking.
constexpr int64_t kFireToSpare = 3600;
constexpr int kAttempts = 3;
// Drops of one villager for one job that may come to nothing before it is
// passed over for that job (dislikes of wood run away only half the time).
constexpr int kTriesEach = 3;
constexpr int64_t kShortAbsence = 60;

// The work results of the jobs below: a villager whose queue holds one is
// on its way to it and not asked for another.
constexpr int32_t kOurWork[] = {
    WorkTarget::Herb2,          WorkTarget::Herb4,     WorkTarget::Cauldron,  WorkTarget::Kindling,
    WorkTarget::Firewood,       WorkTarget::LightFire, WorkTarget::StartStew, WorkTarget::StewWater,
    WorkTarget::StewFood,       kSouthernHerb,         kNorthEasternHerb,     WorkTarget::EatStew,
    WorkTarget::SunkenGongPiece};

int64_t Now() { return static_cast<int64_t>(App::ElapsedSeconds()); }

bool StatusIs(const Villager& v, int32_t textId) {
  return std::strcmp(v.statusText, TextManager::Instance()->GetString(textId)) == 0;
}

bool Holds(const Villager& v, int32_t result) {
  return std::any_of(std::begin(v.actions), std::end(v.actions), [&](const VillagerAction& a) {
    return a.type == ActionType::ResolveWork && a.param == result;
  });
}

// Where fishers are let go: the ocean, not the pond.
bool InTheOcean(Point p) { return p.x > 200 && p.x < 700; }

}  // namespace

int GongRoute::Underway(int32_t result) const {
  const std::vector<int> living = Living();
  return static_cast<int>(
      std::count_if(living.begin(), living.end(), [&](int i) { return Holds(V(i), result); }));
}

bool GongRoute::Busy(int villager) const {
  return std::any_of(std::begin(kOurWork), std::end(kOurWork),
                     [&](int32_t r) { return Holds(V(villager), r); });
}

bool GongRoute::HaveDone(const std::vector<StewJob>& jobs, uint32_t seconds) {
  // Drops that came to nothing, by job and villager.
  std::vector<std::vector<int>> failed(jobs.size(), std::vector<int>(256, 0));
  int absences = 0;
  const uint64_t until = clock().MonotonicMicros() + uint64_t{seconds} * 1'000'000;
  while (clock().MonotonicMicros() < until) {
    bool allDone = true;
    for (size_t j = 0; j < jobs.size(); ++j) {
      const StewJob& job = jobs[j];
      if (job.wanted() <= 0) continue;
      allDone = false;
      if (job.lost && job.lost() && absences < kAttempts) {
        Report("away a moment: the island must show again where to " + job.what);
        ++absences;
        AwayFor(kShortAbsence);
        if (testing::Test::HasFatalFailure()) return false;
        PlayFor(5);
        break;
      }
      while (Underway(job.result) < job.wanted()) {
        // The healthy first, those without a task of their own before those with one.
        std::vector<int> free;
        for (int i : AdultsBy(&Villager::building))
          if (!Busy(i) && failed[j][i] < kTriesEach && (!job.may || job.may(i))) free.push_back(i);
        std::stable_sort(free.begin(), free.end(), [&](int a, int b) {
          const auto rank = [&](int i) {
            return (V(i).sick != 0) * 2 + (V(i).taughtTask != TaughtTask::None);
          };
          return rank(a) < rank(b);
        });
        if (free.empty()) {
          ADD_FAILURE() << "nobody left who would " << job.what;
          return false;
        }
        const int worker = free.front();
        const Point place = MiddleOf(job.code, job.where);
        if (place.x < 0) {
          ADD_FAILURE() << "the island shows no place to " << job.what << " (place code " << job.code << ")";
          return false;
        }
        if (std::none_of(helpers_.begin(), helpers_.end(), [&](const auto& h) { return h.first == worker; }))
          helpers_.emplace_back(worker, V(worker).taughtTask);
        if (!DropOn(worker, place)) {
          // Out of reach (indoors, say) for all the tries: another one.
          Report("villager " + std::to_string(worker) + " could not be picked up to " + job.what);
          failed[j][worker] = kTriesEach;
          continue;
        }
        const Villager& v = V(worker);
        const bool started = Holds(v, job.result);
        Report("villager " + std::to_string(worker) + " let go to " + job.what + ": " +
               (started ? "on its way" : std::string("not, \"") + v.statusText + "\""));
        if (!started) {
          // Running away from what it dislikes will happen again: another one.
          failed[j][worker] = StatusIs(v, TextId::RunningAway) ? kTriesEach : failed[j][worker] + 1;
          PlayFor(2);
        }
        if (job.wanted() <= 0) break;
      }
    }
    if (allDone) return true;
    PlayFor(2);
  }
  for (const StewJob& job : jobs)
    if (job.wanted() > 0) ADD_FAILURE() << "in " << seconds << " s nobody managed to " << job.what;
  return false;
}

Point GongRoute::PlaceToTeach(int32_t task) const {
  // Where each task is taught; a building half up has its own code, so the
  // site first and the building after it.
  struct Place {
    int32_t task, code;
    std::function<bool(Point)> where;
  };
  const Place places[] = {
      {TaughtTask::Fishing, PlaceCode::Water, InTheOcean},
      {TaughtTask::Research, PlaceCode::ResearchTableFront, {}},
      {TaughtTask::Crops, PlaceCode::Field, {}},
      {TaughtTask::Coconuts, PlaceCode::CoconutTrees, {}},
      {TaughtTask::Dam, PlaceCode::Stream, {}},
      {TaughtTask::Hut1, PlaceCode::Hut1Site, {}},
      {TaughtTask::Hut1, PlaceCode::Hut1, {}},
      {TaughtTask::Hut2, PlaceCode::Hut2Site, {}},
      {TaughtTask::Hut2, PlaceCode::Hut2, {}},
      {TaughtTask::Hut3, PlaceCode::Hut3Site, {}},
      {TaughtTask::Hut3, PlaceCode::Hut3, {}},
      {TaughtTask::Hospital, PlaceCode::HospitalSite, {}},
      {TaughtTask::Hospital, PlaceCode::Hospital, {}},
      {TaughtTask::SewingHut, PlaceCode::SewingHutSite, {}},
      {TaughtTask::LovelyHut, PlaceCode::LovelyHutFront, {}},
      {TaughtTask::Briars, PlaceCode::ThornyBush, {}},
      {TaughtTask::Briars, PlaceCode::ClearedBush, {}},
      {TaughtTask::Vines, PlaceCode::VineWallFront, {}},
      {TaughtTask::RuinsDig, PlaceCode::Ruins, {}},
  };
  for (const Place& p : places) {
    const Point at = p.task == task ? MiddleOf(p.code, p.where) : Point(-1, -1);
    if (at.x >= 0) return at;
  }
  return {-1, -1};
}

void GongRoute::BackToTheirWork() {
  for (const auto& [villager, task] : helpers_) {
    if (task == TaughtTask::None || V(villager).health <= 0 || V(villager).taughtTask == task) continue;
    const Point at = PlaceToTeach(task);
    if (at.x < 0) continue;
    DropOn(villager, at);
    Report("villager " + std::to_string(villager) + " back to task " + std::to_string(task) + ": task " +
           std::to_string(V(villager).taughtTask) + ", \"" + V(villager).statusText + "\"");
  }
  helpers_.clear();
}

bool GongRoute::CookTheBreathingStewAndDive() {
  const auto done = [&] { return Done(WorkTarget::SunkenGongPiece); };
  if (done()) return true;
  if (Level(TechArea::Exploration) < 2) {
    ADD_FAILURE() << "the cauldron is found only from Exploration 2 on";
    return false;
  }
  Report("the breathing stew and the dive, the fire burning " +
         std::to_string(std::max<int64_t>(0, game->record.fireUntil - Now())) + " s more: " + TribeLine());
  helpers_.clear();
  // Whatever came of it, those who helped go back to what they did before.
  struct PutBack {
    GongRoute& route;
    ~PutBack() {
      if (!testing::Test::HasFatalFailure()) route.BackToTheirWork();
    }
  } putBack{*this};
  const auto one = [](bool wanted) { return wanted ? 1 : 0; };
  const auto count = [&](int32_t herb) { return game->CountIngredient(herb); };
  const auto fireBurns = [&] { return game->record.fireUntil != 0 && game->record.fireUntil >= Now(); };
  const auto fireLasts = [&] { return fireBurns() && game->record.fireUntil - Now() > kFireToSpare; };
  const auto stewPot = [&] {
    return PlaceOf(PlaceCode::StewPot).x >= 0 ? PlaceCode::StewPot : PlaceCode::FireBurning;
  };
  const auto swimmer = [&](int i) { return !Village::Instance()->Dislikes(i, Interest::Swimming); };
  // The pot holds nothing the breathing stew does not need, or the wrong stew.
  const auto spoilt = [&] {
    const int others = 3 - count(0) - count(kSouthernHerb) - count(kNorthEasternHerb);
    const bool wrongStew = game->stewRecipe != 0 && game->stewRecipe != kBreathingStew;
    return others > 0 || count(kSouthernHerb) > 2 || count(kNorthEasternHerb) > 1 || wrongStew;
  };

  for (int attempt = 1; attempt <= kAttempts && !done(); ++attempt) {
    if (attempt > 1 || (game->stewEffectVillager < 0 && spoilt())) {
      // Only a new start of the game empties the pot.
      Report("away a moment for an empty pot (attempt " + std::to_string(attempt) + ")");
      AwayFor(kShortAbsence);
      if (testing::Test::HasFatalFailure()) return false;
      Report("back, the fire burning " +
             std::to_string(std::max<int64_t>(0, game->record.fireUntil - Now())) + " s more");
      PlayFor(5);
    }

    // The herbs understood and the cauldron found, side by side. A cauldron
    // dropped on the way lies nowhere until the game starts again.
    const std::vector<StewJob> lore = {
        {"study the north-eastern herb",
         PlaceCode::HerbPlant4,
         {},
         WorkTarget::Herb4,
         [&] { return one(!Done(WorkTarget::Herb4)); }},
        {"study the southern herb",
         PlaceCode::HerbPlant2,
         {},
         WorkTarget::Herb2,
         [&] { return one(!Done(WorkTarget::Herb2)); }},
        {"fetch the cauldron",
         PlaceCode::CauldronSpot,
         {},
         WorkTarget::Cauldron,
         [&] { return one(!Done(WorkTarget::Cauldron)); },
         {},
         [&] { return Progress(WorkTarget::Cauldron) != 0 && Underway(WorkTarget::Cauldron) == 0; }},
    };
    if (!HaveDone(lore, 900)) return false;

    // The fire: dry grass and firewood into the pit, then lit; firewood alone
    // renews a fire that would not outlast the cooking. A fire that went out
    // is still shown burning until the island is built anew.
    const std::vector<StewJob> wood = {
        {"bring dry grass",
         PlaceCode::DryGrass,
         {},
         WorkTarget::Kindling,
         [&] { return one(!fireBurns() && game->kindlingPlaced == 0); }},
        {"bring firewood",
         PlaceCode::DryWood,
         {},
         WorkTarget::Firewood,
         [&] { return one(!fireLasts() && (fireBurns() || game->firewoodPlaced == 0)); }},
    };
    if (!HaveDone(wood, 900)) return false;
    const std::vector<StewJob> light = {
        {"light the fire",
         PlaceCode::FirePit,
         {},
         WorkTarget::LightFire,
         [&] { return one(!fireBurns()); },
         {},
         [&] { return PlaceOf(PlaceCode::FirePit).x < 0; }},
    };
    if (!HaveDone(light, 600)) return false;
    Report("the fire burns " + std::to_string(game->record.fireUntil - Now()) + " s more");

    if (game->stewEffectVillager < 0) {
      // The pot on the fire, then water, food and the herbs, the herbs
      // carried while the water and the food are fetched.
      const std::vector<StewJob> pot = {
          {"put the pot on the fire",
           stewPot(),
           {},
           WorkTarget::StartStew,
           [&] { return one(game->cauldronPlaced == 0 && game->stewRecipe == 0); }},
      };
      if (!HaveDone(pot, 600)) return false;
      const std::vector<StewJob> cook = {
          {"fetch water for the stew",
           stewPot(),
           {},
           WorkTarget::StewWater,
           [&] { return one(game->stewRecipe == 0 && game->stewWaterAdded == 0); }},
          {"put food into the stew",
           stewPot(),
           {},
           WorkTarget::StewFood,
           [&] {
             return one(game->stewRecipe == 0 && game->stewWaterAdded != 0 && game->stewFoodAdded == 0);
           }},
          {"bring the southern herb to the stew",
           PlaceCode::HerbPlant2,
           {},
           kSouthernHerb,
           [&] { return game->stewRecipe == 0 ? 2 - count(kSouthernHerb) : 0; }},
          {"bring the north-eastern herb to the stew",
           PlaceCode::HerbPlant4,
           {},
           kNorthEasternHerb,
           [&] { return game->stewRecipe == 0 ? 1 - count(kNorthEasternHerb) : 0; }},
      };
      if (!HaveDone(cook, 900)) return false;
      Report("the stew is cooked: recipe " + std::to_string(game->stewRecipe));
      if (game->stewRecipe != kBreathingStew) continue;

      // One who does not mind swimming eats of it before it goes cold.
      const std::vector<StewJob> eat = {
          {"eat of the breathing stew",
           stewPot(),
           {},
           WorkTarget::EatStew,
           [&] { return one(game->stewEffectVillager < 0 && game->stewRecipe == kBreathingStew); },
           swimmer},
      };
      if (!HaveDone(eat, 300)) return false;
      if (game->stewEffectVillager < 0) {
        Report("the stew went cold before anybody ate of it");
        continue;
      }
      Report("villager " + std::to_string(game->stewEffectVillager) + " needs no breath");
    }

    // The eater into the pond: the dive, the piece and the walk to the gong.
    const int diver = game->stewEffectVillager;
    const std::vector<StewJob> dive = {
        {"dive for the sunken piece",
         PlaceCode::PondBank,
         {},
         WorkTarget::SunkenGongPiece,
         [&] { return one(!done() && game->stewEffectVillager == diver); },
         [&](int i) { return i == diver; }},
    };
    if (!HaveDone(dive, 900)) return false;
    if (!done()) Report("the diver breathes again; the stew once more");
  }
  if (!done()) {
    ADD_FAILURE() << "the sunken gong piece was not brought up in " << kAttempts << " attempts";
    return false;
  }
  Report("the sunken gong piece is at the gong: " + TribeLine());
  return true;
}

}  // namespace playthrough
