#include "play/MainScreen.h"

#include "game/EffectSprites.h"
#include "game/SoundEmitters.h"
#include "island/BirdFlock.h"
#include "island/CollectableSpawner.h"
#include "island/Dragonflies.h"
#include "island/LifeSimulation.h"
#include "island/SceneryLayer.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"

MainScreen::MainScreen() {
  Village::Instance();
  WalkGrid::Instance();
  SceneryLayer::Instance();
  BirdFlock::Instance();
  Dragonflies::Instance();
  CollectableSpawner::Instance();
  LifeSimulation::Instance();
  EffectSprites::Instance();
  SoundEmitters::Instance();
}

MainScreen::~MainScreen() = default;
