#pragma once
#include <cstdint>

class Village;

// Walking speeds in 1/100 pixel a frame (the walk's start may change them for
// runners and the old).
namespace walk_speed_enum {
enum WalkSpeed : int32_t { Slow = 40, Walk = 100, Hurry = 150, Run = 300 };
}  // namespace walk_speed_enum
using walk_speed_enum::WalkSpeed;

// What a Pose step shows.
namespace posture_enum {
enum Posture : int32_t { Stand = 0, CrouchPose = 1, Sit = 2, TurnAway = 5 };
}  // namespace posture_enum
using posture_enum::Posture;

// A range lo..hi of a step: each Draw is lo + Random(hi - lo + 1), made when
// the script queues the step.
struct Span {
  int32_t lo, hi;
  int32_t Draw() const;
};
// One draw of lo..hi.
int32_t Draw(int32_t lo, int32_t hi);
// Random(100) mod n: the scripts' small jitter, not evenly spread.
int32_t Jitter(int32_t n);

// The vocabulary activity scripts are written in: each call appends one step
// to the villager's queue, so a script reads as its list of steps. A script
// first takes its steps from Village::ScriptFor, which hands out an inert set
// (every call does nothing, `false` as a bool) for a slot that holds no
// living villager. Calls chain left to right, so draws made in a chain's
// arguments happen in reading order.
class ScriptSteps {
 public:
  ScriptSteps(Village& village, int villager) : village_(village), villager_(villager) {}

  explicit operator bool() const { return villager_ >= 0; }
  int villager() const { return villager_; }

  // Empties the status text and writes the text of the id (or the literal).
  ScriptSteps& Status(int32_t textId);
  ScriptSteps& StatusText(const char* text);

  // A walk of the foot point to (x, y); a target the walker cannot enter is
  // moved to the nearest cell it can enter. The span form draws x, then y.
  ScriptSteps& Walk(int32_t x, int32_t y, int32_t speed = WalkSpeed::Walk);
  ScriptSteps& Walk(Span x, Span y, int32_t speed = WalkSpeed::Walk);
  // The same walk put in front of the queue, before the running action.
  ScriptSteps& WalkInFront(int32_t x, int32_t y, int32_t speed = WalkSpeed::Walk);

  ScriptSteps& Pose(uint32_t seconds, int32_t posture);
  ScriptSteps& Stand(uint32_t seconds) { return Pose(seconds, Posture::Stand); }
  ScriptSteps& CrouchPose(uint32_t seconds) { return Pose(seconds, Posture::CrouchPose); }
  ScriptSteps& Sit(uint32_t seconds) { return Pose(seconds, Posture::Sit); }
  ScriptSteps& TurnAway(uint32_t seconds) { return Pose(seconds, Posture::TurnAway); }
  ScriptSteps& Crouch(uint32_t seconds);
  ScriptSteps& Work(uint32_t seconds);
  ScriptSteps& Fidget(uint32_t seconds);
  ScriptSteps& Swim(uint32_t seconds);
  ScriptSteps& Hide(uint32_t seconds);
  ScriptSteps& Wave(uint32_t seconds);
  // Own-rule motions; a jump queued with seconds ends on the next update.
  ScriptSteps& Jump(uint32_t seconds = 0);
  ScriptSteps& Dive();
  ScriptSteps& Climb();

  ScriptSteps& Face(int32_t facing, int32_t headCell);
  ScriptSteps& Hold(int32_t heldItem);
  ScriptSteps& Drop();
  ScriptSteps& Sound(int32_t soundId);
  ScriptSteps& Stop();
  ScriptSteps& Practise(int32_t skill);
  ScriptSteps& Result(int32_t workTarget);
  ScriptSteps& Hint(int32_t textId);
  ScriptSteps& Bury(int corpse);
  ScriptSteps& Heal();
  ScriptSteps& Embrace();

  // Starts whatever is now at the front of the queue.
  void Start();

 private:
  ScriptSteps& Add(int32_t type, int32_t x, int32_t y, uint32_t seconds, int32_t param);

  Village& village_;
  int villager_;
};
