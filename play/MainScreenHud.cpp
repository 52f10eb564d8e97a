// What the main screen shows: the island view in its layers, the HUD with the
// village's numbers and the selected villager, the status line's texts and
// the hints about what a carried villager could do where it hangs.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>

#include "engine/App.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/BirdFlock.h"
#include "island/PlaceCode.h"
#include "island/SceneryLayer.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "play/MainScreen.h"

namespace {

// ---- The selected villager on the HUD ---------------------------------------

struct Rank {
  int32_t from;  // skill value
  int32_t textId;
};
// Rows run from the highest threshold down because SkillOnHud takes the first one the value
// reaches: 88 gives MasterRank, 87 falls through to AdeptRank. A new row must keep that order, or
// a lower row placed above it would hide it.
constexpr Rank kAdultRanks[] = {{88, TextId::MasterRank}, {50, TextId::AdeptRank}, {20, TextId::TraineeRank}};
// Must stay equal to the lowest threshold in kAdultRanks. If it were smaller, adults between the
// two values would match no row and be shown with the ApprenticeRank that children get.
constexpr int32_t kTrainedFrom = 20;

struct Job {
  int32_t skill;
  int32_t textId;
};
// A skill without a row here is shown as a rank with no job after it.
constexpr Job kJobs[] = {
    {Skill::Farming, TextId::FarmerJob},   {Skill::Parenting, TextId::ParentJob},
    {Skill::Healing, TextId::DoctorJob},   {Skill::Research, TextId::ScientistJob},
    {Skill::Building, TextId::BuilderJob},
};

// The length is bounded by the array, so a name that fills all of v.name without a terminating
// zero is still read correctly. The totem test comes before the health test, so a totem is never
// called remains, whatever its health.
std::string NameOnHud(const Villager& v) {
  std::string name(v.name, strnlen(v.name, sizeof v.name));
  // A grave accent is the game's apostrophe.
  if (v.isTotem != 0) return name + "`s totem";
  if (v.health < 1) return name + "`s remains";
  return name;
}

// The index must belong to an existing villager, since the result of Get is dereferenced without a
// test. DrawHud meets this by looking up the same index first.
std::string SkillOnHud(const Village& village, int index, const TextManager& texts) {
  const Villager& v = *village.Get(index);
  if (v.isTotem != 0) return "";
  int32_t skill = 0;
  int value = village.GetBestSkill(index, &skill);
  // A preferred skill replaces the best one even when its value is lower: with 90 in the best
  // skill and 10 in the preferred one, the villager reads as Untrained. If SkillField finds no
  // field for it, the best skill stays.
  if (v.preferredSkill != 0) {
    if (const int32_t* preferred = SkillField(v, v.preferredSkill)) {
      skill = v.preferredSkill;
      value = *preferred;
    }
  }
  // The elder's title stands in for both rank and job, and comes before the threshold so that a
  // low skill value can't turn an elder into Untrained.
  if (v.hasTotem != 0) return texts.GetString(TextId::EsteemedElderRank);
  if (value < kTrainedFrom) return texts.GetString(TextId::Untrained);
  int32_t rank = TextId::ApprenticeRank;
  // A child past the threshold stays at ApprenticeRank however high the value is; only adults go
  // through the rank table.
  if (!v.IsChild()) {
    for (const Rank& r : kAdultRanks)
      if (value >= r.from) {
        rank = r.textId;
        break;
      }
  }
  // Rank and job are joined with no space between them, so any gap has to be part of the texts
  // themselves.
  const Job* job =
      std::find_if(std::begin(kJobs), std::end(kJobs), [&](const Job& j) { return j.skill == skill; });
  return std::string(texts.GetString(rank)) + (job != std::end(kJobs) ? texts.GetString(job->textId) : "");
}

// ---- The status line's values -------------------------------------------------

// A text followed by how far a project has come, in percent of its work.
struct ProgressText {
  int32_t textId;
  int32_t target;  // WorkTarget
  // Used as a divisor in StatusLine, so it must not be zero.
  int32_t work;    // the progress that completes it
};
constexpr ProgressText kProgressTexts[] = {
    {TextId::ThornsCleared, WorkTarget::Briars, 3000},
    {TextId::Hut1Built, WorkTarget::Hut1, 450},
    {TextId::Hut2Built, WorkTarget::Hut2, 700},
    {TextId::Hut3Built, WorkTarget::Hut3, 900},
    {TextId::VinesRemoved, WorkTarget::VineWall, 1000},
    {TextId::LovelyHutRepaired, WorkTarget::LovelyHut, 400},
    {TextId::HospitalBuilt, WorkTarget::Hospital, 1200},
    {TextId::SewingHutBuilt, WorkTarget::SewingHut, 400},
    {TextId::DamBuilt, WorkTarget::Dam, 425},
    {TextId::RuinsRestored, WorkTarget::RuinsDig, 5000},
};
constexpr int kPotPlaces = 3;

std::string WithValue(const char* text, int64_t value) {
  return std::string(text) + " " + std::to_string(value);
}

// The line for a text id; nothing when the line is to stay as it is.
std::optional<std::string> StatusLine(int32_t textId, const Game& game, const TextManager& texts,
                                      int64_t now) {
  const GameRecord& record = game.record;
  const char* text = texts.GetString(textId);
  // Counts the places that hold a non-zero ingredient and reports the rest: one herb in the pot
  // gives 3 - 1 = 2, followed directly by the text.
  auto herbsNeeded = [&] {
    const int filled = static_cast<int>(std::count_if(
        std::begin(game.potIngredients), std::end(game.potIngredients), [](int32_t h) { return h != 0; }));
    return std::to_string(kPotPlaces - filled) + texts.GetString(TextId::HerbsNeeded);
  };
  // Texts in the progress table are finished here and never reach the switch. The product is taken
  // in 64 bits so that times 100 can't overflow, and the division rounds down: 350 of 700 shows
  // 50, while 3 of 700 gives 0 and is raised to 1, the least that is shown.
  for (const ProgressText& p : kProgressTexts)
    if (p.textId == textId)
      return WithValue(text,
                       std::max<int64_t>(1, int64_t{record.projects[p.target].progress} * 100 / p.work));
  switch (textId) {
    case TextId::FoodAvailable:
      return std::string(text) + ": " + std::to_string(record.food);
    case TextId::TechPointsValue:
      return std::string(text) + ": " + std::to_string(record.techPoints);
    case TextId::FireHoursLeft:
      // With no fire burning there is nothing to report, and the empty optional keeps both the
      // present line and its expiry. After that a placed cauldron takes precedence over a stew,
      // and the hours are shown only when there is neither.
      if (record.fireUntil == 0 || record.fireUntil <= now) return std::nullopt;
      if (game.cauldronPlaced != 0) return herbsNeeded();
      // Whole hours, rounded down: 5400 seconds left show as 1, and the last hour shows as 0.
      if (game.stewRecipe == 0) return WithValue(text, (record.fireUntil - now) / 3600);
      return std::string(texts.GetString(TextId::StewReady));
    case TextId::CropsLeft:
      // An empty field switches to another text and counts the minutes to the next growth instead,
      // rounded down: 150 seconds give 2.
      if (record.crops > 0) return WithValue(text, record.crops);
      return WithValue(texts.GetString(TextId::MinutesToCrops), (record.nextGrowthTime - now) / 60);
    case TextId::CoconutsLeft:
      return WithValue(text, record.coconuts);
    case TextId::HerbsNeeded:
      return herbsNeeded();
    default:
      return std::string(text);
  }
}

// ---- What a carried villager sees ---------------------------------------------

struct HintContext {
  // Not const, unlike the record, because a hint may call CheckBirdsEatCrops, which can queue a
  // message. The context holds references only and is meant to live for a single ShowPlaceHint
  // call.
  Game& game;
  const GameRecord& record;
  const Villager& villager;
  int x;  // the foot point's world x
  int64_t now;
  bool Done(int32_t target) const { return record.projects[target].done != 0; }
  int32_t Progress(int32_t target) const { return record.projects[target].progress; }
  int32_t Level(int32_t area) const { return record.techLevels[area].level; }
};

// A hint: "He" or "She" and the text, or the text alone, or an emptied line;
// no text and no emptying leaves the line as it is.
struct Hint {
  int32_t textId = 0;
  bool alone = false;
  bool empties = false;
};
constexpr Hint Sees(int32_t textId) { return {textId}; }
constexpr Hint Alone(int32_t textId) { return {textId, true}; }
constexpr Hint kNoHint{};

// The hint is a plain function pointer, so the lambdas in the table can't capture anything;
// whatever a row needs has to come through HintContext.
struct HintRow {
  std::initializer_list<int32_t> codes;
  Hint (*hint)(const HintContext& c);
};

// PlaceHint uses the first row that lists the cell's code and looks no further, even if that row
// returns kNoHint. A code entered in two rows would therefore only ever get the upper one's hint.
const HintRow kHints[] = {
    {{PlaceCode::CoconutTrees, PlaceCode::CoconutGrove},
     [](const HintContext& c) {
       // Ten coconuts or fewer count as empty trees, and this is tested before the farming level.
       // The text is about the trees, so it goes out without a pronoun.
       if (c.record.coconuts < 11) return Alone(TextId::TreesEmpty);
       return Sees(c.Level(TechArea::Farming) < 2 ? TextId::CannotClimbYet : TextId::CouldClimb);
     }},
    {{PlaceCode::ResearchTable, PlaceCode::ResearchTableFront},
     [](const HintContext&) { return Sees(TextId::CouldResearch); }},
    {{PlaceCode::Hut1, PlaceCode::Hut1Site},
     [](const HintContext& c) { return c.Done(WorkTarget::Hut1) ? kNoHint : Sees(TextId::CouldBuild); }},
    {{PlaceCode::Hut2, PlaceCode::Hut2Site},
     [](const HintContext& c) { return c.Done(WorkTarget::Hut2) ? kNoHint : Sees(TextId::CouldBuild); }},
    {{PlaceCode::Hut3, PlaceCode::Hut3Site},
     [](const HintContext& c) { return c.Done(WorkTarget::Hut3) ? kNoHint : Sees(TextId::CouldBuild); }},
    {{PlaceCode::Hospital, PlaceCode::HospitalSite},
     [](const HintContext&) { return Sees(TextId::SeesHospital); }},
    {{PlaceCode::SewingHut}, [](const HintContext&) { return Sees(TextId::SeesSewingHut); }},
    {{PlaceCode::LovelyHut, PlaceCode::LovelyHutFront},
     [](const HintContext& c) { return c.Done(WorkTarget::LovelyHut) ? kNoHint : Sees(TextId::CouldBuild); }},
    {{PlaceCode::ThornyBush, PlaceCode::ClearedBush},
     [](const HintContext&) { return Sees(TextId::SeesThorns); }},
    {{PlaceCode::FireBurning, PlaceCode::FirePit},
     [](const HintContext& c) {
       // Both codes share this row and the clock decides between them, so the hint depends on the
       // fire's end time and not on which of the two codes the cell has.
       const bool burns = c.record.fireUntil != 0 && c.record.fireUntil > c.now;
       return burns ? Sees(TextId::SeesFire) : Alone(TextId::SpotForFire);
     }},
    {{PlaceCode::VineWall, PlaceCode::VineWallFront},
     [](const HintContext& c) {
       return Sees(c.Done(WorkTarget::VineWall) ? TextId::SeesWritings : TextId::SeesVines);
     }},
    {{PlaceCode::Water},
     [](const HintContext& c) {
       // One water code covers two waters, told apart by the foot's x: 499 is still the ocean, 500
       // is already the lagoon.
       if (c.x < 500) return Sees(c.game.IsFishStockExhausted() ? TextId::SeesAlgae : TextId::SeesOcean);
       const bool expert = c.villager.farming >= 88 || c.villager.research >= 88;
       // Needs all three: the fish project still open, farming at exactly level 3, and a villager
       // with 88 or more in farming or research. If one is missing, the gong piece decides the
       // lagoon's text.
       if (!c.Done(WorkTarget::AlgaeEatingFish) && c.Level(TechArea::Farming) == 3 && expert)
         return Sees(TextId::IdentifiesFish);
       return Sees(c.Done(WorkTarget::SunkenGongPiece) ? TextId::SeesLagoon : TextId::TooDeep);
     }},
    {{PlaceCode::OtherWater},
     [](const HintContext& c) {
       // This compares the villager's own position, not the foot point in c.x; CarryTo puts the
       // foot 20 to the right of it and 65 below.
       if (c.villager.x > 1177 && c.villager.y > 1370) return Sees(TextId::SeesUnderWater);
       // Unlike kNoHint, this wipes the line, so a hint from the place before doesn't linger while
       // the villager hangs over this water.
       return Hint{0, false, true};
     }},
    {{PlaceCode::BurialGround}, [](const HintContext&) { return Sees(TextId::SeesBurialGround); }},
    {{PlaceCode::Stream},
     [](const HintContext& c) {
       if (c.Done(WorkTarget::Dam)) return kNoHint;
       return Sees(c.Level(TechArea::Engineering) < 2 ? TextId::StreamBarelyPasses : TextId::CouldBuildDam);
     }},
    {{PlaceCode::TwistedWood},
     [](const HintContext& c) {
       // The cutting tool must be begun but not finished. This case comes first, so a villager
       // skilled in both research and farming sees the wood for the tool before the scarecrow.
       if (!c.Done(WorkTarget::CuttingTool) && c.Progress(WorkTarget::CuttingTool) > 0 &&
           c.villager.research >= 88)
         return Sees(TextId::SeesFlexibleWood);
       // The birds' warning is queued the first time they are found at the crops.
       if (c.villager.farming >= 88 && c.game.CheckBirdsEatCrops()) return Sees(TextId::CouldMakeScarecrow);
       return Sees(TextId::SeesTwistedWood);
     }},
    {{PlaceCode::HerbPlant3, PlaceCode::HerbPlant1, PlaceCode::HerbPlant4, PlaceCode::HerbPlant2,
      PlaceCode::HerbPlant5, PlaceCode::HerbPlant6, 54},
     [](const HintContext&) { return Sees(TextId::SeesStrangePlant); }},
    {{PlaceCode::Field},
     [](const HintContext& c) {
       // The dam comes first, so an unfinished scarecrow is not mentioned while the field still
       // lacks water.
       if (!c.Done(WorkTarget::Dam)) return Sees(TextId::NeedsIrrigation);
       if (c.Progress(WorkTarget::Scarecrow) == 1) return Sees(TextId::SeesUnfinishedScarecrow);
       return Sees(TextId::CanWorkFields);
     }},
    {{PlaceCode::SewingHutSite}, [](const HintContext&) { return Sees(TextId::CouldBuild); }},
    {{PlaceCode::DryGrass}, [](const HintContext&) { return Sees(TextId::SeesDryGrass); }},
    {{PlaceCode::DryWood}, [](const HintContext&) { return Sees(TextId::SeesDryWood); }},
    {{PlaceCode::Ruins},
     [](const HintContext& c) {
       if (c.Done(WorkTarget::RuinsDig)) return Sees(TextId::SeesMosaic);
       return Sees(c.Progress(WorkTarget::RuinsDig) == 0 ? TextId::SeesCoveredFloor
                                                         : TextId::SeesRestoration);
     }},
    {{PlaceCode::CauldronSpot},
     [](const HintContext& c) {
       if (c.Done(WorkTarget::Cauldron) || c.Level(TechArea::Exploration) < 2) return kNoHint;
       return Sees(TextId::SeesSomething);
     }},
    {{PlaceCode::ToolPlace},
     [](const HintContext& c) {
       const bool started = c.Done(WorkTarget::CuttingTool) || c.Progress(WorkTarget::CuttingTool) > 0;
       if (started || c.Level(TechArea::Exploration) < 2) return kNoHint;
       return Sees(TextId::SeesSomething);
     }},
};

// Children never reach the table. They get nothing on a free cell, one text for a mushroom and one
// shared text for every other code.
Hint PlaceHint(const HintContext& c, int32_t code) {
  if (c.villager.IsChild()) {
    if (code == PlaceCode::Free) return kNoHint;
    return Sees(code == PlaceCode::Mushroom ? TextId::SeesMushroom : TextId::LooksExcitedly);
  }
  for (const HintRow& row : kHints)
    if (std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end()) return row.hint(c);
  return kNoHint;
}

}  // namespace

