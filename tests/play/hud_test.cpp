// What the HUD says: the village's numbers and the selected villager's name,
// rank and action; the status line's texts with their values; the hints for a
// carried villager; and the order the island view is drawn in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "game/EffectSprites.h"
#include "game/TextIds.h"
#include "island/PlaceCode.h"
#include "tests/play/support/PlayTest.h"

namespace {

using Label = MainScreen::HudLabel;
using play_testing::PlayTest;

// Fixture for tests that read the HUD as text. A test changes the record or a villager directly,
// then asks for a label. The screen is already shown and has run one update, so whatever the first
// slow tick does is over before a test sets its own values.
class HudTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    Show();
    Update();  // the first slow tick
  }
  // Redraws the HUD before reading, because the labels take their values from the village when the
  // HUD is drawn; a change made just before the call is therefore seen. Tests of the status line
  // read GetHudText directly instead, as ShowStatusText fills that line at once.
  std::string Text(Label label) {
    screen().DrawHud();
    return screen().GetHudText(label);
  }
  // A grown villager with every skill at 0.
  int Adult(int32_t sex = 1) { return AddVillager(700, 700, sex, 400); }
};

// Babies still carried count as people: one villager in slot 0 plus her babyCount of 2 gives a
// population of 3.
TEST_F(HudTest, TheVillagesNumbersAndNothingOfAVillagerWhileNoneIsSelected) {
  AddVillager(700, 700, 2, 400);
  villager(0).babySince = 300;
  villager(0).babyCount = 2;  // twins
  record().food = 123;
  record().techPoints = 4567;
  EXPECT_EQ(Text(Label::Population), "3");
  EXPECT_EQ(Text(Label::Food), "123");
  EXPECT_EQ(Text(Label::TechPoints), "4567");
  for (Label label : {Label::Name, Label::Skill, Label::Action}) EXPECT_EQ(Text(label), "");
}

TEST_F(HudTest, TheSelectedVillagersNameSaysWhenItIsATotemOrRemains) {
  const int v = Adult();
  std::strcpy(villager(v).name, "Kalani Ahe");
  std::strcpy(villager(v).statusText, "Fishing");
  village().SelectVillager(v);
  EXPECT_EQ(Text(Label::Name), "Kalani Ahe");
  EXPECT_EQ(Text(Label::Action), "Fishing");
  // Health 0 alone turns the name into remains. It stays 0 when isTotem is set below, so the totem
  // wording has to win over the remains wording.
  villager(v).health = 0;
  EXPECT_EQ(Text(Label::Name), "Kalani Ahe`s remains");
  villager(v).isTotem = 1;
  EXPECT_EQ(Text(Label::Name), "Kalani Ahe`s totem");
  EXPECT_EQ(Text(Label::Skill), "") << "a totem has no rank";
  EXPECT_EQ(Text(Label::Action), "");
}

// Pins the limits between ranks: 19 is untrained, 20 a trainee, 50 an adept, 88 a master. A child
// is an apprentice of its best skill however high that is, so 60 and 95 read the same at age 100.
TEST_F(HudTest, TheRankComesFromTheBestOrThePreferredSkillAndTheAge) {
  struct Case {
    const char* what;
    int32_t age;
    int32_t farming, parenting, healing, research, building;
    int32_t preferred;
    bool totemMade;
    const char* shown;
  };
  // In the first tie farming, parenting and building all have 60 and parenting wins; without
  // parenting, building wins over farming and healing. Preferred 0 means no preference. A
  // preferred skill is used even when it is weaker: building 25 beats healing 60 and gives a
  // trainee, and building 10 gives "Untrained" although healing alone would make an adept. The two
  // spaces after "Trainee" are part of the expected text.
  const Case cases[] = {
      {"best skill 19", 400, 19, 0, 0, 0, 0, 0, false, "Untrained"},
      {"a trainee", 400, 20, 0, 0, 0, 0, 0, false, "Trainee  Farmer"},
      {"an adept", 400, 0, 0, 0, 50, 0, 0, false, "Adept Scientist"},
      {"a master", 400, 0, 0, 88, 0, 0, 0, false, "Master Doctor"},
      {"a tie goes to parenting first", 400, 60, 60, 0, 0, 60, 0, false, "Adept Parent"},
      {"then building", 400, 60, 0, 60, 0, 60, 0, false, "Adept Builder"},
      {"the preferred skill wins", 400, 0, 0, 60, 0, 25, Skill::Building, false, "Trainee  Builder"},
      {"a weak preferred skill", 400, 0, 0, 60, 0, 10, Skill::Building, false, "Untrained"},
      {"a child", 100, 60, 0, 0, 0, 0, 0, false, "Apprentice Farmer"},
      {"a child's master skill", 100, 95, 0, 0, 0, 0, 0, false, "Apprentice Farmer"},
      {"an elder with a totem", 1200, 0, 0, 0, 0, 0, 0, true, "Esteemed Elder"},
  };
  const int v = Adult();
  village().SelectVillager(v);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One villager serves all cases, so every field that affects the rank is written each time; a
    // field left out would keep the value of the case before.
    Villager& x = villager(v);
    x.age = c.age;
    x.farming = c.farming;
    x.parenting = c.parenting;
    x.healing = c.healing;
    x.research = c.research;
    x.building = c.building;
    x.preferredSkill = c.preferred;
    x.hasTotem = c.totemMade;
    EXPECT_EQ(Text(Label::Skill), c.shown);
  }
}

