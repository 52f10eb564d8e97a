// The work scripts: fishing, the finds in the pond and the gong pieces,
// eating, the vines, the crate, the coconuts and the building sites. Each
// cycle practises a skill (where it has one) before its work result.
// To add a script: declare it in VillageWorkScripts.inc, write it here from ScriptSteps.
#include <cstring>

#include "engine/Random.h"
#include "engine/Types.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/village/ScriptSteps.h"
#include "island/village/Village.h"

namespace {

constexpr int32_t kBinSound = 12;
constexpr int32_t kWoodSound = 22;
constexpr int32_t kHammerSound = 27;
constexpr int32_t kSplashSound = 65;
constexpr int32_t kTearingSound = 85;
constexpr int32_t kScrapingSound = 86;
constexpr int32_t kEatingSound = 87;
// The farming skill from which a catch can be a big fish.
constexpr int kBigFishFarming = 88;

// Where the catch and the harvest are put down.
constexpr Span kFoodBinX{1130, 1141}, kFoodBinY{970, 974};
// The vine script draws with Random(6), so the number of points and that literal must change
// together.
constexpr Point kVinePoints[] = {{1550, 1077}, {1547, 1032}, {1554, 988},
                                 {1557, 943},  {1526, 938},  {1505, 916}};
constexpr Point kCoconutTrees[] = {{407, 312}, {301, 228}, {530, 279}};
// Taken in order of arrival, not at random; TryToOpenCrate turns away anyone beyond the third.
constexpr Point kCratePlaces[] = {{69, 1029}, {107, 1030}, {139, 1030}};
// Walked from first to last, ending at the spot of the dive.
constexpr Point kPondRoute[] = {{1350, 556}, {1349, 521}, {1295, 506}, {1324, 487}, {1323, 453},
                                {1335, 426}, {1354, 404}, {1440, 386}, {1414, 439}};

// A building site: its base point, its status text while building, and the
// line along which a finished building is looked over.
struct Site {
  // Serves both as the key for SiteOf and as the work result that BuildAtSite queues.
  int32_t target;
  Point base;
  int32_t building;
  Span lineX;
  int32_t lineY;
  // Whether FixHut will work here; false makes it clear the villager's actions instead.
  bool fixable;
};
constexpr Site kSites[] = {
    {WorkTarget::Hospital, {697, 1405}, TextId::BuildingHospital, {704, 883}, 1410, true},
    {WorkTarget::SewingHut, {516, 1567}, TextId::BuildingSewingHut, {516, 645}, 1567, false},
    {WorkTarget::Hut1, {526, 726}, TextId::BuildingSmallHut, {540, 609}, 735, true},
    {WorkTarget::Hut2, {413, 948}, TextId::BuildingSmallHut, {417, 506}, 957, true},
    {WorkTarget::Hut3, {493, 1164}, TextId::BuildingSmallHut, {481, 570}, 1167, true},
};

// Null for a target that is no building site, which each of the three scripts using it has to
// handle.
const Site* SiteOf(int32_t target) {
  for (const Site& site : kSites)
    if (site.target == target) return &site;
  return nullptr;
}

void WalkTo(ScriptSteps& s, const Point& p) { s.Walk(p.x, p.y); }

// The walk to the place where the cutting tool is kept.
void ToToolPlace(ScriptSteps& s) { s.Walk(760, 632).Walk(760, 622); }

void ToFoodBin(ScriptSteps& s, int32_t speed = WalkSpeed::Walk) { s.Walk(kFoodBinX, kFoodBinY, speed); }

// A site's approach point, and the point where the work is done.
void ToApproach(ScriptSteps& s, const Site& site) {
  // For the hospital, with its base at 697, 1405, this is x 761 to 790 and y 1432 to 1461.
  s.Walk(Span{site.base.x + 64, site.base.x + 93}, Span{site.base.y + 27, site.base.y + 56});
}
void ToWorkPoint(ScriptSteps& s, const Site& site) {
  // A strip along the base: for the hospital x 697 to 796 and y 1405 to 1413.
  s.Walk(Span{site.base.x, site.base.x + 99}, Span{site.base.y, site.base.y + 8});
}
// Draws a new x at each call, so repeated passes stop at different places on the same line.
void AlongTheBuilding(ScriptSteps& s, const Site& site) { s.Walk(site.lineX.Draw(), site.lineY); }

}  // namespace

