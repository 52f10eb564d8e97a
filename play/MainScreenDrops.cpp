// Letting go of a carried villager: the place under its feet decides what it
// learns and does, or whom it meets when it is let go onto another villager.
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/IslandLinks.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "island/PlaceCode.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "play/MainScreen.h"

namespace {

// Where a villager let go at the latest stands: back onto the island.
constexpr int32_t kMinX = 1, kMaxX = 1610, kMinY = 1, kMaxY = 1600;
// The ocean lies left of this sprite x, the pond from it on.
constexpr int32_t kPondFromX = 800;
// A nudged villager heads for this spot, which no blocked cell or water covers.
constexpr int32_t kNudgeX = 795, kNudgeY = 1500;
// More steps than any diagonal across the island needs.
constexpr int kMaxNudgeSteps = 2000;

// Reaching this value is enough: 87 is refused and 88 passes. The crate tests building, the
// cutting tool research, and the algae-eating fish either farming or research.
constexpr int32_t kMasterSkill = 88;
constexpr int32_t kScarecrowFarming = 50;
// Used here as a threshold for offering new clothes; the drop itself takes no points.
constexpr int32_t kClothesPrice = 5000;

constexpr SoundId kSplashSound = 65, kScrapeSound = 86;

// One drop being dispatched: the villager, the services, and the small verbs
// of the place table.
struct Drop {
  // The members are references, so a Drop is valid just for the dispatch it is built for and must
  // not be stored.
  MainScreen& screen;
  Village& village;
  Game& game;
  SoundBank& sounds;
  EffectSprites& effects;
  int index;
  // The same villager that index names. Village's methods take the index, while the handlers read
  // skills and position from the record directly.
  Villager& v;