// Checks both the value put into each text and its lifetime. The expiry is counted on the game
// clock, while the test moves the wall clock and lets Update notice that the time has passed.
TEST_F(HudTest, AStatusTextShowsItsValueForFiveSecondsOfTheGameClock) {
  struct Case {
    int32_t id;
    const char* shown;
  };
  record().food = 42;
  record().techPoints = 310;
  record().coconuts = 17;
  record().crops = 6;
  // Progress counts are turned into percentages with limits: 2 for the first hut shows 1, and the
  // second hut, whose progress is not set here, also shows 1 and not 0. 4999 for the ruins shows
  // 99, so an almost finished job is not rounded up to 100.
  record().projects[WorkTarget::Hut1].progress = 2;
  record().projects[WorkTarget::Hut3].progress = 450;
  record().projects[WorkTarget::Briars].progress = 3000;
  record().projects[WorkTarget::RuinsDig].progress = 4999;
  // One pot place is filled, which leaves 2 of the 3 herbs to ask for; the fire pit test sees 3
  // with the pot empty.
  game().potIngredients[1] = 50;
  const Case cases[] = {
      {TextId::FoodAvailable, "Food available to villagers: 42"},
      {TextId::TechPointsValue, "Tech Points: 310"},
      {TextId::Hut1Built, "Percentage construction completed: 1"},
      {TextId::Hut2Built, "Percentage construction completed: 1"},
      {TextId::Hut3Built, "Percentage construction completed: 50"},
      {TextId::ThornsCleared, "Percentage of thorns cleared: 100"},
      {TextId::RuinsRestored, "Percentage restoration completed: 99"},
      {TextId::CropsLeft, "Crops remaining: 6"},
      {TextId::CoconutsLeft, "Coconut resource remaining: 17"},
      {TextId::HerbsNeeded, "2 more herbs needed."},
      {TextId::GamePaused, "GAME PAUSED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    screen().ShowStatusText(c.id);
    EXPECT_EQ(screen().GetHudText(Label::Status), c.shown);
    EXPECT_EQ(screen().GetStatusExpiry(), GameClock() + 5);
  }
  Adult();  // someone lives: the slow tick has no loss to tell
  // With no crops left the same text id changes its wording from a count to a waiting time.
  record().crops = 0;
  // 250 seconds are 4 minutes and 10 seconds, and the text drops the rest: 250 / 60 gives 4.
  record().nextGrowthTime = static_cast<int32_t>(GameClock() + 250);
  screen().ShowStatusText(TextId::CropsLeft);
  EXPECT_EQ(screen().GetHudText(Label::Status), "Minutes until new crops: 4");

  // At exactly five seconds the clock equals the expiry and the text is still there; it goes only
  // once the clock is past it, hence the extra second below. Clearing also sets the expiry back to
  // 0.
  AdvanceWall(5);
  Update();
  EXPECT_EQ(screen().GetHudText(Label::Status), "Minutes until new crops: 4") << "five seconds on";
  AdvanceWall(1);
  Update();
  EXPECT_EQ(screen().GetHudText(Label::Status), "");
  EXPECT_EQ(screen().GetStatusExpiry(), 0u);
}

// One text id has several outcomes, and the checks build on each other: the fire stays lit, then a
// stew is added, then a cauldron. Each later condition wins over those already set.
TEST_F(HudTest, TheFirePitsTextTellsTheFireTheHerbsOrTheStewAndNothingWhileNoFireBurns) {
  screen().ShowStatusText(TextId::FoodAvailable);
  const uint32_t expiry = screen().GetStatusExpiry();
  // Two seconds pass so that a renewed expiry would differ from the saved one; without this step
  // the check below could not tell a refused text from one shown again.
  AdvanceWall(2);
  // Both 0 and the present moment mean that no fire burns: a fire ending right now is already out.
  // The earlier food text and its expiry must both survive.
  for (int32_t fireUntil : {0, static_cast<int32_t>(GameClock())}) {
    record().fireUntil = fireUntil;
    screen().ShowStatusText(TextId::FireHoursLeft);
    EXPECT_EQ(screen().GetHudText(Label::Status), "Food available to villagers: 0");
    EXPECT_EQ(screen().GetStatusExpiry(), expiry);
  }
  // 3 * 3600 + 5 is 10805 seconds, and whole hours are shown, so this reads 3. The 5 spare seconds
  // keep it from falling to 2 if the clock moves on a little.
  record().fireUntil = static_cast<int32_t>(GameClock() + 3 * 3600 + 5);
  screen().ShowStatusText(TextId::FireHoursLeft);
  EXPECT_EQ(screen().GetHudText(Label::Status), "Hours remaining for fire: 3");
  game().stewRecipe = 4;
  screen().ShowStatusText(TextId::FireHoursLeft);
  EXPECT_EQ(screen().GetHudText(Label::Status), "A hot stew is ready!");
  // stewRecipe is still 4 here, so the placed cauldron with its empty pot takes precedence over
  // the stew.
  game().cauldronPlaced = 1;
  screen().ShowStatusText(TextId::FireHoursLeft);
  EXPECT_EQ(screen().GetHudText(Label::Status), "3 more herbs needed.");
}

class HintTest : public HudTest {
 protected:
  // The hint for the carried villager over a cell of that code at the point.
  std::string HintAt(int v, int32_t code, Point at = {600, 600}) {
    // Paints a small square around the point, so that the spot tested has the wanted code whatever
    // the map holds there. The paint stays; a later call at the same point simply paints over it.
    grid().FillRect(Rect(at.x - 5, at.y - 5, at.x + 5, at.y + 5), code);
    // Puts a known line in place first. A place without a hint leaves the status line alone, and
    // finding this text afterwards is how that is recognised and reported as "(unchanged)".
    screen().ShowStatusText(TextId::GamePaused);  // the line before
    screen().HoldVillager(v, {400, 300});
    screen().ShowPlaceHint(at.x, at.y);
    // The line is copied before the gesture is cancelled; the cancel then ends the carry, so the
    // next call starts with nobody in hand.
    const std::string line = screen().GetHudText(Label::Status);
    screen().CancelGesture();
    return line == "GAME PAUSED" ? "(unchanged)" : line;
  }
};

TEST_F(HintTest, ACarriedAdultIsToldWhatItCouldDoAtThePlaceUnderItsFeet) {
  struct Case {
    const char* what;
    int32_t code;
    const char* hint;
  };
  // Shared state that the cases rely on: 11 coconuts are just enough to climb for, a finished
  // second hut has nothing to say, a cleared vine wall shows writings, and ruins with some
  // progress count as under way. The dam is left unbuilt, which gives the field its irrigation
  // hint.
  record().coconuts = 11;
  record().techLevels[TechArea::Farming].level = 2;
  record().projects[WorkTarget::Hut2].done = 1;
  record().projects[WorkTarget::VineWall].done = 1;
  record().projects[WorkTarget::RuinsDig].progress = 3;
  const Case cases[] = {
      {"the coconut trees", PlaceCode::CoconutTrees, "He could climb for coconuts here."},
      {"the research table", PlaceCode::ResearchTableFront, "He could try to work on research here."},
      {"a hut to build", PlaceCode::Hut1Site, "He could try to build here."},
      {"a hut built", PlaceCode::Hut2, "(unchanged)"},
      {"the sewing hut", PlaceCode::SewingHut, "He sees the sewing hut."},
      {"no fire: the text alone", PlaceCode::FirePit, "This might be a good spot for a fire."},
      {"the vine wall cleared", PlaceCode::VineWallFront, "He sees writings."},
      {"the stream", PlaceCode::Stream, "He sees that the stream barely passes here."},
      {"a strange plant", 54, "He sees the strange plant."},
      {"the field without the dam", PlaceCode::Field, "He sees fertile soil, but it would need irrigation."},
      {"the restoration under way", PlaceCode::Ruins, "He sees the restoration work."},
      {"something hidden, unexplored", PlaceCode::CauldronSpot, "(unchanged)"},
      {"free ground", PlaceCode::Free, "(unchanged)"},
      {"the food bin: no hint", PlaceCode::FoodBin, "(unchanged)"},
  };
  const int v = Adult();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HintAt(v, c.code), c.hint);
  }
  EXPECT_EQ(HintAt(Adult(2), PlaceCode::SewingHut), "She sees the sewing hut.");
  // 10 is the highest count that still reads as empty; 11 above offered the climb.
  record().coconuts = 10;
  EXPECT_EQ(HintAt(v, PlaceCode::CoconutTrees), "The coconut trees look pretty empty.")
      << "without He or She";
}

