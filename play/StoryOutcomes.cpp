// What each answer of each story does: one function per answer, in the order
// of the stories, each reading like its row of effects.
#include "play/StoryOutcomes.h"

#include <algorithm>
#include <utility>

#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextFormatter.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/village/Village.h"
#include "play/EventRules.h"
#include "play/StoryEvents.h"

// Keeps references to the game, the village and the page, so it must not outlive them. The
// villager is held as a slot index, and V() looks it up again on each call.
StoryOutcome::StoryOutcome(Game& game, Village& village, int villager, std::string& page)
    : game_(game), village_(village), villager_(villager), page_(page) {}

Villager& StoryOutcome::V() { return village_.villagers.at(static_cast<size_t>(villager_)); }

// The dialog's ExpandText comes through here too, so story, answers and result page fill their
// marks alike. Without a villager the sex goes in as 0, which tells the text in the female forms.
std::string TellOf(const Villager* villager, const char* text) {
  TextMarks marks;
  marks.name = villager != nullptr ? villager->name : "";
  marks.sex = villager != nullptr ? villager->sex : 0;
  marks.possessive = true;
  return TextFormatter::Instance()->Expand(text, marks);
}

// Replaces the whole page, while the amount lines append to it. An answer therefore calls Tell
// first; called later, it would wipe the lines already written.
void StoryOutcome::Tell(int32_t textId) { page_ = TellOf(&V(), TextManager::Instance()->GetString(textId)); }

// Writes words and leaves the stock alone. The direction is in the sign, so the amount is passed
// as a positive number.
void StoryOutcome::FoodLine(int sign, int amount) {
  const TextFormatter* f = TextFormatter::Instance();
  page_ += f->FormatAmount(sign, TextManager::Instance()->GetString(TextId::FoodNoun), amount);
}

void StoryOutcome::TechLine(int sign, int amount) {
  const TextFormatter* f = TextFormatter::Instance();
  page_ += f->FormatAmount(sign, TextManager::Instance()->GetString(TextId::TechPointsNoun), amount);
}

int StoryOutcome::Scaled(int amount) const {
  return event_rules::ScaleByPopulation(game_.GetPopulation(), amount);
}

void StoryOutcome::AddFood(int amount) { game_.record.food += amount; }
void StoryOutcome::TakeFood(int amount) { event_rules::TakeFrom(game_.record.food, amount); }
void StoryOutcome::AddTech(int amount) { game_.record.techPoints += amount; }
void StoryOutcome::TakeTech(int amount) { event_rules::TakeFrom(game_.record.techPoints, amount); }
void StoryOutcome::CountGathered(int amount) { game_.record.stats[StatIndex::FoodGathered] += amount; }
void StoryOutcome::CountEarned(int amount) { game_.record.stats[StatIndex::PointsEarned] += amount; }
void StoryOutcome::AddSkill(int32_t skill, int delta) { village_.AddSkill(villager_, skill, delta); }
void StoryOutcome::Hurt(int amount) { event_rules::TakeFrom(V().health, amount); }

// The dialog made this villager the selected one, so the selection is dropped before the slot is
// given up. The index stays in villager_, so an answer must finish with V() and Tell before it
// calls this.
void StoryOutcome::Vanish() {
  village_.ClearSelection();
  village_.RemoveFromVillage(villager_);
}

