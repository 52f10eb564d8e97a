// Letting go of a carried villager: what each place teaches it, and the
// rules of the release (the island's edges, mothers, children, villagers let
// go onto each other, the totem, the walk off blocked ground).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Random.h"
#include "game/EffectSprites.h"
#include "game/IslandLinks.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/PlaceCode.h"
#include "tests/play/support/GestureTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using play_testing::GestureTest;

// What a drop, or a script run by itself, leaves behind.
struct Outcome {
  // Checked against the row alone. The teaching belongs to the drop, so the value a script run by
  // itself leaves here is not compared.
  int32_t taught = 0;
  std::string status;  // the villager's status text
  int32_t frontAction = 0;
  // Counted from the front up to the first Idle action, so 0 means the villager has nothing to do.
  int queued = 0;                    // actions in its queue
  // Only the slots in use, in slot order. An empty list means that nothing was posted for the
  // status line.
  std::vector<int32_t> statusSlots;  // the texts posted for the status line
  std::vector<int32_t> messages;     // queued for a screen
  std::vector<SoundId> sounds;
};

// Takes its list by value, so the caller's order stays as it was. Comparing two sorted lists
// ignores the order of the entries but still notices a missing, extra or doubled one.
std::vector<int32_t> Sorted(std::vector<int32_t> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Fixture for calling DropVillager with a place code directly, without a pointer or the map. SetUp
// prepares one villager and keeps a copy of the state, Reset goes back to that copy between runs,
// and Seen collects what a run left behind. A test can therefore do the same thing in two ways
// from equal beginnings and compare the two outcomes.
class DropTest : public GestureTest {
 protected:
  // The order matters: the welcome must have come and gone before the lists of opened dialogs and
  // played sounds are emptied, or its traces would count towards the first check. The copies come
  // last, so that they already contain the villager the tests drop.
  void SetUp() override {
    GestureTest::SetUp();
    StartNewGame();
    Show();
    Update();  // the welcome
    opened.clear();
    Played();
    v_ = AddVillager(700, 1100, 1, 400);
    // Taken after AddVillager, so the index in v_ still names the same villager after each Reset.
    baseRecord_ = record();
    baseVillagers_ = village().villagers;
  }
  // Back to the tribe as the test began, with nothing cooking or burning.
  void Reset() {
    // Assigning the whole record undoes whatever a setup changed in it: projects, tech levels,
    // message flags, graves, the fire's time, the game speed. The grid is not part of this, so
    // cells painted by a test keep their code until they are painted over.
    record() = baseRecord_;
    // Restores all slots at once, which also removes villagers added since SetUp. References into
    // the array stay valid, because its elements are overwritten in place.
    village().villagers = baseVillagers_;
    Game& g = game();
    // The queues and the cooking state live in Game and not in the record, so the two assignments
    // above do not reach them and each has to be cleared by hand.
    for (QueuedMessage& m : g.messageQueue) m = QueuedMessage{};
    std::fill(std::begin(g.statusMessages), std::end(g.statusMessages), 0);
    g.stewRecipe = 0;
    g.cauldronPlaced = g.stewWaterAdded = g.stewFoodAdded = g.kindlingPlaced = g.firewoodPlaced = 0;
    g.fireEffectsPlaced = 1;
    // This field holds a villager's index, and 0 is a valid one, so "nobody" has to be -1.
    g.stewEffectVillager = -1;
    // The result is dropped on purpose: the call is here to discard the sounds heard so far, so
    // that the next Seen reports its own run only.
    Played();
  }
  // Reads the state as it is now, so it has to run before the next Reset. It also takes the
  // recorded sounds with it, so a second call for the same run would no longer report them.
  Outcome Seen(int v) {
    Outcome o;
    const Villager& d = villager(v);
    o.taught = d.taughtTask;
    o.status = d.statusText;
    o.frontAction = d.actions[0].type;
    // Idle marks the end of the queue. With two actions followed by Idle the count is 2, whatever
    // the later slots contain.
    for (const VillagerAction& a : d.actions) {
      if (a.type == ActionType::Idle) break;
      ++o.queued;
    }
    // A 0 is an empty slot and not a text, so it is left out of the list.
    for (int32_t id : game().statusMessages)
      if (id != 0) o.statusSlots.push_back(id);
    // A message with screenState 0 is a free place in the queue. Reset's default-constructed
    // messages count as free in this way.
    for (const QueuedMessage& m : game().messageQueue)
      if (m.screenState != 0) o.messages.push_back(m.textId);
    o.sounds = Played();
    return o;
  }
  // Index and not a pointer, so it can be handed to the screen and the village as it is. It is -1
  // until SetUp has added the villager.
  int v_ = -1;
  GameRecord baseRecord_{};
  std::array<Villager, Village::kSlots> baseVillagers_{};
};

using Setup = void (*)(DropTest&, Villager&);
using Start = void (*)(Village&, int);

// Wraps a village script in a plain function that fits Start. The script is a template argument
// because a function pointer cannot carry a captured value. Calling through a member pointer does
// not fill in default arguments, so this works only for scripts that take just the villager; those
// with more parameters, such as BuildAtSite or Research, get a lambda in their row.
template <auto script>
void Script(Village& village, int v) {
  (village.*script)(v);
}
// The same trick for a refusal: the text is fixed at compile time, so each text gives its own
// plain function. A row names the text twice, here for the call made alone and in Row::refusal for
// the status slot the drop must fill.
template <int32_t text>
void Refuse(Village& village, int v) {
  village.BeConfused(v, text);
}

// One row of the place table: the state, what the drop teaches, what it
// starts (a script or a refusal, compared with the same call made alone),
// and what the drop itself adds: the refusal's text, messages, sounds.
struct Row {
  // Shown by SCOPED_TRACE when a check fails, the only way to tell which row of the loop it was.
  const char* what;
  // Handed straight to DropVillager, so the row does not depend on where this code lies on the
  // map. Plain numbers are used for codes that have no name.
  int32_t code;
  // Runs twice per row, each time after a Reset: before the drop and before the script alone. It
  // must therefore give the same state both times and keep nothing of its own. Null leaves the
  // state as SetUp made it.
  Setup setup;
  // The task expected after the drop has finished, including anything its script did to it. That
  // is why a row whose script forgets the task expects 0.
  int32_t taught;
  Start starts;  // null: nothing starts
  // With 0 the status slots must stay empty; otherwise they must hold this text once and nothing
  // else.
  int32_t refusal = 0;
  // Only what the drop adds by itself. Messages that the script queues when run alone are added by
  // the test, so listing them here too would expect them twice.
  std::vector<int32_t> queued = {};
  // As with queued, only the drop's own sounds. The rows for Water on which a villager is dropped
  // list 65 here, whether it fishes, swims or runs away.
  std::vector<SoundId> sounds = {};
  // The script is a stand-in still (it starts nothing): enable the check
  // that something started once it lands.
  bool pending = false;
};

// Makes a lambda without captures, which converts to the plain pointer type Setup. The body may
// hold several statements separated by semicolons. A comma outside parentheses would split it into
// two macro arguments, which is why two fields are set with a chained assignment or a semicolon.
// The casts to void keep bodies that use only one parameter from causing warnings.
#define SETUP(body)              \
  [](DropTest& t, Villager& v) { \
    (void)t, (void)v;            \
    body;                        \
  }
// These helpers use the names t and v of the lambda in SETUP, so they only work inside it. DONE
// marks the project as finished and leaves its progress alone; rows about half-finished work set
// progress themselves.
#define DONE(target) t.record().projects[WorkTarget::target].done = 1
#define LEVEL(area, n) t.record().techLevels[TechArea::area].level = n
// Overwrites the first dislike only, which is enough for a drop that looks for the interest in the
// list.
#define DISLIKES(interest) v.dislikes[0] = Interest::interest
// The villager's index, found by its distance from the start of the array. This holds only because
// v is a reference into that array; for a copy the subtraction would be undefined.
#define SELF static_cast<int>(&v - t.village().villagers.data())
// Puts the end of the fire 100 seconds after the present clock, so it is still burning when the
// drop follows. Each setup reads the clock again.
#define BURNING t.record().fireUntil = static_cast<int32_t>(App::ElapsedSeconds() + 100)

// The table is built on the first call and then shared. Keeping it in a function avoids work
// before main and lets the text names be used without a prefix in here only.
const std::vector<Row>& Rows() {
  using namespace TextId;
  // Rows with the same code differ in their state, so together they fix the order in which a place
  // tests its conditions and where each limit lies. For the crate, building 87 is refused and 88
  // opens it; for the scarecrow, farming 49 is refused and 50 builds; for the water, x 799 fishes
  // and x 800 swims. When a limit changes, both rows beside it have to move.
  static const std::vector<Row> rows = {
      // The coconut trees.
      {"coconuts disliked", PlaceCode::CoconutTrees, SETUP(DISLIKES(Coconuts)), 0, Script<&Village::RunAway>},
      {"heights disliked", PlaceCode::CoconutGrove, SETUP(DISLIKES(Heights)), 0, Script<&Village::RunAway>},
      {"no coconuts: only the status line", PlaceCode::CoconutTrees, SETUP(t.record().coconuts = 0), 0,
       nullptr},
      {"farming 1", PlaceCode::CoconutTrees, SETUP(t.record().coconuts = 9; LEVEL(Farming, 1)), 0,
       Refuse<MoreResearchNeeded>, MoreResearchNeeded},
      {"coconuts harvested", PlaceCode::CoconutGrove, SETUP(t.record().coconuts = 9; LEVEL(Farming, 2)),
       TaughtTask::Coconuts, Script<&Village::HarvestCoconuts>},
      // The research table and the food bin.
      {"research with its tip",
       PlaceCode::ResearchTable,
       nullptr,
       TaughtTask::Research,
       [](Village& s, int v) { s.Research(v, false); },
       0,
       {ResearchTip}},
      {"research, the tip seen", PlaceCode::ResearchTableFront,
       SETUP(t.record().messageFlags[ResearchTip] = 0), TaughtTask::Research,
       [](Village& s, int v) { s.Research(v, false); }},
      {"eating", PlaceCode::FoodBin, SETUP(t.record().food = 50), 0, Script<&Village::Eat>},
      {"no food", PlaceCode::FoodBinFront, SETUP(t.record().food = 0), 0, Refuse<TooLittleFoodForStew>,
       TooLittleFoodForStew},
      // The huts and the hospital.
      {"hut 1 built, with the builder's tip",
       PlaceCode::Hut1,
       nullptr,
       TaughtTask::Hut1,
       [](Village& s, int v) { s.BuildAtSite(v, WorkTarget::Hut1, false); },
       0,
       {BuilderTip}},
      {"hut 1 done: the tip all the same",
       PlaceCode::Hut1Site,
       SETUP(DONE(Hut1)),
       0,
       [](Village& s, int v) { s.ExamineHut(v, WorkTarget::Hut1); },
       0,
       {BuilderTip}},
      {"hut 2 built", PlaceCode::Hut2Site, nullptr, TaughtTask::Hut2,
       [](Village& s, int v) { s.BuildAtSite(v, WorkTarget::Hut2, false); }},
      {"hut 3 done", PlaceCode::Hut3, SETUP(DONE(Hut3)), 0,
       [](Village& s, int v) { s.ExamineHut(v, WorkTarget::Hut3); }},
      {"hut 3 built", PlaceCode::Hut3Site, nullptr, TaughtTask::Hut3,
       [](Village& s, int v) { s.BuildAtSite(v, WorkTarget::Hut3, false); }},
      {"hospital built", PlaceCode::HospitalSite, nullptr, TaughtTask::Hospital,
       [](Village& s, int v) { s.BuildAtSite(v, WorkTarget::Hospital, false); }},
      {"hospital done, well", PlaceCode::Hospital, SETUP(DONE(Hospital)), 0,
       [](Village& s, int v) { s.ExamineHut(v, WorkTarget::Hospital); }},
      {"hospital done, sick",
       PlaceCode::Hospital,
       SETUP(DONE(Hospital); v.sick = 1),
       0,
       Script<&Village::RecoverAtHospital>},
      // The sewing hut, the lovely hut, the briars.
      {"clothes too dear", PlaceCode::SewingHut, SETUP(DONE(SewingHut); t.record().techPoints = 4999), 0,
       Refuse<TooFewPointsForClothes>, TooFewPointsForClothes},
      {"lovely hut rebuilt", PlaceCode::LovelyHutFront, nullptr, TaughtTask::LovelyHut,
       Script<&Village::RebuildLovelyHut>},
      {"lovely hut done", PlaceCode::LovelyHut, SETUP(DONE(LovelyHut)), 0, nullptr},
      {"briars cleared: the encasement", PlaceCode::ThornyBush, SETUP(DONE(Briars)), 0,
       Script<&Village::AdmireGongEncasement>},
      {"briars cut with the tool", PlaceCode::ClearedBush, SETUP(DONE(CuttingTool)), TaughtTask::Briars,
       Script<&Village::ClearBriarsWithApproach>},
      {"briars without a tool", PlaceCode::ThornyBush, nullptr, 0, Refuse<SharpToolNeeded>, SharpToolNeeded},
      // The fire pit with its fire and the stew pot.
      {"a stew to eat", PlaceCode::StewPot, SETUP(t.game().stewRecipe = 3), 0, Script<&Village::EatAtFeast>},
      {"no cauldron yet", PlaceCode::FireBurning, SETUP(BURNING), 0, nullptr},
      {"no fire", PlaceCode::StewPot, SETUP(DONE(Cauldron)), 0, Refuse<NoFireBurning>, NoFireBurning},
      {"cooking disliked", PlaceCode::FireBurning, SETUP(DONE(Cauldron); BURNING; DISLIKES(Cooking)), 0,
       Script<&Village::RunAway>},
      {"the stew started", PlaceCode::FireBurning, SETUP(DONE(Cauldron); BURNING), 0,
       Script<&Village::StartStew>},
      {"water for the stew", PlaceCode::StewPot, SETUP(DONE(Cauldron); BURNING; t.game().cauldronPlaced = 1),
       0, Script<&Village::AddWaterToStew>},
      {"food for the stew", PlaceCode::StewPot,
       SETUP(DONE(Cauldron); BURNING; t.game().cauldronPlaced = t.game().stewWaterAdded = 1), 0,
       Script<&Village::AddFoodToStew>},
      {"herbs missing", PlaceCode::FireBurning,
       SETUP(DONE(Cauldron); BURNING;
             t.game().cauldronPlaced = t.game().stewWaterAdded = t.game().stewFoodAdded = 1),
       0, Refuse<HerbsNeeded>, HerbsNeeded},
      // The vine wall and the gong.
      {"the writings read",
       PlaceCode::VineWall,
       SETUP(DONE(VineWall)),
       0,
       Script<&Village::ReadWallWritings>,
       0,
       {AncientWritings}},
      {"vines removed", PlaceCode::VineWallFront, SETUP(LEVEL(Culture, 3); DONE(CuttingTool)),
       TaughtTask::Vines, Script<&Village::RemoveVines>},
      {"culture without a tool", PlaceCode::VineWall, SETUP(LEVEL(Culture, 3)), 0, Refuse<SharpToolNeeded>,
       SharpToolNeeded},
      {"markings", PlaceCode::VineWall, SETUP(LEVEL(Culture, 2); DONE(CuttingTool)), 0,
       Refuse<MarkingsMakeNoSense>, MarkingsMakeNoSense},
      {"the gong rung", PlaceCode::Gong, SETUP(DONE(RestoredGong); t.record().gongReadyTime = 1), 0,
       Script<&Village::RingGong>},
      {"the gong resting", PlaceCode::GongFront,
       SETUP(DONE(RestoredGong); DONE(Briars);
             t.record().gongReadyTime = static_cast<int32_t>(App::ElapsedSeconds())),
       0, Script<&Village::AdmireGongEncasement>},
      {"the gong unreached", PlaceCode::Gong, nullptr, 0, Refuse<SharpToolNeeded>, SharpToolNeeded},
      // The crate.
      {"crate too heavy", PlaceCode::Crate, SETUP(v.building = 87), 0, Refuse<TrainedBuilderNeeded>,
       TrainedBuilderNeeded},
      {"crate opened", PlaceCode::Crate, SETUP(v.building = 88), 0, Script<&Village::TryToOpenCrate>},
      // The water: the ocean left of x 800, the pond from there.
      {"fishing at x 799",
       PlaceCode::Water,
       SETUP(v.x = 799),
       TaughtTask::Fishing,
       Script<&Village::GoFishing>,
       0,
       {FishingTip},
       {65}},
      {"fishing with the fish gone: the script forgets the task",
       PlaceCode::Water,
       SETUP(v.x = 300; LEVEL(Farming, 3); t.record().fishStock = 0),
       0,
       Script<&Village::GoFishing>,
       0,
       {FishingTip, AlgaeFishNeeded},
       {65}},
      {"swimming disliked at the ocean",
       PlaceCode::Water,
       SETUP(v.x = 300; DISLIKES(Swimming)),
       0,
       Script<&Village::RunAway>,
       0,
       {FishingTip},
       {65}},
      {"a mother at the ocean",
       PlaceCode::Water,
       SETUP(v.x = 300; v.sex = 2; v.babySince = 9),
       0,
       Script<&Village::IdleUnsure>,
       0,
       {FishingTip},
       {65}},
      {"the pond at x 800",
       PlaceCode::Water,
       SETUP(v.x = 800),
       0,
       Script<&Village::SwimInPond>,
       0,
       {},
       {65}},
      {"algae-eating fish",
       PlaceCode::Water,
       SETUP(v.x = 900; LEVEL(Farming, 3); v.research = 88),
       0,
       Script<&Village::CatchAlgaeEatingFish>,
       0,
       {},
       {65}},
      {"the pond's find",
       PlaceCode::Water,
       SETUP(v.x = 900; t.game().stewEffectVillager = SELF),
       0,
       Script<&Village::RetrievePondItem>,
       0,
       {},
       {65}},
      // The burial ground, the stream, the twisted wood.
      {"reflecting", PlaceCode::BurialGround, nullptr, 0, Script<&Village::Reflect>},
      {"the dam built", PlaceCode::Stream, SETUP(LEVEL(Engineering, 2)), TaughtTask::Dam,
       Script<&Village::BuildDam>},
      {"the dam done", PlaceCode::Stream, SETUP(LEVEL(Engineering, 2); DONE(Dam)), 0,
       Refuse<MoreResearchNeeded>, MoreResearchNeeded},
      {"a half tool, no scientist", PlaceCode::TwistedWood,
       SETUP(t.record().projects[WorkTarget::CuttingTool].progress = 1; v.research = 87), 0,
       Refuse<SkilledScientistNeeded>, SkilledScientistNeeded},
      {"the tool finished", PlaceCode::TwistedWood,
       SETUP(t.record().projects[WorkTarget::CuttingTool].progress = 1; v.research = 88), 0,
       Script<&Village::FinishCuttingTool>},
      {"the scarecrow stands", PlaceCode::TwistedWood, SETUP(DONE(Scarecrow)), 0, nullptr},
      {"a scarecrow built", PlaceCode::TwistedWood, SETUP(DONE(Dam); v.farming = 50), 0,
       Script<&Village::BuildScarecrow>},
      {"no use for the wood", PlaceCode::TwistedWood, SETUP(DONE(Dam); v.farming = 49), 0,
       Refuse<UnclearWhatToDo>, UnclearWhatToDo},
      // The strange plants.
      {"herb 3 studied", PlaceCode::HerbPlant3, nullptr, TaughtTask::Herbs, Script<&Village::StudyHerb3>},
      {"herb 1 studied", PlaceCode::HerbPlant1, nullptr, TaughtTask::Herbs, Script<&Village::StudyHerb1>},
      {"herb 4 studied", PlaceCode::HerbPlant4, nullptr, TaughtTask::Herbs, Script<&Village::StudyHerb4>},
      {"herb 2 studied", PlaceCode::HerbPlant2, nullptr, TaughtTask::Herbs, Script<&Village::StudyHerb2>},
      {"herb 5 studied", PlaceCode::HerbPlant5, nullptr, TaughtTask::Herbs, Script<&Village::StudyHerb5>},
      {"herb 6 studied", PlaceCode::HerbPlant6, nullptr, TaughtTask::Herbs, Script<&Village::StudyHerb6>},
      {"herbs disliked: no task left", PlaceCode::HerbPlant1, SETUP(DISLIKES(Herbs)), 0,
       Script<&Village::RunAway>},
      {"a known herb into the stew", PlaceCode::HerbPlant4, SETUP(DONE(Herb4); t.game().cauldronPlaced = 1),
       TaughtTask::Herbs, [](Village& s, int v) { s.AddHerbToStew(v, WorkTarget::Herb4); }},
      {"an unknown herb with the pot out", PlaceCode::HerbPlant2, SETUP(t.game().cauldronPlaced = 1),
       TaughtTask::Herbs, Script<&Village::StudyHerb2>},
      // The finds, the field, the sewing hut's site.
      {"a mushroom for an adult", PlaceCode::Mushroom, nullptr, 0, Refuse<OnlyChildrenSeeFinds>,
       OnlyChildrenSeeFinds},
      {"a find for an adult", PlaceCode::Collectable, nullptr, 0, Refuse<OnlyChildrenSeeFinds>,
       OnlyChildrenSeeFinds},
      {"the field watered", PlaceCode::Field, SETUP(DONE(Dam)), TaughtTask::Crops,
       Script<&Village::TendCrops>},
      {"the field dry", PlaceCode::Field, nullptr, 0, Refuse<SoilTooDry>, SoilTooDry},
      {"the sewing hut built", PlaceCode::SewingHutSite, nullptr, TaughtTask::SewingHut,
       [](Village& s, int v) { s.BuildAtSite(v, WorkTarget::SewingHut, false); }},
      // The sewing hut has no fixing passes: the fix its examination draws here empties the queue.
      {"the sewing hut done",
       PlaceCode::SewingHutSite,
       SETUP(DONE(SewingHut)),
       0,
       [](Village& s, int v) { s.ExamineHut(v, WorkTarget::SewingHut); },
       0,
       {},
       {},
       true},
      // The cold fire pit, the grass, the wood.
      {"no firewood", PlaceCode::FirePit, nullptr, 0, Refuse<NoFirewood>, NoFirewood},
      {"no kindling", PlaceCode::FirePit, SETUP(t.game().firewoodPlaced = 1), 0, Refuse<DryGrassNeeded>,
       DryGrassNeeded},
      {"the fire burns already", PlaceCode::FirePit,
       SETUP(t.game().firewoodPlaced = t.game().kindlingPlaced = 1; BURNING), 0, nullptr},
      {"fire disliked", PlaceCode::FirePit,
       SETUP(t.game().firewoodPlaced = t.game().kindlingPlaced = 1; DISLIKES(Fire)), 0,
       Script<&Village::RunAway>},
      {"the fire lit", PlaceCode::FirePit, SETUP(t.game().firewoodPlaced = t.game().kindlingPlaced = 1), 0,
       Script<&Village::StartFire>},
      {"dry grass", PlaceCode::DryGrass, nullptr, 0, Script<&Village::GatherDryGrass>},
      {"dry wood", PlaceCode::DryWood, nullptr, 0, Script<&Village::GatherFirewood>},
      // The ruins, the mosaic, the pond's edges, the cauldron, the tool, the gong piece.
      {"the mosaic", PlaceCode::Ruins, SETUP(DONE(RuinsDig)), 0, Script<&Village::AdmireMosaic>},
      {"the ruins uncovered", PlaceCode::Ruins, SETUP(LEVEL(Engineering, 3); LEVEL(Culture, 3)),
       TaughtTask::RuinsDig, Script<&Village::UncoverRuins>},
      {"the ruins a riddle", PlaceCode::Ruins, SETUP(LEVEL(Engineering, 3); LEVEL(Culture, 2)), 0,
       Refuse<MoreResearchNeeded>, MoreResearchNeeded},
      {"the totem's spot for a villager", PlaceCode::MosaicSpot, nullptr, 0, Script<&Village::AdmireMosaic>},
      {"the inlaid piece uncovered", PlaceCode::MosaicSpot,
       SETUP(t.record().projects[WorkTarget::InlaidGongPiece].progress = 1), 0,
       Script<&Village::RetrieveGongPieceB>},
      {"the pond's near edge", PlaceCode::PondBank, nullptr, 0,
       [](Village& s, int v) { s.DiveIntoPond(v, true); }},
      {"the pond's find from its edge", PlaceCode::PondBank, SETUP(t.game().stewEffectVillager = SELF), 0,
       Script<&Village::RetrievePondItem>},
      {"the pond's ledge", PlaceCode::PondLedge, nullptr, 0,
       [](Village& s, int v) { s.DiveIntoPond(v, false); }},
      {"the cauldron fetched", PlaceCode::CauldronSpot, nullptr, 0, Script<&Village::RetrieveCauldron>},
      {"the cauldron on its way", PlaceCode::CauldronSpot,
       SETUP(t.record().projects[WorkTarget::Cauldron].progress = 1), 0, nullptr},
      {"the tool begun", PlaceCode::ToolPlace, SETUP(v.research = 88), 0, Script<&Village::StartCuttingTool>},
      {"the tool without a scientist", PlaceCode::ToolPlace, nullptr, 0, Refuse<SkilledScientistNeeded>,
       SkilledScientistNeeded},
      {"the tool half made", PlaceCode::ToolPlace,
       SETUP(t.record().projects[WorkTarget::CuttingTool].progress = 1; v.research = 88), 0,
       Refuse<SpecialWoodNeeded>, SpecialWoodNeeded},
      {"the tool made", PlaceCode::ToolPlace, SETUP(DONE(CuttingTool)), 0, nullptr},
      {"the gong piece", PlaceCode::GongPieceA, nullptr, 0, Script<&Village::RetrieveGongPieceA>},
      {"the gong piece taken", PlaceCode::GongPieceA, SETUP(DONE(BoxedGongPiece)), 0, nullptr},
      // Codes without a place, and a totem anywhere but its spot.
      {"code 2", 2, nullptr, 0, nullptr},
      {"code 4", 4, nullptr, 0, nullptr},
      {"other water", PlaceCode::OtherWater, nullptr, 0, nullptr},
      {"code 33", 33, nullptr, 0, nullptr},
      {"code 54", 54, nullptr, 0, nullptr},
      {"outside", PlaceCode::Outside, nullptr, 0, nullptr},
      {"a totem at the ocean", PlaceCode::Water, SETUP(v.x = 300; v.isTotem = 1), 0, nullptr},
  };
  // A reference to the one static table; it lives until the program ends, so the loop below may
  // hold references to its rows.
  return rows;
}

// Plays each row twice from the same state and seed: once as a drop, once as the bare script or
// refusal. Status and front action must match between the two, while the row supplies what the
// drop adds on top. This way the table need not repeat what each script does.
TEST_F(DropTest, EachPlaceTeachesStartsOrRefusesByItsRow) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.what);
    Reset();
    if (row.setup) row.setup(*this, villager(v_));
    // Both runs start from the same seed, so a script that draws random numbers picks the same
    // status or action each time. Without it the comparison could fail by chance.
    SetRandomState(4242);
    screen().DropVillager(v_, row.code);
    // Must be collected here, since the Reset that follows wipes the villager, the queues and the
    // sounds.
    const Outcome drop = Seen(v_);

    Reset();
    if (row.setup) row.setup(*this, villager(v_));
    SetRandomState(4242);
    // For a null script the second outcome is simply the reset state with the setup applied, so
    // the comparisons below then demand that the drop left status and front action untouched.
    if (row.starts) row.starts(village(), v_);
    const Outcome alone = Seen(v_);

    EXPECT_EQ(drop.taught, row.taught);
    EXPECT_EQ(drop.status, alone.status);
    EXPECT_EQ(drop.frontAction, alone.frontAction);
    // Matching outcomes alone do not prove much: if neither run did anything they would match as
    // well. So the row also says whether the villager must end up with something to do.
    if (row.starts == nullptr) {
      EXPECT_EQ(drop.queued, 0) << "nothing starts";
    } else if (!row.pending) {
      // Looks at the lone run, because the drop has already been tied to it by status and front
      // action.
      EXPECT_TRUE(!alone.status.empty() && alone.queued > 0) << "the script starts";
    }
    // The drop's slots are compared with the row and not with the lone run, so a refusal is
    // checked for its exact text and a script for posting none.
    EXPECT_EQ(drop.statusSlots,
              row.refusal != 0 ? std::vector<int32_t>{row.refusal} : std::vector<int32_t>{});
    // Expected are the drop's own messages plus those of the script alone. For "research with its
    // tip" that is ResearchTip followed by whatever Research queued without a drop.
    std::vector<int32_t> messages = row.queued;
    messages.insert(messages.end(), alone.messages.begin(), alone.messages.end());
    // Sorted, because the drop may queue its own message before or after those of the script.
    EXPECT_EQ(Sorted(drop.messages), Sorted(messages));
    std::vector<SoundId> sounds = row.sounds;
    sounds.insert(sounds.end(), alone.sounds.begin(), alone.sounds.end());
    EXPECT_EQ(Sorted(drop.sounds), Sorted(sounds));
  }
}