// The same water code gives different hints by position. At y 600 the ocean ends between x 499 and
// x 500, and the cases sit on both sides of that edge.
TEST_F(HintTest, TheWatersHintsDependOnWhereItLiesAndWhatTheTribeKnows) {
  struct Case {
    const char* what;
    Point at;
    int32_t fishStock, farmingLevel, farming;
    bool sunkenPiece;
    const char* hint;
  };
  // The fish are identified at farming level 3 with a farming skill of 88; 87 is one short. Once
  // the sunken piece is up, the lagoon text appears even for a villager with skill 88.
  const Case cases[] = {
      {"the ocean", {400, 600}, 100, 1, 0, false, "He sees the ocean."},
      {"an ocean fished out", {499, 600}, 0, 1, 0, false, "He sees patches of algae."},
      {"deep water in the pond",
       {500, 600},
       100,
       1,
       0,
       false,
       "He sees something down there but it is too deep."},
      {"an expert at the pond", {900, 600}, 100, 3, 88, false, "He expertly identifies algae-eating fish."},
      {"no expert", {900, 600}, 100, 3, 87, false, "He sees something down there but it is too deep."},
      {"the piece brought up", {900, 600}, 100, 2, 88, true, "He sees the pure magical water of the lagoon."},
  };
  const int v = Adult();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All four inputs are set in every round, since the record and the villager carry over from
    // one case to the next.
    record().fishStock = c.fishStock;
    record().techLevels[TechArea::Farming].level = c.farmingLevel;
    villager(v).farming = c.farming;
    record().projects[WorkTarget::SunkenGongPiece].done = c.sunkenPiece;
    EXPECT_EQ(HintAt(v, PlaceCode::Water, c.at), c.hint);
  }
}

