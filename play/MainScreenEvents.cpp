// The random events' turn in the slow tick, between the tutorial's last words
// and its first steps: a story event, a happening or a find opens here when
// one is due, as a dialog over this screen.
#include "engine/Log.h"
#include "play/EventScheduler.h"
#include "play/MainScreen.h"

namespace {

// A slow tick's deadline lies at most this far ahead of the wall clock.
constexpr uint32_t kSlowTickReach = 3;

}  // namespace

void MainScreen::RunEventScheduler() {
  const event_scheduler::EventTurn turn = event_scheduler::RunDueEvent(this, [this] { CancelGesture(); });
  // A tick that took longer than its period, or a wall clock that went back.
  if (turn == event_scheduler::EventTurn::NotDue && nextSlowTick_ - WallNow() > kSlowTickReach)
    Log::Instance()->Printf("Seconds Timer out of bounds!");
}
