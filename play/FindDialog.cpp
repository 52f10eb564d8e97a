/*
 * Builds and resolves a find. The constructor has Setup draw the size, kind and finder and expand
 * the story, then passes its result to Build. Once the player answers, the base class calls
 * ApplyOutcome, which branches on kind_, scales the effect by size_, writes resultText_ and
 * changes the record or the villagers. The texts go through Fill, which joins the finder's name
 * and sex with the inserts for one call of the formatter.
 */
#include "play/FindDialog.h"

#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextFormatter.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/village/Village.h"
#include "play/EventRules.h"

namespace {

constexpr int kWidth = 450;
constexpr int32_t kSackStory = 615, kVialStory = 658;
constexpr int32_t kSackLabels[2] = {639, 640}, kVialLabels[2] = {659, 660};
// In FindKind order, five sacks and then three vials, because Setup indexes it with kind_.
constexpr int32_t kMiddleWords[kFindKindCount] = {616, 621, 623, 626, 633, 671, 673, 675};
// By size 1 to 3.
constexpr int32_t kSackSizes[3] = {654, 655, 656};
constexpr int32_t kVialSizes[3] = {663, 655, 664};
constexpr int32_t kQuantities[3] = {651, 652, 653};
constexpr int32_t kFeelings[3] = {669, 668, 670};  // somewhat, quite, utterly

// The texts of the outcomes.
constexpr int32_t kFilledWith = 617, kAstonished = 625, kLeftAlone = 641, kPouredOut = 662, kFeels = 661;
constexpr int32_t kSackFoods[3] = {618, 619, 620};
constexpr int32_t kWellPreserved = 637, kAncientLooking = 636, kCogs = 638, kButHash = 644, kMould = 624;
constexpr int32_t kMice = 627, kMiceBite = 628, kAnts = 634, kAntsSting = 635;
constexpr int32_t kQuite = 668, kStrange = 672, kEnlightened = 674, kConfused = 676, kSkillWord = 682;

// The orange vial's skills and their words, by a draw of Random(5).
struct SkillWord {
  int32_t skill, word;
};
constexpr SkillWord kEnlightening[5] = {{Skill::Farming, 677},
                                        {Skill::Building, 679},
                                        {Skill::Parenting, 678},
                                        {Skill::Healing, 681},
                                        {Skill::Research, 680}};
constexpr int32_t kConfusedSkills[5] = {Skill::Farming, Skill::Building, Skill::Parenting, Skill::Healing,
                                        Skill::Research};

const char* Text(int32_t id) { return TextManager::Instance()->GetString(id); }

// Relies on the enum's order: the vials are its last values, so a new sack kind has to go before
// GreenVial.
bool IsVial(FindKind kind) { return kind >= FindKind::GreenVial; }

}  // namespace

FindDialog::FindDialog() {
  // Setup has to come first: Build measures the story and uses the width and the answer texts that
  // it fills in.
  const bool ready = Setup();
  Build(ready);
}

std::string FindDialog::ExpandPronouns(const char* text) const { return Fill(text, {}); }

std::string FindDialog::Fill(const char* text, const Inserts& inserts) const {
  const Villager* v = village_.Get(villager_);
  TextMarks marks;
  marks.name = v != nullptr ? v->name : "";
  marks.sex = v != nullptr ? v->sex : 0;
  marks.pipe = inserts.pipe;
  marks.tilde = inserts.tilde;
  marks.hash = inserts.hash;
  marks.number = inserts.number;
  return TextFormatter::Instance()->Expand(text, marks);
}

std::string FindDialog::ExpandTemplateWithNumber(const char* text, const char* pipe, const char* tilde,
                                                 int number) const {
  // The expanded inserts are kept in locals because Fill takes bare pointers, which must stay
  // valid until the formatter has returned.
  const std::string p = ExpandPronouns(pipe), t = ExpandPronouns(tilde);
  return Fill(text, {p.c_str(), t.c_str(), nullptr, &number});
}

std::string FindDialog::ExpandTemplate(const char* text, const char* pipe, const char* tilde) const {
  const std::string p = ExpandPronouns(pipe), t = ExpandPronouns(tilde);
  return Fill(text, {p.c_str(), t.c_str()});
}

std::string FindDialog::ExpandHashTemplate(const char* text, const char* hash) const {
  const std::string h = ExpandPronouns(hash);
  return Fill(text, {nullptr, nullptr, h.c_str()});
}

// Only writes the line. The caller adds the same amount to the record, so both must use one
// variable.
std::string FindDialog::GainLine(int32_t noun, int amount) const {
  return ExpandTemplateWithNumber(Text(TextId::AmountTemplate), Text(TextId::Gain), Text(noun), amount);
}