  // Hands out a writable record from a const Drop, which is how TotemSpot can change a project's
  // progress.
  GameRecord& record() const { return game.record; }
  bool Done(int32_t target) const { return record().projects[target].done != 0; }
  int32_t Progress(int32_t target) const { return record().projects[target].progress; }
  int32_t Level(int32_t area) const { return record().techLevels[area].level; }
  bool Dislikes(int32_t interest) const { return village.Dislikes(index, interest); }
  // A fireUntil of 0 means no fire. Otherwise the last second counts as burning: with 500 the fire
  // burns at 500 and is out at 501.
  bool FireBurns() const {
    return record().fireUntil != 0 && record().fireUntil >= static_cast<int64_t>(App::ElapsedSeconds());
  }
  // ReleaseHeldVillager resets the task to None before the dispatch, so a handler that refuses
  // before calling this leaves the villager without one.
  void Taught(int32_t task) const { v.taughtTask = task; }
  void OneShot(int32_t textId) const { game.QueueOneShot(textId); }
  void Queue(int32_t textId) const { game.QueueMessage(textId, ScreenState::MainGame); }
  void Refuse(int32_t textId) const { village.BeConfused(index, textId); }
  void Refuse() const { village.BeConfusedDefault(index); }
  void RunAway() const { village.RunAway(index); }
};

// Dislikes are tested first, then the stock, then the farming level. The task is taught after all
// three pass, so a villager who runs away or is refused does not keep it.
void CoconutTrees(const Drop& d) {
  if (d.Dislikes(Interest::Coconuts) || d.Dislikes(Interest::Heights)) return d.RunAway();
  if (d.record().coconuts < 1) return d.screen.ShowStatusText(TextId::NoCoconutsLeft);
  if (d.Level(TechArea::Farming) < 2) return d.Refuse();
  d.Taught(TaughtTask::Coconuts);
  d.village.HarvestCoconuts(d.index);
}

void ResearchTable(const Drop& d) {
  d.OneShot(TextId::ResearchTip);
  d.Taught(TaughtTask::Research);
  d.village.Research(d.index, false);
}

// Children and nursing mothers get here too, since ReleaseHeldVillager counts the bin as an eating
// place.
void FoodBin(const Drop& d) {
  if (d.record().food > 0) return d.village.Eat(d.index);
  d.Refuse(TextId::TooLittleFoodForStew);
}

// A hut's site: built by the villager taught it, looked over once done.
void HutSite(const Drop& d, int32_t hut, int32_t task) {
  // A finished building is looked over without teaching a task. The task is set just on the way to
  // building.
  if (d.Done(hut)) return d.village.ExamineHut(d.index, hut);
  d.Taught(task);
  d.village.BuildAtSite(d.index, hut, false);
}

// The tip is queued before the hut's state is looked at, so a finished hut brings it up as well.
void Hut1(const Drop& d) {
  d.OneShot(TextId::BuilderTip);
  HutSite(d, WorkTarget::Hut1, TaughtTask::Hut1);
}
void Hut2(const Drop& d) { HutSite(d, WorkTarget::Hut2, TaughtTask::Hut2); }
void Hut3(const Drop& d) { HutSite(d, WorkTarget::Hut3, TaughtTask::Hut3); }

// HutSite is used here for the unfinished hospital alone. Once it stands, the sick recover in it
// and the healthy look it over.
void Hospital(const Drop& d) {
  if (!d.Done(WorkTarget::Hospital)) return HutSite(d, WorkTarget::Hospital, TaughtTask::Hospital);
  if (d.v.sick != 0) return d.village.RecoverAtHospital(d.index);
  d.village.ExamineHut(d.index, WorkTarget::Hospital);
}

void SewingHut(const Drop& d) {
  // Exactly 5000 points is enough. The screen just notes the villager here and asks on the next
  // frame, after the release has finished.
  if (d.Done(WorkTarget::SewingHut) && d.record().techPoints >= kClothesPrice)
    return d.screen.AskAboutClothes(d.index);
  d.Refuse(TextId::TooFewPointsForClothes);
}

void LovelyHut(const Drop& d) {
  if (d.Done(WorkTarget::LovelyHut)) return;
  d.Taught(TaughtTask::LovelyHut);
  d.village.RebuildLovelyHut(d.index);
}

// The cleared state is tested before the tool, because the same handler serves the bush and the
// cleared bush.
void ThornyBushes(const Drop& d) {
  if (d.Done(WorkTarget::Briars)) return d.village.AdmireGongEncasement(d.index);
  if (!d.Done(WorkTarget::CuttingTool)) return d.Refuse(TextId::SharpToolNeeded);
  d.Taught(TaughtTask::Briars);
  d.village.ClearBriarsWithApproach(d.index);
}

// Each drop moves the stew on by one stage: cauldron, then water, then food. After that the
// villager is refused with a call for herbs, which are added by drops on the plants in
// StrangePlant.
void FireWithStew(const Drop& d) {
  // Tested first so that a finished stew can be eaten even with the fire out or by a villager who
  // dislikes cooking.
  if (d.game.stewRecipe != 0) return d.village.EatAtFeast(d.index);
  if (!d.Done(WorkTarget::Cauldron)) return;
  if (!d.FireBurns()) return d.Refuse(TextId::NoFireBurning);
  if (d.Dislikes(Interest::Cooking)) return d.RunAway();
  if (d.game.cauldronPlaced == 0) return d.village.StartStew(d.index);
  if (d.game.stewWaterAdded == 0) return d.village.AddWaterToStew(d.index);
  if (d.game.stewFoodAdded != 0) return d.Refuse(TextId::HerbsNeeded);
  d.village.AddFoodToStew(d.index);
}

void VineWall(const Drop& d) {
  if (d.Done(WorkTarget::VineWall)) {
    d.village.ReadWallWritings(d.index);
    return d.Queue(TextId::AncientWritings);
  }
  // Also picks the refusal: at culture level 3 the villager lacks the tool, below it the markings
  // mean nothing to it.
  const bool culture = d.Level(TechArea::Culture) == 3;
  if (culture && d.game.CheckTechRequirement(WorkTarget::VineWall)) {
    d.Taught(TaughtTask::Vines);
    return d.village.RemoveVines(d.index);
  }
  d.Refuse(culture ? TextId::SharpToolNeeded : TextId::MarkingsMakeNoSense);
}

void Gong(const Drop& d) {
  // The ready time must have passed: with 600 the gong rings from 601. Until then the drop falls
  // through to the encasement.
  if (d.Done(WorkTarget::RestoredGong) &&
      d.record().gongReadyTime < static_cast<int64_t>(App::ElapsedSeconds()))
    return d.village.RingGong(d.index);
  if (d.Done(WorkTarget::Briars)) return d.village.AdmireGongEncasement(d.index);
  d.Refuse(TextId::SharpToolNeeded);
}

void Crate(const Drop& d) {
  if (d.v.building < kMasterSkill) return d.Refuse(TextId::TrainedBuilderNeeded);
  d.village.TryToOpenCrate(d.index);
}

// Names a single villager, the one under the stew's effect, and stops holding once either project
// is done. Water and PondBank share it so both ways into the pond agree.
bool PondItemFor(const Drop& d) {
  return !d.Done(WorkTarget::SunkenGongPiece) && !d.Done(WorkTarget::PondItem) &&
         d.game.stewEffectVillager == d.index;
}

void Water(const Drop& d) {
  // Played before any check, so a villager who refuses to swim still splashes.
  d.sounds.PlaySound(kSplashSound);
  const bool ocean = d.v.x < kPondFromX;
  if (ocean) d.OneShot(TextId::FishingTip);
  if (d.Dislikes(Interest::Swimming)) return d.RunAway();
  // Nursing mothers are let through to water by ReleaseHeldVillager; stopping here keeps them from
  // being taught fishing or sent to swim.
  if (d.v.IsNursing()) return d.village.IdleUnsure(d.index);
  const bool farmingMastered = d.Level(TechArea::Farming) == 3;
  if (ocean) {
    // The message does not stop the drop: the villager is still taught fishing and sent to fish.
    if (farmingMastered && d.game.IsFishStockExhausted() && !d.Done(WorkTarget::AlgaeEatingFish))
      d.Queue(TextId::AlgaeFishNeeded);
    d.Taught(TaughtTask::Fishing);
    return d.village.GoFishing(d.index);
  }
  // In the pond the fish comes before the sunken item, and the item before a plain swim. A master
  // of farming or research therefore goes for the fish while that project is open.
  if (!d.Done(WorkTarget::AlgaeEatingFish) && farmingMastered &&
      (d.v.farming >= kMasterSkill || d.v.research >= kMasterSkill))
    return d.village.CatchAlgaeEatingFish(d.index);
  if (PondItemFor(d)) return d.village.RetrievePondItem(d.index);
  d.village.SwimInPond(d.index);
}

void BurialGround(const Drop& d) {
  // Without a used grave no random number is drawn and the villager always reflects.
  if (d.game.AnyGraveUsed() && Random(100) < 50) return d.village.HonorTheDead(d.index);
  d.village.Reflect(d.index);
}

void Stream(const Drop& d) {
  if (d.Level(TechArea::Engineering) < 2 || d.Done(WorkTarget::Dam)) return d.Refuse();
  d.Taught(TaughtTask::Dam);
  d.village.BuildDam(d.index);
}

void TwistedWood(const Drop& d) {
  // A begun tool takes precedence: a villager with too little research is refused here, and the
  // scarecrow is not considered until the tool is done.
  if (!d.Done(WorkTarget::CuttingTool) && d.Progress(WorkTarget::CuttingTool) > 0) {
    if (d.v.research < kMasterSkill) return d.Refuse(TextId::SkilledScientistNeeded);
    return d.village.FinishCuttingTool(d.index);
  }
  if (d.Done(WorkTarget::Scarecrow)) return;
  if (d.Done(WorkTarget::Dam) && d.v.farming >= kScarecrowFarming) return d.village.BuildScarecrow(d.index);
  d.Refuse(TextId::UnclearWhatToDo);
}

// The strange plants and the herb each gives.
struct Plant {
  int32_t code;
  int32_t herb;  // WorkTarget of its study
  // A member function pointer, so one handler can start any of the six studies; it is called with
  // the villager's index.
  void (Village::*study)(int);
};
constexpr Plant kPlants[] = {
    {PlaceCode::HerbPlant3, WorkTarget::Herb3, &Village::StudyHerb3},
    {PlaceCode::HerbPlant1, WorkTarget::Herb1, &Village::StudyHerb1},
    {PlaceCode::HerbPlant4, WorkTarget::Herb4, &Village::StudyHerb4},
    {PlaceCode::HerbPlant2, WorkTarget::Herb2, &Village::StudyHerb2},
    {PlaceCode::HerbPlant5, WorkTarget::Herb5, &Village::StudyHerb5},
    {PlaceCode::HerbPlant6, WorkTarget::Herb6, &Village::StudyHerb6},
};

// The task is taught up front and taken back after the villager runs away, so one who dislikes
// herbs ends with none.
void StrangePlant(const Drop& d, const Plant& plant) {
  d.Taught(TaughtTask::Herbs);
  if (d.Dislikes(Interest::Herbs)) {
    d.RunAway();
    return d.Taught(TaughtTask::None);
  }
  // Both conditions are needed: a herb not yet studied is studied even while the cauldron waits
  // for herbs.
  if (d.game.cauldronPlaced != 0 && d.Done(plant.herb)) return d.village.AddHerbToStew(d.index, plant.herb);
  (d.village.*plant.study)(d.index);
}

// On release a child is sent to PickMushroom or CollectItem instead, so this answers adults.
void Find(const Drop& d) { d.Refuse(TextId::OnlyChildrenSeeFinds); }

void Field(const Drop& d) {
  if (!d.Done(WorkTarget::Dam)) return d.Refuse(TextId::SoilTooDry);
  d.Taught(TaughtTask::Crops);
  d.village.TendCrops(d.index);
}

void SewingHutSite(const Drop& d) {
  if (d.Done(WorkTarget::SewingHut)) {
    d.Taught(TaughtTask::None);
    return d.village.ExamineHut(d.index, WorkTarget::SewingHut);
  }
  d.Taught(TaughtTask::SewingHut);
  d.village.BuildAtSite(d.index, WorkTarget::SewingHut, false);
}

// Firewood is asked for before kindling, so with both missing the villager names the wood.
void ColdFirePit(const Drop& d) {
  if (d.game.firewoodPlaced == 0) return d.Refuse(TextId::NoFirewood);
  if (d.game.kindlingPlaced == 0) return d.Refuse(TextId::DryGrassNeeded);
  if (d.FireBurns()) return;
  if (d.Dislikes(Interest::Fire)) return d.RunAway();
  // Cleared after the checks, so a refused or frightened villager leaves the flag as it was.
  d.game.fireEffectsPlaced = 0;
  d.village.StartFire(d.index);
}

void DryGrass(const Drop& d) { d.village.GatherDryGrass(d.index); }

// The random draw is made just for villagers who dislike wood, and they still gather it when the
// draw is 50 or more.
void DryWood(const Drop& d) {
  if (d.Dislikes(Interest::Wood) && Random(100) < 50) return d.RunAway();
  d.village.GatherFirewood(d.index);
}

void Ruins(const Drop& d) {
  if (d.Done(WorkTarget::RuinsDig)) return d.village.AdmireMosaic(d.index);
  if (d.Level(TechArea::Engineering) < 3 || d.Level(TechArea::Culture) < 3) return d.Refuse();
  d.Taught(TaughtTask::RuinsDig);
  d.village.UncoverRuins(d.index);
}

// The totem's spot: an Elder Totem set down here uncovers the inlaid gong piece.
void TotemSpot(const Drop& d) {
  // Other villagers depend on the totem having been here: its drop sets the progress to 1, and
  // with that value the next villager retrieves the piece instead of admiring the mosaic.
  if (d.v.isTotem == 0) {
    if (d.Progress(WorkTarget::InlaidGongPiece) == 1) return d.village.RetrieveGongPieceB(d.index);
    return d.village.AdmireMosaic(d.index);
  }
  d.sounds.PlaySound(kScrapeSound);
  d.record().projects[WorkTarget::InlaidGongPiece].progress = 1;
  // Moves the totem up from where it was dropped. NudgeDroppedVillager runs after this and tests
  // the new position.
  d.v.y -= 50;
  for (int i = 0; i < 30; ++i) {
    const int x = 1372 + Random(30);
    d.effects.Spawn(EffectKind::SparkleStrip, x, 1466 + Random(30), 1, false, EffectMotion::Still,
                    EffectLayer::WorldFront);
  }
  if (d.game.scenery != nullptr) d.game.scenery->Rebuild();
}

void PondBank(const Drop& d) {
  if (PondItemFor(d)) return d.village.RetrievePondItem(d.index);
  d.village.DiveIntoPond(d.index, true);
}

void PondLedge(const Drop& d) { d.village.DiveIntoPond(d.index, false); }

void CauldronSpot(const Drop& d) {
  if (d.Done(WorkTarget::Cauldron) || d.Progress(WorkTarget::Cauldron) != 0) return;
  d.village.RetrieveCauldron(d.index);
}

// Starting the tool happens here and finishing it at the twisted wood, so once progress is 1 this
// place just points to the special wood.
void ToolPlace(const Drop& d) {
  if (d.Done(WorkTarget::CuttingTool)) return;
  if (d.Progress(WorkTarget::CuttingTool) >= 1) return d.Refuse(TextId::SpecialWoodNeeded);
  if (d.v.research < kMasterSkill) return d.Refuse(TextId::SkilledScientistNeeded);
  d.village.StartCuttingTool(d.index);
}

void GongPieceA(const Drop& d) {
  if (d.Done(WorkTarget::BoxedGongPiece)) return;
  d.village.RetrieveGongPieceA(d.index);
}

// What each place code does; a code without a row does nothing.
struct PlaceRow {
  int32_t code;
  void (*drop)(const Drop&);
};
// The first matching row wins, and several codes may share a handler. A new code must lie within 2
// to 74, or ReleaseHeldVillager will not pass it on for an ordinary adult.
constexpr PlaceRow kPlaces[] = {
    {PlaceCode::CoconutTrees, CoconutTrees},
    {PlaceCode::CoconutGrove, CoconutTrees},
    {PlaceCode::ResearchTable, ResearchTable},
    {PlaceCode::ResearchTableFront, ResearchTable},
    {PlaceCode::FoodBin, FoodBin},
    {PlaceCode::FoodBinFront, FoodBin},
    {PlaceCode::Hut1, Hut1},
    {PlaceCode::Hut1Site, Hut1},
    {PlaceCode::Hut2, Hut2},
    {PlaceCode::Hut2Site, Hut2},
    {PlaceCode::Hut3, Hut3},
    {PlaceCode::Hut3Site, Hut3},
    {PlaceCode::Hospital, Hospital},
    {PlaceCode::HospitalSite, Hospital},
    {PlaceCode::SewingHut, SewingHut},
    {PlaceCode::LovelyHut, LovelyHut},
    {PlaceCode::LovelyHutFront, LovelyHut},
    {PlaceCode::ThornyBush, ThornyBushes},
    {PlaceCode::ClearedBush, ThornyBushes},
    {PlaceCode::FireBurning, FireWithStew},
    {PlaceCode::StewPot, FireWithStew},
    {PlaceCode::VineWall, VineWall},
    {PlaceCode::VineWallFront, VineWall},
    {PlaceCode::Gong, Gong},
    {PlaceCode::GongFront, Gong},
    {PlaceCode::Crate, Crate},
    {PlaceCode::Water, Water},
    {PlaceCode::BurialGround, BurialGround},
    {PlaceCode::Stream, Stream},
    {PlaceCode::TwistedWood, TwistedWood},
    {PlaceCode::Mushroom, Find},
    {PlaceCode::Collectable, Find},
    {PlaceCode::Field, Field},
    {PlaceCode::SewingHutSite, SewingHutSite},
    {PlaceCode::FirePit, ColdFirePit},
    {PlaceCode::DryGrass, DryGrass},
    {PlaceCode::DryWood, DryWood},
    {PlaceCode::Ruins, Ruins},
    {PlaceCode::MosaicSpot, TotemSpot},
    {PlaceCode::PondBank, PondBank},
    {PlaceCode::PondLedge, PondLedge},
    {PlaceCode::CauldronSpot, CauldronSpot},
    {PlaceCode::ToolPlace, ToolPlace},
    {PlaceCode::GongPieceA, GongPieceA},
};

// OtherWater has no row in the table; it is tested here so that no dust rises from it.
bool IsWater(int32_t code) { return code == PlaceCode::Water || code == PlaceCode::OtherWater; }

}  // namespace

