// The jobs an adult takes up by its skill: gathering food by the farming
// level and the stocks, looking for a mate, healing the sick, research and
// the building work the island's progress allows.
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "island/village/ScriptSteps.h"
#include "island/village/Village.h"

namespace {

// Gates of the building job: each step passes with Random(100) > 20.
constexpr int kBuildGate = 20;
// Population from which the second and the third hut are worked on.
constexpr int kHut2People = 14, kHut3People = 30;

bool Done(const GameRecord& record, int32_t target) { return record.projects[target].done != 0; }
int32_t Progress(const GameRecord& record, int32_t target) { return record.projects[target].progress; }
bool Gate() { return Random(100) > kBuildGate; }

// The partner waits while the villager hurries beside its feet and does
// what the script says there.
void MeetWaitingPartner(Village& village, int villager, int partner, void (Village::*script)(int)) {
  const Villager& p = village.villagers[partner];
  village.ClearActions(partner);
  village.WaitForSomeone(partner);
  village.ClearActions(villager);
  ScriptSteps(village, villager).Walk(p.x + 20, p.y + 70, WalkSpeed::Hurry);
  (village.*script)(villager);
}

}  // namespace

bool Village::DoJob(int villager, int32_t skill) {
  if (Get(villager) == nullptr) return false;
  switch (skill) {
    case Skill::Farming:
      return DoFarmingJob(villager);
    case Skill::Parenting:
      return DoParentingJob(villager);
    case Skill::Healing:
      return DoHealingJob(villager);
    case Skill::Research:
      return DoResearchJob(villager);
    case Skill::Building:
      return DoBuildingJob(villager);
    default:
      return false;
  }
}

// At most one script: the first one started ends the job's choice.
bool Village::DoFarmingJob(int villager) {
  const GameRecord& record = game_->record;
  // The catch-up of a long absence makes hundreds of thousands of jobs: only
  // the jobs played are told in the log.
  auto tell = [&](const char* format) {
    if (game_->catchUpMode == 0) log_->Printf(format, villagers[villager].name);
  };
  tell("%s is going to do some food gathering.");
  const bool dam = Done(record, WorkTarget::Dam);
  auto fish = [&] {
    GoFishing(villager);
    return true;
  };
  auto coconuts = [&] {
    HarvestCoconuts(villager);
    return true;
  };
  // The field once the dam waters it: tended while it bears, else watered.
  auto field = [&] {
    if (!dam) return false;
    record.crops > 0 ? TendCrops(villager) : WaterCrops(villager);
    return true;
  };
  const bool exhausted = game_->IsFishStockExhausted();
  switch (record.techLevels[TechArea::Farming].level) {
    case 1:
      if (record.fishStock > 0 && (Random(100) > 50 || !dam)) return fish();
      return field();
    case 2:
      if (!exhausted && Random(100) < 81) {
        tell("%s is going to fish.");
        return fish();
      }
      if (record.coconuts > 10 && !Dislikes(villager, Interest::Coconuts) &&
          !Dislikes(villager, Interest::Heights)) {
        if (Random(100) > 50) return coconuts();
        if ((record.crops < 1 && Random(100) < 50) || !dam) return coconuts();
      }
      return field();
    case 3: {
      if (!exhausted) {
        const bool fishes = record.crops > 0 ? Random(100) < 40 : (Random(100) < 80 || Random(100) < 40);
        if (fishes) {
          tell("%s is going to fish.");
          return fish();
        }
      }
      if (record.coconuts >= 10) {
        const bool climbs = record.crops > 0 ? Random(100) < 25 : (Random(100) < 75 || Random(100) < 25);
        if (climbs) {
          tell("%s is going to get coconuts.");
          return coconuts();
        }
      }
      tell("%s is going to farm.");
      return field();
    }
    default:
      return false;
  }
}

