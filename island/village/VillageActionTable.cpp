// What the queue does with each action type: one row per ActionType, in the
// order of its values. Timed types turn their seconds into a deadline in their
// start; own-rule types end themselves; the instant ones act on their first
// update and end on the next.
#include <iterator>

#include "island/village/Village.h"

const Village::ActionHandlers& Village::HandlersOf(int32_t type) {
  static constexpr ActionHandlers kHandlers[] = {
      /* Idle */ {&Village::StartIdle, &Village::TickIdle},
      /* Wander */ {&Village::StartWander, &Village::TickWander},
      /* Pose */ {&Village::StartPose, &Village::TickPose},
      /* WalkTo */ {&Village::StartWalkTo, &Village::TickWalkTo},
      /* Swim */ {&Village::StartSwim, &Village::TickSwim},
      /* Fidget */ {&Village::StartFidget, &Village::TickFidget},
      /* PractiseSkill */ {nullptr, &Village::DoPractiseSkill},
      /* WorkAnim */ {&Village::StartWorkAnim, &Village::TickWorkAnim},
      /* Climb */ {&Village::StartClimb, &Village::TickClimb},
      /* Dive */ {&Village::StartDive, &Village::TickDive},
      /* Jump */ {&Village::StartJump, &Village::TickJump},
      /* Crouch */ {&Village::StartCrouch, &Village::TickCrouch},
      /* InteractWithVillager */ {&Village::StartInteraction, &Village::TickInteraction},
      /* Hidden */ {&Village::StartHidden, nullptr},
      /* Noop */ {nullptr, nullptr},
      /* SetHeldItem */ {nullptr, &Village::DoSetHeldItem},
      /* DropHeldItem */ {nullptr, &Village::DoDropHeldItem},
      /* ResolveWork */ {nullptr, &Village::DoResolveWork},
      /* SetFacingAndPose */ {nullptr, &Village::DoSetFacingAndPose},
      /* Wave */ {&Village::StartPose, &Village::TickWave},
      /* HealVillagerBelow */ {&Village::StartHealVillagerBelow, nullptr},
      /* PlaySound */ {nullptr, &Village::DoPlaySound},
      /* StopSound */ {nullptr, &Village::DoStopSound},
      /* BuryCorpse */ {nullptr, &Village::DoBuryCorpse},
      /* Skip */ {nullptr, nullptr},
      /* HintIfSelected */ {nullptr, &Village::DoHintIfSelected},
  };
  static_assert(std::size(kHandlers) == ActionType::HintIfSelected + 1, "one row per action type");
  static constexpr ActionHandlers kNone{};
  return type >= 0 && type < static_cast<int32_t>(std::size(kHandlers)) ? kHandlers[type] : kNone;
}
