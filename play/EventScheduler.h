#pragma once
#include <cstdint>
#include <functional>

class Window;

// The random events' timetable, kept in the tribe's nextEventTime and its
// count of events seen. A new game's first event falls due 900 game-clock
// seconds after its start and is always a story; the second comes 1,800
// seconds after the first, and later ones 10 to 19 game-clock hours apart.
namespace event_scheduler {

// What one slow tick's turn did.
enum class EventTurn {
  NotDue,     // the game clock has not reached the due time, or nobody lives
  Waiting,    // due, but no adult, or the one picked is still catching up its ageing
  Story,      // a story event opened (and closed)
  Happening,  // an island happening
  Find,       // a mysterious find
};

// Once per slow tick of the main screen. When an event is due and an adult
// is ready for it: chooses its kind, re-arms the due time, plays the event
// sound, counts and logs it, then runs its dialog modally over the parent
// (the dialog applies its outcome before it returns). beforeDialog runs
// right before the dialog opens (the screen puts down what the player
// carries). A due event that waits is not re-armed.
EventTurn RunDueEvent(Window* parent, const std::function<void()>& beforeDialog = nullptr);

// The happenings' magnitude: a third of the population, at most 10.
int HappeningMagnitude(int population);

}  // namespace event_scheduler