// Plants are searched before the place table because their handler also needs the herb and its
// study. An unknown or unused villager is ignored.
void MainScreen::DropVillager(int villager, int placeCode) {
  Villager* v = village_.Get(villager);
  if (v == nullptr || v->inUse == 0) return;
  // An Elder Totem only ever reacts to its own spot.
  if (v->isTotem != 0 && placeCode != PlaceCode::MosaicSpot) return;
  const Drop drop{*this, village_, game_, soundBank_, effects_, villager, *v};
  for (const Plant& plant : kPlants)
    if (plant.code == placeCode) return StrangePlant(drop, plant);
  for (const PlaceRow& row : kPlaces)
    if (row.code == placeCode) return row.drop(drop);
}

// A coordinate past an edge lands one pixel inside it: x of -20 becomes 2 and 1700 becomes 1609,
// while 1 and 1610 stay.
void MainScreen::PullOntoIsland(Villager& v) {
  if (v.x < kMinX) v.x = kMinX + 1;
  if (v.x > kMaxX) v.x = kMaxX - 1;
  if (v.y < kMinY) v.y = kMinY + 1;
  if (v.y > kMaxY) v.y = kMaxY - 1;
}

// Settles the position, reads the place, wipes the old orders, dispatches, then moves the villager
// off bad ground. heldVillager_ is cleared last because NudgeDroppedVillager finds the villager
// through it.
void MainScreen::ReleaseHeldVillager(Point mouse) {
  const int held = heldVillager_;
  Villager* v = village_.Get(held);
  if (v == nullptr) {
    heldVillager_ = -1;
    return;
  }
  PullOntoIsland(*v);
  // The offsets lead from the sprite's position to its feet. The code is read once, after the pull
  // back onto the island, and the steps below keep using it even if a handler moves the villager.
  const int32_t code = walkGrid_.GetCell(v->x + 20, v->y + 65);
  if (!IsWater(code)) RaiseDust(held, true);
  v->statusText[0] = 0;
  // The old actions and task go before the dispatch; clearing them later would wipe out what the
  // handler has just set.
  village_.ClearActions(held);
  v->taughtTask = TaughtTask::None;

  const bool stewReady = game_.stewRecipe != 0;
  // The pot counts just when a stew is ready, which keeps children and nursing mothers from being
  // sent to cook one.
  const bool eatingPlace = code == PlaceCode::FoodBin || code == PlaceCode::FoodBinFront ||
                           (stewReady && code == PlaceCode::StewPot);
  if (v->IsNursing()) {
    // A nursing mother only eats or bathes her baby.
    if (code == PlaceCode::Water || eatingPlace) DropVillager(held, code);
  } else if (code >= 2 && code <= 74) {
    if (!v->IsChild())
      DropVillager(held, code);
    else if (code == PlaceCode::Mushroom)
      village_.PickMushroom(held);
    else if (code == PlaceCode::Collectable)
      village_.CollectItem(held);
    else if (eatingPlace)
      DropVillager(held, code);
    else
      game_.QueueOneShot(TextId::ChildrenDoNotWork);
  } else if (!IsPaused(game_.record.gameSpeed)) {
    // Reached when the ground holds no place code, and skipped while the game is paused.
    DropOntoVillager(held, mouse);
  }
  if (code == PlaceCode::Water && v->IsChild() && v->isTotem == 0) ShowStatusText(TextId::ChildrenCannotSwim);
  NudgeDroppedVillager();
  village_.EndDrag(held);
  heldVillager_ = -1;
}