// The table can only show that nothing starts when the coconuts are gone. The text goes to the
// label on the screen and not to the status slots, so it is checked here through the label.
TEST_F(DropTest, NoCoconutsLeftIsToldOnTheStatusLine) {
  record().coconuts = 0;
  // Lets the screen itself produce the expected label, so the test does not depend on how the text
  // is laid out there.
  screen().ShowStatusText(TextId::NoCoconutsLeft);
  const std::string told = screen().GetHudText(MainScreen::HudLabel::Status);
  // Puts another text in the label first. Otherwise it would still hold the expected one, and the
  // test would pass even if the drop said nothing.
  screen().ShowStatusText(TextId::GamePaused);
  screen().DropVillager(v_, PlaceCode::CoconutTrees);
  EXPECT_EQ(screen().GetHudText(MainScreen::HudLabel::Status), told);
}

// The other side of the row "clothes too dear": 4999 points are refused, 5000 bring the question.
// The drop only asks for it, and the dialog opens in the next Update.
TEST_F(DropTest, TheSewingHutAsksAboutNewClothesOnTheNextFrame) {
  record().projects[WorkTarget::SewingHut].done = 1;
  record().techPoints = 5000;
  screen().DropVillager(v_, PlaceCode::SewingHut);
  // Nothing may open during the drop itself.
  EXPECT_TRUE(opened.empty());
  // Has to be set before Update, which opens the question and needs its answer at once.
  answers = {play_testing::Answer::Cancel};
  Update();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].kind, "question");
  EXPECT_EQ(record().techPoints, 5000) << "Cancel keeps the points";
}