// A child gets one general line where an adult would get a hint about the place; the mushroom is
// the exception. Free ground has no hint for adults either and stays silent for a child too.
TEST_F(HintTest, AChildOnlyLooksAroundExceptAtAMushroom) {
  const int child = AddVillager(700, 700, 2, 100);
  EXPECT_EQ(HintAt(child, PlaceCode::Mushroom), "She sees a mushroom!");
  EXPECT_EQ(HintAt(child, PlaceCode::ResearchTable), "She is looking excitedly at everything.");
  EXPECT_EQ(HintAt(child, PlaceCode::Free), "(unchanged)");
}

TEST_F(HintTest, AHintStaysForOneSecondOfTheGameClock) {
  const int v = Adult();
  grid().FillRect(Rect(595, 595, 605, 605), PlaceCode::SewingHut);
  screen().HoldVillager(v, {400, 300});
  screen().ShowPlaceHint(600, 600);
  EXPECT_EQ(screen().GetStatusExpiry(), GameClock() + 1);
  // Two seconds, not one: a text is still shown when the clock equals its expiry, as with the
  // five-second texts.
  AdvanceWall(2);
  Update();
  EXPECT_EQ(screen().GetHudText(Label::Status), "");
}

// Each drawing request with the clip rectangle in force when it was made.
struct ClipLog : DrawObserver {
  // Registers itself for as long as it lives. Graphics keeps only a pointer to the observer, so
  // the destructor has to clear it before the log goes away.
  explicit ClipLog(Graphics* g) : graphics(g) { graphics->SetDrawObserver(this); }
  ~ClipLog() override { graphics->SetDrawObserver(nullptr); }
  // The clip is read at the moment of the call, because it changes while the screen is drawn and
  // could not be recovered afterwards.
  void OnDraw(const DrawCall& call) override { calls.push_back({call, graphics->GetClipRect()}); }
  struct Entry {
    DrawCall call;
    Rect clip;
  };
  Graphics* graphics;
  std::vector<Entry> calls;
};

