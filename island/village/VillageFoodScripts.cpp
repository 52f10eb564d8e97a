// The food, fire, herb, research and stew scripts.
// To add a script: declare it in VillageFoodScripts.inc, write it here from ScriptSteps.
#include <iterator>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "island/CollectableSpawner.h"
#include "island/village/ScriptSteps.h"
#include "island/village/Village.h"

namespace {

// Builds the queue of actions a villager works through on an errand. A method gets its ScriptSteps
// from ScriptFor, leaves if there is none, adds steps and ends with Start; random draws and looks
// at game_->record happen while the queue is built, not when the villager arrives. Result marks
// the point where the village really changes, through the Resolve method for that target, so its
// place among the walks and drops matters.
constexpr int32_t kBeaker = 2, kTestTube = 81, kBush = 12, kDirtCrunch = 22, kSplash = 65, kScraping = 86,
                  kWhoosh = 84, kTearing = 85, kCooking = 100;

constexpr Span kTableX{821, 1000}, kTableY{630, 632};
// What an inspired researcher fetches, by a draw of 7.
constexpr int32_t kResearchObjects[] = {
    HeldItem::ResearchPropA, HeldItem::ResearchPropB, HeldItem::ResearchPropD, HeldItem::DryGrass,
    HeldItem::ResearchPropE, HeldItem::ResearchPropE, HeldItem::ResearchPropC,
};

constexpr Span kFieldRowsY[] = {{1070, 1099}, {1120, 1139}, {1165, 1184}, {1200, 1219}};
constexpr Span kFoodBinX{1130, 1141}, kFoodBinY{970, 974};
constexpr Span kFieldEdgeX{947, 956}, kFieldEdgeY{1038, 1047};
constexpr int kCropDislikeChance = 75, kCropDetourChance = 26;

constexpr Span kBeachX{29, 228}, kBeachY{1405, 1543};
constexpr Point kFirePit{774, 894};

// The strange plants 1, 3, 4, 5 and 6, studied after one pattern: the plant
// seen, then looked at closely; the fourth lies beyond the cliffs.
struct HerbStudy {
  int herb;
  Point first, second;
  Point wayBack[3];
  // Says how many wayBack entries are real; the rest are zero, and walking them would send the
  // villager to 0, 0.
  int wayBackSteps;
};
constexpr HerbStudy kHerbStudies[] = {
    {1, {969, 186}, {969, 186}, {}, 0},
    {3, {139, 118}, {139, 118}, {}, 0},
    {4, {1538, 382}, {1538, 382}, {{1448, 309}, {1249, 366}, {1062, 586}}, 3},
    {5, {1286, 70}, {1283, 72}, {}, 0},
    {6, {1611, 1391}, {1613, 1393}, {}, 0},
};
constexpr Span kHerb2X{875, 903};

// A herb's trip from its plant to the stew pot and the ingredient it makes.
struct StewHerb {
  int32_t herb;
  // The draw stops one short of xDraw: Herb2 gives 875 plus 0 to 28, so 875 to 903, the same
  // bounds as kHerb2X.
  int32_t x, xDraw;  // x + R(xDraw); no draw for 0
  int32_t y;
  Point waypoints[3];
  int waypointCount;
  // Goes into a slot of potIngredients, where 0 marks a free place, so it must not be 0. Its
  // number need not follow the plant's: Herb2 makes StewHerb4.
  int32_t ingredient;
};
constexpr StewHerb kStewHerbs[] = {
    {WorkTarget::Herb1, 971, 0, 186, {{977, 397}, {1065, 623}, {951, 821}}, 3, WorkTarget::StewHerb1},
    {WorkTarget::Herb2, 875, 29, 1617, {{1100, 1316}}, 1, WorkTarget::StewHerb4},
    {WorkTarget::Herb3, 139, 0, 118, {{951, 821}}, 1, WorkTarget::StewHerb3},
    {WorkTarget::Herb4, 1538, 0, 382, {{1065, 623}, {951, 821}}, 2, WorkTarget::StewHerb2},
    {WorkTarget::Herb5, 1281, 7, 70, {{1065, 623}, {951, 821}}, 2, WorkTarget::StewHerb5},
    {WorkTarget::Herb6, 1606, 5, 1391, {{1114, 1389}}, 1, WorkTarget::StewHerb6},
};
constexpr int32_t kStewFoodNeeded = 10;  // the tribe must have more than this

constexpr int kAlgaeFishMissAbove = 80;

}  // namespace

