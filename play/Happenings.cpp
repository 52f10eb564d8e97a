// The island happenings: when each may be drawn, and what it does. One row a
// happening, its effect written like its line of the table.
#include "play/Happenings.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextFormatter.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/village/Village.h"
#include "play/EventRules.h"

namespace {

// What a happening works with.
struct Happening {
  Game& game;
  Village& village;
  int magnitude;
  std::string& page;

  GameRecord& record() { return game.record; }
  int Scaled(int amount) const { return event_rules::ScaleByPopulation(game.GetPopulation(), amount); }
  void Append(int32_t textId) { page += TextManager::Instance()->GetString(textId); }
  void FoodLine(int sign, int amount) { AmountLine(sign, TextId::FoodNoun, amount); }
  void TechLine(int sign, int amount) { AmountLine(sign, TextId::TechPointsNoun, amount); }
  void AmountLine(int sign, int32_t noun, int amount) {
    // The sign is passed apart from the amount, so callers give a positive amount with -1 for a
    // loss and 1 for a gain.
    page += TextFormatter::Instance()->FormatAmount(sign, TextManager::Instance()->GetString(noun), amount);
  }
  // Every living villager (in use, health above 0), in slot order.
  template <typename Act>
  void EachLiving(Act act) {
    for (int i = 0; i < Village::kSlots; ++i) {
      Villager& v = village.villagers[i];
      if (v.inUse != 0 && v.health > 0) act(i, v);
    }
  }
  // The same, but for those who dislike crowds: their plans are dropped for
  // the script.
  template <typename Script>
  void EachSociable(Script script) {
    EachLiving([&](int i, Villager&) {
      // Tested before ClearActions, so a villager who dislikes crowds keeps the plans it had.
      if (village.Dislikes(i, Interest::Crowds)) return;
      village.ClearActions(i);
      script(i);
    });
  }
  void ForgetTasks() {
    EachLiving([](int, Villager& v) { v.taughtTask = 0; });
  }
  // Ten food a head: a population of 30 asks TakeFrom for 300.
  void Feast() { event_rules::TakeFrom(record().food, 10 * game.GetPopulation()); }
};

constexpr int32_t kAdultOver = 280;  // the happenings' adults are older than this
constexpr int32_t kMotherAge = 360;

// The heat sends adults to the pond, half of them diving in from afar, and
// children to the stream.
void CoolOff(Happening& h) {
  h.EachSociable([&](int i) {
    if (h.village.villagers[i].age > kAdultOver) {
      if (Random(100) < 50) {
        h.village.EnjoyPond(i);
      } else {
        h.village.DiveIntoPond(i, true);
      }
    } else {
      h.village.CoolFeetInStream(i);
    }
  });
}

// A newcomer made by the village; false when no record is free.
bool Newcomer(Happening& h, int32_t skill, int32_t value, int32_t sex, int32_t age) {
  return h.village.CreateVillager(-1, skill, value, sex, age) != -1;
}

bool Always(const Game&, const Village&) { return true; }
bool Never(const Game&, const Village&) { return false; }
bool GraveUsed(const Game& game, const Village&) { return game.AnyGraveUsed(); }
bool PuzzlesSolved(const Game& game, const Village&) { return game.AllPuzzlesSolved(); }
bool MothersAndPuzzles(const Game& game, const Village& village) {
  const bool mother = std::any_of(village.villagers.begin(), village.villagers.end(), [](const Villager& v) {
    // Unlike kAdultOver this limit is inclusive: 360 already qualifies, and one such villager with
    // babySince set is enough.
    return v.inUse != 0 && v.health > 0 && v.age >= kMotherAge && v.babySince > 0;
  });
  return mother && game.AllPuzzlesSolved();
}
bool Crowded(const Game& game, const Village&) { return game.GetPopulation() > 60; }
bool RoomForBirth(const Game&, const Village& village) { return village.HousingAllowsBirth(); }

using H = Happening;
// One entry of the table. An unused id pairs Never with a null effect: the first keeps it from
// being drawn, the second makes ApplyHappening return early.
struct HappeningRow {
  int32_t text;  // 0: not used
  bool (*accepted)(const Game&, const Village&);
  void (*effect)(H&);
};

// A row's position is its id, so rows can't be reordered or left out; 4 and 18 keep placeholder
// rows for this reason. A missing row would shift the later ids and leave the last entry zeroed,
// with a null accepted pointer that HappeningAccepted would call.
const HappeningRow kHappenings[kHappeningCount] = {
    // 0 ObnoxiousParrot
    {701, Always,
     [](H& h) {
       // Taken once, before the balance changes, so the printed loss and the deducted one agree.
       // Integer division rounds down: 1003 points lose 250.
       const int lost = h.record().techPoints / 4;
       h.TechLine(-1, lost);
       event_rules::TakeFrom(h.record().techPoints, lost);
     }},
    // 1 FlashFlood
    {702, Always, [](H& h) { h.record().food = std::min(h.record().food, 750); }},
    // 2 FogTakesFood
    {703, Always,
     [](H& h) {
       const int lost = h.Scaled(200);
       h.FoodLine(-1, lost);
       event_rules::TakeFrom(h.record().food, lost);
     }},
    // 3 FogTakesResearch
    {704, Always,
     [](H& h) {
       const int lost = h.Scaled(1000);
       h.TechLine(-1, lost);
       event_rules::TakeFrom(h.record().techPoints, lost);
     }},
    {0, Never, nullptr},
    // 5 EastWind
    {718, Always,
     [](H& h) {
       // From 80 at magnitude 1 to 800 at 10, asked of each of the three stores in full, not
       // shared among them.
       const int scattered = 80 * h.magnitude;
       h.ForgetTasks();
       event_rules::TakeFrom(h.record().coconuts, scattered);
       event_rules::TakeFrom(h.record().crops, scattered);
       event_rules::TakeFrom(h.record().food, scattered);
     }},
    // 6 HeatWave
    {719, Always, [](H& h) { CoolOff(h); }},
    // 7 OrviaDay
    {720, Always,
     [](H& h) {
       CoolOff(h);
       h.ForgetTasks();
       h.Feast();
     }},
    // 8 DayOfHonor
    {706, GraveUsed, [](H& h) { h.EachSociable([&](int i) { h.village.HonorTheDead(i); }); }},
    // 9 DayOfElders
    {707, Always, [](H& h) { h.village.StartCelebration(WorkTarget::Hut2); }},
    // 10 BlessingsDayStroll, also what comes when nothing else may
    {721, Always,
     [](H& h) {
       h.village.StartCelebration(WorkTarget::Hut2);
       // Runs after StartCelebration because EachSociable clears plans: the stroll replaces
       // whatever the celebration gave these villagers, while those who dislike crowds keep
       // theirs.
       h.EachSociable([&](int i) { h.village.StrollOnBeach(i); });
       h.Feast();
     }},
    // 11 Epidemic
    {712, PuzzlesSolved, [](H& h) { event_rules::MakeVillagersSick(h.village, 80); }},
    // 12 BlessingsDayGreeting
    {708, Always,
     [](H& h) {
       h.village.GreetGuidingHand();
       h.Feast();
     }},
    // 13 SpringAllergies
    {709, Always,
     [](H& h) {
       // EachLiving, not EachSociable: disliking crowds spares nobody here, so the plans have to
       // be cleared by hand.
       h.EachLiving([&](int i, Villager& v) {
         h.village.ClearActions(i);
         h.village.SneezeRepeatedly(i);
         v.taughtTask = 0;
       });
     }},
    // 14 Rats
    {713, PuzzlesSolved,
     [](H& h) {
       event_rules::MakeVillagersSick(h.village, 40, true, 60);
       h.record().food /= 2;
     }},
    // 15 MissingInfants
    {714, MothersAndPuzzles,
     [](H& h) {
       h.EachLiving([](int, Villager& v) {
         // Applies to living villagers of whatever age; the limit of 360 only decides whether the
         // happening may be drawn.
         if (v.babySince > 0) v.babySince = 0;
       });
       h.ForgetTasks();
     }},
    // 16 DangerousMission: up to eight of the young set out, never to return.
    {710, Crowded,
     [](H& h) {
       int gone = 0;
       // The loop ends at the eighth departure, so those in the lowest slots go first. Eligible
       // ages are 281 to 499.
       for (int i = 0; i < Village::kSlots && gone < 8; ++i) {
         const Villager& v = h.village.villagers[i];
         if (v.inUse == 0 || v.health <= 0 || v.age <= kAdultOver || v.age >= 500) continue;
         h.village.RemoveFromVillage(i);
         ++gone;
       }
     }},
    // 17 FoulPassing
    {711, PuzzlesSolved, [](H& h) { h.record().food = 0; }},
    {0, Never, nullptr},
    // 19 FriendlyParrot
    {683, Always,
     [](H& h) {
       const int gained = h.Scaled(400);
       h.FoodLine(1, gained);
       h.record().food += gained;
       // The stock can shrink again, so the total gathered is kept apart and has to grow by the
       // same amount.
       h.record().stats[StatIndex::FoodGathered] += gained;
     }},
    // 20 DragonflyMigration
    {684, Always,
     [](H& h) {
       h.EachLiving([](int, Villager& v) {
         // EachLiving skips anyone at health 0, so this heals without reviving the dead.
         v.health = 100;
         v.sick = 0;
       });
     }},
    // 21 BarrelOfBabies: as many toddlers as the magnitude says, while records are free.
    {685, RoomForBirth,
     [](H& h) {
       // Magnitudes 1 to 4 bring one toddler, 5 to 7 two and 8 to 10 three.
       const int toddlers = h.magnitude < 5 ? 1 : h.magnitude < 8 ? 2 : 3;
       // The texts for one, two and three toddlers are 687, 688 and 689; 686 itself closes the
       // page. At magnitude 6 the page is thus 685, 688, 686.
       h.Append(686 + toddlers);
       h.Append(686);
       for (int i = 0; i < toddlers; ++i) {
         if (!Newcomer(h, Skill::Farming, 0, 0, Random(20) + 70)) break;
       }
     }},
    // 22 WestWind
    {717, Always,
     [](H& h) {
       const int grown = 100 * h.magnitude;
       h.record().coconuts += grown;
       h.record().crops += grown;
     }},
    // 23 FogBringsFormulae
    {692, Always,
     [](H& h) {
       const int gained = h.Scaled(800);
       h.TechLine(1, gained);
       h.record().techPoints += gained;
       h.record().stats[StatIndex::PointsEarned] += gained;
     }},
    // 24 FogBringsFood
    {693, Always,
     [](H& h) {
       const int gained = h.Scaled(150);
       h.FoodLine(1, gained);
       h.record().food += gained;
       h.record().stats[StatIndex::FoodGathered] += gained;
     }},
    // 25 OldFriends: a man, then a woman, each with numbers of their own.
    {696, RoomForBirth,
     [](H& h) {
       for (int32_t sex : {1, 2}) {
         // Drawn into named values so that the order of the Random calls is fixed; as arguments of
         // one call their order would be unspecified. The skill is 1 to 5, the value 30 to 49 and
         // the age 400 to 599.
         const int32_t skill = Random(5) + 1;
         const int32_t value = Random(20) + 30;
         const int32_t age = Random(200) + 400;
         // With no record for the man, the woman isn't tried either; the celebration still
         // follows.
         if (!Newcomer(h, skill, value, sex, age)) break;
       }
       h.village.StartCelebration(WorkTarget::Hut1);
     }},
    // 26 ScienceAwarenessDay
    {694, Always,
     [](H& h) {
       event_rules::RaiseSkills(h.village, 100, Skill::Research, 3, 5, true);
       h.EachLiving([&](int i, Villager&) {
         h.village.ClearActions(i);
         h.village.GatherNearCentre(i);
       });
     }},
    // 27 MotherParrot
    {700, Always, [](H& h) { event_rules::RaiseSkills(h.village, 35, Skill::Parenting, 7, 11, true); }},
};

}  // namespace

// The range test comes before the table is indexed, so a negative id or one from 28 up is refused
// instead of read out of bounds.
bool HappeningAccepted(int happening, const Game& game, const Village& village) {
  if (happening < 0 || happening >= kHappeningCount) return false;
  return kHappenings[happening].accepted(game, village);
}

void ApplyHappening(int happening, int magnitude, Game& game, Village& village, std::string& page) {
  // Leaves page as it was for an unknown or unused id. The accepted rule isn't consulted, so
  // callers that need it ask HappeningAccepted first.
  if (happening < 0 || happening >= kHappeningCount || kHappenings[happening].effect == nullptr) return;
  const HappeningRow& row = kHappenings[happening];
  // Replaces what page held. It must precede the effect, whose lines are appended to it.
  page = TextManager::Instance()->GetString(row.text);
  Happening h{game, village, magnitude, page};
  row.effect(h);
}
