#pragma once
#include <string>
#include <vector>

// The game's pictures, each named once: the game loads them, the asset
// generator draws them and the tests check them. A sheet carries the grid the
// code cuts it into (columns x rows), so the code and the generator agree on its
// cells. Names keep their capitals ("SPLASH_BG.JPG"): they are looked up
// case-insensitively but written as given. A name ending in "png" is a picture
// with alpha, any other an opaque JPEG. Pure data, like game/SoundFiles.h.

struct ImageFile {
  const char* name;  // in the images folder
  int columns = 1;
  int rows = 1;
  constexpr int Cells() const { return columns * rows; }
};

// A sheet the engine puts together from tile files prefix + tile column + tile
// row + suffix (GridImage::GridImageTiled); the grid is the whole sheet's.
struct TiledImageFile {
  const char* prefix;
  const char* suffix;
  int tilesAcross, tilesDown;
  int columns, rows;
  // The file of one tile, which holds its share of the cells.
  std::string TileName(int across, int down) const;
  constexpr int TileColumns() const { return columns / tilesAcross; }
  constexpr int TileRows() const { return rows / tilesDown; }
};

namespace Images {

// Font sheets, cut by the glyph tables of game/FontGlyphs.h.
inline constexpr ImageFile ArialBoldSheet{"zovarialbold.png"};
inline constexpr ImageFile BurweedSheet{"zovBurweed27.png"};

// Dialog frames: nine-patch cells in a row.
inline constexpr ImageFile GreenDialogFrame{"GreenDlgTileGrid.png", 9, 1};
inline constexpr ImageFile OrangeDialogFrame{"OrangeDlgTileGrid.png", 9, 1};

// Buttons: three frames (normal, hover, pressed).
inline constexpr ImageFile PopupButton{"popup_button1.png", 3, 1};
inline constexpr ImageFile MainWideButton{"main_wide_button2.png", 3, 1};
inline constexpr ImageFile MenuButton{"empty1.png", 3, 1};
inline constexpr ImageFile UltraWideButton{"ultra_wide_button.png", 3, 1};
inline constexpr ImageFile MainButton1{"MS_Button_01.png", 3, 1};
inline constexpr ImageFile MainButton2{"MS_Button_02.png", 3, 1};
inline constexpr ImageFile MainButton3{"MS_Button_03.png", 3, 1};
inline constexpr ImageFile MainButton4{"MS_Button_04.png", 3, 1};
inline constexpr ImageFile DetailButton{"main_detail_button.png", 3, 1};
inline constexpr ImageFile LeftArrowButton{"leftarrow.png", 3, 1};
inline constexpr ImageFile RightArrowButton{"rightarrow.png", 3, 1};
inline constexpr ImageFile ResearchButton{"research_button.png", 3, 1};
inline constexpr ImageFile InfoButton{"info_button.png", 3, 1};

// Other controls, the tutorial's arrows and the cursor.
inline constexpr ImageFile CheckBoxStrip{"CheckboxStrip.png", 2, 1};
inline constexpr ImageFile RadioBlank{"radioblank.png"};
inline constexpr ImageFile RadioSelected{"radioselected.png"};
inline constexpr ImageFile SliderBar{"WideSlider2.png"};
inline constexpr ImageFile SliderHandle{"sliderhandle.png"};
inline constexpr ImageFile ArrowUp{"arrowglow.png"};
inline constexpr ImageFile ArrowDown{"arrowglowdown.png"};
inline constexpr ImageFile ArrowLeft{"arrowleftglow.png"};
inline constexpr ImageFile ArrowRight{"arrowrightglow.png"};
inline constexpr ImageFile HandOpen{"hand_open.png"};
inline constexpr ImageFile HandClosed{"hand.png"};

// The main screen's panel.
inline constexpr ImageFile MainPanel{"main_BG.png"};

// Start-up, loading and the title.
// The splash shows each of its cards that exists; the game ships the first
// ones, the others stay out of the images folder.
inline constexpr ImageFile SplashPictures[4] = {
    {"SPLASH_BG.JPG"}, {"SPLASH1_BG.JPG"}, {"SPLASH2_BG.JPG"}, {"SPLASH3_BG.JPG"}};
inline constexpr int kShippedSplashPictures = 1;
inline constexpr ImageFile LoadingBackground{"loading.jpg"};
inline constexpr ImageFile Logo{"logo1.png"};
inline constexpr ImageFile SmallLogo{"small_logo.png"};
inline constexpr ImageFile MakerLogo{"zovLogo.png"};
inline constexpr ImageFile PublisherLogo{"nrp_Logo.png"};
inline constexpr ImageFile MeterFrame{"BambooMeterFrame1.png"};
inline constexpr ImageFile MeterTile{"LoadColor.png"};
inline constexpr ImageFile TitleBackground{"kh2_boxshot.jpg"};
inline constexpr ImageFile MenuBoxes{"boxes.png"};

// Story pages and the ending.
inline constexpr ImageFile IntroBackgrounds[3] = {{"intro1_bg.jpg"}, {"intro2_bg.jpg"}, {"intro3_bg.jpg"}};
inline constexpr ImageFile GameWonBackground{"gamewin_bg.jpg"};

// Puzzles, help and credits.
inline constexpr ImageFile PuzzlesBackground{"puzzles_bg.png"};
inline constexpr ImageFile PuzzleCovers{"puzzle_covers.jpg", 4, 4};
inline constexpr ImageFile PuzzleSolved{"puzzle_solved.jpg", 4, 4};
inline constexpr ImageFile HelpPages[4] = {{"help1.jpg"}, {"help2.jpg"}, {"help3.jpg"}, {"help4.jpg"}};
inline constexpr ImageFile Credits{"credits.jpg"};

// Technologies: one picture per level.
inline constexpr ImageFile TechBackground{"tech_bg.jpg"};
inline constexpr ImageFile TechFarming{"farming.jpg", 3, 1};
inline constexpr ImageFile TechMedicine{"medicine.jpg", 3, 1};
inline constexpr ImageFile TechExploration{"exploration.jpg", 3, 1};
inline constexpr ImageFile TechBuilding{"building.jpg", 3, 1};
inline constexpr ImageFile TechScience{"science.jpg", 3, 1};
inline constexpr ImageFile TechCulture{"culture.jpg", 3, 1};

// The overview map and the villager detail screen.
inline constexpr ImageFile OverviewBackground{"overview_bg.jpg"};
inline constexpr ImageFile DetailBackground{"VD_BG_2.png"};
inline constexpr ImageFile CheckMark{"checkmark.png"};
inline constexpr ImageFile MeterSliceBlue{"StatusBarSliceB.png"};
inline constexpr ImageFile MeterSliceRed{"StatusBarSliceR.png"};
inline constexpr ImageFile HealthBulb{"healthBarbulb.png"};

// Collections: twelve finds to a sheet, and the gong's pieces.
inline constexpr ImageFile CollectionsBackground{"collections_bg.jpg"};
inline constexpr ImageFile Butterflies{"butterflies_big.png", 4, 3};
inline constexpr ImageFile Shells{"shells_big.png", 4, 3};
inline constexpr ImageFile Beetles{"beetles_big.png", 4, 3};
inline constexpr ImageFile Pebbles{"pebbles_big.png", 4, 3};
inline constexpr ImageFile WheelPieces{"wheel_pieces.png", 2, 2};

// The island picture in sixteen tiles, [row][column].
inline constexpr int kMapTilesAcross = 4, kMapTilesDown = 4;
inline constexpr ImageFile MapTiles[kMapTilesDown][kMapTilesAcross] = {
    {{"MapX0Y0.jpg"}, {"MapX1Y0.jpg"}, {"MapX2Y0.jpg"}, {"MapX3Y0.jpg"}},
    {{"MapX0Y1.jpg"}, {"MapX1Y1.jpg"}, {"MapX2Y1.jpg"}, {"MapX3Y1.jpg"}},
    {{"MapX0Y2.jpg"}, {"MapX1Y2.jpg"}, {"MapX2Y2.jpg"}, {"MapX3Y2.jpg"}},
    {{"MapX0Y3.jpg"}, {"MapX1Y3.jpg"}, {"MapX2Y3.jpg"}, {"MapX3Y3.jpg"}},
};

// Villagers: a row per body or head variant.
inline constexpr TiledImageFile FemaleBodies{"female_bodies", ".png", 2, 3, 32, 30};
inline constexpr TiledImageFile MaleBodies{"male_bodies", ".png", 2, 3, 32, 30};
inline constexpr TiledImageFile FemaleActions{"female_actions", ".png", 1, 3, 9, 30};
inline constexpr TiledImageFile MaleActions{"male_actions", ".png", 1, 3, 9, 30};
inline constexpr ImageFile FemaleHeads{"female_heads.png", 7, 30};
inline constexpr ImageFile MaleHeads{"male_heads.png", 7, 30};
inline constexpr ImageFile OldFemaleHeads{"female_heads_old.png", 7, 30};
inline constexpr ImageFile OldMaleHeads{"male_heads_old.png", 7, 30};
inline constexpr ImageFile Shadow{"peep_shadow1.png"};
inline constexpr ImageFile FocusCircle{"focus_circle.png"};
inline constexpr ImageFile CarriedItems{"carrying.png", 13, 2};
inline constexpr ImageFile Collectables{"collectables_images.png", 6, 9};
inline constexpr ImageFile Skeleton{"skelly.png", 4, 1};
inline constexpr ImageFile Ripple{"ripple.png", 4, 1};
inline constexpr ImageFile Totems{"totems.png", 8, 1};

// Effect sprites: a frame per cell.
inline constexpr ImageFile Waves{"waves_proto.png", 10, 1};
inline constexpr ImageFile YellowSparkle{"yellow_sparkle.png", 10, 1};
inline constexpr ImageFile SparkleStrip2{"sparklestrip2.png", 10, 1};
inline constexpr ImageFile SparkleStrip{"sparklestrip.png", 10, 1};
inline constexpr ImageFile Dust{"dust2.png", 9, 1};
inline constexpr ImageFile Algae{"algae.png", 4, 4};
inline constexpr ImageFile Rainbow{"rainbow.png", 10, 1};
inline constexpr ImageFile Bubble{"bubble.png", 10, 1};
inline constexpr ImageFile Candle{"candlestrip.png", 9, 1};
inline constexpr ImageFile Fire{"firestrip.png", 4, 2};
inline constexpr ImageFile Petals{"petalstrip.png", 12, 3};
inline constexpr ImageFile WaterfallA{"waterfallanimA.png", 8, 4};
inline constexpr ImageFile WaterfallB{"waterfallanimb.png", 4, 2};
inline constexpr ImageFile Foam{"foam.png", 4, 2};
inline constexpr ImageFile Spray{"spray.png", 12, 1};
inline constexpr ImageFile SharpSparkle{"sharp_sparkle.png", 10, 1};
inline constexpr ImageFile BlurrySparkle{"blurry_sparkle.png", 10, 1};

// Birds and dragonflies.
inline constexpr ImageFile Bird{"bird.png", 12, 1};
inline constexpr ImageFile BirdShadow{"bird_shadow.png"};
inline constexpr ImageFile Dragonflies{"dragonflies.png", 6, 4};

// Scenery of the island view.
inline constexpr ImageFile SmallHuts{"small_huts.png", 2, 2};
inline constexpr ImageFile Vines[4] = {{"vines1.png"}, {"vines2.png"}, {"vines3.png"}, {"vines4.png"}};
inline constexpr ImageFile GongSmall{"gongsmall.png", 2, 2};
inline constexpr ImageFile ResearchStates{"researchstates.png", 2, 1};
inline constexpr ImageFile WetFarm{"wetFarm.jpg"};
inline constexpr ImageFile Veggies{"veggies.png", 3, 2};
inline constexpr ImageFile Dam{"dam.jpg"};
inline constexpr ImageFile FoodStates{"foodStates.png", 3, 1};
inline constexpr ImageFile Flood{"flood.jpg"};
inline constexpr ImageFile Graves{"graves.png", 4, 1};
inline constexpr ImageFile GraveFlowers{"graveflowers.png", 3, 1};
inline constexpr ImageFile Briars{"briars.png", 2, 1};
inline constexpr ImageFile Scaffolding{"scaffolding.png"};
inline constexpr ImageFile Hospital{"hospital.png"};
inline constexpr ImageFile SewingHut{"clothinghut.png"};
inline constexpr ImageFile WoodPile{"woodpile.png"};
inline constexpr ImageFile LeafCover{"leafCover.png"};
inline constexpr ImageFile Scarecrow{"scarecrow.png", 2, 1};
inline constexpr ImageFile MosaicCovers1{"mosaicCovers1.png", 3, 3};
inline constexpr ImageFile MosaicCovers2{"mosaicCovers2.png", 3, 3};
inline constexpr ImageFile SunkenGong{"sunkenGong.jpg"};
inline constexpr ImageFile TinyFlowers{"tinyflowers.png", 2, 2};
inline constexpr ImageFile LeaningSpears{"leaningspears.png"};
inline constexpr ImageFile SpearTips{"speartips.png"};
inline constexpr ImageFile CoveredPot{"coveredpot.png"};
inline constexpr ImageFile Crate{"crate.png", 2, 1};
inline constexpr ImageFile Shore1{"shore01.png"};
inline constexpr ImageFile Shore2{"shore02.png"};
inline constexpr ImageFile BigWave{"bigwave01.png"};
inline constexpr ImageFile MediumWaves{"medwaves01.png"};

}  // namespace Images

// Every picture file the game ships once, the tiles of the tiled sheets each
// on their own: what the generator writes and the tests check.
const std::vector<ImageFile>& AllImageFiles();

// The entry of a file name (compared as written), or null.
const ImageFile* FindImageFile(const std::string& name);
