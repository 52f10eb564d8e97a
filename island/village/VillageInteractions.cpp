// Two villagers meeting: the embrace with the villager posing at this one's
// spot, which may end in a baby, a story or a refusal; and the healing of
// the one waiting there.
#include <algorithm>

#include "engine/Random.h"
#include "game/Game.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "island/village/Village.h"

namespace {

constexpr int32_t kKissSound = 28;
constexpr int32_t kHungryBelow = 300;  // food
constexpr int kEmbraceFrames = 31;
constexpr int kEmbraceHoldsFrom = 16;  // frame of the embrace pictures
constexpr int kHealedSitSeconds = 15;
constexpr int kTeachesFrom = 50;  // parenting of a villager who teaches rather than tells

}  // namespace

void Village::StartInteraction(int villager) {
  Villager& v = villagers[villager];
  v.animTick = 0;
  v.frame = 0;
  const GameRecord& record = game_->record;
  const int partner = FindPosingPartnerAt(villager, v.x - record.cameraX, v.y - record.cameraY);
  if (partner < 0) {
    PopAction(villager);
    return;
  }
  const Villager& p = villagers[partner];
  const bool match = v.age >= kParentAge && p.age >= kParentAge && v.sex != p.sex && v.health > 0 &&
                     p.health > 0 && !v.IsNursing() && !p.IsNursing() && v.sick == 0 && p.sick == 0;
  bool embraced = false;
  if (match) {
    const bool tipShown = record.messageFlags[TextId::MatingDone] == 0;
    const bool notInTheMood = record.food < kHungryBelow && Random(100) > 65 && tipShown;
    embraced = !notInTheMood && PractiseSkill(villager, Skill::Parenting);
  }
  if (embraced) {
    Embraced(villager, partner);
  } else if (MeetingFailed(villager, partner)) {
    return;  // the meeting became a story
  }
  v.vx = v.vy = 0;
  v.animState = AnimState::Normal;
  v.facing = Facing::UpRight;
  v.headCell = Random(100) > 49 ? 3 : 0;
}

// A kiss, and the couple goes indoors; a baby may come of it.
void Village::Embraced(int villager, int partner) {
  sounds_->PlaySound(kKissSound);
  ClearActions(partner);
  GoIndoors(partner);
  StartAction(partner);
  GoIndoors(villager);  // behind the running embrace

  Villager& v = villagers[villager];
  Villager& p = villagers[partner];
  Villager& woman = v.sex == 2 ? v : p;
  Villager& man = v.sex == 2 ? p : v;
  // Until the first couple has gone indoors every embrace brings a baby.
  if (game_->record.messageFlags[TextId::MatingDone] != 0) {
    ShowTipOnce(TextId::MatingDone);
  } else {
    const int32_t medicine = game_->record.techLevels[TechArea::Medicine].level;
    if (Random(300) - (medicine - 1) * 50 > v.parenting) return;
    if (woman.age >= kNoMoreBabiesAge) return;
  }
  int32_t villagerSkill = 0, partnerSkill = 0;
  GetBestSkill(villager, &villagerSkill);
  GetBestSkill(partner, &partnerSkill);
  int32_t value;
  if (villagerSkill == partnerSkill) {
    switch (game_->record.techLevels[TechArea::Culture].level) {
      case 3:
        value = Random(5) + 7;
        break;
      case 2:
        value = Random(4) + 5;
        break;
      default:
        value = Random(2) + 4;
        break;
    }
  } else {
    value = Random(3) + 5;
  }
  const int32_t passed = Random(100) >= 50 ? villagerSkill : partnerSkill;
  Conceive(static_cast<int>(&woman - villagers.data()), man.familyIndex, passed, value, man.name,
           man.headVariant, man.bodyVariant);
}

// Says why nothing came of it, and the partner runs off; true when the
// meeting was with a child, who hears a story instead.
bool Village::MeetingFailed(int villager, int partner) {
  ShowTipOnce(TextId::MatingRetry);
  Villager& v = villagers[villager];
  const Villager& p = villagers[partner];
  int32_t reason = 0;
  if (p.health <= 0) {
    reason = TextId::VillagerIsDead;
  } else if (p.age < kParentAge && v.age >= kParentAge) {
    TellChildAStory(villager, partner);
    return true;
  } else if (v.sex == p.sex) {
    reason = TextId::SameGender;
  } else if (v.sick != 0 || p.sick != 0) {
    reason = TextId::NotWellEnoughForLove;
  } else if (v.age < kParentAge || p.age < kParentAge) {
    reason = TextId::TooYoung;
  } else if ((p.sex == 2 && p.age >= kNoMoreBabiesAge) || (v.sex == 2 && v.age >= kNoMoreBabiesAge)) {
    reason = TextId::ElderlyNotInterested;
  } else if (v.IsNursing() || p.IsNursing()) {
    reason = TextId::NursingABaby;
  } else if (game_->GetPopulation() < 90 && HousingAllowsBirth()) {
    reason = game_->record.food < kHungryBelow ? TextId::TooHungryForLove : TextId::DidNotGoWell;
  }
  if (reason != 0 && v.selected != 0) PostStatusMessage(reason);
  ClearActions(partner);
  RunAway(partner);
  ClearActions(villager);
  return false;
}

// The child listens; a good parent teaches all the children, anyone else
// tells a story that some of the free children come to hear.
void Village::TellChildAStory(int teller, int child) {
  ClearActions(child);
  ListenToStory(child);
  ClearActions(teller);
  if (villagers[teller].parenting >= kTeachesFrom) {
    TeachChildren(teller);
    return;
  }
  TellStory(teller);
  ShowTipOnce(TextId::StoryTimeMessage);
  for (int i = 0; i < kSlots; ++i) {
    const Villager& c = villagers[i];
    if (c.inUse == 0 || c.isTotem != 0 || c.health <= 0 || c.sick != 0 || !c.IsChild() ||
        c.heldItem != HeldItem::Nothing)
      continue;
    if (Random(100) < 25) {
      ClearActions(i);
      ListenToStory(i);
    }
  }
}

void Village::TickInteraction(int villager) {
  Villager& v = villagers[villager];
  if (++v.animTick >= kEmbraceFrames) {
    v.animTick = 0;
    PopAction(villager);
    return;
  }
  if (v.animTick >= kEmbraceHoldsFrom) v.animState = AnimState::Work;
}

void Village::StartHealVillagerBelow(int villager) {
  const Villager& healer = villagers[villager];
  const GameRecord& record = game_->record;
  const int patient = FindPosingPartnerAt(villager, healer.x - record.cameraX, healer.y - record.cameraY);
  if (patient < 0) {
    ClearActions(villager);
    return;
  }
  Villager& p = villagers[patient];
  if (p.sick == 0) {
    ShowTipOnce(TextId::NotSickHint);
    ClearActions(patient);
    ClearActions(villager);
    return;
  }
  ShowTipOnce(TextId::HealingDone);
  ClearActions(patient);
  SitForAWhile(patient, kHealedSitSeconds);
  ++game_->record.stats[StatIndex::PeopleCured];
  p.sick = 0;
  if (record.projects[WorkTarget::HerbMasteryPuzzle].done != 0)
    p.health = std::min(100, p.health + Random(20) + 10);
  PopAction(villager);
}
