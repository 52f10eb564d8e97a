#include "tests/playthrough/GongRoute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "island/PlaceCode.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "island/village/VillagerTypes.h"

namespace playthrough {

bool GongRoute::LongFormOnly() {
  const char* longForm = std::getenv("ZOV_PLAYTHROUGH_LONG");
  return !(longForm && *longForm);
}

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
    WaitForAHarvest();
    AwayFor(seconds);
    if (testing::Test::HasFatalFailure()) return false;
    Report("back after absence " + std::to_string(away) + ": " + TribeLine());
    if (Living().empty()) return false;
    PlayFor(20);
  }
  return done();
}

void GongRoute::WaitForAHarvest() {
  // The weak do no work while the player is away: a hungry tribe left alone
  // starves beside a full field. The player stays while the field is reaped
  // and the tribe eats its fill, until at least half the adults are strong.
  const auto fed = [&] {
    const std::vector<int> adults = AdultsBy(&Villager::health);
    const auto strong = std::count_if(adults.begin(), adults.end(), [&](int i) { return V(i).health >= kStrongEnough; });
    return game->record.food >= kFoodForBabies && 2 * strong >= static_cast<long>(adults.size());
  };
  if (!Done(WorkTarget::Dam) || fed()) return;
  PlayFor(kHarvestWait, fed);
  Report("the field reaped: " + TribeLine());
}

bool GongRoute::SaveUpFor(TechArea area, int absences, int64_t seconds) {
  if (!AwayCaring([&] { return CanPay(area); }, absences, seconds)) return false;
  return BuyNextLevel(area);
}

void GongRoute::PutTheIdleToWork(int farmers) {
  // The field's harvests feed about four each.
  if (farmers < 0) farmers = std::max(2, static_cast<int>(Living().size()) / 4);
  const Point field = PlaceOf(PlaceCode::Field);
  const Point table = PlaceOf(PlaceCode::ResearchTableFront);
  // One villager studies the plants, which trains a healer: in the player's
  // absence only a skilled healer cures the sick.
  const std::vector<int> healers = AdultsBy(&Villager::healing);
  const bool studying = std::any_of(healers.begin(), healers.end(),
                                    [&](int i) { return V(i).taughtTask == TaughtTask::Herbs; });
  for (int i : healers) {
    // Not one busy at a task of its own (the farmers, an elder in training).
    const int32_t task = V(i).taughtTask;
    if (studying || V(i).sick != 0 || Village::Instance()->Dislikes(i, Interest::Herbs) ||
        (task != TaughtTask::None && task != TaughtTask::Research))
      continue;
    Teach(i, PlaceOf(PlaceCode::HerbPlant1), &Villager::healing, TaughtTask::Herbs);
    break;
  }
  int tending = 0;
  for (int i : Living()) tending += V(i).taughtTask == TaughtTask::Crops;
  for (int i : AdultsBy(&Villager::farming)) {
    if (V(i).taughtTask != TaughtTask::None || V(i).sick != 0) continue;
    if (tending < farmers) {
      Teach(i, field, &Villager::farming, TaughtTask::Crops);
      tending += V(i).taughtTask == TaughtTask::Crops;
    } else {
      Teach(i, table, &Villager::research, TaughtTask::Research);
    }
  }
}

bool GongRoute::TeachBuilding(int villager) {
  const struct {
    int32_t site, task;
  } kSites[] = {{PlaceCode::Hut1Site, TaughtTask::Hut1},         {PlaceCode::Hut2Site, TaughtTask::Hut2},
                {PlaceCode::Hut3Site, TaughtTask::Hut3},         {PlaceCode::SewingHutSite, TaughtTask::SewingHut},
                {PlaceCode::HospitalSite, TaughtTask::Hospital}, {PlaceCode::LovelyHutFront, TaughtTask::LovelyHut}};
  for (const auto& s : kSites) {
    const Point site = PlaceOf(s.site);
    if (site.x < 0) continue;
    if (V(villager).taughtTask == s.task) return true;
    return Teach(villager, site, &Villager::building, s.task);
  }
  return false;
}

void GongRoute::BringCouplesTogether(int tries) {
  const auto free = [&](int i) {
    const Villager& v = V(i);
    return v.age >= kParentAge && !v.IsNursing() && v.sick == 0 && v.health > 0;
  };
  for (int woman : Living()) {
    if (V(woman).sex != 2) continue;
    for (int attempt = 0; attempt < tries && free(woman) && V(woman).age < kNoMoreBabiesAge &&
                          Village::Instance()->HousingAllowsBirth() && game->GetPopulation() < kEnoughPeople &&
                          game->record.food >= kFoodForBabies;
         ++attempt) {
      // Over a place, the man would be let go onto the place, not onto her:
      // she is first set down on open ground near the village.
      if (!OnOpenGround(woman)) DropOn(woman, MeetingPlace());
      // The man best at parenting who can be lifted (one gone indoors
      // cannot): the embrace is his practice, and his skill decides whether
      // a baby comes of it.
      bool met = false;
      for (int man : AdultsBy(&Villager::parenting)) {
        if (V(man).sex != 1 || !free(man)) continue;
        if (Carry(man, [&] { return Point(V(woman).x + 15, V(woman).y + 78); })) {
          met = true;
          break;
        }
      }
      if (!met) break;
      PlayFor(5, [&] { return V(woman).IsNursing(); });
      if (V(woman).IsNursing()) Report("a baby for villager " + std::to_string(woman));
    }
  }
}

}  // namespace playthrough
