#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "game/ImageFiles.h"
#include "game/IslandLinks.h"

class CollectableSpawner;
class Game;
class Graphics;
class GridImage;
class Image;

// The pictures of the scenery, in the order they are loaded.
namespace scenery_sheet_enum {
enum ScenerySheet : int8_t {
  Scaffolding,
  CarriedItems,
  Graves,
  GraveFlowers,
  WoodPile,
  LeafCover,
  Huts,  // 0 started, 1 half built, 2 finished, 3 the broken lovely hut
  Hospital,
  FoodStore,
  Vegetables,
  Dam,
  WetField,
  Flood,
  MosaicCovers1,
  MosaicCovers2,
  Briars,
  SunkenGong,
  Scarecrow,
  Collectables,
  Shadow,
  ResearchStates,
  ShoreFoam1,
  ShoreFoam2,
  BigWave,
  MediumWaves,
  Vines1,
  Vines2,
  Vines3,
  Vines4,
  SmallGong,
  TinyFlowers,
  LeaningSpears,
  SpearTips,
  CoveredPot,
  Crate,
  FireStrip,
  ClothingHut,
};
}  // namespace scenery_sheet_enum
using scenery_sheet_enum::ScenerySheet;
inline constexpr int kScenerySheetCount = ScenerySheet::ClothingHut + 1;

// The picture of each sheet, in ScenerySheet order.
extern const ImageFile kSceneryPictures[kScenerySheetCount];

// One sprite of the list: a whole picture (cell -1) or one cell of a sheet,
// its top left at a world point.
struct SceneryEntry {
  uint8_t used = 0;
  int32_t x = 0, y = 0;
  GridImage* image = nullptr;
  int32_t cell = -1;
  int8_t sheet = -1;  // ScenerySheet of image
};

// One wave along the west shore. Positions are tenths of a world pixel.
struct ShoreWave {
  uint8_t active = 0;
  int32_t baseX = 0, baseY = 0;
  int32_t phase = 0;    // added to baseX
  int32_t offsetY = 0;  // stays 0
  int32_t speed = 0;
  double angle = 0, angleStep = 0;  // degrees, for the swinging foam
  float alpha = 0;
  int32_t image = 0;  // 1 medium waves, 2 big wave, 3 shore foam 1, 4 shore foam 2; 0 none
};

// Everything on the island that changes with the tribe's progress but does not
// move by itself (huts and their scaffolding, projects, stocks, trophies, the
// gong, the graves, the live find), drawn over the island picture; the waves
// along the west shore; the same scenery in miniature on the overview map; and
// one overlay picture a tutorial message points into the island view.
//
// The sprite list is never patched: Rebuild makes it anew from the game's
// state, so a change shows at the next rebuild.
class SceneryLayer : public SceneryLink {
 public:
  static constexpr int kEntries = 256;
  static constexpr int kWaves = 9;

  // The one layer, made when there is none yet: drawing through graphics
  // (none: nothing is drawn), showing the finds' live one; the pictures
  // loaded, the waves set, the list built.
  static SceneryLayer& Make(Game& game, Graphics* graphics, CollectableSpawner& finds);
  // The one layer; made on first use over the game, the graphics and the finds.
  static SceneryLayer* Instance();
  static void Destroy();

  // The first layer built is the instance.
  SceneryLayer(Game* game, Graphics* graphics, CollectableSpawner* collectables);
  ~SceneryLayer() override;
  SceneryLayer(const SceneryLayer&) = delete;
  SceneryLayer& operator=(const SceneryLayer&) = delete;

  // Empties the list and adds every sprite the game's state calls for, in
  // drawing order. A sprite beyond the 256th is dropped.
  void Rebuild() override;
  // The list, then the overlay, in island-view coordinates.
  void Draw();
  // Moves the waves (unless the game is paused) and draws them.
  void DrawWaves();
  // The list at a quarter on the overview map, then the fire while it burns.
  void DrawOnOverview();

  void SetOverlayImage(Image* image, int x, int y) override;
  void ClearOverlayImage() override;
  const Image* GetOverlayImage() const { return overlay_; }
  int GetOverlayX() const { return overlayX_; }
  int GetOverlayY() const { return overlayY_; }

  // The list up to the first free record.
  int EntryCount() const;
  const SceneryEntry& Entry(int index) const { return entries_.at(static_cast<size_t>(index)); }
  GridImage* Sheet(ScenerySheet sheet) const { return sheets_[sheet].get(); }
  const ShoreWave& Wave(int index) const { return waves_.at(static_cast<size_t>(index)); }

 private:
  void AddSprite(ScenerySheet sheet, int32_t x, int32_t y);
  void AddSpriteCell(ScenerySheet sheet, int32_t x, int32_t y, int32_t cell);
  void ClearList();
  // The steps of Rebuild (SceneryRebuild.cpp), in drawing order.
  void AddBuildings();
  void AddCamp();
  void AddGongArea();
  void AddEastProjects();
  void AddTreesFindAndGraves();

  Game* game_;
  Graphics* graphics_;
  CollectableSpawner* collectables_;
  std::array<ShoreWave, kWaves> waves_{};
  std::array<SceneryEntry, kEntries> entries_{};
  std::array<std::unique_ptr<GridImage>, kScenerySheetCount> sheets_;
  Image* overlay_ = nullptr;  // not owned
  int overlayX_ = 0, overlayY_ = 0;
  static SceneryLayer* instance_;
};
