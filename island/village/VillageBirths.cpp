// Conception and housing: the village grows only as far as its huts allow.
#include <algorithm>

#include "engine/Random.h"
#include "game/Game.h"
#include "island/village/Village.h"

namespace {

// Decides whether the village has room for a birth and records a conception on the mother.
// Conceive asks HousingAllowsBirth first and changes nothing when it refuses; otherwise it stores
// the father's traits in her baby fields and updates the statistics in the game record.
constexpr int kBasePopulationLimit = 90;
constexpr int kCollectionBonus = 5;
constexpr int kAllCollectionsBonus = 25;
constexpr int kCollectionStarts[] = {0, 12, 24, 36};

// The finished huts a village of at least this many people needs for a birth.
struct Housing {
  int people, huts;
};
constexpr Housing kHousing[] = {{35, 3}, {17, 2}, {10, 1}, {0, 0}};

constexpr int32_t kHuts[] = {WorkTarget::Hut1, WorkTarget::Hut2, WorkTarget::Hut3};

}  // namespace

bool Village::HousingAllowsBirth() const {
  const int people = game_->GetPopulation();
  const int complete =
      static_cast<int>(std::count_if(std::begin(kCollectionStarts), std::end(kCollectionStarts),
                                     [this](int first) { return game_->IsCollectionComplete(first); }));
  // All four collections give 25, not 4 * 5 = 20, so the limit runs 90, 95, 100, 105, 115.
  const int bonus = complete == 4 ? kAllCollectionsBonus : complete * kCollectionBonus;
  if (people >= kBasePopulationLimit + bonus) return false;
  const int huts = static_cast<int>(std::count_if(std::begin(kHuts), std::end(kHuts), [this](int32_t hut) {
    return game_->record.projects[hut].done != 0;
  }));
  // The rows must run from most people to fewest, as the first one reached decides: 20 people miss
  // 35, meet 17 and need 2 huts. Below 10 people no hut is needed.
  for (const Housing& row : kHousing)
    if (people >= row.people) return huts >= row.huts;
  return true;
}

void Village::Conceive(int mother, int32_t fatherFamily, int32_t skill, int32_t skillValue,
                       const char* fatherName, int32_t fatherHead, int32_t fatherBody) {
  Villager* v = Get(mother);
  if (v == nullptr || v->inUse == 0 || v->health <= 0 || !HousingAllowsBirth()) return;
  // Gains a tenth of what is missing but at least 5: 40 becomes 46, and 97 stops at 100.
  if (v->parenting < 100) v->parenting = std::min(100, v->parenting + std::max(5, (100 - v->parenting) / 10));
  // A baby is not born a parent: that gift becomes no farming at all.
  if (skill == Skill::Parenting) {
    skill = Skill::Farming;
    skillValue = 0;
  }
  v->babySince = v->processedAge;
  v->babyFatherFamily = fatherFamily;
  v->babySkill = skill;
  v->babySkillValue = skillValue;
  v->babyFatherBody = fatherBody;
  v->babyFatherHead = fatherHead;
  CopyText(v->babyFatherName, fatherName != nullptr ? fatherName : "");
  int32_t* stats = game_->record.stats;
  ++stats[StatIndex::BabiesMade];
  if (game_->record.techLevels[TechArea::Medicine].level == 3 && Random(100) < 7) {
    // A quarter of the twins become triplets, which add three to BabiesMade in all.
    v->babyCount = 2;
    ++stats[StatIndex::BabiesMade];
    if (Random(100) < 25) {
      v->babyCount = 3;
      ++stats[StatIndex::BabiesMade];
      ++stats[StatIndex::TripletsBirthed];
    }
  }
}
