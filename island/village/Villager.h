#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "game/Records.h"
#include "island/village/VillagerTypes.h"

// One step of a villager's plan. `seconds` is a duration as queued; once a
// timed action has started it is the absolute game-clock second after which
// the action ends; 0 means the action ends by its own rule, 1 that it ends on
// the next update.
struct VillagerAction {
  int32_t type = 0;  // ActionType; 0 an empty entry
  int32_t x = 0;     // walk target (foot point), facing of SetFacingAndPose, ...
  int32_t y = 0;     // walk target, head column of SetFacingAndPose, ...
  uint32_t seconds = 0;
  int32_t counter = 0;  // the walk's re-aim counter
  int32_t param = 0;    // speed, pose, Skill, HeldItem, WorkTarget, sound, villager, text id
  int32_t onRoute = 0;  // 1: a walk along a route zone's chain (or a detour of one)
};

inline constexpr int kActionQueueSize = 50;
inline constexpr int kStatusTextSize = 40;

// One roster slot: a living villager, a corpse waiting for burial, or an
// Elder Totem. The stretch from ageSeconds to hasTotem is what a save keeps;
// its layout is the saved one (pinned below), the rest is rebuilt on loading.
struct Villager {
  int32_t x = 0, y = 0;    // top left of the 40 x 65 sprite; the foot point is (x + 20, y + 65)
  int32_t vx = 0, vy = 0;  // 1/100 pixel per frame
  int32_t subX = 0, subY = 0;
  int32_t animTick = 0;
  int32_t frame = 0;  // 2 is the standing frame
  int32_t animA = 0;
  int32_t animB = 0;
  int32_t animC = 0;
  uint8_t inUse = 0;
  uint8_t selected = 0;
  uint8_t dragged = 0;
  int32_t facing = 0;     // Facing
  int32_t headCell = 0;   // column 0 to 6 of the head sheet
  int32_t animState = 0;  // AnimState
  int32_t heldItem = HeldItem::Nothing;
  int32_t stuckCount = 0;
  VillagerAction actions[kActionQueueSize] = {};  // entry 0 is the running action
  char statusText[kStatusTextSize] = {};

  // The saved stretch.
  uint32_t ageSeconds = 0;  // game seconds gathered for ageing
  uint32_t ageClock = 0;    // game clock of the last ageing step
  int32_t health = 0;       // 0 to 100; 0 or below is dead
  int32_t age = 0;          // 1/20 year
  int32_t processedAge = 0;
  int32_t sex = 0;  // 1 male, 2 female
  int32_t sick = 0;
  int32_t babySince = 0;  // processedAge at which the nursed baby came; 0 none
  int32_t babyCount = 0;  // 0 one baby, 2 twins, 3 triplets
  int32_t headVariant = 0;
  int32_t bodyVariant = 0;
  int32_t firstNameIndex = 0;
  int32_t familyIndex = 0;
  uint8_t isTotem = 0;
  int32_t totemX = 0, totemY = 0;
  char name[kVillagerNameSize] = {};
  char fatherName[kVillagerNameSize] = {};
  char motherName[kVillagerNameSize] = {};
  int32_t fatherHead = 0, fatherBody = 0, motherHead = 0, motherBody = 0;
  char babyFatherName[kVillagerNameSize] = {};
  int32_t babyFatherBody = 0, babyFatherHead = 0;
  int32_t babySkill = 0;  // Skill the baby is born with
  int32_t babySkillValue = 0;
  int32_t babyFatherFamily = 0;
  int32_t likes[kInterestSlots] = {};  // Interest ids; -1 empty
  int32_t dislikes[kInterestSlots] = {};
  int32_t taughtTask = 0;
  // The skills in record order (Skill numbers them differently).
  int32_t parenting = 0;
  int32_t building = 0;
  int32_t farming = 0;
  int32_t healing = 0;
  int32_t research = 0;
  int32_t preferredSkill = 0;  // Skill, 0 none
  uint8_t hasTotem = 0;
  // End of the saved stretch.

  uint32_t nextThinkTime = 0;  // game clock of an idle villager's next decision; 0 none

  bool IsAlive() const { return health > 0; }
  bool IsCorpse() const { return health <= 0 && isTotem == 0; }
  bool IsChild() const { return age < kAdultAge; }
  bool IsNursing() const { return babySince != 0; }
};

// The saved stretch of the record sits exactly as the save record holds it,
// each field of the same type at the same place.
#define ZOV_SAVED_AT(field)                                                                              \
  static_assert(                                                                                         \
      offsetof(Villager, field) - offsetof(Villager, ageSeconds) == offsetof(VillagerSaveRecord, field), \
      "Villager::" #field " out of its saved place");                                                    \
  static_assert(std::is_same_v<decltype(Villager::field), decltype(VillagerSaveRecord::field)>,          \
                "Villager::" #field " not of its saved type");
static_assert(std::is_standard_layout_v<Villager>);
ZOV_VILLAGER_SAVED_FIELDS(ZOV_SAVED_AT)
#undef ZOV_SAVED_AT
static_assert(offsetof(Villager, nextThinkTime) - offsetof(Villager, ageSeconds) == 732,
              "the saved stretch is 729 bytes and its padding");

// The record field of a Skill (1 Farming, 2 Parenting, 3 Healing, 4 Research,
// 5 Building); null for any other value.
int32_t* SkillField(Villager& v, int32_t skill);
const int32_t* SkillField(const Villager& v, int32_t skill);
