#include "tests/playthrough/GongRoute.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "island/PlaceCode.h"
#include "island/village/Village.h"
#include "island/village/VillagerTypes.h"

namespace playthrough {

void GongRoute::ContinueStage(const std::string& from) {
  // A stage the play has not reached yet has no tribe to continue.
  if (!std::filesystem::exists(StartOf(from) / "clock.txt")) GTEST_SKIP() << "no stage " << from << " kept yet";
  ContinueFrom(StartOf(from));
  Launch();
  if (testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(game->screenState, ScreenState::MainGame) << "the stored tribe does not continue";
  Report("continued from " + from + ": " + TribeLine());
}

void GongRoute::EndStage(const std::string& name) {
  SaveQuitAndContinue();
  if (testing::Test::HasFatalFailure()) return;
  KeepStage(name);
}

bool GongRoute::AwayCaring(const std::function<bool()>& done, int absences, int64_t seconds) {
  for (int away = 1; away <= absences; ++away) {
    if (done()) return true;
    HealTheSick();
    BringCouplesTogether();
    if (beforeAbsence) beforeAbsence();
    AwayFor(seconds);
    if (testing::Test::HasFatalFailure()) return false;
    Report("back after absence " + std::to_string(away) + ": " + TribeLine());
    if (Living().empty()) return false;
    PlayFor(20);
  }
  return done();
}

bool GongRoute::SaveUpFor(TechArea area, int absences, int64_t seconds) {
  if (!AwayCaring([&] { return CanPay(area); }, absences, seconds)) return false;
  return BuyNextLevel(area);
}

bool GongRoute::HealTheSick() {
  for (int patient : Living()) {
    if (V(patient).sick == 0) continue;
    // A healer dropped over the patient tends it; a practice that fails
    // cures nobody, so the hand tries again (and the healer learns).
    for (int attempt = 0; attempt < 12 && V(patient).sick != 0 && V(patient).health > 0; ++attempt) {
      int healer = -1;
      for (int i : AdultsBy(&Villager::healing))
        if (i != patient && V(i).sick == 0) {
          healer = i;
          break;
        }
      if (healer < 0) break;
      Carry(healer, [&] { return Point(V(patient).x + 15, V(patient).y + 78); });
      PlayFor(12, [&] { return V(patient).sick == 0; });
    }
    Report("villager " + std::to_string(patient) + (V(patient).sick ? " still sick" : " well"));
  }
  for (int i : Living())
    if (V(i).sick != 0) return false;
  return true;
}

void GongRoute::PutTheIdleToWork(int farmers) {
  const Point field = PlaceOf(PlaceCode::Field);
  const Point table = PlaceOf(PlaceCode::ResearchTableFront);
  int tending = 0;
  for (int i : Living()) tending += V(i).taughtTask == TaughtTask::Crops;
  for (int i : AdultsBy(&Villager::farming)) {
    if (V(i).taughtTask != TaughtTask::None || V(i).sick != 0) continue;
    if (tending < farmers) {
      tending += Teach(i, field, &Villager::farming, TaughtTask::Crops);
    } else {
      Teach(i, table, &Villager::research, TaughtTask::Research);
    }
  }
}

bool GongRoute::TeachBuilding(int villager) {
  const struct {
    int32_t site, task;
  } kSites[] = {{PlaceCode::Hut1Site, TaughtTask::Hut1},
                {PlaceCode::Hut2Site, TaughtTask::Hut2},
                {PlaceCode::Hut3Site, TaughtTask::Hut3}};
  for (const auto& s : kSites) {
    const Point site = PlaceOf(s.site);
    if (site.x < 0) continue;
    if (V(villager).taughtTask == s.task) return true;
    return Teach(villager, site, &Villager::building, s.task);
  }
  return false;
}

void GongRoute::BringCouplesTogether(int tries) {
  for (int attempt = 0; attempt < tries && Village::Instance()->HousingAllowsBirth(); ++attempt) {
    int woman = -1, man = -1;
    for (int i : AdultsBy(&Villager::parenting)) {
      const Villager& v = V(i);
      if (v.sick != 0 || v.age < kParentAge) continue;
      if (v.sex == 2 && v.age < kNoMoreBabiesAge && woman < 0) woman = i;
      if (v.sex == 1 && man < 0) man = i;
    }
    if (woman < 0 || man < 0) return;
    Carry(man, [&] { return Point(V(woman).x + 15, V(woman).y + 78); });
    PlayFor(30, [&] { return V(woman).IsNursing(); });
    if (V(woman).IsNursing()) Report("a baby for villager " + std::to_string(woman));
  }
}

}  // namespace playthrough
