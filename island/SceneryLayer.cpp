// The scenery layer's pictures, its drawing in the island view and on the
// overview map, the shore waves and the overlay; the list itself is built in
// SceneryRebuild.cpp.
#include "island/SceneryLayer.h"

#include <cmath>

#include "engine/App.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/ImageLoad.h"
#include "island/CollectableSpawner.h"

// Loads the scenery's sheets and draws the sprite list, the shore waves and the overlay through
// Graphics. The constructor loads the sheets first, then sets the waves and calls Rebuild, because
// each list entry borrows a pointer to its sheet. Draw and DrawOnOverview read the same list,
// which is a run of used entries ended by the first free one. The waves are kept apart from the
// list: DrawWaves moves them one step per call and then draws them, so their pace follows how
// often it is called.
SceneryLayer* SceneryLayer::instance_ = nullptr;

// Loaded in this order.
const ImageFile kSceneryPictures[kScenerySheetCount] = {
    Images::Scaffolding,    Images::CarriedItems,  Images::Graves,        Images::GraveFlowers,
    Images::WoodPile,       Images::LeafCover,     Images::SmallHuts,     Images::Hospital,
    Images::FoodStates,     Images::Veggies,       Images::Dam,           Images::WetFarm,
    Images::Flood,          Images::MosaicCovers1, Images::MosaicCovers2, Images::Briars,
    Images::SunkenGong,     Images::Scarecrow,     Images::Collectables,  Images::BirdShadow,
    Images::ResearchStates, Images::Shore1,        Images::Shore2,        Images::BigWave,
    Images::MediumWaves,    Images::Vines[0],      Images::Vines[1],      Images::Vines[2],
    Images::Vines[3],       Images::GongSmall,     Images::TinyFlowers,   Images::LeaningSpears,
    Images::SpearTips,      Images::CoveredPot,    Images::Crate,         Images::Fire,
    Images::SewingHut,
};