namespace {

using O = StoryOutcome;

constexpr int32_t kGenderAge = 360;
constexpr int32_t kAllSkills[] = {Skill::Farming, Skill::Research, Skill::Parenting, Skill::Building,
                                  Skill::Healing};

// A gain moves the page, the stock and the lifetime counter by the same amount. The losses below
// leave the counter as it is.
void GainFood(O& o, int amount) {
  o.FoodLine(1, amount);
  o.AddFood(amount);
  o.CountGathered(amount);
}

void GainTech(O& o, int amount) {
  o.TechLine(1, amount);
  o.AddTech(amount);
  o.CountEarned(amount);
}

// The line names the full amount even when the stock holds less: with 100 food and a loss of 250,
// the page says 250 and the stock stops at 0.
void LoseFood(O& o, int amount) {
  o.FoodLine(-1, amount);
  o.TakeFood(amount);
}

void LoseTech(O& o, int amount) {
  o.TechLine(-1, amount);
  o.TakeTech(amount);
}

void EverySkill(O& o, int delta) {
  for (int32_t skill : kAllSkills) o.AddSkill(skill, delta);
}

// The interest enters the first of the two slots when it is empty, else the
// second; the first two slots of the other list let go of it.
void MoveInterest(int32_t (&into)[kInterestSlots], int32_t (&outOf)[kInterestSlots], int32_t interest) {
  (into[0] != -1 ? into[1] : into[0]) = interest;
  // Keeps the interest from standing in the first two slots of both lists at once.
  for (int i = 0; i < 2; ++i) {
    if (outOf[i] == interest) outOf[i] = -1;
  }
}

// Overwrites both slots whatever they held and, unlike MoveInterest, leaves the likes as they are.
void TwoDislikes(O& o, int32_t first, int32_t second) {
  o.V().dislikes[0] = first;
  o.V().dislikes[1] = second;
}

// The other living villagers, one of them drawn; -1 when there is none.
int DrawPartner(O& o) {
  // Must have room for every slot the loop can add, so kVillagerSlots has to keep pace with
  // Village::kSlots.
  int others[kVillagerSlots];
  int count = 0;
  for (int i = 0; i < Village::kSlots; ++i) {
    const Villager& v = o.village().villagers[i];
    // The story's own villager is left out, since a trade with itself would change nothing.
    if (i != o.index() && v.inUse != 0 && v.health > 0) others[count++] = i;
  }
  // The count is tested first, so Random is not asked to draw from nothing and an unfilled entry
  // is not read.
  return count == 0 ? -1 : others[Random(count)];
}

// The minds of two villagers trade bodies: skills, the first two likes and
// dislikes, and names. Looks, sex, age and health stay.
void SwapMinds(Villager& a, Villager& b) {
  std::swap(a.farming, b.farming);
  std::swap(a.research, b.research);
  std::swap(a.parenting, b.parenting);
  std::swap(a.building, b.building);
  std::swap(a.healing, b.healing);
  for (int i = 0; i < 2; ++i) {
    std::swap(a.likes[i], b.likes[i]);
    std::swap(a.dislikes[i], b.dislikes[i]);
  }
  std::swap(a.name, b.name);
}

using Answer = void (*)(O&);

// [story][answer - 1]
constexpr Answer kAnswers[kStoryEventCount][2] = {
    // AncientGoldCoin
    {[](O& o) {
       o.Tell(500);
       int32_t& culture = o.game().record.techLevels[TechArea::Culture].level;
       // Level 0 becomes 1 and 1 becomes 2. CultureAdvanced already rejects the story from level 2
       // on, and the test holds the same limit here.
       if (culture < 2) ++culture;
     },
     [](O& o) {
       o.Tell(501);
       GainTech(o, o.Scaled(2000));
     }},
    // CursedIdol
    {[](O& o) {
       o.Tell(506);
       TwoDislikes(o, Interest::Crowds, Interest::Work);
     },
     [](O& o) {
       o.Tell(505);
       LoseFood(o, o.Scaled(250));
     }},
    // PrettiestTribeGirl
    {[](O& o) {
       o.Tell(510);
       o.village().ClearActions(o.index());
       o.village().EnjoyPond(o.index());
       TwoDislikes(o, Interest::Work, Interest::Learning);
     },
     [](O& o) {
       o.Tell(511);
       // Adds 20 to 39 points; a skill of 90 ends at 100.
       o.AddSkill(Skill::Parenting, 20 + Random(20));
     }},
    // StrangeRequest: the stranger leaves whatever the answer.
    {[](O& o) {
       o.Tell(515);
       LoseTech(o, o.Scaled(3000));
       // Comes last because Tell reads the stranger's name and sex from his slot.
       o.Vanish();
     },
     [](O& o) {
       o.Tell(516);
       o.Vanish();
     }},
    // SavageChild
    {[](O& o) {
       o.Tell(520);
       // The loss is worked out and taken before the boy is created, so his arrival cannot change
       // the scaled amount.
       LoseFood(o, o.Scaled(500));
       const int boy = o.village().CreateVillager(-1, Skill::Farming, 0, 1, 260);
       // With no boy made, the selection stays on the story's villager.
       if (boy != -1) o.village().SelectVillager(boy);
     },
     [](O& o) {
       o.Tell(521);
       const int loss = o.Scaled(1000);
       o.TechLine(-1, loss);
       o.LineBreak();
       int32_t& tech = o.game().record.techPoints;
       // Does not go through LoseTech, because what is left below 1000 is wiped out too. With a
       // loss of 800, a stock of 2500 keeps 1700, but 1500 would keep 700 and so ends at 0.
       tech -= loss;
       if (tech < 1000) tech = 0;
     }},
    // VoicesInTheBrush
    {[](O& o) {
       if (Random(100) < 50) {
         o.Tell(526);
         GainFood(o, o.Scaled(700));
       } else {
         // Told while the villager is still in its slot, then removed; the other order would have
         // Tell read a slot already given up.
         o.Tell(527);
         o.Vanish();
       }
     },
     [](O& o) { o.Tell(525); }},
    // ForTheBirds
    {[](O& o) {
       o.Tell(531);
       GainFood(o, o.Scaled(100));
     },
     [](O& o) {
       o.Tell(532);
       o.AddSkill(Skill::Farming, 30);
     }},
    // FastestRunner
    {[](O& o) {
       o.Tell(536);
       MoveInterest(o.V().dislikes, o.V().likes, Interest::Running);
     },
     [](O& o) {
       o.Tell(537);
       MoveInterest(o.V().likes, o.V().dislikes, Interest::Running);
     }},
    // Nightmare
    {[](O& o) { o.Tell(541); },
     [](O& o) {
       o.Tell(542);
       o.Hurt(20);
     }},
    // BumpOnTheHead
    {[](O& o) {
       // Drawn once and kept, so the text told and the direction of the skill change agree.
       const bool better = Random(100) < 50;
       o.Tell(better ? 546 : 547);
       EverySkill(o, better ? 30 : -30);
       o.Hurt(10);
     },
     [](O& o) {
       // Written before Tell, so the page speaks of "?" as well. The dialog's setup has put the
       // same mark there already; repeating it makes the answer hold for a caller that did not.
       CopyText(o.V().name, "?");
       o.Tell(548);
     }},
    // ChildProdigy
    {[](O& o) {
       o.Tell(552);
       o.AddSkill(Skill::Building, 50);
     },
     [](O& o) {
       o.Tell(553);
       o.AddSkill(Skill::Research, 10);
       // Stock and counter rise as in GainTech, but no amount line is added to the page.
       const int points = o.Scaled(1000);
       o.AddTech(points);
       o.CountEarned(points);
     }},
    // SwarmOfDragonflies
    {[](O& o) {
       o.Tell(557);
       event_rules::MakeVillagersSick(o.village(), 20);
     },
     [](O& o) { o.Tell(559); }},
    // BlackSeeds
    {[](O& o) { o.Tell(563); },
     [](O& o) {
       o.Tell(564);
       o.game().record.crops = 0;
     }},
    // CrystalBall: alone in the village, the villager has nobody to trade with.
    {[](O& o) {
       o.Tell(568);
       // The page is already told at this point, so it carries the name the villager had before
       // the trade.
       const int partner = DrawPartner(o);
       if (partner != -1) SwapMinds(o.V(), o.village().villagers[partner]);
     },
     [](O& o) { o.Tell(569); }},
    // SilverMirror
    {[](O& o) { o.Tell(573); },
     [](O& o) {
       o.Tell(574);
       // Without housing for a birth the page is still told, but the village stays as it was.
       if (!o.village().HousingAllowsBirth()) return;
       const int twin = o.village().CreateSibling(o.index());
       if (twin != -1) CopyText(o.village().villagers[twin].name, o.V().name);
     }},
    // HugeCoconut
    {[](O& o) { o.Tell(578); },
     [](O& o) {
       o.Tell(579);
       // Worked out once, so the line on the page and the food added at the end are the same
       // number.
       const int amount = o.Scaled(250);
       o.FoodLine(1, amount);
       for (Villager& v : o.village().villagers) {
         // Free slots and the dead are passed over; without this test the dead would get health
         // 100 and count as living again.
         if (v.inUse == 0 || v.health <= 0) continue;
         v.sick = 0;
         v.health = 100;
       }
       o.AddFood(amount);
     }},
    // FallingStar
    {[](O& o) {
       o.Tell(583);
       constexpr int32_t kWished[] = {Skill::Parenting, Skill::Building, Skill::Farming, Skill::Research,
                                      Skill::Healing};
       // The draw must match the length of the list above: 0 to 4 for its five skills.
       const int32_t skill = kWished[Random(5)];
       o.AddSkill(skill, 10 + Random(11));
     },
     [](O& o) {
       o.Tell(584);
       if (Random(100) >= 50) {
         // Base and bonus are scaled separately. Before scaling they come to 1000 to 2999 points;
         // the food below comes to 100 to 299.
         const int points = o.Scaled(1000) + o.Scaled(Random(2000));
         GainTech(o, points);
       } else {
         const int food = o.Scaled(100) + o.Scaled(Random(200));
         GainFood(o, food);
       }
     }},
    // HoleInTheSand: the first answer finds one of six things.
    {[](O& o) {
       // Draws 0 to 5 with equal chances; 5 has no case of its own and lands in the default.
       switch (Random(6)) {
         case 0:
           o.Tell(588);
           GainTech(o, o.Scaled(1000));
           break;
         case 1:
           o.Tell(589);
           GainFood(o, o.Scaled(300));
           break;
         case 2:
           o.Tell(590);
           // The finder is made sick directly, whoever MakeVillagersSick then picks.
           o.V().sick = 1;
           event_rules::MakeVillagersSick(o.village(), 40);
           break;
         case 3:
           o.Tell(591);
           o.V().sick = 1;
           break;
         case 4:
           o.Tell(592);
           GainTech(o, o.Scaled(1000));
           break;
         default:
           o.Tell(593);
           LoseFood(o, o.Scaled(150));
           break;
       }
     },
     [](O& o) { o.Tell(594); }},
    // Spyglass
    {[](O& o) {
       o.Tell(598);
       // Set outright, so level 0 skips 1. ExplorationAdvanced keeps the story away from level 2
       // on, so a drawn story does not lower a higher level.
       o.game().record.techLevels[TechArea::Exploration].level = 2;
     },
     [](O& o) {
       o.Tell(599);
       GainTech(o, 3000);  // never scaled
     }},
    // LoveNote: the woman the note may be from is drawn before either answer.
    {[](O& o) {
       o.village().PickRandomVillagerOfSexAged(kGenderAge, 2);
       o.Tell(603);
       o.AddSkill(Skill::Parenting, 30);
     },
     [](O& o) {
       // NoElderCouple lets the story be drawn only while a living woman of 360 or more exists,
       // the same age as asked for here. The two limits have to change together.
       const int woman = o.village().PickRandomVillagerOfSexAged(kGenderAge, 2);
       o.Tell(604);
       const Villager& v = o.V();
       o.village().Conceive(woman, v.familyIndex, Skill::None, 0, v.name, v.headVariant, v.bodyVariant);
     }},
    // WhitePearl
    {[](O& o) {
       o.Tell(608);
       // Each skill gets its own draw of 10 to 29, where EverySkill would give the five of them
       // one common amount.
       for (int32_t skill : kAllSkills) o.AddSkill(skill, 10 + Random(20));
     },
     [](O& o) {
       o.Tell(609);
       LoseTech(o, o.Scaled(200));
     }},
};

}  // namespace

void ApplyStoryAnswer(int event, int answer, StoryOutcome& outcome) {
  // An unknown story, or an answer other than 1 or 2 such as the -1 of an unanswered dialog,
  // leaves the village and the page untouched. The test also guards the table index below: answer
  // 2 of story 3 runs kAnswers[3][1].
  if (event < 0 || event >= kStoryEventCount || (answer != 1 && answer != 2)) return;
  kAnswers[event][answer - 1](outcome);
}