void Village::Research(int villager, bool walkFirst) {
  ScriptSteps s = ScriptFor(villager, "Research");
  if (!s) return;
  s.Status(TextId::Researching);
  if (game_->selectedVillager == villager) PostStatusMessage(TextId::AttemptingResearch);
  if (walkFirst) s.Walk(kTableX, kTableY);
  const int32_t level = game_->record.techLevels[TechArea::Science].level;
  // The chance of an inspired fetch rises with the Science level: draws from 95 up pass at level 1
  // (5 in 100), from 80 at level 2 (20) and from 65 at level 3 (35).
  if (Random(100) >= 95 - (level - 1) * 15) {
    s.Walk(800, 619)
        .Hide(3)
        .Hold(kResearchObjects[Random(7)])
        .Walk(kTableX, kTableY)
        .Drop()
        .Work(Draw(10, 19));
  } else {
    auto tool = [] { return Random(100) < 50 ? kBeaker : kTestTube; };
    s.Walk(kTableX, kTableY).Sound(tool()).Work(Draw(7, 11)).Sound(tool());
  }
  // The points come before the closing work and walk, so they are already earned if the villager
  // is interrupted there.
  s.Practise(Skill::Research).Result(WorkTarget::Research).Work(Draw(10, 19)).Stop().Walk(kTableX, kTableY);
  s.Start();
}

void Village::TendCrops(int villager) {
  ScriptSteps s = ScriptFor(villager, "TendCrops");
  if (!s) return;
  // A dislike of either is enough, but one time in four the villager does the work all the same. A
  // refusal leaves before Start.
  if ((Dislikes(villager, Interest::Turnips) || Dislikes(villager, Interest::Vegetables)) &&
      Random(100) < kCropDislikeChance) {
    RefuseAndRunAway(villager, true);
    return;
  }
  const bool planting = game_->record.crops <= 0;
  const uint32_t crouch = planting ? 2 : 3;
  s.Status(planting ? TextId::PlantingCrops : TextId::HarvestingCrops);
  // One draw for the whole errand keeps the villager in a straight column, at 1100, 1175, 1250 or
  // 1325.
  const int32_t column = 1100 + 75 * Random(4);
  for (size_t row = 0; row < std::size(kFieldRowsY); ++row) {
    s.Walk(column, kFieldRowsY[row].Draw());
    if (row == 0 && !planting) s.Hold(HeldItem::Vegetables);
    s.Sound(kDirtCrunch).Crouch(crouch);
  }
  s.Practise(Skill::Farming).Stop();
  if (planting) {
    s.Stand(1);
  } else {
    if (Random(100) < kCropDetourChance) s.Walk(kFieldEdgeX, kFieldEdgeY);
    // The harvest counts only here, at the bin: ResolveHarvest moves the yield from crops to food
    // when this result is reached. The planting branch queues no result, just the farming
    // practice.
    s.Walk(kFoodBinX, kFoodBinY).Sound(kBush).Crouch(1).Drop().Result(WorkTarget::Crops);
  }
  s.Stop().Start();
}

void Village::WaterCrops(int villager) {
  ScriptSteps s = ScriptFor(villager, "WaterCrops");
  if (!s) return;
  s.Status(TextId::WateringCrops).Walk(1404, 804).Sound(kSplash).CrouchPose(2).Hold(HeldItem::Water).Stop();
  const int32_t column = 1100 + 75 * Random(4);
  // The four pourings stay within the second row's band, 1120 to 1139, at one column. No result
  // follows; watering brings farming practice alone.
  for (int i = 0; i < 4; ++i) s.Walk(column, kFieldRowsY[1].Draw()).Sound(kSplash).CrouchPose(1);
  s.Drop().Stop().Practise(Skill::Farming).Start();
}

