// Every picture, font sheet, sound and track the game loads exists under its
// exact name, with the kind its name asks for, a size the screens' layouts
// allow and a whole number of frames or cells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/kit/Surface.h"
#include "game/ImageFiles.h"
#include "game/SoundFiles.h"
#include "tests/assets/AssetReaders.h"

namespace {

using assets::Kind;

// One picture of the shared table (its name and the grid the code cuts it
// into) and the range of one cell's size that the places where it is drawn
// allow. 0 = no bound.
struct PictureRule {
  ImageFile file;
  int minCellW, maxCellW, minCellH, maxCellH;
};

constexpr int kAny = 0;

// Widths and heights per cell, from the layouts that draw them.
const PictureRule kPictures[] = {
    // Font sheets: wide and tall enough for the glyph tables as they stand.
    {Images::ArialBoldSheet, 727, kAny, 40, kAny},
    {Images::BurweedSheet, 793, kAny, 54, kAny},
    // Dialog frames, nine cells in a row; the cell sets every dialog's size.
    {Images::GreenDialogFrame, 16, 64, 16, 64},
    {Images::OrangeDialogFrame, 16, 64, 16, 64},
    // Buttons: three frames (normal, hover, pressed).
    {Images::PopupButton, 80, 110, 20, 49},     // "Refresh" fits; Delete clears the name field; rows 50 apart
    {Images::MainWideButton, 95, 133, 20, 37},  // "Statistics" fits; two at x 5 and 138; above the bottom
    {Images::MenuButton, 120, 120, 30, 30},     // the 120 x 30 menu zones
    {Images::UltraWideButton, 310, 450, 20, 50},  // the longest answers fit; inside a 450 frame
    {Images::MainButton1, 110, 127, 20, 48},      // "Collections" fits; Puzzles at x 78 stays in the panel
    {Images::MainButton2, 56, 184, 20, 40},       // the next button is 40 lower
    {Images::MainButton3, 60, 149, 20, 56},
    {Images::MainButton4, 60, 148, 20, 49},
    {Images::DetailButton, 70, 119, 20, 50},
    {Images::LeftArrowButton, 16, 43, 16, 39},  // help arrows 43 apart, above the bottom
    {Images::RightArrowButton, 16, 43, 16, 39},
    {Images::ResearchButton, 48, 65, 20, 60},  // "Buy" fits; ends near the area's hover rect
    {Images::InfoButton, 20, 43, 20, 60},      // the Buy button is 43 to the right
    // Other controls.
    {Images::CheckBoxStrip, 16, 116, 16, 60},
    {Images::RadioBlank, 32, 32, 32, 32},  // the 32 x 32 click square
    {Images::RadioSelected, 32, 32, 32, 32},
    {Images::SliderBar, 266, 300, 16, 60},   // the handle travels to 266 past the bar's left
    {Images::SliderHandle, 22, 22, 32, 32},  // the 22 x 32 click area
    {Images::ArrowUp, 8, 200, 8, 200},
    {Images::ArrowDown, 8, 200, 8, 200},
    {Images::ArrowLeft, 8, 200, 8, 200},
    {Images::ArrowRight, 8, 200, 8, 200},
    {Images::HandOpen, 8, 64, 8, 64},
    {Images::HandClosed, 8, 64, 8, 64},
    // The main screen.
    {Images::MainPanel, 800, 800, 600, 600},
    // Start-up, loading and title.
    {Images::SplashPictures[0], 800, 800, 600, 600},
    {Images::LoadingBackground, 800, 800, 600, 600},
    {Images::Logo, 40, 545, 20, 180},
    {Images::SmallLogo, 20, 540, 10, 170},
    {Images::MakerLogo, 20, 350, 20, 200},
    {Images::PublisherLogo, 20, 204, 20, 200},  // stays on screen from x 596
    {Images::MeterFrame, 320, 560, 16, 100},    // covers the 320-pixel fill
    {Images::MeterTile, 8, 8, 8, 100},          // an 8-pixel tile
    {Images::TitleBackground, 800, 800, 600, 600},
    {Images::MenuBoxes, 100, 784, 100, 460},
    // Story pages and the ending.
    {Images::IntroBackgrounds[0], 800, 800, 600, 600},
    {Images::IntroBackgrounds[1], 800, 800, 600, 600},
    {Images::IntroBackgrounds[2], 800, 800, 600, 600},
    {Images::GameWonBackground, 800, 800, 600, 600},
    // Puzzles and help: the pages cover the puzzle windows and stay above the buttons.
    {Images::PuzzlesBackground, 800, 800, 600, 600},
    {Images::PuzzleCovers, 40, 160, 40, 118},
    {Images::PuzzleSolved, 40, 160, 40, 118},
    {Images::HelpPages[0], 640, 720, 476, 515},
    {Images::HelpPages[1], 640, 720, 476, 515},
    {Images::HelpPages[2], 640, 720, 476, 515},
    {Images::HelpPages[3], 640, 720, 476, 515},
    {Images::Credits, 640, 720, 476, 515},
    // Technologies: three levels 96 pixels apart.
    {Images::TechBackground, 800, 800, 600, 600},
    {Images::TechFarming, 40, 96, 40, 90},
    {Images::TechMedicine, 40, 96, 40, 90},
    {Images::TechExploration, 40, 96, 40, 90},
    {Images::TechBuilding, 40, 96, 40, 90},
    {Images::TechScience, 40, 96, 40, 90},
    {Images::TechCulture, 40, 96, 40, 90},
    // Overview and villager detail.
    {Images::OverviewBackground, 800, 800, 600, 600},
    {Images::DetailBackground, 800, 800, 600, 600},
    {Images::CheckMark, 8, 44, 8, 40},
    {Images::MeterSliceBlue, 16, 16, 4, 42},  // slices every 16 pixels, rows 42 apart
    {Images::MeterSliceRed, 16, 16, 4, 42},
    {Images::HealthBulb, 8, 45, 8, 60},  // left of the slices at x 462
    // Collections.
    {Images::CollectionsBackground, 800, 800, 600, 600},
    {Images::Butterflies, 20, 54, 20, 50},
    {Images::Shells, 20, 54, 20, 50},
    {Images::Beetles, 20, 54, 20, 50},
    {Images::Pebbles, 20, 54, 20, 50},
    {Images::WheelPieces, 40, 130, 40, 130},
    // The island picture: sixteen 512 x 512 tiles.
    {Images::MapTiles[0][0], 512, 512, 512, 512},
    {Images::MapTiles[0][1], 512, 512, 512, 512},
    {Images::MapTiles[0][2], 512, 512, 512, 512},
    {Images::MapTiles[0][3], 512, 512, 512, 512},
    {Images::MapTiles[1][0], 512, 512, 512, 512},
    {Images::MapTiles[1][1], 512, 512, 512, 512},
    {Images::MapTiles[1][2], 512, 512, 512, 512},
    {Images::MapTiles[1][3], 512, 512, 512, 512},
    {Images::MapTiles[2][0], 512, 512, 512, 512},
    {Images::MapTiles[2][1], 512, 512, 512, 512},
    {Images::MapTiles[2][2], 512, 512, 512, 512},
    {Images::MapTiles[2][3], 512, 512, 512, 512},
    {Images::MapTiles[3][0], 512, 512, 512, 512},
    {Images::MapTiles[3][1], 512, 512, 512, 512},
    {Images::MapTiles[3][2], 512, 512, 512, 512},
    {Images::MapTiles[3][3], 512, 512, 512, 512},
    // Villagers (the tiled bodies and actions below).
    {Images::FemaleHeads, 32, 48, 32, 48},
    {Images::MaleHeads, 32, 48, 32, 48},
    {Images::OldFemaleHeads, 32, 48, 32, 48},
    {Images::OldMaleHeads, 32, 48, 32, 48},
    {Images::Shadow, 40, 80, 40, 64},  // drawn 13 left of and 19 below the figure
    {Images::FocusCircle, 40, 80, 40, 64},
    {Images::CarriedItems, 24, 48, 24, 48},
    {Images::Collectables, 24, 48, 24, 48},
    {Images::Skeleton, 32, 64, 40, 70},
    {Images::Ripple, 40, 80, 20, 60},   // round a swimmer's head, 12 left of the figure
    {Images::Totems, 24, 48, 80, 120},  // its shadow lies 59 below its top
    // Effects: the grids of the effect table.
    {Images::Waves, 16, 96, 16, 96},
    {Images::YellowSparkle, 8, 96, 8, 96},
    {Images::SparkleStrip2, 8, 96, 8, 96},
    {Images::SparkleStrip, 8, 96, 8, 96},
    {Images::Dust, 8, 96, 8, 96},
    {Images::Algae, 8, 96, 8, 96},
    {Images::Rainbow, 16, 128, 8, 96},
    {Images::Bubble, 8, 96, 8, 96},
    {Images::Candle, 8, 48, 16, 64},
    {Images::Fire, 64, 200, 64, 200},
    {Images::Petals, 16, 128, 32, 256},
    {Images::WaterfallA, 32, 128, 32, 128},
    {Images::WaterfallB, 16, 128, 16, 128},
    {Images::Foam, 16, 128, 16, 128},
    {Images::Spray, 16, 128, 16, 128},
    {Images::SharpSparkle, 8, 96, 8, 96},
    {Images::BlurrySparkle, 8, 96, 8, 96},
    // Birds and dragonflies.
    {Images::Bird, 16, 64, 16, 64},
    {Images::BirdShadow, 16, 64, 16, 64},
    {Images::Dragonflies, 16, 96, 16, 64},
    // Scenery. Sheets the overview map shows at a quarter are sized so the
    // quarter-size copy lands on the overview's map: cell = 8 x (190 - ox) by 8 x (62 - oy).
    {Images::SmallHuts, 224, 224, 168, 168},
    {Images::Vines[0], 200, 200, 168, 168},
    {Images::Vines[1], 200, 200, 168, 168},
    {Images::Vines[2], 200, 200, 168, 168},
    {Images::Vines[3], 200, 200, 168, 168},
    {Images::GongSmall, 48, 48, 48, 48},
    {Images::ResearchStates, 200, 200, 88, 88},
    {Images::WetFarm, 320, 320, 288, 288},
    {Images::Veggies, 96, 96, 96, 96},
    {Images::Dam, 240, 240, 224, 224},
    {Images::FoodStates, 96, 96, 104, 104},
    {Images::Flood, 504, 504, 384, 384},
    {Images::Graves, 30, 30, 30, 30},  // a press picks a grave on the 30-pixel grid
    {Images::GraveFlowers, 16, 30, 16, 30},
    {Images::Briars, 83, 83, 73, 73},  // the walk grid's bushes
    {Images::Scaffolding, 24, 96, 40, 120},
    {Images::Hospital, 250, 320, 140, 200},
    {Images::SewingHut, 150, 240, 120, 200},
    {Images::WoodPile, 40, 96, 24, 80},
    {Images::LeafCover, 40, 96, 40, 96},
    {Images::Scarecrow, 24, 80, 40, 120},
    {Images::MosaicCovers1, 64, 160, 64, 160},
    {Images::MosaicCovers2, 64, 160, 64, 160},
    {Images::SunkenGong, 16, 100, 16, 70},  // inside the pond from (1417, 702)
    {Images::TinyFlowers, 8, 32, 8, 32},
    {Images::LeaningSpears, 16, 80, 32, 120},
    {Images::SpearTips, 16, 48, 16, 48},
    {Images::CoveredPot, 24, 64, 24, 64},
    {Images::Crate, 80, 120, 64, 100},  // round the crate's cells from (62, 959)
    {Images::Shore1, 100, 500, 300, 700},
    {Images::Shore2, 100, 500, 300, 700},
    {Images::BigWave, 100, 500, 100, 400},
    {Images::MediumWaves, 100, 500, 100, 400},
};

// Villagers: bodies and action poses in tiles; 40-pixel cells put the
// overview's quarter-size figures on its map, a cell no higher than the
// 65-pixel figure box keeps the feet on the foot line.
struct TiledRule {
  TiledImageFile sheet;
  int minCellW, maxCellW, minCellH, maxCellH;
};
const TiledRule kTiledPictures[] = {
    {Images::FemaleBodies, 40, 40, 56, 64},
    {Images::MaleBodies, 40, 40, 56, 64},
    {Images::FemaleActions, 40, 40, 56, 64},
    {Images::MaleActions, 40, 40, 56, 64},
};

// Every rule, a tiled sheet's once per tile file.
std::vector<PictureRule> AllRules() {
  std::vector<PictureRule> rules(std::begin(kPictures), std::end(kPictures));
  for (const TiledRule& t : kTiledPictures)
    for (int down = 0; down < t.sheet.tilesDown; ++down)
      for (int across = 0; across < t.sheet.tilesAcross; ++across) {
        const ImageFile* tile = FindImageFile(t.sheet.TileName(across, down));
        EXPECT_NE(tile, nullptr) << t.sheet.TileName(across, down);
        if (tile) rules.push_back({*tile, t.minCellW, t.maxCellW, t.minCellH, t.maxCellH});
      }
  return rules;
}

bool EndsWithPng(const std::string& name) {
  std::string tail = name.substr(name.size() - 3);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == "png";
}

TEST(AssetInventory, EveryPictureHasItsKindSizeAndCells) {
  for (const PictureRule& rule : AllRules()) {
    const ImageFile& file = rule.file;
    SCOPED_TRACE(file.name);
    assets::PictureInfo info = assets::ReadPictureInfo(assets::ImagesDir() / file.name);
    ASSERT_NE(info.kind, Kind::Missing);
    // A name ending in "png" is loaded with its alpha; any other as an opaque picture.
    EXPECT_EQ(info.kind, EndsWithPng(file.name) ? Kind::Png : Kind::Jpeg);
    EXPECT_EQ(info.width % file.columns, 0) << info.width << " wide for " << file.columns << " columns";
    EXPECT_EQ(info.height % file.rows, 0) << info.height << " high for " << file.rows << " rows";
    int cellW = info.width / file.columns, cellH = info.height / file.rows;
    EXPECT_GE(cellW, rule.minCellW);
    EXPECT_GE(cellH, rule.minCellH);
    if (rule.maxCellW) {
      EXPECT_LE(cellW, rule.maxCellW);
    }
    if (rule.maxCellH) {
      EXPECT_LE(cellH, rule.maxCellH);
    }
  }
}

// The pictures the generator writes, as its --list tells them.
std::set<std::string> GeneratedPictures() {
  std::filesystem::path list = testing_support::FreshFolder("artgen-list") / "list.txt";
  std::string command = std::string("'") + ZOV_ARTGEN + "' --list > '" + list.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::set<std::string> names;
  std::istringstream lines(testing_support::ReadText(list));
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("images/", 0) == 0) names.insert(line.substr(7));
  return names;
}