// Turns three times in random directions, with a crouch in 51 of 100 cases. It does not clear the
// queue itself, so a caller that wants the old actions gone calls ClearActions first. The message
// is posted while the script is being written, not when it plays.
void Village::BeConfused(int villager, int32_t textId) {
  ScriptSteps s = ScriptFor(villager, "BeConfused");
  if (!s) return;
  ShowTipOnce(TextId::ConfusedHint);
  s.Status(TextId::Confused);
  auto turn = [&s] {
    const int32_t r = Random(4);
    s.Face(r, r);
  };
  turn();
  s.Stand(1);
  turn();
  s.Stand(1).Sound(RefusalSound(villager));
  turn();
  s.Stand(1);
  if (Random(100) < 51) s.CrouchPose(1).Stand(1);
  s.Stop();
  PostStatusMessage(textId);
  s.Start();
}

void Village::BeConfusedDefault(int villager) { BeConfused(villager, TextId::MoreResearchNeeded); }

// The way to the gong: over the hill once the briars are cut, else round by
// the research table and through the cave.
void Village::WalkToTheGong(ScriptSteps& s) {
  // The route is chosen when the script is queued, so briars cleared during the errand do not
  // change a walk already planned.
  if (game_->record.projects[WorkTarget::Briars].done != 0) {
    s.Walk(1131, 622).Walk(953, 408).Walk(712, 198).Crouch(2);
  } else {
    s.Walk(905, 716).Walk(799, 621).Crouch(1).Hide(3);
  }
}

// A dislike of fish or an exhausted stock ends the attempt, and both make the villager forget the
// task. Otherwise it fishes from the shore or with the cutting tool, practises farming and carries
// the catch to the food bin, where the result counts.
void Village::GoFishing(int villager) {
  ScriptSteps s = ScriptFor(villager, "GoFishing");
  if (!s) return;
  if (Dislikes(villager, Interest::Fish)) {
    RefuseAndRunAway(villager, true);
    return;
  }
  ClearActions(villager);
  if (game_->IsFishStockExhausted()) {
    s.Status(TextId::DisgustedByAlgae).Walk(Span{318, 377}, Span{604, 658}, WalkSpeed::Hurry);
    s.Face(Facing::DownRight, 1).Sound(RefusalSound(villager)).Wave(3).Stop();
    villagers[villager].taughtTask = 0;
    s.Start();
    return;
  }
  s.Status(TextId::Fishing);
  // The tool is used in one of ten trips, and only once it has been made; without it every trip is
  // from the shore.
  const bool fromTheShore = Random(100) < 90 || game_->record.projects[WorkTarget::CuttingTool].done == 0;
  if (fromTheShore) {
    for (int cast = 0; cast < 3; ++cast)
      s.Walk(Span{37, 166}, Span{330, 543}).Sound(kSplashSound).Hide(1).Stop();
  } else {
    // With the cutting tool, to one of three spots further along the shore.
    ToToolPlace(s);
    s.Crouch(2).Hold(HeldItem::CuttingTool);
    switch (Random(3)) {
      case 0:
        s.Walk(223, Draw(574, 603));
        break;
      case 1:
        s.Walk(305, Draw(428, 477));
        break;
      default:
        s.Walk(171, Draw(653, 702));
        break;
    }
    s.Face(Facing::UpLeft, 3).Stand(Draw(3, 12)).Sound(kSplashSound).CrouchPose(1).Drop().Stop();
  }
  s.Practise(Skill::Farming);
  // Decided once, as the script is written, so that the fish in hand and the result agree. A big
  // fish is booked through the Crab target; it needs a farming skill of 88 and then one chance in
  // ten.
  const bool bigFish = villagers[villager].farming >= kBigFishFarming && Random(100) < 10;
  s.Hold(bigFish ? HeldItem::BigFish : HeldItem::Fish).Walk(359, 499).Walk(1150, 992);
  s.Sound(kBinSound).Crouch(1).Drop().Result(bigFish ? WorkTarget::Crab : WorkTarget::Fish).Stop().Start();
}

void Village::RetrievePondItem(int villager) {
  ScriptSteps s = ScriptFor(villager, "RetrievePondItem");
  if (!s) return;
  if (Dislikes(villager, Interest::Swimming)) {
    // Unlike the fishing refusal, this one leaves the taught task in place.
    RefuseAndRunAway(villager, false);
    return;
  }
  s.Status(TextId::RetrievingFromPond);
  for (const Point& p : kPondRoute) WalkTo(s, p);
  // The first of two results: PondItem marks the sunken piece as uncovered here, and
  // SunkenGongPiece marks it done at the gong. An errand broken off between them leaves the piece
  // uncovered but not placed.
  s.Dive().Sound(kSplashSound).Hide(10).Stop().Hold(HeldItem::FoundItem).Result(WorkTarget::PondItem);
  s.Walk(1200, 759);
  WalkToTheGong(s);
  s.Drop().Result(WorkTarget::SunkenGongPiece).Stand(2).Stop().Start();
}

