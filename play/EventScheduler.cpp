/*
 * Decides on each call whether a random event is due, picks its kind and runs its dialog to the
 * end. The due time and the count of events seen live in the game record, so they carry the
 * timetable from one call to the next. Everything is booked before the dialog opens, and the early
 * returns leave the record untouched.
 */
#include "play/EventScheduler.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/SoundBank.h"
#include "island/village/Village.h"
#include "play/FindDialog.h"
#include "play/HappeningDialog.h"
#include "play/RandomEventDialog.h"

namespace event_scheduler {

namespace {

constexpr SoundId kEventSound = 101;
constexpr int64_t kSecondEventDelay = 1800;
constexpr int64_t kHour = 3600;

// The block number the log names each kind by.
int BlockOf(EventTurn turn) {
  switch (turn) {
    case EventTurn::Story:
      return 1;
    case EventTurn::Happening:
      return 4;
    default:
      return 5;
  }
}

int64_t HoursAway() { return (10 + Random(10)) * kHour; }

}  // namespace

// 20 people give 6; from 30 people on the result stays 10.
int HappeningMagnitude(int population) { return std::min(population / 3, 10); }

EventTurn RunDueEvent(Window* parent, const std::function<void()>& beforeDialog) {
  Game& game = *Game::Instance();
  Village& village = *Village::Instance();
  GameRecord& record = game.record;
  const int64_t now = App::ElapsedSeconds();
  if (now < record.nextEventTime || game.GetPopulation() <= 0) return EventTurn::NotDue;

  // The adult is picked anew on each call, so a due event held up by one villager may go ahead
  // with another on a later tick.
  const Villager* adult = village.Get(village.PickRandomVillager(true));
  if (adult == nullptr || adult->age != adult->processedAge) return EventTurn::Waiting;

  int32_t& seen = record.stats[StatIndex::EventsSeen];
  EventTurn turn;
  int64_t next;
  // After the first event, about 20 in 100 are stories, and the rest split evenly into about 40
  // happenings and 40 finds.
  if (Random(100) < 20 || seen == 0) {
    turn = EventTurn::Story;
    // Reads the count before it is raised below; raised earlier, it would give the first event the
    // long gap.
    next = seen == 0 ? now + kSecondEventDelay : now + HoursAway();
  } else {
    turn = Random(100) < 50 ? EventTurn::Happening : EventTurn::Find;
    next = now + HoursAway();
  }
  // Counted from now and stored before the modal dialog runs, so the time a player spends reading
  // does not push the next event back.
  record.nextEventTime = static_cast<int32_t>(next);

  SoundBank::Instance()->PlaySound(kEventSound);
  ++seen;
  Log::Instance()->Printf("Triggering event in block %d. Current time is %i, next event at %i", BlockOf(turn),
                          static_cast<int>(now), record.nextEventTime);
  if (beforeDialog) beforeDialog();
  switch (turn) {
    case EventTurn::Story: {
      RandomEventDialog story;
      story.DoModal(parent, false);
      break;
    }
    case EventTurn::Happening: {
      HappeningDialog happening(kAnyHappening, HappeningMagnitude(game.GetPopulation()));
      happening.DoModal(parent, false);
      break;
    }
    default: {
      FindDialog find;
      find.DoModal(parent, false);
      break;
    }
  }
  return turn;
}

}  // namespace event_scheduler
