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

bool GongRoute::SaveUpFor(TechArea area, int absences) {
  if (!AwayCaring([&] { return CanPay(area); }, absences)) return false;
  return BuyNextLevel(area);
}

bool GongRoute::HealTheSick() { return true; }

}  // namespace playthrough