namespace {

// The seven waves that move, by record; records 1 and 4 stay still and unseen.
struct WaveStart {
  int record;
  // The image number is one more than the index into kWaveSheets. Base and phase are in tenths of
  // a pixel.
  int32_t image, baseX, baseY, phase;
  float alpha;
  double angle;
};
// Records 5 and 6 share one starting angle and 7 and 8 another, so each pair swings in step, 100
// degrees apart from the other. Their starting phase and alpha are replaced at the first move.
constexpr WaveStart kWaveStarts[] = {
    {0, 1, -2580, 1380, 0, 0.5f, 0}, {2, 1, -2580, 1680, 2500, 0.5f, 0}, {3, 2, -3340, 5080, 0, 1.0f, 0},
    {5, 3, 0, 1280, 0, 0.5f, -355},  {6, 4, 0, 5710, 0, 1.0f, -355},     {7, 3, 0, 1280, 0, 0.5f, -255},
    {8, 4, 0, 5710, 0, 1.0f, -255},
};
// Indexed by image - 1, so the order must match the image numbers of ShoreWave.
constexpr ScenerySheet kWaveSheets[] = {ScenerySheet::MediumWaves, ScenerySheet::BigWave,
                                        ScenerySheet::ShoreFoam1, ScenerySheet::ShoreFoam2};

// A rolling wave comes in fast up to its first limit, slows and fades up to
// its second, then fades out and starts again further west.
void Roll(ShoreWave& wave, int32_t firstLimit, int32_t secondLimit) {
  // With speed 5 this is 10 tenths, one whole pixel per call: a wave starting at phase 0 needs 350
  // calls to reach 3500.
  if (wave.phase < firstLimit) {
    wave.phase += 2 * wave.speed;
  } else if (wave.phase <= secondLimit) {
    wave.phase += wave.speed;
    wave.alpha -= 0.01f;
  } else if (wave.alpha < 0.05f) {
    // The phase goes back below the base by a random amount, which varies how long the next run
    // takes. Alpha restarts at 0.5 even for the big wave, whose first run began at 1.0.
    wave.phase = Random(500) - 500;
    wave.alpha = 0.5f;
  } else {
    // The phase stands still here, so the wave fades where it stopped.
    wave.alpha -= 0.01f;
  }
}

// The foam swings with its angle, more opaque the further it reaches.
void Swing(ShoreWave& wave) {
  // The sine lies between -1 and 1 and the outer cosine takes it as radians, giving 0.54 to 1, so
  // the phase runs from 216 to 400. The cosine ignores the sign, so one swing takes 180 degrees,
  // or 360 calls at half a degree each.
  wave.phase = static_cast<int32_t>(400 * std::cos(std::sin(wave.angle * 3.14159 / 180)));
  wave.angle += wave.angleStep;
  // Phase 216 gives about 0.13 and phase 400 gives 0.5, so the foam never vanishes altogether.
  wave.alpha = static_cast<float>(wave.phase) / 500.0f - 0.3f;
}

void Move(ShoreWave& wave) {
  switch (wave.image) {
    case 1:
      Roll(wave, 3500, 3800);
      break;
    case 2:
      Roll(wave, 2300, 2600);
      break;
    default:
      Swing(wave);
      break;
  }
}

// Where the overview map puts a sheet's miniatures: the offsets added to a
// quarter of the sprite's point less one cell; false for the ones it leaves out.
bool OverviewOffsets(const SceneryEntry& e, int32_t explorationLevel, int& ox, int& oy) {
  struct Offsets {
    ScenerySheet sheet;
    int ox, oy;
  };
  // Sheets not listed here fall through to the two default offsets at the end.
  static constexpr Offsets kBySheet[] = {
      {ScenerySheet::Vines1, 165, 41},       {ScenerySheet::Vines2, 165, 41},
      {ScenerySheet::Vines3, 165, 41},       {ScenerySheet::Vines4, 165, 41},
      {ScenerySheet::SmallGong, 184, 56},    {ScenerySheet::ResearchStates, 165, 51},
      {ScenerySheet::Graves, 190, 56},       {ScenerySheet::Huts, 162, 41},
      {ScenerySheet::Collectables, 185, 59}, {ScenerySheet::WetField, 150, 26},
      {ScenerySheet::Vegetables, 178, 50},   {ScenerySheet::Dam, 160, 34},
      {ScenerySheet::FoodStore, 178, 49},    {ScenerySheet::Flood, 127, 14},
  };
  if (e.sheet == ScenerySheet::Shadow) return false;
  // The trophies are cells of this sheet too, so they also stay off the map until level 3.
  if (e.sheet == ScenerySheet::Collectables && explorationLevel != 3) return false;
  if (e.sheet == ScenerySheet::CarriedItems) {
    if (e.cell == 16) return false;  // the coconuts in the trees
    if (e.cell == 19 || e.cell == 20) {
      ox = 185, oy = 61;
      return true;
    }
  }
  for (const Offsets& o : kBySheet) {
    if (o.sheet == e.sheet) {
      ox = o.ox, oy = o.oy;
      return true;
    }
  }
  // Other cells of CarriedItems, such as the kindling, end up here as well.
  if (e.cell >= 0) {
    ox = 175, oy = 41;
  } else {
    ox = 185, oy = 56;
  }
  return true;
}

}  // namespace

SceneryLayer& SceneryLayer::Make(Game& game, Graphics* graphics, CollectableSpawner& finds) {
  // The constructor stores the new object in instance_, so the result of new is not lost. When a
  // layer exists already, the arguments are ignored.
  if (instance_ == nullptr) new SceneryLayer(&game, graphics, &finds);
  return *instance_;
}

SceneryLayer* SceneryLayer::Instance() {
  return instance_ ? instance_ : &Make(*Game::Instance(), Graphics::Instance(), *CollectableSpawner::Instance());
}

// The destructor resets instance_, so a later Instance call builds a new layer.
void SceneryLayer::Destroy() { delete instance_; }

SceneryLayer::SceneryLayer(Game* game, Graphics* graphics, CollectableSpawner* collectables)
    : game_(game), graphics_(graphics), collectables_(collectables) {
  if (instance_ == nullptr) instance_ = this;
  // Done even when another layer is the instance: the game's link goes to the layer built last.
  game_->scenery = this;
  // Each load is logged; a picture that does not load draws nothing.
  for (int i = 0; i < kScenerySheetCount; ++i) {
    sheets_[i] = LoadGrid(kSceneryPictures[i]);
  }
  for (const WaveStart& start : kWaveStarts) {
    ShoreWave& wave = waves_[start.record];
    wave.active = 1;
    wave.image = start.image;
    wave.baseX = start.baseX;
    wave.baseY = start.baseY;
    wave.phase = start.phase;
    wave.alpha = start.alpha;
    wave.angle = start.angle;
    wave.angleStep = 0.5;
  }
  for (ShoreWave& wave : waves_) wave.speed = 5;
  // Must come after the loading loop, since each entry copies its sheet's pointer as it is added.
  Rebuild();
}