// The shared table names each picture once, the rules above cover each, and
// the generator writes those files and no other.
TEST(AssetInventory, TheTableNamesEveryPictureOfTheGameOnce) {
  std::set<std::string> table, ruled;
  for (const ImageFile& file : AllImageFiles())
    EXPECT_TRUE(table.insert(file.name).second) << file.name << " twice";
  for (const PictureRule& rule : AllRules())
    EXPECT_TRUE(ruled.insert(rule.file.name).second) << rule.file.name;
  EXPECT_EQ(ruled, table);
  EXPECT_EQ(GeneratedPictures(), table);
  EXPECT_EQ(table.size(), 168u) << "171 less the three start-up cards the game may do without";
}

TEST(AssetInventory, OneStartUpCardShipsAndNoOlderCardIsLeftBehind) {
  // The splash shows, four seconds each, every card of these that exists.
  for (int card = Images::kShippedSplashPictures; card < int(std::size(Images::SplashPictures)); ++card)
    EXPECT_FALSE(std::filesystem::exists(assets::ImagesDir() / Images::SplashPictures[card].name)) << card;
  EXPECT_TRUE(std::filesystem::exists(assets::ImagesDir() / Images::SplashPictures[0].name));
}

TEST(AssetInventory, TheGamesOwnDecodersReadEveryPicture) {
  for (const ImageFile& file : AllImageFiles()) {
    SCOPED_TRACE(file.name);
    std::string path = (assets::ImagesDir() / file.name).string();
    assets::PictureInfo info = assets::ReadPictureInfo(path);
    if (EndsWithPng(file.name)) {
      kit::RgbaSurface surface;
      ASSERT_EQ(surface.CreateFromFile(kit::kSystemMemory, path), kit::kOk);
      EXPECT_EQ(surface.GetWidth(), info.width);
      EXPECT_EQ(surface.GetHeight(), info.height);
    } else {
      kit::Surface surface;
      ASSERT_EQ(surface.CreateFromFile(kit::kSystemMemory, path), kit::kOk);
      EXPECT_EQ(surface.GetWidth(), info.width);
      EXPECT_EQ(surface.GetHeight(), info.height);
    }
  }
}