// The errand shared by two gong pieces. The result freed is given where the piece lies, the result
// placed once it is set down at the gong. If piece A was already taken, its first result clears
// the queue and the second never comes.
void Village::RetrieveGongPiece(int villager, const Point& at, int32_t freed, int32_t placed) {
  ScriptSteps s = ScriptFor(villager, "RetrieveGongPiece");
  if (!s) return;
  s.Status(TextId::RetrievingGongPiece).Walk(at.x, at.y).Sound(kScrapingSound).Crouch(2);
  s.Hold(HeldItem::FoundItem).Result(freed).Stop();
  WalkToTheGong(s);
  s.Drop().Result(placed).Stand(2).Stop().Start();
}

void Village::RetrieveGongPieceA(int villager) {
  RetrieveGongPiece(villager, {114, 1009}, WorkTarget::GongPieceA, WorkTarget::BoxedGongPiece);
}

void Village::RetrieveGongPieceB(int villager) {
  RetrieveGongPiece(villager, {1399, 1496}, WorkTarget::GongPieceB, WorkTarget::InlaidGongPiece);
}

// Two mouthfuls; the second is the one that counts.
void Village::EatTwice(ScriptSteps& s, int32_t result) {
  // The script is also started in this method, so callers queue the status and the walk beforehand
  // and add nothing after it.
  s.Sound(kEatingSound).Work(Draw(2, 3)).Stop().TurnAway(1);
  s.Sound(kEatingSound).Result(result).Work(Draw(2, 3)).Stop().TurnAway(1).Start();
}

void Village::Eat(int villager) {
  ScriptSteps s = ScriptFor(villager, "Eat");
  if (!s) return;
  s.Status(TextId::Eating);
  // A sick villager goes to the bin at the slow pace.
  ToFoodBin(s, villagers[villager].sick != 0 ? WalkSpeed::Slow : WalkSpeed::Walk);
  EatTwice(s, WorkTarget::EatFromBin);
}

void Village::EatAtFeast(int villager) {
  ScriptSteps s = ScriptFor(villager, "EatAtFeast");
  if (!s) return;
  s.Status(TextId::Eating).Walk(Draw(774, 796), 903);
  EatTwice(s, WorkTarget::EatStew);
}

void Village::RemoveVines(int villager) { RemoveVinesEx(villager, true); }

// One cycle at the vine wall. With walkFirst the villager looks at the vines and fetches the
// cutting tool; without it, as after a restart, it goes straight to a vine point.
void Village::RemoveVinesEx(int villager, bool walkFirst) {
  ScriptSteps s = ScriptFor(villager, "RemoveVinesEx");
  if (!s) return;
  s.Status(TextId::RemovingVines);
  if (walkFirst) {
    WalkTo(s, kVinePoints[Random(6)]);
    s.Face(Facing::UpRight, 0).Stand(2);
    ToToolPlace(s);
    s.Crouch(2).Hold(HeldItem::CuttingTool).Walk(1358, 1083);
  }
  // Needed when the fetching was skipped, as nothing else in the script then puts the tool in its
  // hand.
  s.Hold(HeldItem::CuttingTool);
  WalkTo(s, kVinePoints[Random(6)]);
  // Four pulls, the third without a swing first.
  s.Work(3).Sound(kTearingSound).Crouch(3).Stop();
  s.Work(3).Sound(kTearingSound).Crouch(2).Stop();
  s.Sound(kTearingSound).Crouch(3).Stop();
  s.Work(3).Sound(kTearingSound).Crouch(3).Stop();
  // The result comes before the walk back, so a restart granted by it can drop the return of the
  // tool.
  s.Practise(Skill::Building).Result(WorkTarget::VineWall);
  s.Walk(950, 797);
  ToToolPlace(s);
  s.Crouch(2).Drop().Start();
}

void Village::TryToOpenCrate(int villager) {
  ScriptSteps s = ScriptFor(villager, "TryToOpenCrate");
  if (!s) return;
  // Has to come before the count, which recognises those at the crate by this text.
  s.Status(TextId::OpeningCrate);
  // The adults at the crate, this one among them: each takes the next place.
  const char* trying = text_->GetString(TextId::OpeningCrate);
  int count = 0;
  for (const Villager& v : villagers) {
    if (v.inUse != 0 && v.health > 0 && v.age > kAdultAge && std::strcmp(v.statusText, trying) == 0) ++count;
  }
  // With two others there the count is 3 and the villager takes the last place; a fourth is turned
  // away. A count of 0 arises when the villager is not past kAdultAge and no adult is trying.
  // Either case would index outside kCratePlaces.
  if (count < 1 || count > 3) {
    ClearActions(villager);
    BeConfused(villager, TextId::NoRoomAtCrate);
    return;
  }
  WalkTo(s, kCratePlaces[count - 1]);
  s.CrouchPose(15).Result(WorkTarget::Crate).Start();
}