void Village::GatherDryGrass(int villager) {
  ScriptSteps s = ScriptFor(villager, "GatherDryGrass");
  if (!s) return;
  s.Status(TextId::GatheringDryGrass).Walk(208, 111).Sound(kTearing).Crouch(3).Stop().Work(2);
  s.Sound(kTearing).Crouch(3).Stop().Hold(HeldItem::DryGrass);
  s.Walk(141, 217).Walk(208, 268).Walk(267, 270).Walk(342, 357).Walk(427, 635).Walk(478, 765);
  // Result comes last, so kindlingPlaced is set only once the grass has been carried to the pit
  // and dropped.
  s.Walk(kFirePit.x, kFirePit.y)
      .Sound(kDirtCrunch)
      .Crouch(3)
      .Drop()
      .Stop()
      .Result(WorkTarget::Kindling)
      .Start();
}

void Village::GatherFirewood(int villager) {
  ScriptSteps s = ScriptFor(villager, "GatherFirewood");
  if (!s) return;
  s.Status(TextId::GatheringFirewood).Walk(kBeachX, kBeachY).Sound(kDirtCrunch).Crouch(2).Stop();
  s.Walk(kBeachX, kBeachY).Sound(kDirtCrunch).Crouch(4).Stop().Hold(HeldItem::Driftwood);
  s.Walk(kFirePit.x, kFirePit.y)
      .Sound(kDirtCrunch)
      .Crouch(3)
      .Stop()
      .Result(WorkTarget::Firewood)
      .Drop()
      .Start();
}

void Village::StartFire(int villager) {
  ScriptSteps s = ScriptFor(villager, "StartFire");
  if (!s) return;
  s.Status(TextId::StartingFire).Walk(kFirePit.x, kFirePit.y).Crouch(3).Work(1).Crouch(6);
  s.Result(WorkTarget::LightFire).Start();
}

void Village::StudyHerb1(int villager) { StudyHerb(villager, 1); }
void Village::StudyHerb2(int villager) { StudyHerb(villager, 2); }
void Village::StudyHerb3(int villager) { StudyHerb(villager, 3); }
void Village::StudyHerb4(int villager) { StudyHerb(villager, 4); }
void Village::StudyHerb5(int villager) { StudyHerb(villager, 5); }
void Village::StudyHerb6(int villager) { StudyHerb(villager, 6); }

void Village::StudyHerb(int villager, int herb) {
  ScriptSteps s = ScriptFor(villager, "StudyHerb");
  if (!s) return;
  // Relies on Herb1 to Herb6 being consecutive: herb 3 gives Herb1 + 2. Numbers outside 1 to 6
  // leave without starting.
  const int32_t target = WorkTarget::Herb1 + herb - 1;
  if (target < WorkTarget::Herb1 || target > WorkTarget::Herb6) return;
  s.Status(TextId::StudyingPlant);
  const HerbStudy* study = nullptr;
  for (const HerbStudy& h : kHerbStudies)
    if (h.herb == herb) study = &h;
  if (study != nullptr) {
    s.Walk(study->first.x, study->first.y).Face(Facing::UpRight, 0).TurnAway(3);
    s.Walk(study->second.x, study->second.y)
        .CrouchPose(3)
        .Work(3)
        .Sound(kBush)
        .TurnAway(2)
        .Stop()
        .CrouchPose(3);
  } else {
    s.Walk(kHerb2X.Draw(), 1617);
    switch (Random(3)) {
      case 0:
        s.TurnAway(3).Face(Facing::UpRight, 3).Work(3).Sound(kBush).TurnAway(2).Stop();
        break;
      case 1:
        s.Sound(kBush).CrouchPose(3).Work(5).Stop();
        break;
      default:
        s.Sound(kBush).CrouchPose(3).Work(4).Sound(kBush).CrouchPose(2).Stop();
        break;
    }
  }
  // Understood already, the plant only trains the healer.
  if (game_->record.projects[target].done != 0) {
    s.Practise(Skill::Healing);
  } else {
    // ResolveHerb tests done again, since another villager may learn the plant while this one is
    // still on its way.
    s.Result(target);
  }
  if (study != nullptr) {
    for (int i = 0; i < study->wayBackSteps; ++i) s.Walk(study->wayBack[i].x, study->wayBack[i].y);
  }
  s.Start();
}

