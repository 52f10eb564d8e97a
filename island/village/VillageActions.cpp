// The action queue, the per-frame update and the burial of the dead.
#include <algorithm>
#include <cstring>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/SoundEmitters.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/village/Village.h"

namespace {

constexpr uint32_t kStartedDeadline = 500;              // seconds above this are a started action's deadline
constexpr int kLastAppendEntry = kActionQueueSize - 2;  // appending leaves the last entry free

// The two epitaphs of each best skill; the first is chosen by a draw of 50 or more.
struct EpitaphPair {
  int32_t skill;
  int first, second;
};
constexpr EpitaphPair kEpitaphs[] = {
    {Skill::Farming, TextId::NaturesFriend, TextId::ChildOfTheEarth},
    {Skill::Parenting, TextId::DedicatedToChildren, TextId::ParentTeacherFriend},
    {Skill::Healing, TextId::DedicatedToOthers, TextId::GuardianOfHealth},
    {Skill::Research, TextId::InspiredInventor, TextId::DedicatedStudent},
    {Skill::Building, TextId::StrongArmsBigHeart, TextId::InspiredArchitect},
};
constexpr EpitaphPair kYoungEpitaph = {0, TextId::LovingAndSpecial, TextId::CuriousAndPlayful};

}  // namespace

void Village::PushAction(int villager, int32_t type, int32_t x, int32_t y, uint32_t seconds, int32_t mode,
                         int32_t param) {
  Villager* v = Get(villager);
  if (v == nullptr || mode == PushMode::Ignore) return;
  const VillagerAction entry{type, x, y, seconds, 0, param};
  VillagerAction* queue = v->actions;
  if (mode == PushMode::InFront) {
    // The interrupted action gets one more second when it runs again.
    if (queue[0].seconds != 0 && queue[0].seconds > kStartedDeadline) queue[0].seconds = 1;
    std::copy_backward(queue, queue + kActionQueueSize - 1, queue + kActionQueueSize);
    queue[0] = entry;
    return;
  }
  for (int i = 0; i <= kLastAppendEntry; ++i) {
    if (queue[i].type == ActionType::Idle) {
      queue[i] = entry;
      return;
    }
  }
}

void Village::StartAction(int villager) {
  Villager* v = Get(villager);
  if (v == nullptr) return;
  if (auto start = HandlersOf(v->actions[0].type).start) (this->*start)(villager);
}

void Village::PopAction(int villager) {
  Villager* v = Get(villager);
  if (v == nullptr) return;
  v->animState = AnimState::Normal;
  VillagerAction* queue = v->actions;
  std::copy(queue + 1, queue + kActionQueueSize, queue);
  VillagerAction& last = queue[kActionQueueSize - 1];
  last.type = last.x = last.y = last.counter = 0;
  last.seconds = 0;
  StartAction(villager);
}

void Village::ClearActions(int villager) {
  Villager* v = Get(villager);
  if (v == nullptr) return;
  // The queue has no gaps: with its front empty it is empty already (the
  // catch-up of a long absence clears queues by the million).
  if (v->actions[0].type != ActionType::Idle)
    std::fill(std::begin(v->actions), std::end(v->actions), VillagerAction{});
  v->animState = AnimState::Normal;
  if (!v->IsNursing()) v->heldItem = HeldItem::Nothing;
}

void Village::LookAround(int villager, int percent) {
  Villager* v = Get(villager);
  if (v == nullptr || Random(100) >= percent) return;
  switch (v->facing) {
    case Facing::UpRight:
      v->headCell = Random(4);
      if (v->headCell == 2) v->headCell = 1;
      break;
    case Facing::DownRight:
    case Facing::DownLeft:
      v->headCell = Random(7);
      break;
    case Facing::UpLeft:
      v->headCell = Random(4);
      if (v->headCell == 1) v->headCell = 2;
      break;
    default:
      break;
  }
}

void Village::Update() {
  if (++tick > 10) {
    tick = 0;
    SortDrawOrder();
  }
  const int64_t clock = App::ElapsedSeconds();
  if (lastUpdateClock_ > clock) {
    // The clock went back (its epoch moved): every started deadline now lies
    // far ahead, so the villagers would stand frozen. They plan anew.
    log_->Printf("The game clock went back from %lld to %lld: the villagers plan anew.",
                 static_cast<long long>(lastUpdateClock_), static_cast<long long>(clock));
    ReplanAfterLoad();
  }
  lastUpdateClock_ = clock;
  const uint32_t now = static_cast<uint32_t>(clock);
  const bool paused = IsPaused(game_->record.gameSpeed);

  for (int i = 0; i < kSlots; ++i) {
    Villager& v = villagers[i];
    if (v.inUse != 1) continue;
    if (v.isTotem != 0) {
      SetStatusText(v, " ");
      ClearActions(i);
      continue;
    }
    if (v.health <= 0) {
      // The dead lie in the burial ground, each in a spot of its own.
      v.x = ((v.firstNameIndex % 8) * 10 + 271) * 3;
      v.y = ((v.familyIndex % 8) * 10 + 201) * 3;
      SetStatusText(v, TextId::Decomposing);
      ClearActions(i);
      continue;
    }
    if (v.dragged == 1 && v.animState != AnimState::FacingAway && !paused) {
      // Carried by the player: it dangles, turning its head and now and then its body.
      LookAround(i, 4);
      if (Random(1000) < 20) {
        if (Random(100) < 30) {
          v.facing = Random(4);
        } else {
          v.frame = Random(7);
        }
      }
      continue;
    }
    const VillagerAction& front = v.actions[0];
    if (front.seconds != 0 && front.seconds < now) {
      PopAction(i);
      if (v.actions[0].type == ActionType::Idle) SetStatusText(v, TextId::Nothing);
      continue;
    }
    RunFrame(i);
  }
}