TEST(AssetInventory, PairsThatShareAPlaceShareASize) {
  auto size = [](const ImageFile& file) {
    auto i = assets::ReadPictureInfo(assets::ImagesDir() / file.name);
    return std::pair{i.width, i.height};
  };
  auto cell = [&](const ImageFile& file) {
    auto [w, h] = size(file);
    return std::pair{w / file.columns, h / file.rows};
  };
  using namespace Images;
  // The cursor changes from open to closed under the same hot spot.
  EXPECT_EQ(size(HandClosed), size(HandOpen));
  EXPECT_EQ(size(RadioBlank), size(RadioSelected));
  EXPECT_EQ(size(LeftArrowButton), size(RightArrowButton));
  EXPECT_EQ(size(PuzzleCovers), size(PuzzleSolved));
  EXPECT_EQ(size(GreenDialogFrame), size(OrangeDialogFrame));
  // The loading bar's tiles are as high as the frame drawn over them.
  EXPECT_EQ(size(MeterTile).second, size(MeterFrame).second);
  // The four collection sheets are drawn on one grid of places.
  for (const ImageFile& sheet : {Shells, Beetles, Pebbles})
    EXPECT_EQ(size(sheet), size(Butterflies)) << sheet.name;
  // A villager sheet is put together from tiles of one size; the action poses
  // and the bodies share the cell; the four head sheets are cut alike; the
  // ring lies on the shadow.
  const ImageFile& firstBody = *FindImageFile(FemaleBodies.TileName(0, 0));
  for (const TiledImageFile& sheet : {FemaleBodies, MaleBodies, FemaleActions, MaleActions})
    for (int down = 0; down < sheet.tilesDown; ++down)
      for (int across = 0; across < sheet.tilesAcross; ++across) {
        const ImageFile& tile = *FindImageFile(sheet.TileName(across, down));
        EXPECT_EQ(cell(tile), cell(firstBody)) << tile.name;
        if (sheet.tilesAcross == FemaleBodies.tilesAcross) {
          EXPECT_EQ(size(tile), size(firstBody)) << tile.name;
        }
      }
  for (const ImageFile& heads : {MaleHeads, OldFemaleHeads, OldMaleHeads})
    EXPECT_EQ(size(heads), size(FemaleHeads)) << heads.name;
  EXPECT_EQ(size(FocusCircle), size(Shadow));
  for (const ImageFile& vines : Vines) EXPECT_EQ(size(vines), size(Vines[0])) << vines.name;
  EXPECT_EQ(size(MosaicCovers1), size(MosaicCovers2));
}