void Village::StartStew(int villager) {
  ScriptSteps s = ScriptFor(villager, "StartStew");
  if (!s) return;
  s.Status(TextId::StartingStew);
  const int32_t fireUntil = game_->record.fireUntil;
  // Zero means no fire, and a fire counts as out in the very second it is due to end. The queue is
  // cleared before BeConfused so that no step of the stew is left in it.
  if (fireUntil == 0 || fireUntil <= App::ElapsedSeconds()) {
    ClearActions(villager);
    BeConfused(villager, TextId::NoFireBurning);
    return;
  }
  s.Walk(779, 895).Crouch(2).Sound(kScraping).Result(WorkTarget::StartStew).Sound(kWhoosh).Crouch(2).Stop();
  s.Start();
}

// Here herb is a WorkTarget value, not the 1 to 6 that StudyHerb takes. It is looked up before a
// script is asked for, so an unknown one is logged and nothing else happens.
void Village::AddHerbToStew(int villager, int32_t herb) {
  const StewHerb* trip = nullptr;
  for (const StewHerb& h : kStewHerbs)
    if (h.herb == herb) trip = &h;
  if (trip == nullptr) {
    log_->Printf("AddHerbToStew: %i is no strange plant; nothing is queued.", herb);
    return;
  }
  ScriptSteps s = ScriptFor(villager, "AddHerbToStew");
  if (!s) return;
  const int32_t x = trip->x + (trip->xDraw > 0 ? Random(trip->xDraw) : 0);
  s.Status(TextId::AddingHerb).Walk(x, trip->y).Work(3).Sound(kDirtCrunch).Crouch(2).Stop();
  s.Work(3).Hold(HeldItem::Herb);
  for (int i = 0; i < trip->waypointCount; ++i) s.Walk(trip->waypoints[i].x, trip->waypoints[i].y);
  // Whether the pot has room is settled on arrival: ResolveStewHerb takes the first free of three
  // slots or leaves the villager confused.
  s.Walk(787, 909).Sound(kCooking).Work(3).Drop().Stop().Result(trip->ingredient).Start();
}

void Village::AddFoodToStew(int villager) {
  ScriptSteps s = ScriptFor(villager, "AddFoodToStew");
  if (!s) return;
  s.Status(TextId::AddingFood);
  // A stock of 10 is refused and 11 goes on. ResolveStewFood takes its 10 only at the pot and
  // stops at zero, because the stock may have shrunk during the walk.
  if (game_->record.food <= kStewFoodNeeded) {
    ClearActions(villager);
    BeConfused(villager, TextId::TooLittleFoodForStew);
    return;
  }
  s.Walk(967, 1011).Walk(1143, 985).Work(3).Sound(kDirtCrunch).Crouch(2).Stop().Work(3);
  s.Hold(HeldItem::Vegetables).Walk(938, 957).Walk(784, 903).Sound(kCooking).Work(3).Drop().Stop();
  s.Result(WorkTarget::StewFood).Start();
}

void Village::AddWaterToStew(int villager) {
  ScriptSteps s = ScriptFor(villager, "AddWaterToStew");
  if (!s) return;
  s.Status(TextId::AddingWater).Walk(1006, 859).Walk(1405, 823).Crouch(2).Sound(kSplash).CrouchPose(2).Stop();
  s.Hold(HeldItem::Water)
      .Walk(1083, 851)
      .Walk(826, 935)
      .Walk(818, 887)
      .Crouch(3)
      .Sound(kSplash)
      .CrouchPose(2);
  s.Stop().Drop().Result(WorkTarget::StewWater).Start();
}

void Village::CatchAlgaeEatingFish(int villager) {
  ScriptSteps s = ScriptFor(villager, "CatchAlgaeEatingFish");
  if (!s) return;
  s.Status(TextId::CatchingAlgaeFish).Walk(1440, 693).Swim(Draw(5, 14)).Sound(kSplash).Hide(1).Stop().Swim(5);
  // Draws 81 to 99 miss, 19 in 100; that branch queues no result, so the villager comes back with
  // nothing.
  if (Random(100) > kAlgaeFishMissAbove) {
    s.Walk(1250, 790).Wave(4);
  } else {
    s.Sound(kSplash).Hide(1).Stop().Hold(HeldItem::AlgaeEatingFish).Walk(279, 633).Walk(212, 593).Crouch(2);
    s.Sound(kSplash)
        .CrouchPose(1)
        .Drop()
        .Result(WorkTarget::AlgaeEatingFish)
        .Hint(TextId::NotEnoughAlgaeFish);
    s.Stop().Face(Facing::UpLeft, 3).Stand(4);
  }
  s.Start();
}