void Village::HarvestCoconuts(int villager) {
  ScriptSteps s = ScriptFor(villager, "HarvestCoconuts");
  if (!s) return;
  // One roll covers both dislikes: having either or both of them means refusal in 75 of 100 cases.
  if ((Dislikes(villager, Interest::Heights) || Dislikes(villager, Interest::Coconuts)) && Random(100) < 75) {
    RefuseAndRunAway(villager, true);
    return;
  }
  s.Status(TextId::HarvestingCoconuts);
  if (villagers[villager].selected != 0) PostStatusMessage(TextId::TryingToLearn);
  s.Walk(407, 356);
  WalkTo(s, kCoconutTrees[Random(3)]);
  s.Practise(Skill::Farming).Climb().Hold(HeldItem::Coconuts);
  ToFoodBin(s);
  s.Crouch(3).Drop().Result(WorkTarget::Coconuts).Start();
}

// Hammers at the site, fetches wood, comes back and hammers again. The single result comes with
// the second round, so a trip that is broken off adds nothing to the project.
void Village::BuildAtSite(int villager, int32_t site, bool walkFirst) {
  ScriptSteps s = ScriptFor(villager, "BuildAtSite");
  if (!s) return;
  const Site* at = SiteOf(site);
  s.Status(at != nullptr ? at->building : TextId::BuildingSmallHut);
  if (at == nullptr) {
    ClearActions(villager);
    return;
  }
  if (walkFirst) ToApproach(s, *at);
  ToWorkPoint(s, *at);
  s.Sound(kHammerSound).Work(Draw(4, 6)).Stop();
  // Wood from the forest, or driftwood from the beach (always for a lover of wood).
  if (Random(100) > 50 && !Likes(villager, Interest::Wood)) {
    s.Walk(1062, 649)
        .Walk(999, 440)
        .Walk(1022, 266)
        .Sound(kWoodSound)
        .CrouchPose(1)
        .Hold(HeldItem::Wood)
        .Stop();
    s.Walk(Span{1093, 1102}, Span{694, 703});
  } else {
    // Tested only on the way to the beach, so a villager who dislikes wood refuses in about 20 of
    // 100 cases (0.51 times 0.40). The steps written so far are dropped by the refusal's
    // ClearActions.
    if (Dislikes(villager, Interest::Wood) && Random(100) < 40) {
      RefuseAndRunAway(villager, true);
      return;
    }
    s.Walk(Span{29, 228}, Span{1405, 1543}).Sound(kWoodSound).Crouch(5).Stop().Hold(HeldItem::Driftwood);
  }
  ToApproach(s, *at);
  ToWorkPoint(s, *at);
  s.Sound(kWoodSound).CrouchPose(1).Stop().Drop();
  // The site number is the work target itself, so ResolveWork hands it to ResolveConstruction for
  // this building.
  s.Practise(Skill::Building).Result(site).Sound(kHammerSound).Work(Draw(5, 7)).Stop().Start();
}

// Looks the building over at two spots, then goes on to fix it in 70 of 100 cases or else gives
// the hint that it is in good repair. It queues no work result of its own.
void Village::ExamineHut(int villager, int32_t site) {
  ScriptSteps s = ScriptFor(villager, "ExamineHut");
  if (!s) return;
  s.Status(TextId::ExaminingHut);
  const Site* at = SiteOf(site);
  if (at == nullptr) {
    ClearActions(villager);
    return;
  }
  for (int look = 0; look < 2; ++look) {
    AlongTheBuilding(s, *at);
    s.CrouchPose(2).Stand(2).CrouchPose(2).Stand(2);
  }
  if (Random(100) < 70) {
    // FixHut writes and starts a script of its own for the same villager.
    FixHut(villager, site);
  } else {
    s.Hint(TextId::HutInGoodRepair);
  }
  s.Start();
}

// Two passes along the building with driftwood and the hammer; building
// practice only, no work result. The sewing hut gets no fixing.
void Village::FixHut(int villager, int32_t site) {
  ScriptSteps s = ScriptFor(villager, "FixHut");
  if (!s) return;
  s.Status(TextId::FixingHut);
  const Site* at = SiteOf(site);
  if (at == nullptr || !at->fixable) {
    ClearActions(villager);
    return;
  }
  AlongTheBuilding(s, *at);
  s.Work(2).CrouchPose(1).Hold(HeldItem::Driftwood).Stand(1).Drop().Sound(kHammerSound).CrouchPose(2).Work(2);
  // Draws a second place on the line, so the two rounds of hammering usually happen at different
  // spots.
  AlongTheBuilding(s, *at);
  s.CrouchPose(2).Hold(HeldItem::Driftwood).Stand(1).Work(2).Drop().CrouchPose(1).Sound(kHammerSound).Work(3);
  s.Practise(Skill::Building).Start();
}