// Let go onto another villager: it heals a sick one, else embraces it. The
// one let go is the one that acts, whoever is selected meanwhile.
void MainScreen::DropOntoVillager(int villager, Point mouse) {
  const int target = village_.PickDropTargetAt(mouse.x, mouse.y, villager);
  const Villager* t = village_.Get(target);
  const Villager* v = village_.Get(villager);
  // The pick may find nobody. Totems and the dead neither get healed nor embraced, and a totem
  // does not act on others.
  if (t == nullptr || v == nullptr || target == villager || t->isTotem != 0 || t->health <= 0 ||
      v->isTotem != 0)
    return;
  // Sickness decides before anything else, so a sick target is healed and the housing message is
  // not considered. The target is set waiting before the other starts towards it.
  if (t->sick != 0) {
    village_.ClearActions(target);
    village_.WaitForSomeone(target);
    village_.ClearActions(villager);
    village_.HealSomeone(villager);
    return;
  }
  // A notice alone: the embrace below goes ahead whether or not there is housing.
  if (!village_.HousingAllowsBirth() && t->age > kParentAge && v->age > kParentAge && t->sex != v->sex)
    game_.QueueMessage(TextId::NotEnoughHousing, ScreenState::MainGame);
  village_.ClearActions(target);
  village_.WaitForSomeone(target);
  village_.ClearActions(villager);
  village_.Embrace(villager);
}

