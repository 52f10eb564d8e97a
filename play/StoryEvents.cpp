/*
 * Holds the table of stories and draws one that fits the present state of the village.
 * PickStoryEvent draws a row number and asks that row's rule, a small test on the game or the
 * village, whether the story is out of place now. StoryEvent hands out the same rows by number. A
 * row's position is its event's number, so the table must keep the order of StoryEventId.
 */
#include "play/StoryEvents.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/Game.h"
#include "island/village/Village.h"

namespace {

constexpr int32_t kElderAge = 360;
constexpr int kTries = 10;
constexpr int kDraws = kStoryEventCount + 1;  // the last draw names no story

// Whether a living villager (in use, health above 0) matches.
template <typename Match>
bool AnyLiving(const Village& village, Match match) {
  return std::any_of(village.villagers.begin(), village.villagers.end(),
                     [&](const Villager& v) { return v.inUse != 0 && v.health > 0 && match(v); });
}

int32_t Level(const Game& game, TechArea area) { return game.record.techLevels[area].level; }

bool CultureAdvanced(const Game& game, const Village&) { return Level(game, TechArea::Culture) >= 2; }
// Rejects at 249 food and lets 250 pass.
bool LittleFood(const Game& game, const Village&) { return game.record.food < 250; }
bool NoWoman(const Game&, const Village& village) {
  return !AnyLiving(village, [](const Villager& v) { return v.sex == 2 && !v.IsChild(); });
}
bool NoRoomForABaby(const Game&, const Village& village) { return !village.HousingAllowsBirth(); }
bool NoChild(const Game&, const Village& village) {
  return !AnyLiving(village, [](const Villager& v) { return v.IsChild(); });
}
bool NoAdult(const Game&, const Village& village) {
  return !AnyLiving(village, [](const Villager& v) { return !v.IsChild(); });
}
bool FewerThanTwo(const Game& game, const Village&) { return game.GetPopulation() < 2; }
bool ExplorationAdvanced(const Game& game, const Village&) { return Level(game, TechArea::Exploration) >= 2; }
bool NoElderCouple(const Game&, const Village& village) {
  auto elder = [&](int32_t sex) {
    return AnyLiving(village, [sex](const Villager& v) { return v.sex == sex && v.age >= kElderAge; });
  };
  // One living elder of each sex is needed: the man is the story's teller, and its second answer
  // draws a woman of the same age.
  return !elder(2) || !elder(1);
}

using T = StoryTeller;
constexpr StoryEventRow kStories[kStoryEventCount] = {
    {T::Any, 497, 498, 499, false, false, CultureAdvanced},
    {T::Any, 502, 503, 504, false, false, LittleFood},
    {T::AnyFemale, 507, 508, 509, false, false, NoWoman},
    {T::Stranger, 512, 513, 514, false, false, nullptr},
    {T::Any, 517, 518, 519, false, false, NoRoomForABaby},
    {T::Any, 522, 523, 524, false, false, nullptr},
    {T::Child, 528, 529, 530, true, true, nullptr},
    {T::Any, 533, 534, 535, true, true, nullptr},
    {T::Any, 538, 539, 540, true, true, nullptr},
    {T::Any, 543, 544, 545, true, true, nullptr},
    {T::Child, 549, 550, 551, true, true, NoChild},
    {T::Any, 554, 555, 556, false, false, nullptr},
    {T::Any, 560, 561, 562, false, false, nullptr},
    {T::Any, 565, 566, 567, false, false, NoAdult},
    {T::Any, 570, 571, 572, false, false, FewerThanTwo},
    {T::Any, 575, 576, 577, false, false, nullptr},
    {T::Any, 580, 581, 582, true, false, nullptr},
    {T::Any, 585, 586, 587, false, false, nullptr},
    {T::Any, 595, 596, 597, false, false, ExplorationAdvanced},
    {T::OlderMan, 600, 601, 602, true, false, NoElderCouple},
    {T::Any, 605, 606, 607, true, false, nullptr},
};

}  // namespace

// A number outside the table gets the nearest row: -1 gives AncientGoldCoin's, 25 gives
// WhitePearl's.
const StoryEventRow& StoryEvent(int event) { return kStories[std::clamp(event, 0, kStoryEventCount - 1)]; }

StoryEventId PickStoryEvent(const Game& game, const Village& village) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const int draw = Random(kDraws);
    // Draw 21 has no row, so it must be skipped before the table is indexed.
    if (draw >= kStoryEventCount) continue;
    const StoryEventRow& row = kStories[draw];
    // Tries are independent, so a story already rejected can be drawn again and use up another
    // one.
    if (row.rejected == nullptr || !row.rejected(game, village)) return static_cast<StoryEventId>(draw);
  }
  // This story has no rule of its own, so the fallback cannot be one that the village's state
  // forbids.
  return StoryEventId::VoicesInTheBrush;
}
