/*
 * Steps the shared game services through one second. The clock moves after the thirty frames, so
 * those frames see the old second and the slow tick sees the new one.
 */
#include "tests/island/support/IslandSecond.h"

#include "engine/platform/headless/HeadlessBackend.h"
#include "game/SoundEmitters.h"
#include "island/CollectableSpawner.h"
#include "island/LifeSimulation.h"
#include "island/SceneryLayer.h"
#include "island/village/Village.h"

namespace island_testing {

namespace {
constexpr int kFramesPerSecond = 30;
constexpr uint32_t kSlowTickSeconds = 3;
}  // namespace

void RunIslandSecond(uint32_t second) {
  Village& village = *Village::Instance();
  SoundEmitters& emitters = *SoundEmitters::Instance();
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    village.Update();
    emitters.Update();
  }
  platform::headless::Headless().clock.AdvanceSeconds(1);
  // Seconds 0, 3 and 6 go on; 1 and 2 end here.
  if (second % kSlowTickSeconds != 0) return;
  LifeSimulation::Instance()->Tick();
  SceneryLayer::Instance()->Rebuild();
  CollectableSpawner& finds = *CollectableSpawner::Instance();
  // A tick makes one of these two calls, not both.
  if (finds.IsActive()) {
    finds.CheckExpiry(0);
  } else {
    finds.MaybeSpawn(0);
  }
}

}  // namespace island_testing
