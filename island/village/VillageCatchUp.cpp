// The catch-up of missed time: a queued job resolved at once instead of
// played frame by frame. A long absence makes hundreds of thousands of such
// turns, so only what they change (a cure, a pregnancy) goes to the log,
// not each search and each job chosen.
#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "island/village/Village.h"

namespace {

// A handled step is turned into this: found again at the front after its
// handler, it is dropped; a plan the handler replaced is left to run.
constexpr uint32_t kHandledMark = UINT32_MAX;
constexpr int kHealSearchOdds = 1500;  // Random(1500) below the healing skill
constexpr int32_t kHungryBelow = 300;  // food

bool TakesEffectAtOnce(int32_t type) {
  return type == ActionType::PractiseSkill || type == ActionType::InteractWithVillager ||
         type == ActionType::ResolveWork || type == ActionType::HealVillagerBelow;
}

// Drops the first n entries unstarted; the rest move up.
void DropFront(Villager& v, int n) {
  VillagerAction* queue = v.actions;
  int used = n;
  while (used < kActionQueueSize && queue[used].type != ActionType::Idle) ++used;
  std::copy(queue + n, queue + used, queue);
  std::fill(queue + (used - n), queue + used, VillagerAction{});
  v.animState = AnimState::Normal;
}

}  // namespace

void Village::ResolveQueueAtOnce(int villager) {
  Villager* v = Get(villager);
  if (v == nullptr) return;
  VillagerAction* queue = v->actions;
  while (queue[0].type != ActionType::Idle && v->health > 0) {
    int skipped = 0;
    while (skipped < kActionQueueSize && queue[skipped].type != ActionType::Idle &&
           !TakesEffectAtOnce(queue[skipped].type))
      ++skipped;
    if (skipped > 0) {
      DropFront(*v, skipped);
      continue;
    }
    const int32_t type = queue[0].type;
    const int32_t param = queue[0].param;
    queue[0].type = ActionType::Pose;
    queue[0].seconds = kHandledMark;
    switch (type) {
      case ActionType::PractiseSkill:
        // Parenting is practised in the mating only; healing practice may
        // turn into a search for someone to heal, and teaches nothing else.
        if (param == Skill::Healing) {
          if (Random(kHealSearchOdds) < v->healing) HealAtOnce(villager, false);
        } else if (param != Skill::Parenting) {
          PractiseSkill(villager, param);
        }
        break;
      case ActionType::InteractWithVillager:
        MateAtOnce(villager);
        break;
      case ActionType::ResolveWork:
        ResolveWork(villager, param);
        break;
      default:  // HealVillagerBelow
        HealAtOnce(villager, true);
        break;
    }
    if (queue[0].type == ActionType::Pose && queue[0].seconds == kHandledMark) DropFront(*v, 1);
  }
  ClearActions(villager);
}

// Only once the player has seen how healing works does it happen unseen.
int Village::HealAtOnce(int healer, bool everyone) {
  if (game_->record.messageFlags[TextId::HealingStep] != 0) return 0;
  int cured = 0;
  for (int i = 0; i < kSlots; ++i) {
    Villager& patient = villagers[i];
    if (patient.inUse == 0) continue;
    if (!PractiseSkill(healer, Skill::Healing)) continue;
    if (patient.sick == 0 || patient.health <= 0 || i == healer) continue;
    patient.sick = 0;
    log_->Printf("%s healed %s.", villagers[healer].name, patient.name);
    ++game_->record.stats[StatIndex::PeopleCured];
    ++cured;
    if (!everyone) break;
  }
  return cured;
}

// Two sweeps over the village from the last slot; neither stops at a
// success, so a man may father several babies, while a woman no longer
// qualifies once she is with child. The second sweep asks the huts first
// (whose answer changes only with a new baby on the way).
void Village::MateAtOnce(int villager) {
  Villager& v = villagers[villager];
  const GameRecord& record = game_->record;
  const int32_t medicine = record.techLevels[TechArea::Medicine].level;
  int housing = -1;  // not asked yet
  for (int sweep = 0; sweep < 2; ++sweep) {
    for (int j = kSlots - 1; j >= 0; --j) {
      const Villager& p = villagers[j];
      if (p.inUse == 0 || p.age < kParentAge || v.age < kParentAge) continue;
      const Villager& woman = v.sex == 2 ? v : p;
      if (woman.age >= kNoMoreBabiesAge || p.health <= 0 || v.health <= 0 || p.sex == v.sex) continue;
      if (p.IsNursing() || v.IsNursing() || p.sick != 0 || v.sick != 0) continue;
      if (record.food < kHungryBelow && Random(100) >= 66) continue;
      if (sweep == 1) {
        if (housing < 0) housing = HousingAllowsBirth() ? 1 : 0;
        if (housing == 0) continue;
      }
      if (!PractiseSkill(villager, Skill::Parenting)) continue;
      if (Random(300) - 50 * (medicine - 1) > v.parenting) continue;

      int32_t partnerSkill = 0, ownSkill = 0;
      GetBestSkill(j, &partnerSkill);
      GetBestSkill(villager, &ownSkill);
      const int32_t value = 10 + Random(10);
      const int32_t passed = Random(100) < 50 ? partnerSkill : ownSkill;
      const int mother = v.sex == 2 ? villager : j;
      const Villager& man = v.sex == 2 ? p : v;
      // The conception asks the huts too; their answer known to be no, it is
      // not asked again (a full village meets partners by the hundred thousand
      // in a long catch-up).
      if (housing < 0) housing = HousingAllowsBirth() ? 1 : 0;
      if (housing == 1)
        Conceive(mother, man.familyIndex, passed, value, man.name, man.headVariant, man.bodyVariant);
      // The huts may have said no.
      if (!villagers[mother].IsNursing()) continue;
      housing = -1;
      log_->Printf("%s mated with %s", p.name, v.name);
    }
  }
}