bool Village::DoParentingJob(int villager) {
  const Villager& v = villagers[villager];
  if (v.age < kParentAge || v.health <= 0 || v.IsNursing()) return false;
  for (int k = 0; k < kSlots; ++k) {
    const Villager& p = villagers[k];
    // An Elder Totem is no partner.
    if (p.inUse == 0 || p.isTotem != 0 || p.sick != 0 || p.age >= kNoMoreBabiesAge) continue;
    if (p.familyIndex == v.familyIndex && p.firstNameIndex == v.firstNameIndex) continue;  // itself
    if (p.sex == v.sex || p.age < kParentAge || p.health <= 0 || p.IsNursing()) continue;
    MeetWaitingPartner(*this, villager, k, &Village::Embrace);
    return true;
  }
  return false;
}

// The healer walks to the patient and heals it on every screen: a healing
// left in front of the queue off the main screen would hold the healer still.
bool Village::DoHealingJob(int villager) {
  for (int k = 0; k < kSlots; ++k) {
    const Villager& p = villagers[k];
    if (p.inUse == 0 || p.health <= 0 || p.sick == 0 || k == villager) continue;
    MeetWaitingPartner(*this, villager, k, &Village::HealSomeone);
    return true;
  }
  return false;
}

bool Village::DoResearchJob(int villager) {
  Research(villager, true);
  return true;
}

bool Village::DoBuildingJob(int villager) {
  Villager& v = villagers[villager];
  const GameRecord& record = game_->record;
  const int32_t engineering = record.techLevels[TechArea::Engineering].level;
  const int32_t culture = record.techLevels[TechArea::Culture].level;

  if (Gate() && v.taughtTask >= TaughtTask::Hut1 && v.taughtTask <= TaughtTask::Vines)
    return BuildTaughtTask(villager);
  const ProjectState& lovely = record.projects[WorkTarget::LovelyHut];
  if (lovely.done == 0 && lovely.progress > 0 && Gate() && v.taughtTask == TaughtTask::None) {
    RebuildLovelyHut(villager);
    return true;
  }
  if (Gate()) {
    auto hut = [&](int32_t site) {
      BuildAtSite(villager, site, true);
      return true;
    };
    if (!Done(record, WorkTarget::Hut1)) return hut(WorkTarget::Hut1);
    // The village is counted only for a hut under way: a catch-up makes
    // hundreds of thousands of building jobs.
    auto due = [&](int32_t site, int people) {
      return !Done(record, site) && Progress(record, site) >= 2 && game_->GetPopulation() > people;
    };
    if (due(WorkTarget::Hut2, kHut2People)) return hut(WorkTarget::Hut2);
    if (due(WorkTarget::Hut3, kHut3People)) return hut(WorkTarget::Hut3);
  }
  if (engineering >= 2) {
    const bool tool = Done(record, WorkTarget::CuttingTool);
    if (Gate() && tool && Progress(record, WorkTarget::Briars) > 0 && !Done(record, WorkTarget::Briars)) {
      ClearBriarsWithApproach(villager);
      return true;
    }
    if (Gate() && !Done(record, WorkTarget::Dam) && Progress(record, WorkTarget::Dam) > 0) {
      BuildDam(villager);
      return true;
    }
    if (Gate() && !Done(record, WorkTarget::Hospital) && Progress(record, WorkTarget::Hospital) >= 2 &&
        record.techLevels[TechArea::Medicine].level == 3) {
      BuildAtSite(villager, WorkTarget::Hospital, true);
      return true;
    }
  }
  if (engineering < 3) return false;
  if (Gate() && Progress(record, WorkTarget::RuinsDig) >= 1 && !Done(record, WorkTarget::RuinsDig) &&
      culture == 3) {
    UncoverRuins(villager);
    return true;
  }
  if (Gate() && Progress(record, WorkTarget::VineWall) >= 1 && !Done(record, WorkTarget::VineWall) &&
      Done(record, WorkTarget::CuttingTool) && culture == 3) {
    RemoveVines(villager);
    return true;
  }
  if (!Gate()) return false;
  constexpr int32_t kExamined[] = {WorkTarget::Hut1, WorkTarget::Hut2, WorkTarget::Hut3,
                                   WorkTarget::Hospital};
  const int32_t site = kExamined[Random(4)];
  if (!Done(record, site)) return false;
  ExamineHut(villager, site);
  return true;
}
