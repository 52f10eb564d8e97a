// Skill practice: each try of a skill succeeds, and may raise it, or fails,
// and the villager gives the rest of its work up with a shake of the head.
// The first successes and failures of fishing, research and mating carry
// the tutorial's tips.
#include <algorithm>

#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "island/village/Village.h"

namespace {

constexpr int kLikesLearning = 66;
constexpr int kDislikesLearning = 16;
constexpr int kNeutralLearning = 33;
constexpr int32_t kMastered = 100;
constexpr int32_t kSkillAfterAFirstFailure = 4;

// The tips of a skill's first success and first failure. While both are still
// to show, or once the success has shown, the skill can fail; once only the
// failure has shown it cannot, until the success comes.
struct Tutorial {
  int32_t skill, success, failure;
};
constexpr Tutorial kTutorials[] = {
    {Skill::Farming, TextId::FishingDone, TextId::FishingRetry},
    {Skill::Research, TextId::ResearchDone, TextId::ResearchRetry},
    {Skill::Parenting, TextId::MatingDone, TextId::MatingRetry},
};

const Tutorial* TutorialOf(int32_t skill) {
  for (const Tutorial& t : kTutorials)
    if (t.skill == skill) return &t;
  return nullptr;
}

// What a selected villager's status line says after it improved.
int32_t ImprovedText(int32_t skill) {
  switch (skill) {
    case Skill::Farming:
      return TextId::ImprovedAtFarming;
    case Skill::Parenting:
      return TextId::ImprovedAtParenting;
    case Skill::Healing:
      return TextId::ImprovedAtHealing;
    case Skill::Research:
      return TextId::ImprovedAtResearch;
    default:
      return TextId::ImprovedAtBuilding;
  }
}

}  // namespace

bool Village::PractiseSkill(int villager, int32_t skill) {
  Villager* v = Get(villager);
  if (v == nullptr) return false;
  int32_t* value = SkillField(*v, skill);
  if (value == nullptr) return false;
  const uint8_t* due = game_->record.messageFlags;

  const bool likes = Likes(villager, Interest::Learning);
  const bool dislikes = Dislikes(villager, Interest::Learning);
  const int base = likes ? kLikesLearning : dislikes ? kDislikesLearning : kNeutralLearning;
  bool fails = *value + base < Random(100);
  if (const Tutorial* t = TutorialOf(skill); t != nullptr && fails) {
    fails = (due[t->success] != 0 && due[t->failure] != 0) || due[t->success] == 0;
  }

  if (fails) {
    if (v->selected != 0)
      PostStatusMessage(skill == Skill::Research ? TextId::ResearchNotSuccessful : TextId::NotSuccessful);
    if (skill == Skill::Research && ShowTipOnce(TextId::ResearchRetry)) SelectVillager(villager);
    if (*value == 0) *value = kSkillAfterAFirstFailure;
    ClearActions(villager);
    ShakeHead(villager);
    if (skill == Skill::Farming && ShowTipOnce(TextId::FishingRetry)) SelectVillager(villager);
    if (skill == Skill::Parenting && ShowTipOnce(TextId::MatingRetry)) SelectVillager(villager);
    return false;
  }

  if (skill == Skill::Farming && ShowTipOnce(TextId::FishingDone)) SelectVillager(villager);
  if (*value < kMastered) {
    // The research tip closes the research tutorial, its failure tip too.
    if (skill == Skill::Research && ShowTipOnce(TextId::ResearchDone))
      game_->record.messageFlags[TextId::ResearchRetry] = 0;
    // Fast at first, ever slower; above 50 only by luck.
    int gain = (100 - 2 * *value) / (skill == Skill::Building ? 7 : 10);
    if (dislikes) {
      gain /= 2;
    } else if (likes) {
      gain *= 2;
    }
    if (gain < 1) gain = Random(100) < 26 && Random(100) >= *value ? 1 : 0;
    *value = std::min(kMastered, *value + gain);
    if (v->selected != 0) PostStatusMessage(ImprovedText(skill));
  } else if (v->selected != 0 && game_->screenState == ScreenState::MainGame) {
    PostStatusMessage(TextId::AlreadyMastered);
  }
  return true;
}