// The sound bank's table, ids 1 to 103, names as the game passes them.
const char* const kSamples[103] = {
    "babygurgle2.wav", "beaker.wav",      "owl.ogg",          "bird1b.wav",        "bIRD2.wav",
    "bird2b.wav",      "bird3.wav",       "bird4.wav",        "bird5b.wav",        "bird6.wav",
    "insect.ogg",      "bush3.wav",       "chimeslow.wav",    "chiselloop.wav",    "cough1.wav",
    "cough2.wav",      "cough3.wav",      "femsneeze.ogg",    "femcough.ogg",      "waterfall.ogg",
    "drop.ogg",        "dirtcrunch2.wav", "drip.wav",         "femaleno1.wav",     "femaleno2.wav",
    "fire.ogg",        "hammerwoodloop.wav", "kiss.wav",      "maleno1.wav",       "maleno3.wav",
    "menubutton3.wav", "msg-gratz.wav",   "ocean.ogg",        "ohkid1.wav",        "ohkid2.wav",
    "ohkid3.wav",      "kislaugh2.ogg",   "kiswee4.ogg",      "kiswhoah3.ogg",     "kidhey3.ogg",
    "kidhum.ogg",      "kidyay2.ogg",     "kishehe.ogg",      "kishuh.ogg",        "childoh12.ogg",
    "ohman2.wav",      "ohman3.wav",      "ohman4.wav",       "ohman5.wav",        "maleoh4.ogg",
    "malehey3.ogg",    "malehey7.ogg",    "malehey8.ogg",     "malehey13.ogg",     "malehuh2.ogg",
    "maleoh12.ogg",    "ohwoman1.wav",    "ohwoman2.wav",     "ohwoman3.wav",      "ohwoman4.wav",
    "femaleoh3.ogg",   "femaleoh4.ogg",   "femaleoh5.ogg",    "femaleoh8.ogg",     "splash1.ogg",
    "spray.wav",       "stoneb.wav",      "wind1.wav",        "chime3bX.ogg",      "boing.ogg",
    "flick.ogg",       "gong1.ogg",       "hou.ogg",          "ping.ogg",          "pulm.ogg",
    "puwump.ogg",      "sock.ogg",        "tap.ogg",          "thump.ogg",         "teachangelY.ogg",
    "testtube.ogg",    "sparkleweld.ogg", "parrots.ogg",      "whoosh.ogg",        "tearing.ogg",
    "scraping.ogg",    "eating.ogg",      "drinking.ogg",     "whistling.ogg",     "sweeping.ogg",
    "crowds.ogg",      "chimes1.ogg",     "chimes2.ogg",      "giggles.ogg",       "digging1.ogg",
    "digging2.ogg",    "carving1.ogg",    "carving2.ogg",     "gong2.ogg",         "cooking.ogg",
    "chimeslow2.ogg",  "chimestiny2.ogg", "chimesmysterious.ogg"};