bool FindDialog::Setup() {
  const int r = Random(100);
  // Draws 0 to 32 are small, 33 to 66 normal and 67 to 99 large, so the middle size is one in 100
  // likelier than the others.
  size_ = r < 33 ? FindSize::Small : r < 67 ? FindSize::Normal : FindSize::Large;
  kind_ = static_cast<FindKind>(Random(kFindKindCount));
  popupWidth_ = kWidth;
  villager_ = village_.PickRandomVillager(false);
  // Leaves villager_ at -1 and the texts empty; Build still sets the frame and then closes the
  // dialog.
  if (villager_ == -1) return false;
  village_.SelectVillager(villager_);

  const bool vial = IsVial(kind_);
  // Sizes run from 1 to 3, the tables from 0 to 2.
  const int32_t sizeWord = (vial ? kVialSizes : kSackSizes)[size_ - 1];
  storyText_ =
      ExpandTemplate(Text(vial ? kVialStory : kSackStory), Text(sizeWord), Text(kMiddleWords[kind_]));
  const int32_t* labels = vial ? kVialLabels : kSackLabels;
  choiceAText_ = Text(labels[0]);
  choiceBText_ = Text(labels[1]);
  return true;
}

void FindDialog::ApplyOutcome() {
  // The second answer returns here, before anything in the game is touched.
  if (choice_ == 2) {
    resultText_ = ExpandPronouns(Text(IsVial(kind_) ? kPouredOut : kLeftAlone));
    return;
  }
  const int s = size_ - 1;  // 0 to 2
  GameRecord& record = game_.record;
  // The index is valid here, since OnNotify calls this method only when villager_ is not -1.
  Villager& finder = village_.villagers[villager_];
  // The opened sack's astonishing contents: a line break, the quantity word and what is found.
  auto astonished = [&](int32_t thing, int32_t then) {
    const std::string found = std::string("\n") + Text(kQuantities[s]) + Text(thing);
    return ExpandTemplate(Text(kAstonished), found.c_str(), Text(then));
  };
  switch (kind_) {
    case FindKind::PlasticSack: {
      // 500, 1,000 or 1,500 food by size. The stock and the statistic of food gathered rise by the
      // same amount.
      const int food = 500 * (s + 1);
      resultText_ =
          ExpandHashTemplate(Text(kFilledWith), Text(kSackFoods[s])) + GainLine(TextId::FoodNoun, food);
      record.food += food;
      record.stats[StatIndex::FoodGathered] += food;
      break;
    }
    case FindKind::SealedSack: {
      const int points = 1000 * (s + 1);
      resultText_ = astonished(kWellPreserved, kCogs) + GainLine(TextId::TechPointsNoun, points);
      record.techPoints += points;
      record.stats[StatIndex::PointsEarned] += points;
      break;
    }
    case FindKind::CompromisedSack: {
      // Half of what a sealed sack of the same size gives, and each living villager, the finder
      // included, then has a 15 in 100 chance of falling sick, without losing health.
      const int points = 500 * (s + 1);
      resultText_ = astonished(kAncientLooking, kCogs) + GainLine(TextId::TechPointsNoun, points) +
                    ExpandHashTemplate(Text(kButHash), Text(kMould));
      record.techPoints += points;
      record.stats[StatIndex::PointsEarned] += points;
      event_rules::MakeVillagersSick(village_, 15);
      break;
    }
    case FindKind::CanvasSack: {
      constexpr int kChance[3] = {20, 30, 45}, kHurt[3] = {10, 15, 20};
      resultText_ = astonished(kMice, kMiceBite);
      // The wave can strike the finder too, before the certain bites below. In a large find, a
      // finder with 30 health who is struck drops to 10 and then to -5.
      event_rules::MakeVillagersSick(village_, kChance[s], true, kHurt[s]);
      finder.sick = 1;
      finder.health -= 15;  // no floor: the finder may die of the bites
      break;
    }
    case FindKind::BurlapSack: {
      // Only the finder is hurt, by an amount that grows with the size.
      constexpr int kStings[3] = {40, 70, 110};
      resultText_ = astonished(kAnts, kAntsSting);
      finder.health -= kStings[s];  // no floor
      break;
    }
    case FindKind::GreenVial:
      resultText_ = ExpandTemplate(Text(kFeels), Text(kQuite), Text(kStrange));
      // Size plays no part here. The new head is 0 to 28 for sex 1 and 0 to 29 otherwise.
      finder.headVariant = Random(finder.sex == 1 ? 29 : 30);
      break;
    case FindKind::OrangeVial: {
      // One draw picks the skill and its word together, so the text names the skill that is
      // raised.
      const SkillWord& learned = kEnlightening[Random(5)];
      // The "#" is filled first because inserted text is not read for marks again. The finished
      // phrase then goes straight to Fill, without a second expansion.
      const std::string feeling = ExpandHashTemplate(Text(kEnlightened), Text(learned.word));
      resultText_ = Fill(Text(kFeels), {Text(kFeelings[s]), feeling.c_str()});
      // Gains of 50, 75 or 100 by size.
      village_.AddSkill(villager_, learned.skill, 50 + 25 * s);
      break;
    }
    case FindKind::FragrantVial: {
      const std::string feeling = ExpandHashTemplate(Text(kConfused), Text(kSkillWord));
      resultText_ = Fill(Text(kFeels), {Text(kFeelings[s]), feeling.c_str()});
      // Each of the five skills is lowered by 30, 50 or 70, by size.
      for (int32_t skill : kConfusedSkills) village_.AddSkill(villager_, skill, -(30 + 20 * s));
      break;
    }
  }
}
