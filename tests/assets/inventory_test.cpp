// Every picture, font sheet, sound and track the game loads exists under its
// exact name, with the kind its name asks for, a size the screens' layouts
// allow and a whole number of frames or cells.
#include <gtest/gtest.h>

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
    {"SPLASH1_BG.JPG", 1, 1, 800, 800, 600, 600},
    {"SPLASH2_BG.JPG", 1, 1, 800, 800, 600, 600},
    {"SPLASH3_BG.JPG", 1, 1, 800, 800, 600, 600},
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
