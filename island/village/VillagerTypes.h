#pragma once
#include <cstdint>

// The small numbers a villager record and its action queue hold. Each enum
// lives in a namespace of its own (ActionType::Pose, HeldItem::Baby) while its
// values still convert to the int32_t fields that hold them.

// What one queue entry does. Idle (0) also marks an empty entry.
namespace action_type_enum {
enum ActionType : int32_t {
  Idle = 0,
  Wander = 1,
  Pose = 2,
  WalkTo = 3,
  Swim = 4,
  Fidget = 5,
  PractiseSkill = 6,
  WorkAnim = 7,
  Climb = 8,
  Dive = 9,
  Jump = 10,
  Crouch = 11,
  InteractWithVillager = 12,
  Hidden = 13,
  Noop = 14,
  SetHeldItem = 15,
  DropHeldItem = 16,
  ResolveWork = 17,
  SetFacingAndPose = 18,
  Wave = 19,
  HealVillagerBelow = 20,
  PlaySound = 21,
  StopSound = 22,
  BuryCorpse = 23,
  Skip = 24,
  HintIfSelected = 25,
};
}  // namespace action_type_enum
using action_type_enum::ActionType;

// Instant actions do their work on the first update that finds them at the
// front and end on the next one.
inline constexpr bool IsInstantAction(int32_t type) {
  return type == ActionType::PractiseSkill ||
         (type >= ActionType::SetHeldItem && type <= ActionType::SetFacingAndPose) ||
         (type >= ActionType::PlaySound && type <= ActionType::HintIfSelected);
}

// The work a player taught by a drop, which an idle villager takes up again;
// 0 none.
namespace taught_task_enum {
enum TaughtTask : int32_t {
  None = 0,
  Coconuts = 3,
  Research = 4,
  Crops = 5,
  Fishing = 6,
  Herbs = 9,
  Hut1 = 11,
  Hut2 = 12,
  Hut3 = 13,
  Hospital = 14,
  SewingHut = 15,
  Dam = 16,
  LovelyHut = 17,
  Briars = 18,
  RuinsDig = 19,
  Vines = 20,
};
}  // namespace taught_task_enum
using taught_task_enum::TaughtTask;

// How an action joins a queue.
namespace push_mode_enum {
enum PushMode : int32_t {
  Append = 0,   // into the first free entry of 0 to 48; dropped when none is free
  Ignore = 1,   // nothing happens
  InFront = 2,  // before the running action, which keeps at most one second
};
}  // namespace push_mode_enum
using push_mode_enum::PushMode;

// The body's direction; "down" is increasing y.
namespace facing_enum {
enum Facing : int32_t { UpRight = 0, DownRight = 1, DownLeft = 2, UpLeft = 3 };
}  // namespace facing_enum
using facing_enum::Facing;

// Which pictures are drawn for a villager.
namespace anim_state_enum {
enum AnimState : int32_t {
  Normal = 0,
  Crouch = 1,
  Sit = 2,
  Work = 3,
  Hidden = 4,
  FacingAway = 5,
  PoseSix = 6,
  PoseSeven = 7,
  Climb = 8,
  Dive = 9,
  Jump = 10,
};
}  // namespace anim_state_enum
using anim_state_enum::AnimState;

// What a villager carries: 0 to 25 are cells of the carried-items sheet,
// 26 is nothing, 30 to 79 a collectable or mushroom of kind value - 30.
namespace held_item_enum {
enum HeldItem : int32_t {
  ResearchPropA = 0,
  Wood = 1,
  ResearchPropB = 2,
  Baby = 3,
  Driftwood = 4,
  Laundry = 5,
  Vegetables = 6,
  ResearchPropC = 7,
  Fish = 8,
  BigFish = 9,
  Water = 10,
  Body = 11,
  AlgaeEatingFish = 12,
  DryGrass = 15,
  Coconuts = 16,
  ResearchPropD = 17,
  CuttingTool = 18,
  Cauldron = 19,
  Herb = 21,
  ToolMaterials = 22,
  FoundItem = 23,
  ResearchPropE = 24,
  Nothing = 26,
  FirstCollectable = 30,
  LastCollectable = 79,
};
}  // namespace held_item_enum
using held_item_enum::HeldItem;

// Positions in the game's list of likes and dislikes; only the ones the
// simulation tests by number are named.
namespace interest_enum {
enum Interest : int32_t {
  Crowds = 1,
  Resting = 2,
  Laundry = 3,
  Medicine = 4,
  Turnips = 5,
  Herbs = 11,
  Heights = 16,
  TheOcean = 17,
  Playing = 18,
  Coconuts = 27,
  Sand = 28,
  Wood = 30,
  Fish = 33,
  Swimming = 37,
  Running = 38,
  Learning = 39,
  Dancing = 40,
  Work = 43,
  Jumping = 48,
  Cooking = 49,
  Fire = 50,
  Eating = 51,
  Children = 55,
  Talking = 56,
  Vegetables = 58,
};
}  // namespace interest_enum
using interest_enum::Interest;
inline constexpr int kInterestCount = 62;   // entries of the list
inline constexpr int kNewInterestIds = 47;  // a new villager draws from ids 0 to 46

// Ages in units of 1/20 year.
inline constexpr int32_t kAdultAge = 280;          // from here a villager works
inline constexpr int32_t kParentAge = 360;         // old enough to have children
inline constexpr int32_t kNoMoreBabiesAge = 1000;  // a woman has no more