SceneryLayer::~SceneryLayer() {
  // The game may have gone first (tests tear down in any order).
  if (Game::Instance() == game_ && game_->scenery == this) game_->scenery = nullptr;
  if (instance_ == this) instance_ = nullptr;
}

void SceneryLayer::SetOverlayImage(Image* image, int x, int y) {
  // The image is borrowed: it must outlive its use here, until it is cleared or replaced.
  overlay_ = image;
  overlayX_ = x;
  overlayY_ = y;
}

void SceneryLayer::ClearOverlayImage() { overlay_ = nullptr; }

int SceneryLayer::EntryCount() const {
  int n = 0;
  while (n < kEntries && entries_[n].used != 0) ++n;
  return n;
}

void SceneryLayer::ClearList() { entries_.fill(SceneryEntry{}); }

void SceneryLayer::AddSprite(ScenerySheet sheet, int32_t x, int32_t y) { AddSpriteCell(sheet, x, y, -1); }

void SceneryLayer::AddSpriteCell(ScenerySheet sheet, int32_t x, int32_t y, int32_t cell) {
  // The count of used entries is also the index of the first free one, as the list has no gaps.
  const int free = EntryCount();
  if (free >= kEntries) return;
  entries_[free] = SceneryEntry{1, x, y, sheets_[sheet].get(), cell, sheet};
}

void SceneryLayer::Draw() {
  if (graphics_ == nullptr) return;
  const int32_t cameraX = game_->record.cameraX, cameraY = game_->record.cameraY;
  for (const SceneryEntry& e : entries_) {
    if (e.used == 0) break;
    if (e.cell == -1) {
      graphics_->DrawImage(e.image, e.x - cameraX, e.y - cameraY);
    } else {
      graphics_->DrawImageCellIndex(e.image, e.x - cameraX, e.y - cameraY, e.cell);
    }
  }
  if (overlay_ != nullptr) graphics_->DrawImage(overlay_, overlayX_ - cameraX, overlayY_ - cameraY);
}

void SceneryLayer::DrawWaves() {
  const GameRecord& record = game_->record;
  for (ShoreWave& wave : waves_) {
    if (wave.active == 0) continue;
    // A paused game still draws the waves, frozen where they are.
    if (!IsPaused(record.gameSpeed)) Move(wave);
    // Guards the index image - 1 below.
    if (wave.image < 1 || wave.image > 4 || graphics_ == nullptr) continue;
    // Tenths become pixels before the camera is taken off: record 2 starts at (-2580 + 2500) / 10
    // = -8.
    graphics_->DrawImageCellIndexAlpha(sheets_[kWaveSheets[wave.image - 1]].get(),
                                       (wave.baseX + wave.phase) / 10 - record.cameraX,
                                       wave.baseY / 10 - record.cameraY, 0, wave.alpha);
  }
}

void SceneryLayer::DrawOnOverview() {
  if (graphics_ == nullptr) return;
  const GameRecord& record = game_->record;
  const int32_t exploration = record.techLevels[TechArea::Exploration].level;
  for (const SceneryEntry& e : entries_) {
    if (e.used == 0) break;
    int ox = 0, oy = 0;
    if (!OverviewOffsets(e, exploration, ox, oy)) continue;
    const int w = e.image->GetCellWidth(), h = e.image->GetCellHeight();
    // With a cell of 60 by 40, a sprite of the Graves sheet at 1260, 240 lands at 1200 / 4 + 190 =
    // 490 and 200 / 4 + 56 = 106.
    const int x = (e.x - w) / 4 + ox, y = (e.y - h) / 4 + oy;
    if (e.cell == -1) {
      graphics_->DrawImageScaled(e.image, x, y, 25);
    } else {
      graphics_->DrawImageCellIndexScaled(e.image, x, y, e.cell, 25);
    }
  }
  const uint32_t fireUntil = static_cast<uint32_t>(record.fireUntil);
  // Zero means no fire. Otherwise the value is the game second at which it ends, and at that very
  // second it is no longer drawn.
  if (fireUntil != 0 && fireUntil > static_cast<uint32_t>(App::ElapsedSeconds())) {
    graphics_->DrawImageCellIndexScaled(sheets_[ScenerySheet::FireStrip].get(), 315, 205, 0, 25);
  }
}
