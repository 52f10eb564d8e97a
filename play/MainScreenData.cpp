/*
 * Holds the constant tables that the main screen is laid out and decorated from, and works out
 * which project a milestone message celebrates. The tables keep no state and nothing here changes
 * at run time. Arrays declared in the header have their size fixed there, so adding a row means
 * changing both places. The waterfall table stays private and is handed out as a span, so its
 * length can change here alone.
 */
#include "play/MainScreenData.h"

#include "game/EffectSprites.h"
#include "game/GameEnums.h"
#include "game/ImageFiles.h"
#include "game/Records.h"
#include "game/SoundEmitters.h"
#include "game/TextIds.h"
#include "play/MainScreen.h"

namespace main_screen_data {

// Each id is one that MainScreen declares, so a click can be told apart by it. The replay button
// has no row because the screen owns it separately from its children.
const HudButton kHudButtons[6] = {
    {MainScreen::kCollectionsId, Images::MainButton1.name, 38, 501, TextId::CollectionsButton},
    {MainScreen::kPuzzlesId, Images::MainButton1.name, 78, 357, TextId::PuzzlesButton},
    {MainScreen::kMapId, Images::MainButton2.name, 21, 405, TextId::MapButton},
    {MainScreen::kTechId, Images::MainButton3.name, 56, 445, TextId::TechButton},
    {MainScreen::kMenuId, Images::MainButton4.name, 57, 551, TextId::MenuButton},
    {MainScreen::kDetailId, Images::DetailButton.name, 681, 485, TextId::DetailButton},
};

// Row for row these match kHudValues. The first three captions sit centred about 40 pixels above
// their value; the last three end at x 306, with the value starting at 330.
const HudCaption kHudCaptions[6] = {
    {100, 46, AlignCentre, TextId::PopulationCaption},  {100, 122, AlignCentre, TextId::FoodCaption},
    {101, 198, AlignCentre, TextId::TechPointsCaption}, {306, 482, AlignRight, TextId::NameCaption},
    {306, 510, AlignRight, TextId::SkillCaption},       {306, 537, AlignRight, TextId::ActionCaption},
};

// The strings are samples that size the labels, not values to show. A shorter sample gives a
// smaller rectangle for the real text.
const HudValueLabel kHudValues[6] = {
    {100, 86, AlignCentre, "899"},          {100, 161, AlignCentre, "24"},
    {100, 237, AlignCentre, "3333"},        {330, 488, AlignLeft, "Malia Kahale"},
    {330, 515, AlignLeft, "Master Farmer"}, {330, 544, AlignLeft, "Fishing"},
};

// The mode decides how the fifth number is read. With Chance the owl's 10 means 10 in 1000 per
// pass, or 1 percent; with Repeat the waterfall's 6 means every six seconds.
const AmbientSound kAmbientSounds[9] = {
    {3, EmitterMode::Chance, 1200, 20, 10, 0.3f},     // owl
    {6, EmitterMode::Chance, 20, 20, 50, 1.0f},       // birds
    {7, EmitterMode::Chance, 500, 20, 50, 1.0f},      //
    {9, EmitterMode::Chance, 1200, 20, 50, 1.0f},     //
    {11, EmitterMode::Chance, 700, 20, 10, 0.3f},     // insects
    {33, EmitterMode::Repeat, 150, 150, 2, 0.2f},     // ocean
    {69, EmitterMode::Chance, 1600, 1200, 10, 1.0f},  // chime
    {92, EmitterMode::Chance, 1600, 300, 5, 1.0f},    // chimes
    {20, EmitterMode::Repeat, 1655, 400, 6, 0.4f},    // waterfall
};
// Stands at the same point as sound 69 in the table above but has half its chance per pass. It is
// separate because it depends on the state of the ruins.
const AmbientSound kRuinsChime{103, EmitterMode::Chance, 1600, 1200, 5, 1.0f};
const AmbientSound kFireCrackle{26, EmitterMode::Repeat, 626, 736, 9, 0.4f};

namespace {

// Grouped by effect kind, at fixed world points. The WaterfallA rows have 0 ticks per frame and
// the other kinds have 1.
constexpr FallingWater kWater[] = {
    {EffectKind::WaterfallA, 0, 1649, 282}, {EffectKind::WaterfallA, 0, 1641, 340},
    {EffectKind::WaterfallA, 0, 1607, 400}, {EffectKind::WaterfallA, 0, 1524, 496},
    {EffectKind::WaterfallA, 0, 1559, 524}, {EffectKind::WaterfallA, 0, 1547, 579},
    {EffectKind::WaterfallA, 0, 1530, 555}, {EffectKind::WaterfallB, 1, 1655, 294},
    {EffectKind::WaterfallB, 1, 1626, 416}, {EffectKind::WaterfallB, 1, 1584, 463},
    {EffectKind::WaterfallB, 1, 1642, 508}, {EffectKind::WaterfallB, 1, 1520, 501},
    {EffectKind::WaterfallB, 1, 1575, 539}, {EffectKind::WaterfallB, 1, 1600, 567},
    {EffectKind::WaterfallB, 1, 1526, 591}, {EffectKind::WaterfallB, 1, 1518, 586},
    {EffectKind::WaterfallB, 1, 1529, 508}, {EffectKind::WaterfallB, 1, 1561, 535},
    {EffectKind::WaterfallB, 1, 1582, 554}, {EffectKind::WaterfallB, 1, 1577, 458},
    {EffectKind::WaterfallB, 1, 1620, 501}, {EffectKind::WaterfallB, 1, 1607, 406},
    {EffectKind::WaterfallB, 1, 1642, 292}, {EffectKind::Foam, 1, 1618, 387},
    {EffectKind::Foam, 1, 1635, 397},       {EffectKind::Foam, 1, 1581, 439},
    {EffectKind::Foam, 1, 1596, 451},       {EffectKind::Foam, 1, 1612, 462},
    {EffectKind::Foam, 1, 1624, 475},       {EffectKind::Foam, 1, 1644, 488},
    {EffectKind::Foam, 1, 1557, 484},       {EffectKind::Foam, 1, 1574, 494},
    {EffectKind::Foam, 1, 1602, 523},       {EffectKind::Foam, 1, 1620, 533},
    {EffectKind::Foam, 1, 1630, 540},       {EffectKind::Foam, 1, 1520, 560},
    {EffectKind::Foam, 1, 1534, 574},       {EffectKind::Foam, 1, 1496, 595},
    {EffectKind::Foam, 1, 1507, 608},       {EffectKind::Foam, 1, 1518, 623},
    {EffectKind::Foam, 1, 1534, 627},       {EffectKind::Foam, 1, 1550, 639},
    {EffectKind::Foam, 1, 1558, 648},       {EffectKind::Foam, 1, 1574, 656},
    {EffectKind::Spray, 1, 1600, 352},      {EffectKind::Spray, 1, 1555, 403},
    {EffectKind::Spray, 1, 1621, 430},      {EffectKind::Spray, 1, 1472, 547},
    {EffectKind::Spray, 1, 1523, 586},      {EffectKind::Spray, 1, 1555, 619},
};
// Counts the rows by kind: 7 WaterfallA, 16 WaterfallB, 21 Foam and 6 Spray, 50 in all. The
// compiler checks the total, not the split between kinds.
static_assert(std::size(kWater) == 7 + 16 + 21 + 6);

// The milestone messages 458 to 475, each with the project it celebrates; 476
// (a new hut) is worked out from the huts.
constexpr int32_t kFirstMilestone = 458, kNewHutMilestone = 476;
// Indexed by message id minus 458, so the order of the rows is the mapping. Message 465 gives
// index 7, the dam.
constexpr int32_t kMilestoneSites[] = {
    WorkTarget::LovelyHut,      WorkTarget::LightFire,
    WorkTarget::Scarecrow,      WorkTarget::ElderTotemPuzzle,
    WorkTarget::Hospital,       WorkTarget::HerbMasteryPuzzle,
    WorkTarget::SewingHut,      WorkTarget::Dam,
    WorkTarget::CuttingTool,    WorkTarget::StewPuzzle,
    WorkTarget::VineWall,       WorkTarget::RuinsDig,
    WorkTarget::BoxedGongPiece, WorkTarget::SunkenGongPiece,
    WorkTarget::Briars,         WorkTarget::InlaidGongPiece,
    WorkTarget::RestoredGong,   WorkTarget::AlgaeEatingFish,
};
// 458 plus 18 rows is 476, so the ids up to the new hut's message have exactly one row each and
// the lookup stays inside the array.
static_assert(kFirstMilestone + std::size(kMilestoneSites) == kNewHutMilestone);

}  // namespace

std::span<const FallingWater> FallingWaterEffects() { return kWater; }

// No recipe number stands in two rows, so a recipe matches one row at most. The zeros in the third
// row are fill and must not be matched as a recipe.
const StewSparkle kStewSparkles[4] = {
    {{2, 4, 18}, EffectKind::Algae, 1, 730, 22, 823, 10},
    {{3, 10, 17}, EffectKind::Rainbow, 1, 742, 12, 853, 5},
    {{5, 0, 0}, EffectKind::SharpSparkle, 3, 755, 22, 863, 10},
    {{14, 15, 16}, EffectKind::SparkleStrip2, 2, 755, 22, 863, 10},
};

// For a new hut the projects are tested from Hut3 down, so with Hut1 and Hut2 done the answer is
// Hut2. Hut1 is also the answer when none is marked done.
int32_t CelebrationSite(int32_t messageId, const GameRecord& record) {
  if (messageId == kNewHutMilestone) {
    if (record.projects[WorkTarget::Hut3].done != 0) return WorkTarget::Hut3;
    if (record.projects[WorkTarget::Hut2].done != 0) return WorkTarget::Hut2;
    return WorkTarget::Hut1;
  }
  // Must come before the subtraction below: 457 or 477 would otherwise index outside the table.
  if (messageId < kFirstMilestone || messageId >= kNewHutMilestone) return 0;
  return kMilestoneSites[messageId - kFirstMilestone];
}

}  // namespace main_screen_data
