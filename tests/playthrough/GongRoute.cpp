#include "tests/playthrough/GongRoute.h"

#include <gtest/gtest.h>

#include "island/village/Village.h"

namespace playthrough {

void GongRoute::ContinueStage(const std::string& from) {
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

}  // namespace playthrough
