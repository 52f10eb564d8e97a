// Every picture, font sheet, sound and track the game loads exists under its
// exact name, with the kind its name asks for, a size the screens' layouts
// allow and a whole number of frames or cells.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/kit/Surface.h"
#include "game/SoundFiles.h"
#include "tests/assets/AssetReaders.h"

namespace {

using assets::Kind;

// One picture: its grid (columns x rows as the code cuts it) and the range of
// one cell's size that the places where it is drawn allow. 0 = no bound.
struct PictureRule {
  const char* name;
  int columns, rows;
  int minCellW, maxCellW, minCellH, maxCellH;
};

constexpr int kAny = 0;

// Widths and heights per cell, from the layouts that draw them.
const PictureRule kPictures[] = {
    // Font sheets: wide and tall enough for the glyph tables as they stand.
    {"zovarialbold.png", 1, 1, 727, kAny, 40, kAny},
    {"zovBurweed27.png", 1, 1, 793, kAny, 54, kAny},
    // Dialog frames, nine cells in a row; the cell sets every dialog's size.
    {"GreenDlgTileGrid.png", 9, 1, 16, 64, 16, 64},
    {"OrangeDlgTileGrid.png", 9, 1, 16, 64, 16, 64},
    // Buttons: three frames (normal, hover, pressed).
    {"popup_button1.png", 3, 1, 80, 110, 20, 49},       // "Refresh" fits; Delete clears the name field; rows 50 apart
    {"main_wide_button2.png", 3, 1, 95, 133, 20, 37},   // "Statistics" fits; two at x 5 and 138; above the bottom
    {"empty1.png", 3, 1, 120, 120, 30, 30},             // the 120 x 30 menu zones
    {"ultra_wide_button.png", 3, 1, 310, 450, 20, 50},  // the longest answers fit; inside a 450 frame
    {"MS_Button_01.png", 3, 1, 110, 127, 20, 48},       // "Collections" fits; Puzzles at x 78 stays in the panel
    {"MS_Button_02.png", 3, 1, 56, 184, 20, 40},        // the next button is 40 lower
    {"MS_Button_03.png", 3, 1, 60, 149, 20, 56},
    {"MS_Button_04.png", 3, 1, 60, 148, 20, 49},
    {"main_detail_button.png", 3, 1, 70, 119, 20, 50},
    {"leftarrow.png", 3, 1, 16, 43, 16, 39},  // help arrows 43 apart, above the bottom
    {"rightarrow.png", 3, 1, 16, 43, 16, 39},
    {"research_button.png", 3, 1, 48, 65, 20, 60},  // "Buy" fits; ends near the area's hover rect
    {"info_button.png", 3, 1, 20, 43, 20, 60},      // the Buy button is 43 to the right
    // Other controls.
    {"CheckboxStrip.png", 2, 1, 16, 116, 16, 60},
    {"radioblank.png", 1, 1, 32, 32, 32, 32},  // the 32 x 32 click square
    {"radioselected.png", 1, 1, 32, 32, 32, 32},
    {"WideSlider2.png", 1, 1, 266, 300, 16, 60},  // the handle travels to 266 past the bar's left
    {"sliderhandle.png", 1, 1, 22, 22, 32, 32},   // the 22 x 32 click area
    {"arrowglow.png", 1, 1, 8, 200, 8, 200},
    {"arrowglowdown.png", 1, 1, 8, 200, 8, 200},
    {"arrowleftglow.png", 1, 1, 8, 200, 8, 200},
    {"arrowrightglow.png", 1, 1, 8, 200, 8, 200},
    {"hand_open.png", 1, 1, 8, 64, 8, 64},
    {"hand.png", 1, 1, 8, 64, 8, 64},
    // The main screen.
    {"main_BG.png", 1, 1, 800, 800, 600, 600},
    // Start-up, loading and title.
    {"SPLASH_BG.JPG", 1, 1, 800, 800, 600, 600},
    {"loading.jpg", 1, 1, 800, 800, 600, 600},
    {"logo1.png", 1, 1, 40, 545, 20, 180},
    {"small_logo.png", 1, 1, 20, 540, 10, 170},
    {"zovLogo.png", 1, 1, 20, 350, 20, 200},
    {"nrp_Logo.png", 1, 1, 20, 204, 20, 200},  // stays on screen from x 596
    {"BambooMeterFrame1.png", 1, 1, 320, 560, 16, 100},  // covers the 320-pixel fill
    {"LoadColor.png", 1, 1, 8, 8, 8, 100},               // an 8-pixel tile
    {"kh2_boxshot.jpg", 1, 1, 800, 800, 600, 600},
    {"boxes.png", 1, 1, 100, 784, 100, 460},
    // Story pages and the ending.
    {"intro1_bg.jpg", 1, 1, 800, 800, 600, 600},
    {"intro2_bg.jpg", 1, 1, 800, 800, 600, 600},
    {"intro3_bg.jpg", 1, 1, 800, 800, 600, 600},
    {"gamewin_bg.jpg", 1, 1, 800, 800, 600, 600},
    // Puzzles and help: the pages cover the puzzle windows and stay above the buttons.
    {"puzzles_bg.png", 1, 1, 800, 800, 600, 600},
    {"puzzle_covers.jpg", 4, 4, 40, 160, 40, 118},
    {"puzzle_solved.jpg", 4, 4, 40, 160, 40, 118},
    {"help1.jpg", 1, 1, 640, 720, 476, 515},
    {"help2.jpg", 1, 1, 640, 720, 476, 515},
    {"help3.jpg", 1, 1, 640, 720, 476, 515},
    {"help4.jpg", 1, 1, 640, 720, 476, 515},
    {"credits.jpg", 1, 1, 640, 720, 476, 515},
    // Technologies: three levels 96 pixels apart.
    {"tech_bg.jpg", 1, 1, 800, 800, 600, 600},
    {"farming.jpg", 3, 1, 40, 96, 40, 90},
    {"medicine.jpg", 3, 1, 40, 96, 40, 90},
    {"exploration.jpg", 3, 1, 40, 96, 40, 90},
    {"building.jpg", 3, 1, 40, 96, 40, 90},
    {"science.jpg", 3, 1, 40, 96, 40, 90},
    {"culture.jpg", 3, 1, 40, 96, 40, 90},
    // Overview and villager detail.
    {"overview_bg.jpg", 1, 1, 800, 800, 600, 600},
    {"VD_BG_2.png", 1, 1, 800, 800, 600, 600},
    {"checkmark.png", 1, 1, 8, 44, 8, 40},
    {"StatusBarSliceB.png", 1, 1, 16, 16, 4, 42},  // slices every 16 pixels, rows 42 apart
    {"StatusBarSliceR.png", 1, 1, 16, 16, 4, 42},
    {"healthBarbulb.png", 1, 1, 8, 45, 8, 60},  // left of the slices at x 462
    // Collections.
    {"collections_bg.jpg", 1, 1, 800, 800, 600, 600},
    {"butterflies_big.png", 4, 3, 20, 54, 20, 50},
    {"shells_big.png", 4, 3, 20, 54, 20, 50},
    {"beetles_big.png", 4, 3, 20, 54, 20, 50},
    {"pebbles_big.png", 4, 3, 20, 54, 20, 50},
    {"wheel_pieces.png", 2, 2, 40, 130, 40, 130},
    // The island picture: sixteen 512 x 512 tiles.
    {"MapX0Y0.jpg", 1, 1, 512, 512, 512, 512}, {"MapX1Y0.jpg", 1, 1, 512, 512, 512, 512},
    {"MapX2Y0.jpg", 1, 1, 512, 512, 512, 512}, {"MapX3Y0.jpg", 1, 1, 512, 512, 512, 512},
    {"MapX0Y1.jpg", 1, 1, 512, 512, 512, 512}, {"MapX1Y1.jpg", 1, 1, 512, 512, 512, 512},
    {"MapX2Y1.jpg", 1, 1, 512, 512, 512, 512}, {"MapX3Y1.jpg", 1, 1, 512, 512, 512, 512},
    {"MapX0Y2.jpg", 1, 1, 512, 512, 512, 512}, {"MapX1Y2.jpg", 1, 1, 512, 512, 512, 512},
    {"MapX2Y2.jpg", 1, 1, 512, 512, 512, 512}, {"MapX3Y2.jpg", 1, 1, 512, 512, 512, 512},
    {"MapX0Y3.jpg", 1, 1, 512, 512, 512, 512}, {"MapX1Y3.jpg", 1, 1, 512, 512, 512, 512},
    {"MapX2Y3.jpg", 1, 1, 512, 512, 512, 512}, {"MapX3Y3.jpg", 1, 1, 512, 512, 512, 512},
    // Villagers: bodies in six tiles of 16 x 10 cells, actions in three of 9 x 10;
    // 40-pixel cells put the overview's quarter-size figures on its map, a cell
    // no higher than the 65-pixel figure box keeps the feet on the foot line.
    {"female_bodies00.png", 16, 10, 40, 40, 56, 64}, {"female_bodies10.png", 16, 10, 40, 40, 56, 64},
    {"female_bodies01.png", 16, 10, 40, 40, 56, 64}, {"female_bodies11.png", 16, 10, 40, 40, 56, 64},
    {"female_bodies02.png", 16, 10, 40, 40, 56, 64}, {"female_bodies12.png", 16, 10, 40, 40, 56, 64},
    {"male_bodies00.png", 16, 10, 40, 40, 56, 64},   {"male_bodies10.png", 16, 10, 40, 40, 56, 64},
    {"male_bodies01.png", 16, 10, 40, 40, 56, 64},   {"male_bodies11.png", 16, 10, 40, 40, 56, 64},
    {"male_bodies02.png", 16, 10, 40, 40, 56, 64},   {"male_bodies12.png", 16, 10, 40, 40, 56, 64},
    {"female_actions00.png", 9, 10, 40, 40, 56, 64}, {"female_actions01.png", 9, 10, 40, 40, 56, 64},
    {"female_actions02.png", 9, 10, 40, 40, 56, 64}, {"male_actions00.png", 9, 10, 40, 40, 56, 64},
    {"male_actions01.png", 9, 10, 40, 40, 56, 64},   {"male_actions02.png", 9, 10, 40, 40, 56, 64},
    {"female_heads.png", 7, 30, 32, 48, 32, 48},     {"male_heads.png", 7, 30, 32, 48, 32, 48},
    {"female_heads_old.png", 7, 30, 32, 48, 32, 48}, {"male_heads_old.png", 7, 30, 32, 48, 32, 48},
    {"peep_shadow1.png", 1, 1, 40, 80, 40, 64},  // drawn 13 left of and 19 below the figure
    {"focus_circle.png", 1, 1, 40, 80, 40, 64},
    {"carrying.png", 13, 2, 24, 48, 24, 48},
    {"collectables_images.png", 6, 9, 24, 48, 24, 48},
    {"skelly.png", 4, 1, 32, 64, 40, 70},
    {"ripple.png", 4, 1, 40, 80, 20, 60},  // round a swimmer's head, 12 left of the figure
    {"totems.png", 8, 1, 24, 48, 80, 120},  // its shadow lies 59 below its top
    // Effects: the grids of the effect table.
    {"waves_proto.png", 10, 1, 16, 96, 16, 96},     {"yellow_sparkle.png", 10, 1, 8, 96, 8, 96},
    {"sparklestrip2.png", 10, 1, 8, 96, 8, 96},     {"sparklestrip.png", 10, 1, 8, 96, 8, 96},
    {"dust2.png", 9, 1, 8, 96, 8, 96},              {"algae.png", 4, 4, 8, 96, 8, 96},
    {"rainbow.png", 10, 1, 16, 128, 8, 96},         {"bubble.png", 10, 1, 8, 96, 8, 96},
    {"candlestrip.png", 9, 1, 8, 48, 16, 64},       {"firestrip.png", 4, 2, 64, 200, 64, 200},
    {"petalstrip.png", 12, 3, 16, 128, 32, 256},    {"waterfallanimA.png", 8, 4, 32, 128, 32, 128},
    {"waterfallanimb.png", 4, 2, 16, 128, 16, 128}, {"foam.png", 4, 2, 16, 128, 16, 128},
    {"spray.png", 12, 1, 16, 128, 16, 128},         {"sharp_sparkle.png", 10, 1, 8, 96, 8, 96},
    {"blurry_sparkle.png", 10, 1, 8, 96, 8, 96},
    // Birds and dragonflies.
    {"bird.png", 12, 1, 16, 64, 16, 64}, {"bird_shadow.png", 1, 1, 16, 64, 16, 64}, {"dragonflies.png", 6, 4, 16, 96, 16, 64},
    // Scenery. Sheets the overview map shows at a quarter are sized so the
    // quarter-size copy lands on the overview's map: cell = 8 x (190 - ox) by 8 x (62 - oy).
    {"small_huts.png", 2, 2, 224, 224, 168, 168},   {"vines1.png", 1, 1, 200, 200, 168, 168},
    {"vines2.png", 1, 1, 200, 200, 168, 168},       {"vines3.png", 1, 1, 200, 200, 168, 168},
    {"vines4.png", 1, 1, 200, 200, 168, 168},       {"gongsmall.png", 2, 2, 48, 48, 48, 48},
    {"researchstates.png", 2, 1, 200, 200, 88, 88}, {"wetFarm.jpg", 1, 1, 320, 320, 288, 288},
    {"veggies.png", 3, 2, 96, 96, 96, 96},          {"dam.jpg", 1, 1, 240, 240, 224, 224},
    {"foodStates.png", 3, 1, 96, 96, 104, 104},     {"flood.jpg", 1, 1, 504, 504, 384, 384},
    {"graves.png", 4, 1, 30, 30, 30, 30},  // a press picks a grave on the 30-pixel grid
    {"graveflowers.png", 3, 1, 16, 30, 16, 30},
    {"briars.png", 2, 1, 83, 83, 73, 73},  // the walk grid's bushes
    {"scaffolding.png", 1, 1, 24, 96, 40, 120},     {"hospital.png", 1, 1, 250, 320, 140, 200},
    {"clothinghut.png", 1, 1, 150, 240, 120, 200},  {"woodpile.png", 1, 1, 40, 96, 24, 80},
    {"leafCover.png", 1, 1, 40, 96, 40, 96},        {"scarecrow.png", 2, 1, 24, 80, 40, 120},
    {"mosaicCovers1.png", 3, 3, 64, 160, 64, 160},  {"mosaicCovers2.png", 3, 3, 64, 160, 64, 160},
    {"sunkenGong.jpg", 1, 1, 16, 100, 16, 70},  // inside the pond from (1417, 702)
    {"tinyflowers.png", 2, 2, 8, 32, 8, 32},        {"leaningspears.png", 1, 1, 16, 80, 32, 120},
    {"speartips.png", 1, 1, 16, 48, 16, 48},        {"coveredpot.png", 1, 1, 24, 64, 24, 64},
    {"crate.png", 2, 1, 80, 120, 64, 100},  // round the crate's cells from (62, 959)
    {"shore01.png", 1, 1, 100, 500, 300, 700},      {"shore02.png", 1, 1, 100, 500, 300, 700},
    {"bigwave01.png", 1, 1, 100, 500, 100, 400},    {"medwaves01.png", 1, 1, 100, 500, 100, 400},
};

bool EndsWithPng(const std::string& name) {
  std::string tail = name.substr(name.size() - 3);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == "png";
}

TEST(AssetInventory, EveryPictureHasItsKindSizeAndCells) {
  for (const auto& rule : kPictures) {
    SCOPED_TRACE(rule.name);
    assets::PictureInfo info = assets::ReadPictureInfo(assets::ImagesDir() / rule.name);
    ASSERT_NE(info.kind, Kind::Missing);
    // A name ending in "png" is loaded with its alpha; any other as an opaque picture.
    EXPECT_EQ(info.kind, EndsWithPng(rule.name) ? Kind::Png : Kind::Jpeg);
    EXPECT_EQ(info.width % rule.columns, 0) << info.width << " wide for " << rule.columns << " columns";
    EXPECT_EQ(info.height % rule.rows, 0) << info.height << " high for " << rule.rows << " rows";
    int cellW = info.width / rule.columns, cellH = info.height / rule.rows;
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

TEST(AssetInventory, TheTableNamesEveryPictureOfTheGameOnce) {
  std::set<std::string> names;
  for (const auto& rule : kPictures) EXPECT_TRUE(names.insert(rule.name).second) << rule.name << " twice";
  EXPECT_EQ(names.size(), 168u) << "171 less the three start-up cards the game may do without";
}

TEST(AssetInventory, OneStartUpCardShipsAndNoOlderCardIsLeftBehind) {
  // The splash shows, four seconds each, every card of these that exists.
  for (const char* card : {"SPLASH1_BG.JPG", "SPLASH2_BG.JPG", "SPLASH3_BG.JPG"})
    EXPECT_FALSE(std::filesystem::exists(assets::ImagesDir() / card)) << card;
  EXPECT_TRUE(std::filesystem::exists(assets::ImagesDir() / "SPLASH_BG.JPG"));
}

TEST(AssetInventory, TheGamesOwnDecodersReadEveryPicture) {
  for (const auto& rule : kPictures) {
    SCOPED_TRACE(rule.name);
    std::string path = (assets::ImagesDir() / rule.name).string();
    assets::PictureInfo info = assets::ReadPictureInfo(path);
    if (EndsWithPng(rule.name)) {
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
  auto size = [](const char* name) {
    auto i = assets::ReadPictureInfo(assets::ImagesDir() / name);
    return std::pair{i.width, i.height};
  };
  // The cursor changes from open to closed under the same hot spot.
  EXPECT_EQ(size("hand.png"), size("hand_open.png"));
  EXPECT_EQ(size("radioblank.png"), size("radioselected.png"));
  EXPECT_EQ(size("leftarrow.png"), size("rightarrow.png"));
  EXPECT_EQ(size("puzzle_covers.jpg"), size("puzzle_solved.jpg"));
  EXPECT_EQ(size("GreenDlgTileGrid.png"), size("OrangeDlgTileGrid.png"));
  // The loading bar's tiles are as high as the frame drawn over them.
  EXPECT_EQ(size("LoadColor.png").second, size("BambooMeterFrame1.png").second);
  // The four collection sheets are drawn on one grid of places.
  for (const char* sheet : {"shells_big.png", "beetles_big.png", "pebbles_big.png"})
    EXPECT_EQ(size(sheet), size("butterflies_big.png")) << sheet;
  // A villager sheet is put together from tiles of one size; the action poses
  // and the bodies share the cell; the four head sheets are cut alike; the
  // ring lies on the shadow.
  for (const char* prefix : {"female_bodies", "male_bodies"})
    for (const char* tile : {"00", "10", "01", "11", "02", "12"})
      EXPECT_EQ(size((std::string(prefix) + tile + ".png").c_str()), size("female_bodies00.png")) << prefix << tile;
  for (const char* prefix : {"female_actions", "male_actions"})
    for (const char* tile : {"00", "01", "02"}) {
      auto [w, h] = size((std::string(prefix) + tile + ".png").c_str());
      EXPECT_EQ(std::pair(w / 9, h / 10), std::pair(size("female_bodies00.png").first / 16, size("female_bodies00.png").second / 10))
          << prefix << tile;
    }
  for (const char* heads : {"male_heads.png", "female_heads_old.png", "male_heads_old.png"})
    EXPECT_EQ(size(heads), size("female_heads.png")) << heads;
  EXPECT_EQ(size("focus_circle.png"), size("peep_shadow1.png"));
  for (const char* vines : {"vines2.png", "vines3.png", "vines4.png"}) EXPECT_EQ(size(vines), size("vines1.png"));
  EXPECT_EQ(size("mosaicCovers1.png"), size("mosaicCovers2.png"));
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