TEST_F(HudTest, TheIslandViewIsDrawnInLayersInsideItsRectangleThenTheHudThenTheScreensEffects) {
  StartNewGame();
  EffectSprites& effects = *EffectSprites::Instance();
  // Each layer gets its own kind because the log knows effects only by their picture: the first
  // request using a kind's sheet marks where its layer was drawn.
  const int kinds[] = {EffectKind::Bubble, EffectKind::Dust, EffectKind::Petals};  // one for each layer
  const int layers[] = {EffectLayer::WorldBack, EffectLayer::WorldFront, EffectLayer::Screen};
  // Emptying every slot first makes sure that the three effects spawned next are the only ones, so
  // no other effect can be taken for one of them.
  for (int i = 0; i < EffectSprites::kSlots; ++i) effects.FreeSlot(i);
  for (int i = 0; i < 3; ++i)
    effects.Spawn(kinds[i], 300 + record().cameraX, 300 + record().cameraY, 1, true, 4, layers[i]);

  ClipLog log(Graphics::Instance());
  screen().DrawBackground();
  ASSERT_FALSE(log.calls.empty());
  // Gives the index of the first matching request, or -1 when there is none. Indexes are in
  // drawing order, so comparing two of them compares when things were drawn.
  auto first = [&](auto match) {
    auto it = std::find_if(log.calls.begin(), log.calls.end(), match);
    return it == log.calls.end() ? -1 : static_cast<int>(it - log.calls.begin());
  };
  auto ofSheet = [&](int kind) {
    const Image* sheet = effects.SheetOf(kind);
    return first([sheet](const ClipLog::Entry& e) { return e.call.image == sheet; });
  };
  const Rect view(205, 5, 795, 480), whole(0, 0, 800, 600);
  EXPECT_EQ(log.calls.front().call.kind, DrawCall::Fill) << "black first";
  // The HUD is taken to start at the first picture drawn with the clip opened to the whole screen.
  // If none is found the index is -1 and the comparison with the front layer fails.
  const int hud = first([](const ClipLog::Entry& e) {
    return e.call.kind == DrawCall::Picture && e.clip == Rect(0, 0, 800, 600);
  });
  const int back = ofSheet(EffectKind::Bubble), front = ofSheet(EffectKind::Dust),
            top = ofSheet(EffectKind::Petals);
  ASSERT_GE(back, 0);
  ASSERT_GE(front, 0);
  ASSERT_GE(top, 0);
  EXPECT_LT(back, front);
  EXPECT_LT(front, hud);
  EXPECT_LT(hud, top);
  // Starts at 1 because request 0 is the black fill. Everything from there up to the first HUD
  // picture must stay inside the island's rectangle, or it would paint over the frame.
  for (int i = 1; i < hud; ++i)
    EXPECT_EQ(log.calls[i].clip, view) << "request " << i << " is clipped to the view";
  EXPECT_EQ(log.calls[top].clip, whole);
}

}  // namespace