const char* const kTracks[5] = {"menu.ogg", "song1.ogg", "song2.ogg", "song3.ogg", "song4.ogg"};

Kind KindOfSoundName(const std::string& name) {
  return name.substr(name.size() - 4) == ".wav" ? Kind::Wav : Kind::Ogg;
}

TEST(AssetInventory, TheSharedSoundTableNamesEveryIdOnce) {
  for (int id = 1; id <= 103; ++id) EXPECT_STREQ(SoundFileName(id), kSamples[id - 1]) << "id " << id;
  EXPECT_EQ(SoundFileName(0), nullptr);
  EXPECT_EQ(SoundFileName(104), nullptr);
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(kMusicFiles[i], kTracks[i]);
}

// Ambience that the emitters repeat every 5 seconds, work sounds that play to
// their end under a 2-7 second pose, and short effects.
double MaxSeconds(const std::string& name) {
  for (const char* loop : {"ocean.ogg", "waterfall.ogg", "fire.ogg", "insect.ogg"})
    if (name == loop) return 6.0;
  return 5.0;
}

TEST(AssetInventory, EverySampleIsAShortSoundOfItsKind) {
  for (const char* name : kSamples) {
    SCOPED_TRACE(name);
    assets::SoundInfo info = assets::ReadSoundInfo(assets::SoundsDir() / name);
    ASSERT_NE(info.kind, Kind::Missing);
    EXPECT_EQ(info.kind, KindOfSoundName(name));
    EXPECT_GT(info.seconds, 0.02);
    EXPECT_LE(info.seconds, MaxSeconds(name));
  }
  for (const char* loop : {"ocean.ogg", "waterfall.ogg", "fire.ogg", "insect.ogg"})
    EXPECT_GE(assets::ReadSoundInfo(assets::SoundsDir() / loop).seconds, 4.0) << loop;
}

TEST(AssetInventory, EveryTrackIsAStereoVorbisStreamOfAMinuteOrTwo) {
  for (const char* name : kTracks) {
    SCOPED_TRACE(name);
    assets::SoundInfo info = assets::ReadSoundInfo(assets::SoundsDir() / name);
    ASSERT_EQ(info.kind, Kind::Ogg);
    EXPECT_EQ(info.channels, 2);
    EXPECT_GE(info.seconds, 60.0);
    EXPECT_LE(info.seconds, 125.0);
  }
}

}  // namespace