// Rows in the table rely on a seed, which cannot show where a chance tips over. Here the first
// draw is given: 49 takes the first course (honouring the dead, running away), 50 the other, so
// the limit lies between them.
TEST_F(DropTest, ChanceDecidesTheBurialGroundOnceAGraveIsUsedAndTheDryWoodForAWoodHater) {
  struct Case {
    int32_t code;
    bool graveUsed, hatesWood;
    // The value the first Random(100) of the drop returns.
    int draw;  // Random(100)
    Start starts;
  };
  for (const Case c : {Case{PlaceCode::BurialGround, true, false, 49, Script<&Village::HonorTheDead>},
                       Case{PlaceCode::BurialGround, true, false, 50, Script<&Village::Reflect>},
                       Case{PlaceCode::DryWood, false, true, 49, Script<&Village::RunAway>},
                       Case{PlaceCode::DryWood, false, true, 50, Script<&Village::GatherFirewood>}}) {
    Reset();
    // A death age other than 0 marks a grave as used. Grave 3 is taken and not the first, so
    // looking at grave 0 alone would not be enough.
    if (c.graveUsed) record().graves[3].deathAge = 500;
    if (c.hatesWood) villager(v_).dislikes[0] = Interest::Wood;
    {
      // Lives only inside this block, so it is gone before the script is run alone for the
      // comparison.
      testing_support::ScriptedRandom random;
      // The first draw must be the one out of 100 and gets the chosen value. What the script draws
      // afterwards is left open.
      random.Then(100, c.draw).ThenAnything();
      screen().DropVillager(v_, c.code);
    }
    const Outcome drop = Seen(v_);
    Reset();
    // The grave is not set again: the script is called by name here, so there is no choice left
    // for it to influence.
    if (c.hatesWood) villager(v_).dislikes[0] = Interest::Wood;
    c.starts(village(), v_);
    // Only the status is compared, because the two runs do not share a sequence of random numbers
    // and may differ in their details.
    EXPECT_EQ(drop.status, Seen(v_).status) << c.code << " " << c.draw;
  }
}

