/*
 * Makes and destroys the services under the screens from a single table that gives each a name, a
 * stage and a pair of functions. The constructor walks the table for the Start stage, MakeIsland
 * walks it again for the Island stage, and DestroyAll goes through it backwards. The objects live
 * in their classes' own static instances, not in this owner, which is why DestroyAll can be static
 * and the accessors just pass on what Instance() gives. A new row must stand below those whose
 * Instance() its make function dereferences.
 */
#include "island/IslandServices.h"

#include <iterator>

#include "engine/Graphics.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/SoundBank.h"
#include "game/SoundEmitters.h"
#include "game/TextFormatter.h"
#include "game/TextManager.h"
#include "island/BirdFlock.h"
#include "island/CollectableSpawner.h"
#include "island/Dragonflies.h"
#include "island/LifeSimulation.h"
#include "island/SceneryLayer.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"

namespace {

// StagesInOrder compares these by their position, so a new stage must be listed where it runs in
// time.
enum class Stage {
  Start,   // with the owner, before the splash
  Island,  // MakeIsland, at the first loading frame
};

// Plain function pointers: a make function can capture nothing and takes what it needs from the
// game or from an Instance().
struct Service {
  const char* name;
  Stage stage;
  void (*make)(Game& game);
  void (*destroy)();
};

// Each after the services it uses: making goes down the table, destroying up.
constexpr Service kServices[] = {
    {"TextManager", Stage::Start, [](Game&) { TextManager::Instance(); }, &TextManager::Destroy},
    {"TextFormatter", Stage::Start, [](Game&) { TextFormatter::Instance(); }, &TextFormatter::Destroy},
    {"SoundBank", Stage::Start, [](Game&) { SoundBank::Instance(); }, &SoundBank::Destroy},
    {"EffectSprites", Stage::Island, [](Game&) { EffectSprites::Instance(); }, &EffectSprites::Destroy},
    {"SoundEmitters", Stage::Island, [](Game&) { SoundEmitters::Instance(); }, &SoundEmitters::Destroy},
    {"WalkGrid", Stage::Island, [](Game& game) { WalkGrid::Make(game, Graphics::Instance()); },
     &WalkGrid::Destroy},
    {"CollectableSpawner", Stage::Island,
     [](Game& game) { CollectableSpawner::Make(game, *WalkGrid::Instance()); }, &CollectableSpawner::Destroy},
    {"SceneryLayer", Stage::Island,
     [](Game& game) { SceneryLayer::Make(game, Graphics::Instance(), *CollectableSpawner::Instance()); },
     &SceneryLayer::Destroy},
    {"Village", Stage::Island,
     [](Game& game) {
       // Seven of these references come from rows above. Graphics has no row: it is handed on as a
       // pointer and is not destroyed here.
       Village::Make({game, *WalkGrid::Instance(), *SoundEmitters::Instance(), *TextManager::Instance(),
                      *EffectSprites::Instance(), *SoundBank::Instance(), *SceneryLayer::Instance(),
                      *CollectableSpawner::Instance(), Graphics::Instance()});
     },
     &Village::Destroy},
    {"BirdFlock", Stage::Island,
     [](Game& game) {
       BirdFlock::Make(game, Graphics::Instance(), *Village::Instance(), *SoundBank::Instance());
     },
     &BirdFlock::Destroy},
    {"Dragonflies", Stage::Island,
     [](Game&) { Dragonflies::Make(Graphics::Instance(), *EffectSprites::Instance(), *SoundBank::Instance()); },
     &Dragonflies::Destroy},
    {"LifeSimulation", Stage::Island, [](Game& game) { LifeSimulation::Make(game, *Village::Instance()); },
     &LifeSimulation::Destroy},
};

// A later stage may use an earlier one's services, never the other way round.
constexpr bool StagesInOrder() {
  // Each row is compared with the one before it, and equal stages pass. The order within a stage
  // is not checked and rests on the table alone.
  for (size_t i = 1; i < std::size(kServices); ++i)
    if (kServices[i].stage < kServices[i - 1].stage) return false;
  return true;
}
// A row in the wrong stage order stops the build instead of failing at run time.
static_assert(StagesInOrder());

void Make(Game& game, Stage stage) {
  for (const Service& service : kServices)
    if (service.stage == stage) service.make(game);
}

}  // namespace

IslandServices::IslandServices(Game& game) : game_(game) { Make(game_, Stage::Start); }

// Members outlive the destructor's body, so the observer can still be called here.
IslandServices::~IslandServices() { DestroyAll(observer_); }

// Running it twice is harmless to services whose Make keeps an existing instance.
void IslandServices::MakeIsland() { Make(game_, Stage::Island); }

void IslandServices::DestroyAll(const Observer& observer) {
  // LifeSimulation goes first and TextManager last, so a service is gone before the ones it holds
  // references to.
  for (auto service = std::rbegin(kServices); service != std::rend(kServices); ++service) {
    service->destroy();
    // The name is told after the service is destroyed. An empty observer must be skipped, since
    // calling an empty std::function throws.
    if (observer) observer(service->name);
  }
}

// Read from the table alone, so the answer is the same whether or not the services exist.
std::vector<std::string> IslandServices::TearDownOrder() {
  std::vector<std::string> names;
  for (auto service = std::rbegin(kServices); service != std::rend(kServices); ++service)
    names.push_back(service->name);
  return names;
}

TextManager& IslandServices::texts() { return *TextManager::Instance(); }
TextFormatter& IslandServices::textFormatter() { return *TextFormatter::Instance(); }
SoundBank& IslandServices::soundBank() { return *SoundBank::Instance(); }
EffectSprites& IslandServices::effects() { return *EffectSprites::Instance(); }
SoundEmitters& IslandServices::soundEmitters() { return *SoundEmitters::Instance(); }
WalkGrid& IslandServices::walkGrid() { return *WalkGrid::Instance(); }
SceneryLayer& IslandServices::scenery() { return *SceneryLayer::Instance(); }
CollectableSpawner& IslandServices::finds() { return *CollectableSpawner::Instance(); }
Village& IslandServices::village() { return *Village::Instance(); }
BirdFlock& IslandServices::birds() { return *BirdFlock::Instance(); }
// Here, as for the life simulation below, Instance() builds a missing object, so a call before
// MakeIsland makes it ahead of its turn in the table.
Dragonflies& IslandServices::dragonflies() { return *Dragonflies::Instance(); }
LifeSimulation& IslandServices::lifeSimulation() { return *LifeSimulation::Instance(); }