void MainScreen::DrawBackground() {
  if (!graphics_) return;
  const GameRecord& record = game_.record;
  graphics_->FillRect(&screenRect_, 0, 0, 0, 1.0f);
  // Keeps the world's layers inside the island view. They are painted from back to front, each
  // over the last, so the order of the calls below decides what covers what: the village hides the
  // first set of birds and is hidden by the second.
  graphics_->SetClipRect(kViewRect.left, kViewRect.top, kViewRect.right, kViewRect.bottom);
  mapPicture_.Draw(record.cameraX, record.cameraY);
  scenery_.DrawWaves();
  scenery_.Draw();
  effects_.DrawLayer(EffectLayer::WorldBack);
  birds_.Draw(1);
  village_.DrawWorld();
  effects_.DrawLayer(EffectLayer::WorldFront);
  birds_.Draw(0);
  if (showWalkGrid_) walkGrid_.DebugDraw();
  // Must come before DrawHud, or the HUD would be cut to the island view as well. The screen
  // effects follow last so that they lie over the HUD.
  graphics_->ResetClipRect();
  DrawHud();
  effects_.DrawLayer(EffectLayer::Screen);
}

void MainScreen::DrawHud() {
  // Only the picture depends on the graphics; the labels' texts are set either way.
  if (graphics_) graphics_->DrawImage(hudImage_.get(), 0, 0);
  auto set = [this](HudLabel label, const std::string& text) {
    hudValues_[static_cast<int>(label)]->SetText(text.c_str());
  };
  set(HudLabel::Population, std::to_string(game_.GetPopulation()));
  set(HudLabel::Food, std::to_string(game_.record.food));
  set(HudLabel::TechPoints, std::to_string(game_.record.techPoints));
  const Villager* selected = village_.Get(game_.selectedVillager);
  if (selected == nullptr) {
    // Empties the three labels, which would otherwise keep the texts of the villager selected
    // before.
    for (HudLabel label : {HudLabel::Name, HudLabel::Skill, HudLabel::Action}) set(label, "");
    return;
  }
  set(HudLabel::Name, NameOnHud(*selected));
  set(HudLabel::Skill, SkillOnHud(village_, game_.selectedVillager, textManager_));
  set(HudLabel::Action, selected->isTotem != 0 ? ""
                                               : std::string(selected->statusText,
                                                             strnlen(selected->statusText, kStatusTextSize)));
}