// Fixture for the whole release. Here the villager is held over a point and let go with the
// pointer, so the code is read from the grid under its feet, and the rules that come before
// DropVillager take part. Tests paint the code they need with Spot and then call LetGoAt.
class ReleaseTest : public DropTest {
 protected:
  // A cell of plain village ground with that code written under the feet.
  Point Spot(int32_t code, Point at = {820, 1180}) {
    // Paints 15 to each side, so the foot need not hit an exact cell. The default point gives the
    // square from 805,1165 to 835,1195.
    grid().FillRect(Rect(at.x - 15, at.y - 15, at.x + 15, at.y + 15), code);
    return at;
  }
  // Carried over the spot and let go there.
  void LetGoAt(int v, Point foot) {
    HoldOver(v, foot);
    Release();
  }
  // Like the messages in Seen but in queue order and without touching the sounds, so it can be
  // called at any time after the release.
  std::vector<int32_t> Messages() {
    std::vector<int32_t> ids;
    for (const QueuedMessage& m : game().messageQueue)
      if (m.screenState != 0) ids.push_back(m.textId);
    return ids;
  }
};

// The villager's x and y are its top left corner. The cases show that 1 to 1610 across and up to
// 1600 down are left alone, and that a villager beyond a limit is set one step inside it: 0
// becomes 2, 1611 becomes 1609, 1601 becomes 1599.
TEST_F(ReleaseTest, AVillagerLetGoOffTheIslandIsPulledBackOntoIt) {
  struct Case {
    int32_t x, y, x2, y2;
  };
  for (const Case c :
       {Case{0, 900, 2, 900}, Case{1, 900, 1, 900}, Case{1610, 900, 1610, 900}, Case{1611, 900, 1609, 900},
        Case{700, 0, 700, 2}, Case{700, 1600, 700, 1600}, Case{700, 1601, 700, 1599}}) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    Reset();
    // Frees the ground under the feet, which stand at x + 20, y + 65, so that no walk off blocked
    // ground changes the result. For 0,900 the feet are at 20,965 and the strip runs from 0,960 to
    // 40,970, which still covers them after the pull to x 2.
    grid().FillRect(Rect(c.x, c.y + 60, c.x + 40, c.y + 70), PlaceCode::Free);
    HoldOver(v_, {820, 1180});
    // Set after HoldOver, because holding the villager moves it to the given foot. Only the
    // release may correct the position now.
    villager(v_).x = c.x;
    villager(v_).y = c.y;
    Release();
    EXPECT_EQ(Point(villager(v_).x, villager(v_).y), Point(c.x2, c.y2));
    // The correction must not cut the release short: the villager is no longer dragged and the
    // hand is empty.
    EXPECT_EQ(villager(v_).dragged, 0);
    EXPECT_EQ(screen().GetHeldVillager(), -1);
  }
}