// The running action's work of this update. An instant action is marked to
// end on the next update before it acts: practice and work may replace the
// whole queue (a failed practice starts a little scene of its own), and the
// new front step must not be taken for the finished one.
void Village::RunFrame(int villager) {
  VillagerAction& front = villagers[villager].actions[0];
  if (IsInstantAction(front.type)) front.seconds = 1;
  if (auto frame = HandlersOf(front.type).frame) (this->*frame)(villager);
}

void Village::DoPractiseSkill(int villager) { PractiseSkill(villager, villagers[villager].actions[0].param); }

void Village::DoResolveWork(int villager) { ResolveWork(villager, villagers[villager].actions[0].param); }

void Village::DoSetHeldItem(int villager) {
  villagers[villager].heldItem = villagers[villager].actions[0].param;
}

void Village::DoDropHeldItem(int villager) { villagers[villager].heldItem = HeldItem::Nothing; }

void Village::DoSetFacingAndPose(int villager) {
  Villager& v = villagers[villager];
  v.facing = v.actions[0].x;
  v.headCell = v.actions[0].y;
}

void Village::DoPlaySound(int villager) { PlayVillagerSound(villager, villagers[villager].actions[0].param); }

void Village::DoStopSound(int villager) { StopVillagerSounds(villager); }

void Village::DoBuryCorpse(int villager) { BuryCorpse(villager, villagers[villager].actions[0].param); }

void Village::DoHintIfSelected(int villager) {
  if (villagers[villager].selected != 0) PostStatusMessage(villagers[villager].actions[0].param);
}

// A one-shot sound where the villager stands; two quiet ones at half volume.
void Village::PlayVillagerSound(int villager, int32_t sound) {
  const Villager& v = villagers[villager];
  if (sound == 81 || sound == 88) {
    soundEmitters_->AddWithVolume(sound, villager, EmitterMode::OneShot, v.x, v.y, 0, 0.5f);
  } else {
    soundEmitters_->Add(sound, villager, EmitterMode::OneShot, v.x, v.y, 0);
  }
}

void Village::StopVillagerSounds(int villager) { soundEmitters_->RemoveForVillager(villager); }

void Village::BuryCorpse(int burier, int corpse) {
  Villager& digger = villagers[burier];
  Villager* body = Get(corpse);
  log_->Printf("%s is attempting to bury %s. Corpse exists is %i, corpse idx is %i and corpse health is %i.",
               digger.name, body ? body->name : "", body ? body->inUse : 0, corpse, body ? body->health : 0);
  // A step queued long ago may find its slot freed and taken since: a living
  // villager or an Elder Totem raised there is no body to bury.
  if (body == nullptr || body->inUse == 0 || !body->IsCorpse()) {
    ClearActions(burier);
    return;
  }
  if (body->selected != 0) ClearSelection();
  body->inUse = 0;

  GraveRecord* grave = nullptr;
  for (GraveRecord& g : game_->record.graves) {
    if (g.deathAge == 0) {
      grave = &g;
      break;
    }
  }
  if (grave != nullptr) {
    int32_t bestSkill = 0;
    const int bestValue = GetBestSkill(corpse, &bestSkill);
    // A grave of age 0 would read as free and be given away again.
    grave->deathAge = std::max(body->age, 1);
    grave->bestSkill = bestSkill;
    grave->bestSkillValue = bestValue;
    CopyText(grave->name, body->name);
    int epitaph;
    if (body->age >= kParentAge && body->hasTotem != 0) {
      epitaph = TextId::EsteemedElder;
    } else {
      EpitaphPair pair = kYoungEpitaph;
      if (body->age >= kParentAge) {
        // With no skill at all the search never left its first skill, parenting.
        const int32_t skill = bestSkill == 0 ? int32_t{Skill::Parenting} : bestSkill;
        pair = *std::find_if(std::begin(kEpitaphs), std::end(kEpitaphs),
                             [skill](const EpitaphPair& p) { return p.skill == skill; });
      }
      epitaph = Random(100) >= 50 ? pair.first : pair.second;
    }
    CopyText(grave->epitaph, text_->GetString(epitaph));
  } else {
    log_->Printf("Every grave is taken: %s is buried without one.", body->name);
  }
  // The slot is free; nothing of the dead (a carried or selected flag) stays in it.
  ResetSlot(*body);
}