// The status line has a field of its own outside hudValues_, so its label must not be used as an
// index there.
std::string MainScreen::GetHudText(HudLabel label) const {
  const TextField* field = label == HudLabel::Status ? statusLabel_ : hudValues_[static_cast<int>(label)];
  char text[TextField::kMaxLength + 1] = {};
  field->GetText(text, sizeof text);
  return text;
}

// When StatusLine has nothing to say, neither the text nor its expiry is touched, and the line
// before runs out on its own time.
void MainScreen::ShowStatusText(int textId) {
  if (std::optional<std::string> line = StatusLine(textId, game_, textManager_, GameNow()))
    SetStatusLine(*line, kStatusSeconds);
}

void MainScreen::ShowPlaceHint(int worldX, int worldY) {
  const Villager* held = village_.Get(heldVillager_);
  if (held == nullptr) return;
  const HintContext context{game_, game_.record, *held, worldX, GameNow()};
  const Hint hint = PlaceHint(context, walkGrid_.GetCell(worldX, worldY));
  // Tested before the text id, because an emptying hint carries id 0 and would otherwise pass for
  // no hint.
  if (hint.empties) {
    SetStatusLine("", kHintSeconds);
  } else if (hint.textId != 0) {
    const char* pronoun = textManager_.GetString(held->sex == 1 ? TextId::He : TextId::She);
    const char* text = textManager_.GetString(hint.textId);
    SetStatusLine(hint.alone ? std::string(text) : std::string(pronoun) + text, kHintSeconds);
  }
}

// Each call replaces the text and starts its time afresh, in game time; a short hint can thus cut
// short a longer status text.
void MainScreen::SetStatusLine(const std::string& text, uint32_t seconds) {
  statusLabel_->SetText(text.c_str());
  statusExpiry_ = GameNow() + seconds;
}

// Leaves statusExpiry_ as it is; TogglePause resets that separately.
void MainScreen::ClearStatusLine() { statusLabel_->SetText(""); }