TEST_F(ReleaseTest, TheReleaseRaisesDustOnLandAndClearsWhatTheVillagerWasTaught) {
  // A task from an earlier drop, so that clearing it can be seen. Free ground teaches nothing, so
  // it must be gone afterwards.
  villager(v_).taughtTask = TaughtTask::Fishing;
  LetGoAt(v_, Spot(PlaceCode::Free));
  EXPECT_EQ(CountEffects(EffectKind::Dust), 4);
  // One sound 21 for each of the four dust effects. The whole list is compared, so an additional
  // sound from the release fails too.
  EXPECT_EQ(Played(), (std::vector<SoundId>{21, 21, 21, 21}));
  EXPECT_EQ(villager(v_).taughtTask, TaughtTask::None);
  EXPECT_EQ(villager(v_).statusText[0], 0);
}

// Only a few places are open to mothers and children. Elsewhere a mother is put down without a
// word, while a child also brings the message ChildrenDoNotWork. The stew pot is open only with a
// stew in it, and none of the cases teaches a task.
TEST_F(ReleaseTest, MothersAndChildrenGoOnlyWhereTheyMay) {
  struct Case {
    const char* what;
    bool mother;  // else a child
    int32_t code;
    bool stew;
    Start starts;  // null: nothing
    std::vector<int32_t> queued;
  };
  const Case cases[] = {
      {"a mother at the research table", true, PlaceCode::ResearchTable, false, nullptr, {}},
      {"a mother at the food bin", true, PlaceCode::FoodBin, false, Script<&Village::Eat>, {}},
      {"a mother at the stew pot with a stew",
       true,
       PlaceCode::StewPot,
       true,
       Script<&Village::EatAtFeast>,
       {}},
      {"a mother on free ground", true, PlaceCode::Free, false, nullptr, {}},
      {"a child at the field", false, PlaceCode::Field, false, nullptr, {TextId::ChildrenDoNotWork}},
      {"a child at the mushroom", false, PlaceCode::Mushroom, false, Script<&Village::PickMushroom>, {}},
      {"a child at a find", false, PlaceCode::Collectable, false, Script<&Village::CollectItem>, {}},
      {"a child at the food bin", false, PlaceCode::FoodBinFront, false, Script<&Village::Eat>, {}},
      {"a child at the stew pot without a stew",
       false,
       PlaceCode::StewPot,
       false,
       nullptr,
       {TextId::ChildrenDoNotWork}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    // Makes the food bin usable, so that a case where nothing starts is due to who was dropped and
    // not to an empty store.
    record().food = 50;
    Villager& v = villager(v_);
    if (c.mother) {
      // Both fields are needed for a mother: sex 2 and a babySince other than 0.
      v.sex = 2;
      v.babySince = 9;
    } else {
      // Young enough to count as a child; the villager from SetUp counts as an adult.
      v.age = 200;
    }
    // In the record's place a Game field, so it has to be set after Reset, which puts it back to
    // 0.
    game().stewRecipe = c.stew ? 4 : 0;
    LetGoAt(v_, Spot(c.code));
    // Copied now, since the script run below writes its own text into the same buffer.
    const std::string status = v.statusText;
    EXPECT_EQ(Messages(), c.queued);
    EXPECT_EQ(v.taughtTask, TaughtTask::None);
    if (c.starts == nullptr) {
      EXPECT_EQ(status, "");
      continue;
    }
    // Text and queue are emptied so that the script starts from rest, as after a release, and a
    // text found afterwards must be its own. Without this, a script that wrote nothing would seem
    // to match.
    v.statusText[0] = 0;
    village().ClearActions(v_);
    c.starts(village(), v_);
    EXPECT_EQ(status, std::string(v.statusText));
  }
}

TEST_F(ReleaseTest, AChildInTheWaterHearsItCannotSwimAndIsPushedAshore) {
  // A place on the real map, not a painted square: the child has to find a shore it can be pushed
  // to.
  const Point water =
      FindWorldPointWithCode(PlaceCode::Water, [](Point p) { return p.x < 600 && p.y > 600; });
  villager(v_).age = 200;
  LetGoAt(v_, water);
  screen().ShowStatusText(TextId::ChildrenCannotSwim);  // what it said
  const std::string told = screen().GetHudText(MainScreen::HudLabel::Status);
  EXPECT_EQ(Messages(), std::vector<int32_t>{TextId::ChildrenDoNotWork});
  // The feet are at x + 20, y + 65 from the corner, and it is their cell that must no longer be
  // water.
  EXPECT_NE(grid().GetCell(villager(v_).x + 20, villager(v_).y + 65), PlaceCode::Water);
  EXPECT_FALSE(told.empty());

  // The hint comes once.
  Reset();
  villager(v_).age = 200;
  // With its flag at 0 the message is no longer queued. It has to be cleared after Reset, which
  // brings back the flags of the new game. The field is used because a child let go there does get
  // the message while the flag is set.
  record().messageFlags[TextId::ChildrenDoNotWork] = 0;
  LetGoAt(v_, Spot(PlaceCode::Field));
  EXPECT_TRUE(Messages().empty());
}

// Letting go onto somebody takes precedence over the ground. The one underneath waits, and the one
// let go heals or embraces it according to whether it is sick. A pause, or a totem on either side,
// prevents the meeting.
TEST_F(ReleaseTest, LetGoOntoAnotherVillagerItHealsTheSickAndEmbracesTheWell) {
  struct Case {
    const char* what;
    bool sick, paused, targetTotem, droppedTotem, crowded;
    bool meets;  // the other waits for it
    // The text whose string must be the status of the one let go; 0 and unused where they do not
    // meet.
    int32_t doing;  // what the one let go does then
    std::vector<int32_t> queued;
  };
  const Case cases[] = {
      {"a sick one: healed", true, false, false, false, false, true, TextId::HealingSomeone, {}},
      {"a well one: embraced", false, false, false, false, false, true, TextId::Embracing, {}},
      {"no room for a baby", false, false, false, false, true, true, TextId::Embracing, {TextId::NotEnoughHousing}},
      {"paused", true, true, false, false, false, false, 0, {}},
      {"onto a totem", false, false, true, false, false, false, 0, {}},
      {"a totem let go", false, false, false, true, false, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    // Added after Reset and so not part of the copied state; its index is asked for anew in each
    // case. Its position is set further down, once the camera is known to have settled.
    const int other = AddVillager(0, 0, 2, 400);
    std::vector<int> crowd;
    // Three more villagers use up the housing. The embrace still takes place, and only the message
    // NotEnoughHousing is added.
    if (c.crowded)
      for (int i = 0; i < 3; ++i) crowd.push_back(AddVillager(300, 300, 1, 400));
    villager(other).sick = c.sick ? 1 : 0;
    villager(other).isTotem = c.targetTotem ? 1 : 0;
    villager(v_).isTotem = c.droppedTotem ? 1 : 0;
    // The pause is stored as an offset on the game speed, which Reset takes back along with the
    // record.
    if (c.paused) record().gameSpeed += kPausedOffset;
    const Point foot = Spot(PlaceCode::Free);
    HoldOver(v_, foot);
    // The other stands where the hand lets go.
    villager(other).x = 520 + record().cameraX - 20;
    // Turns the screen point 520,250 into a place in the world by adding the camera's position, so
    // that the other villager is under the pointer.
    villager(other).y = 250 + record().cameraY;
    MoveTo({520, 250});
    // Moving the pointer carried the held villager along, so its feet are put back on the painted
    // spot: for 820,1180 the corner is 800,1115. The other villager is found by the pointer, while
    // the ground is read under the feet.
    villager(v_).x = foot.x - 20;
    villager(v_).y = foot.y - 65;
    Release();
    EXPECT_EQ(std::string(villager(other).statusText).empty(), !c.meets);
    if (c.meets) {
      // The expected text comes from WaitForSomeone itself, run on the same villager after its
      // queue is emptied. The text from the release is copied first, because the call overwrites
      // it.
      village().ClearActions(other);
      const std::string waiting = villager(other).statusText;
      villager(other).statusText[0] = 0;
      village().WaitForSomeone(other);
      EXPECT_EQ(waiting, std::string(villager(other).statusText));
      EXPECT_STREQ(villager(v_).statusText, TextManager::Instance()->GetString(c.doing));
    }
    EXPECT_EQ(Messages(), c.queued);
    village().FreeVillager(other);
    for (int i : crowd) village().FreeVillager(i);
  }
}

TEST_F(ReleaseTest, AnElderTotemOnItsSpotUncoversTheInlaidGongPiece) {
  // Takes the place of the real scenery and only counts how often a rebuild is asked for, without
  // drawing anything.
  struct CountingScenery : SceneryLink {
    void Rebuild() override { ++rebuilds; }
    void SetOverlayImage(Image*, int, int) override {}
    void ClearOverlayImage() override {}
    int rebuilds = 0;
  } scenery;
  SceneryLink* real = game().scenery;
  game().scenery = &scenery;
  villager(v_).isTotem = 1;
  LetGoAt(v_, Spot(PlaceCode::MosaicSpot, {1380, 1420}));
  // Put back before the checks: the counter is a local object, and the game must not keep a
  // pointer to it beyond this test.
  game().scenery = real;
  // The corner is 65 above the feet, and the totem is raised by another 50: 1420 - 65 - 50 = 1305.
  EXPECT_EQ(villager(v_).y, 1420 - 65 - 50);
  EXPECT_EQ(villager(v_).totemY, villager(v_).y) << "it stays there";
  // This progress is what the row "the inlaid piece uncovered" starts from: a villager dropped
  // here afterwards fetches the piece.
  EXPECT_EQ(record().projects[WorkTarget::InlaidGongPiece].progress, 1);
  // Kept in a variable, because asking again would not return the same sounds. Only sound 86 is
  // counted, so others may be heard too.
  const std::vector<SoundId> played = Played();
  EXPECT_EQ(std::count(played.begin(), played.end(), 86), 1);
  EXPECT_EQ(CountEffects(EffectKind::SparkleStrip, EffectLayer::WorldFront), 30);
  EXPECT_EQ(scenery.rebuilds, 1);
}

TEST_F(ReleaseTest, AVillagerLetGoOnBlockedGroundWalksOffIt) {
  // The blocked square reaches just 15 to each side, so free ground is close and the walk can
  // succeed.
  const Point rock = Spot(PlaceCode::Blocked, {700, 1000});
  LetGoAt(v_, rock);
  const int32_t code = grid().GetCell(villager(v_).x + 20, villager(v_).y + 65);
  EXPECT_FALSE(IsBlockedCode(code)) << code;
  // The corner starts at 680,935 and must have moved both right and down; leaving the rock in
  // another direction is not enough.
  EXPECT_GT(villager(v_).x, rock.x - 20) << "toward the village's south";
  EXPECT_GT(villager(v_).y, rock.y - 65);
}

TEST_F(ReleaseTest, TheWalkOffBlockedGroundEndsEvenWhereNoFreeGroundIsLeft) {
  // Covers the whole island, so there is no free cell to find and only the walk's own limit can
  // end it. A walk without such a limit would hang the test here.
  grid().FillRect(Rect(0, 0, 1680, 1680), PlaceCode::Blocked);
  LetGoAt(v_, {700, 1000});
  // The corner began at 680,935, so it has gone 115 right and 565 down before giving up. The
  // release is then completed even though the ground is still blocked.
  EXPECT_EQ(Point(villager(v_).x, villager(v_).y), Point(795, 1500));
  EXPECT_EQ(villager(v_).dragged, 0);
}

}  // namespace
