/*
 * Builds one flat list of the shipped picture files from the header's constants and finds entries
 * in it by name. The first call to AllImageFiles runs Collect, which copies in the single
 * pictures, then the picture arrays, then one entry per tile of each tiled sheet. Later calls,
 * including those from FindImageFile, share that same unchanging list.
 */
#include "game/ImageFiles.h"

#include <deque>

namespace {

using namespace Images;

// Every single-file picture, in the header's groups; a new picture joins its group.
// clang-format off
const ImageFile* const kPlainFiles[] = {
    &ArialBoldSheet, &BurweedSheet,
    &GreenDialogFrame, &OrangeDialogFrame,
    &PopupButton, &MainWideButton, &MenuButton, &UltraWideButton, &MainButton1, &MainButton2, &MainButton3,
    &MainButton4, &DetailButton, &LeftArrowButton, &RightArrowButton, &ResearchButton, &InfoButton,
    &CheckBoxStrip, &RadioBlank, &RadioSelected, &SliderBar, &SliderHandle, &ArrowUp, &ArrowDown, &ArrowLeft,
    &ArrowRight, &HandOpen, &HandClosed,
    &MainPanel,
    &LoadingBackground, &Logo, &SmallLogo, &MakerLogo, &PublisherLogo, &MeterFrame, &MeterTile,
    &TitleBackground, &MenuBoxes,
    &GameWonBackground,
    &PuzzlesBackground, &PuzzleCovers, &PuzzleSolved, &Credits,
    &TechBackground, &TechFarming, &TechMedicine, &TechExploration, &TechBuilding, &TechScience, &TechCulture,
    &OverviewBackground, &DetailBackground, &CheckMark, &MeterSliceBlue, &MeterSliceRed, &HealthBulb,
    &CollectionsBackground, &Butterflies, &Shells, &Beetles, &Pebbles, &WheelPieces,
    &FemaleHeads, &MaleHeads, &OldFemaleHeads, &OldMaleHeads, &Shadow, &FocusCircle, &CarriedItems,
    &Collectables, &Skeleton, &Ripple, &Totems,
    &Waves, &YellowSparkle, &SparkleStrip2, &SparkleStrip, &Dust, &Algae, &Rainbow, &Bubble, &Candle, &Fire,
    &Petals, &WaterfallA, &WaterfallB, &Foam, &Spray, &SharpSparkle, &BlurrySparkle,
    &Bird, &BirdShadow, &Dragonflies,
    &SmallHuts, &GongSmall, &ResearchStates, &WetFarm, &Veggies, &Dam, &FoodStates, &Flood, &Graves,
    &GraveFlowers, &Briars, &Scaffolding, &Hospital, &SewingHut, &WoodPile, &LeafCover, &Scarecrow,
    &MosaicCovers1, &MosaicCovers2, &SunkenGong, &TinyFlowers, &LeaningSpears, &SpearTips, &CoveredPot,
    &Crate, &Shore1, &Shore2, &BigWave, &MediumWaves,
};
// clang-format on

const TiledImageFile* const kTiledFiles[] = {&FemaleBodies, &MaleBodies, &FemaleActions, &MaleActions};

template <size_t N>
void AddAll(std::vector<ImageFile>& all, const ImageFile (&files)[N]) {
  all.insert(all.end(), files, files + N);
}

// Tile names are built at run time while ImageFile holds only a bare pointer, so the strings need
// an owner. A deque leaves its elements in place as it grows; a vector would move them and could
// leave earlier name pointers dangling.
std::vector<ImageFile> Collect() {
  // The tiles' names live as long as the list.
  static std::deque<std::string> tileNames;
  std::vector<ImageFile> all;
  for (const ImageFile* file : kPlainFiles) all.push_back(*file);
  // Only the first kShippedSplashPictures of the four cards go in, here just SPLASH_BG.JPG.
  all.insert(all.end(), SplashPictures, SplashPictures + kShippedSplashPictures);
  AddAll(all, IntroBackgrounds);
  AddAll(all, HelpPages);
  AddAll(all, Vines);
  for (const auto& row : MapTiles) AddAll(all, row);
  for (const TiledImageFile* sheet : kTiledFiles)
    for (int down = 0; down < sheet->tilesDown; ++down)
      for (int across = 0; across < sheet->tilesAcross; ++across) {
        tileNames.push_back(sheet->TileName(across, down));
        // Each tile gets its share of the sheet's grid: FemaleBodies, 32 x 30 cells in 2 x 3
        // tiles, gives six entries of 16 x 10.
        all.push_back({tileNames.back().c_str(), sheet->TileColumns(), sheet->TileRows()});
      }
  return all;
}

}  // namespace

// Column comes before row, so across 1, down 2 of FemaleBodies is "female_bodies12.png". With no
// separator, names are sure to differ only while both indexes stay below 10.
std::string TiledImageFile::TileName(int across, int down) const {
  return std::string(prefix) + std::to_string(across) + std::to_string(down) + suffix;
}

const std::vector<ImageFile>& AllImageFiles() {
  static const std::vector<ImageFile> all = Collect();
  return all;
}

// The match is case-sensitive, so "splash_bg.jpg" yields null. The returned pointer refers into
// the static list and must not be freed.
const ImageFile* FindImageFile(const std::string& name) {
  for (const ImageFile& file : AllImageFiles())
    if (name == file.name) return &file;
  return nullptr;
}
