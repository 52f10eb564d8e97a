#pragma once
// The stages from the fastest speed to the ending share this: continuing a
// kept tribe, saving up points over absences, curing the sick before the
// player goes away, and the steps that win each piece of the gong.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "island/village/Villager.h"
#include "screens/TechScreen.h"
#include "tests/playthrough/PlayThrough.h"

namespace playthrough {

// Long enough for much catch-up work, short enough that the sick are cured
// and the hungry fed before sickness and hunger kill them.
inline constexpr int64_t kAbsence = 3 * 3600;
// The field feeds no more: no couples are brought together beyond it.
inline constexpr int kEnoughPeople = 12;
// Nor while food runs short: a baby is one more to feed.
inline constexpr int32_t kFoodForBabies = 300;
inline constexpr uint32_t kHarvestWait = 4 * 3600;  // game seconds: two growth steps at the fastest speed
inline constexpr int32_t kStrongEnough = 30;          // health to work on while the player is away

class GongRoute : public PlayThrough {
 protected:
  // ---- Stages (GongRoute.cpp).
  // The stages of many hours of play run in the long form alone
  // (ZOV_PLAYTHROUGH_LONG set); CI plays the others from the stored stages.
  static bool LongFormOnly();
  void ContinueStage(const std::string& from);
  void EndStage(const std::string& name);
  bool Done(int32_t project) const { return game->record.projects[project].done != 0; }
  int32_t Progress(int32_t project) const { return game->record.projects[project].progress; }
  int32_t Level(TechArea area) const { return game->record.techLevels[area].level; }
  bool CanPay(TechArea area) const {
    return game->record.techPoints >= TechScreen::CostOf(area, Level(area) + 1);
  }
  // Before each absence: what the player sees to (the adults without a task
  // put to work, say). Nothing by default.
  std::function<void()> beforeAbsence;
  // Every adult without a task, and every child grown up since, goes to the
  // field while fewer than `farmers` (by default, one for every four living)
  // tend it, else to the research table; one studies the plants as healer.
  void PutTheIdleToWork(int farmers = -1);
  // A builder taught at the first building site still open (the huts first,
  // for the room they make); false when none is.
  bool TeachBuilding(int villager);
  // Away until `done` holds on a return, curing the sick before each absence.
  bool AwayCaring(const std::function<bool()>& done, int absences, int64_t seconds = kAbsence);
  // With the field watered and food short, the player plays on (as long as
  // the crops take to grow once) until the harvest has filled the food bin.
  void WaitForAHarvest();
  // Away until the points pay for the area's next level, which is then bought.
  bool SaveUpFor(TechArea area, int absences = 12, int64_t seconds = kAbsence);
  // Each woman young enough brought together with a man, by dropping him onto
  // her, a few times while the huts have room: the founders grow old, and
  // the tribe needs its children.
  void BringCouplesTogether(int tries = 8);

  // ---- The sunken piece (StewAndDive.cpp): the fire lit, the cauldron found
  // and put on it, water, food and the herbs of the breathing stew, a
  // villager fed and dropped into the pond, the piece brought to the gong.
  bool CookTheBreathingStewAndDive();

 private:
  // One kind of work towards the sunken piece: the place a villager is let go
  // on, the work result its script ends with, how many more of those results
  // are wanted now (0 once the step is done), who may do it (anyone when
  // empty) and when the island must be set right by a new start of the game
  // first (a cauldron dropped on the way, a burnt-out fire still shown).
  struct StewJob {
    std::string what;
    int32_t code;
    std::function<bool(Point)> where;
    int32_t result;
    std::function<int()> wanted;
    std::function<bool(int)> may = {};
    std::function<bool()> lost = {};
  };
  // Drops villagers for the jobs, again wherever one gave up or was called
  // away, until no job wants more; false when nobody would do one or when
  // `seconds` passed first.
  bool HaveDone(const std::vector<StewJob>& jobs, uint32_t seconds);
  // The villagers whose queue still ends in that work result.
  int Underway(int32_t result) const;
  bool Busy(int villager) const;
  // The middle of the place where a task is taught (the site of a building
  // first, then the building half up); (-1, -1) when the island shows none.
  Point PlaceToTeach(int32_t task) const;
  // Those the player asked to help, with the task each had before, put back to it.
  void BackToTheirWork();
  std::vector<std::pair<int, int32_t>> helpers_;

 protected:
  // ---- The overgrown and the boxed pieces (ToolAndCrate.cpp).
  // The cutting tool made by a skilled scientist at the tool place and the
  // twisted wood; the briars then taught to builders.
  bool MakeTheCuttingTool();
  bool TeachTheBriars();
  // Three strong builders at the crate at once, then the piece taken to the gong.
  bool OpenTheCrateAndTakeThePiece();
  // Three adults strong enough for the crate.
  bool ThreeStrongBuilders() const {
    const std::vector<int> builders = AdultsBy(&Villager::building);
    return builders.size() >= 3 && V(builders[2]).building >= 88;
  }
  // Adults with at least that much of the skill, the best first, the healthy,
  // the willing and the ones not feeding the tribe before the others.
  std::vector<int> WorkersFor(int32_t Villager::*skill, int32_t atLeast) const;
  // The villager dropped on the place takes up the errand of that status text
  // and plays on until `done` holds or it turns to something else.
  bool RunErrand(int villager, int32_t code, int32_t status, const std::function<bool()>& done,
                 const std::string& what);
  // The villager dropped where it learns that task again (the briars, the
  // field, the research table); other tasks are left forgotten.
  void TeachAgain(int villager, int32_t task);
  // A standing thorny bush, else a cut one; (-1, -1) once the briars are gone.
  Point BushesToCut() const;
  // The space key, when the game is not already as wanted.
  void PauseOrResume(bool pause);

  // ---- The inlaid piece and the end (TotemAndEnding.cpp).
  // The Elder Totem carried onto its spot by the mosaic, the piece under it
  // taken to the gong.
  bool PlaceTheTotemAndTakeThePiece();
  // A click on the restored gong: the game-won screen, a click back to the game.
  bool StrikeTheGongAndWin();
};

}  // namespace playthrough