void MainScreen::NudgeDroppedVillager() {
  Villager* v = village_.Get(heldVillager_);
  if (v == nullptr) return;
  // Tests the foot point, with the same offsets as the release. Water holds back just children and
  // totems, so other adults stay where they were dropped in it.
  auto stuck = [this, v] {
    const int32_t code = walkGrid_.GetCell(v->x + 20, v->y + 65);
    return IsBlockedCode(code) || (code == PlaceCode::Water && (v->IsChild() || v->isTotem != 0));
  };
  // Tested before each step, so a villager already on free ground does not move.
  for (int step = 0; stuck(); ++step) {
    if (step == kMaxNudgeSteps) {
      // The walk found no free ground: the grid changed under the spot it heads for.
      Log::Instance()->Printf("A dropped villager found no free ground after %i steps; set down at (%i, %i).",
                              kMaxNudgeSteps, kNudgeX, kNudgeY);
      v->x = kNudgeX;
      v->y = kNudgeY;
      return;
    }
    // Two pixels on each axis per step. From (1001, 1200) x reaches 795 after 103 steps, then
    // swings between 793 and 795 while y goes on to 1500.
    v->x += v->x >= kNudgeX ? -2 : 2;
    v->y += v->y >= kNudgeY ? -2 : 2;
  }
}