// Adds to the caller's script, so call it before Start. Half the time a villager that does not
// mind jumping jumps once, twice or three times, in shares of 50, 25 and 25 percent. Otherwise it
// fidgets, unless it dislikes dancing, and then nothing is added.
void Village::Rejoice(ScriptSteps& s, int villager) {
  if (Random(100) < 50 && !Dislikes(villager, Interest::Jumping)) {
    s.Jump();
    if (Random(100) < 50) {
      s.Jump();
      if (Random(100) < 50) s.Jump();
    }
  } else if (!Dislikes(villager, Interest::Dancing)) {
    s.Fidget(4);
  }
}

// The find's kind is read now: by the time the child gets there it is gone
// from the island.
void Village::PickMushroom(int villager) {
  ScriptSteps s = ScriptFor(villager, "PickMushroom");
  if (!s) return;
  ClearActions(villager);
  const int32_t kind = finds_ != nullptr ? finds_->kind : int32_t{CollectableKind::Mushroom};
  s.Status(TextId::PickingMushroom).Hold(HeldItem::Nothing).Crouch(1).Sound(kDirtCrunch);
  // The find leaves the island before the child holds it. ResolveTakeFind recognises rival
  // children by their status text and this queued target, so a change to either must be made there
  // as well.
  s.Result(WorkTarget::TakeMushroom).Hold(HeldItem::FirstCollectable + kind).Stop();
  const Villager& v = villagers[villager];
  // The position read now is still right when the child sets off, because the steps before this
  // include no walk. From this corner the way home takes two extra points.
  if (v.x > 1000 && v.y < 500) s.Walk(1160, 402).Walk(1070, 641);
  s.Walk(1060, 990).Walk(kFoodBinX, kFoodBinY).Sound(kBush).Crouch(2).Stop();
  s.Result(kind == CollectableKind::Mushroom ? WorkTarget::Mushroom : WorkTarget::BigMushroom).Drop();
  Rejoice(s, villager);
  s.Start();
}

void Village::CollectItem(int villager) {
  ScriptSteps s = ScriptFor(villager, "CollectItem");
  if (!s) return;
  ClearActions(villager);
  const int32_t kind = finds_ != nullptr ? finds_->kind : 0;
  // The range test guards the collected array. Whether the child rejoices is settled before
  // delivery, because ResolveCollectable then marks the kind as collected.
  const bool isNew = kind >= 0 && kind < kCollectableKinds && game_->record.collected[kind] == 0;
  switch (finds_ != nullptr ? finds_->GetRarity() : int32_t{Rarity::Common}) {
    case Rarity::AlreadyCollected:
      s.Status(TextId::CollectingForScientists);
      break;
    case Rarity::Uncommon:
      s.Status(TextId::CollectingUncommonItem);
      break;
    case Rarity::Rare:
      s.Status(TextId::CollectingRareItem);
      break;
    default:
      s.Status(TextId::CollectingNewItem);
      break;
  }
  s.Hold(HeldItem::Nothing).Crouch(1).Sound(kDirtCrunch).Result(WorkTarget::TakeCollectable);
  s.Hold(HeldItem::FirstCollectable + kind).Stop();
  const Villager& v = villagers[villager];
  if (v.x > 1000 && v.y < 500) s.Walk(1160, 402).Walk(1070, 641);
  // Result must come before Drop: ResolveCollectable works out the kind from heldItem, and with
  // empty hands it would collect nothing.
  s.Walk(797, 656).Walk(800, 619).Sound(kBush).Result(WorkTarget::Collectable).Drop().Hide(5).Stop();
  if (isNew) Rejoice(s, villager);
  s.Start();
}
