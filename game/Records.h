#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "game/GameEnums.h"
#include "game/TextIds.h"

// The saved records of the game: a tribe (GameRecord, tribe slots 1 to 5) and the
// settings (SettingsRecord, slot 0), with the records nested in them. Their byte
// layout is the save-file format: little-endian, every gap an explicit reserved
// member, each offset pinned by the asserts below. They are plain data: files
// are written and read through RecordCodec, field by field, never by copying
// these objects' memory.
//
// Flags are uint8_t (a file byte may hold any value) and enum-valued fields are
// int32_t for the same reason; RecordSanitiser brings a decoded record back into
// the ranges the rest of the game relies on.

inline constexpr int kVillagerSlots = 256;
inline constexpr int kVillagerSaveRecords = kVillagerSlots + 1;  // room for the end marker
inline constexpr int kInterestSlots = 62;
// One one-shot flag per message id up to the last one-shot message.
inline constexpr int kMessageFlagCount = TextId::LastOneShot + 1;
inline constexpr int kCollectableKinds = 48;  // four collections of twelve
inline constexpr int kProjectCount = 99;
inline constexpr int kSolveHourCount = 56;
inline constexpr int kNetRankCount = 69;
inline constexpr int kStewRecipeCount = 19;  // recipe 0 (none) to 18
inline constexpr int kSongCount = 4;
inline constexpr int kGraveCount = 50;
inline constexpr int kSaveSlotCount = 5;  // tribe slots 1 to 5
inline constexpr int32_t kRecordVersion = 1015;

// The island view's camera range (the world pixel at the screen's top left):
// the view starts at screen (205, 5), so the camera reaches past the world's
// west and top edges.
inline constexpr int32_t kCameraMinX = -205, kCameraMaxX = 885;
inline constexpr int32_t kCameraMinY = -5, kCameraMaxY = 1205;

inline constexpr int kTribeNameSize = 33;
inline constexpr int kVillagerNameSize = 25;
inline constexpr int kEpitaphSize = 83;
inline constexpr int kMakerLabelSize = 44;

// Copies a text into a fixed text field of a record, cut to leave room for its
// end; the rest of the field is zeroed. A null text leaves the field empty.
template <size_t N>
void CopyText(char (&to)[N], const char* from) {
  std::memset(to, 0, N);
  if (from != nullptr) std::memcpy(to, from, strnlen(from, N - 1));
}

// The saved part of one villager: the stretch of its record from the ageing
// clock to the totem flag, then the used byte. Records are packed from the first
// one; the first record whose used byte is 0 ends the list.
struct VillagerSaveRecord {
  uint32_t ageSeconds;  // game seconds gathered for ageing, not yet age units
  uint32_t ageClock;    // game clock of the last ageing step
  int32_t health;       // 0 to 100; 0 or below is dead
  int32_t age;          // in 1/20 year
  int32_t processedAge;
  int32_t sex;  // 1 male, 2 female
  int32_t sick;
  int32_t babySince;  // processedAge at which the nursed baby came; 0 none
  int32_t babyCount;  // 0 one baby, 2 twins, 3 triplets
  int32_t headVariant;
  int32_t bodyVariant;
  int32_t firstNameIndex;
  int32_t familyIndex;
  uint8_t isTotem;
  uint8_t reserved53[3];
  int32_t totemX;
  int32_t totemY;
  char name[kVillagerNameSize];
  char fatherName[kVillagerNameSize];
  char motherName[kVillagerNameSize];
  uint8_t reserved139[1];
  int32_t fatherHead;
  int32_t fatherBody;
  int32_t motherHead;
  int32_t motherBody;
  char babyFatherName[kVillagerNameSize];
  uint8_t reserved181[3];
  int32_t babyFatherBody;
  int32_t babyFatherHead;
  int32_t babySkill;  // Skill
  int32_t babySkillValue;
  int32_t babyFatherFamily;
  int32_t likes[kInterestSlots];  // Interest ids; -1 an empty entry
  int32_t dislikes[kInterestSlots];
  int32_t taughtTask;
  // The skills in record order; Skill numbers them differently.
  int32_t parenting;
  int32_t building;
  int32_t farming;
  int32_t healing;
  int32_t research;
  int32_t preferredSkill;  // Skill, 0 none
  uint8_t hasTotem;
  uint8_t reserved729[3];
  uint8_t used;  // 1: the record holds a villager
  uint8_t reserved733[3];
};

// The villager's saved fields in file order, each named once: the codec writes
// and reads them, the village copies them between its roster and the record,
// the sanitiser gives every text its end and every flag its 0 or 1, and the
// layout asserts hold the roster's record to the saved one. X(field) for each.
// clang-format off
#define ZOV_VILLAGER_SAVED_FIELDS(X)                                                                        \
  X(ageSeconds) X(ageClock) X(health) X(age) X(processedAge) X(sex) X(sick) X(babySince) X(babyCount)       \
  X(headVariant) X(bodyVariant) X(firstNameIndex) X(familyIndex) X(isTotem) X(totemX) X(totemY)             \
  X(name) X(fatherName) X(motherName)                                                                       \
  X(fatherHead) X(fatherBody) X(motherHead) X(motherBody)                                                   \
  X(babyFatherName) X(babyFatherBody) X(babyFatherHead) X(babySkill) X(babySkillValue) X(babyFatherFamily)  \
  X(likes) X(dislikes) X(taughtTask)                                                                        \
  X(parenting) X(building) X(farming) X(healing) X(research)                                                \
  X(preferredSkill) X(hasTotem)
// clang-format on

// Every byte before the used flag is a listed field or a reserved gap, so a
// field left out of the list cannot go unnoticed.
#define ZOV_SIZE_OF_SAVED(f) +sizeof(VillagerSaveRecord::f)
static_assert(0 ZOV_VILLAGER_SAVED_FIELDS(ZOV_SIZE_OF_SAVED) + sizeof(VillagerSaveRecord::reserved53) +
                      sizeof(VillagerSaveRecord::reserved139) + sizeof(VillagerSaveRecord::reserved181) +
                      sizeof(VillagerSaveRecord::reserved729) ==
                  offsetof(VillagerSaveRecord, used),
              "a saved villager field is missing from ZOV_VILLAGER_SAVED_FIELDS");
#undef ZOV_SIZE_OF_SAVED

// One project's work counter; entry k belongs to WorkTarget k.
struct ProjectState {
  int32_t progress;
  uint8_t done;  // 1 = finished (for a puzzle's entry: solved)
  uint8_t reserved5[3];
};

struct TechLevelEntry {
  int32_t level;  // 1 to 3
  uint8_t reserved4[4];
};

struct GraveRecord {
  char name[kVillagerNameSize];
  char epitaph[kEpitaphSize];
  int32_t bestSkillValue;
  int32_t bestSkill;  // Skill, 0 none
  int32_t deathAge;   // age at death in 1/20 year; 0 = a free grave
  uint8_t reserved120[4];
};

// The saved state of one tribe.
struct GameRecord {
  int32_t cameraX;  // world pixel shown at the screen's top left
  int32_t cameraY;
  char tribeName[kTribeNameSize];
  uint8_t messageFlags[kMessageFlagCount];  // 1 = the one-shot message is still to show
  uint8_t reserved523[1];
  VillagerSaveRecord villagerSaves[kVillagerSaveRecords];
  int32_t gameStartTime;  // game-clock second the game started; 0 = no game yet
  int32_t stats[kStatCount];
  int32_t solveHours[kSolveHourCount];  // by WorkTarget: hours from the start to completion
  uint8_t reserved189948[4];
  int32_t netRanks[kNetRankCount];  // the score server's rankings; the first 13 are used
  uint8_t collected[kCollectableKinds];
  uint8_t reserved190276[4];
  ProjectState projects[kProjectCount];  // by WorkTarget
  uint8_t reserved191072[8];
  TechLevelEntry techLevels[kTechAreaCount];  // by TechArea
  int32_t food;
  int32_t version;  // kRecordVersion
  uint8_t recipesFound[kStewRecipeCount];
  uint8_t reserved191155[1];
  int32_t nextGrowthTime;    // game clock of the next crop and coconut growth step
  int32_t fireUntil;         // game clock until which the fire burns; 0 = no fire
  int32_t gongReadyTime;     // 0 not usable, 1 ready, else the clock it may ring again
  int32_t coconuts;          // on the trees
  int32_t fishStock;         // left in the sea
  int32_t birdFreeHarvests;  // crop food still to harvest before birds come
  int32_t crops;             // in the field
  int32_t techPoints;        // to spend
  int32_t nextEventTime;     // game clock of the next random event
  int32_t lastLifeTick;      // game clock of the last life tick
  int32_t reserved191196;
  // The options: each tribe keeps its own.
  int32_t difficulty;  // Difficulty
  float musicVolume;   // 0 to 1
  int32_t songEnabled[kSongCount];
  float soundVolume;  // 0 to 1
  int32_t gameSpeed;  // GameSpeed, plus kPausedOffset while paused
  GraveRecord graves[kGraveCount];
  int32_t replayMessageId;  // the tutorial message the replay button shows again; -1 none
  int32_t makerLabelLength;
  char makerLabel[kMakerLabelSize];
};

// The saved settings: the slots and the window choice.
struct SettingsRecord {
  int32_t currentSlot;   // tribe slot in play, 1 to 5; 0 = none
  int32_t previousSlot;  // the slot current before the last change
  uint8_t reserved8[1];
  uint8_t fullscreen;  // 1 full screen, 0 a window
  char slotNames[kSaveSlotCount][kTribeNameSize];
  uint8_t slotUsed[kSaveSlotCount];
  int32_t settingsVersion;  // kRecordVersion, not tested when read
  uint8_t noTribe;          // 1 when the last tribe selection found no slot to load
  uint8_t reserved185[3];
  uint8_t reserved188[8];
};

// The file format, pinned: sizes, alignment (a stray 8-byte member would show
// here) and every offset.
inline constexpr size_t kVillagerSaveRecordSize = 736;
inline constexpr size_t kGameRecordSize = 197484;
inline constexpr size_t kSettingsRecordSize = 196;

#define ZOV_PLAIN_RECORD(T, size)                                     \
  static_assert(sizeof(T) == (size), #T " size");                     \
  static_assert(alignof(T) == 4, #T " alignment");                    \
  static_assert(std::is_standard_layout_v<T>, #T " standard layout"); \
  static_assert(std::is_trivially_copyable_v<T>, #T " trivially copyable")
ZOV_PLAIN_RECORD(VillagerSaveRecord, kVillagerSaveRecordSize);
ZOV_PLAIN_RECORD(ProjectState, 8);
ZOV_PLAIN_RECORD(TechLevelEntry, 8);
ZOV_PLAIN_RECORD(GraveRecord, 124);
ZOV_PLAIN_RECORD(GameRecord, kGameRecordSize);
ZOV_PLAIN_RECORD(SettingsRecord, kSettingsRecordSize);
#undef ZOV_PLAIN_RECORD
static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559, "volumes are IEEE binary32");

#define ZOV_AT(T, field, offset) static_assert(offsetof(T, field) == (offset), #T "::" #field)
ZOV_AT(VillagerSaveRecord, ageSeconds, 0);
ZOV_AT(VillagerSaveRecord, ageClock, 4);
ZOV_AT(VillagerSaveRecord, health, 8);
ZOV_AT(VillagerSaveRecord, age, 12);
ZOV_AT(VillagerSaveRecord, processedAge, 16);
ZOV_AT(VillagerSaveRecord, sex, 20);
ZOV_AT(VillagerSaveRecord, sick, 24);
ZOV_AT(VillagerSaveRecord, babySince, 28);
ZOV_AT(VillagerSaveRecord, babyCount, 32);
ZOV_AT(VillagerSaveRecord, headVariant, 36);
ZOV_AT(VillagerSaveRecord, bodyVariant, 40);
ZOV_AT(VillagerSaveRecord, firstNameIndex, 44);
ZOV_AT(VillagerSaveRecord, familyIndex, 48);
ZOV_AT(VillagerSaveRecord, isTotem, 52);
ZOV_AT(VillagerSaveRecord, reserved53, 53);
ZOV_AT(VillagerSaveRecord, totemX, 56);
ZOV_AT(VillagerSaveRecord, totemY, 60);
ZOV_AT(VillagerSaveRecord, name, 64);
ZOV_AT(VillagerSaveRecord, fatherName, 89);
ZOV_AT(VillagerSaveRecord, motherName, 114);
ZOV_AT(VillagerSaveRecord, reserved139, 139);
ZOV_AT(VillagerSaveRecord, fatherHead, 140);
ZOV_AT(VillagerSaveRecord, fatherBody, 144);
ZOV_AT(VillagerSaveRecord, motherHead, 148);
ZOV_AT(VillagerSaveRecord, motherBody, 152);
ZOV_AT(VillagerSaveRecord, babyFatherName, 156);
ZOV_AT(VillagerSaveRecord, reserved181, 181);
ZOV_AT(VillagerSaveRecord, babyFatherBody, 184);
ZOV_AT(VillagerSaveRecord, babyFatherHead, 188);
ZOV_AT(VillagerSaveRecord, babySkill, 192);
ZOV_AT(VillagerSaveRecord, babySkillValue, 196);
ZOV_AT(VillagerSaveRecord, babyFatherFamily, 200);
ZOV_AT(VillagerSaveRecord, likes, 204);
ZOV_AT(VillagerSaveRecord, dislikes, 452);
ZOV_AT(VillagerSaveRecord, taughtTask, 700);
ZOV_AT(VillagerSaveRecord, parenting, 704);
ZOV_AT(VillagerSaveRecord, building, 708);
ZOV_AT(VillagerSaveRecord, farming, 712);
ZOV_AT(VillagerSaveRecord, healing, 716);
ZOV_AT(VillagerSaveRecord, research, 720);
ZOV_AT(VillagerSaveRecord, preferredSkill, 724);
ZOV_AT(VillagerSaveRecord, hasTotem, 728);
ZOV_AT(VillagerSaveRecord, reserved729, 729);
ZOV_AT(VillagerSaveRecord, used, 732);
ZOV_AT(VillagerSaveRecord, reserved733, 733);

ZOV_AT(ProjectState, progress, 0);
ZOV_AT(ProjectState, done, 4);
ZOV_AT(ProjectState, reserved5, 5);
ZOV_AT(TechLevelEntry, level, 0);
ZOV_AT(TechLevelEntry, reserved4, 4);

ZOV_AT(GraveRecord, name, 0);
ZOV_AT(GraveRecord, epitaph, 25);
ZOV_AT(GraveRecord, bestSkillValue, 108);
ZOV_AT(GraveRecord, bestSkill, 112);
ZOV_AT(GraveRecord, deathAge, 116);
ZOV_AT(GraveRecord, reserved120, 120);

ZOV_AT(GameRecord, cameraX, 0);
ZOV_AT(GameRecord, cameraY, 4);
ZOV_AT(GameRecord, tribeName, 8);
ZOV_AT(GameRecord, messageFlags, 41);
ZOV_AT(GameRecord, reserved523, 523);
ZOV_AT(GameRecord, villagerSaves, 524);
ZOV_AT(GameRecord, gameStartTime, 189676);
ZOV_AT(GameRecord, stats, 189680);
ZOV_AT(GameRecord, solveHours, 189724);
ZOV_AT(GameRecord, reserved189948, 189948);
ZOV_AT(GameRecord, netRanks, 189952);
ZOV_AT(GameRecord, collected, 190228);
ZOV_AT(GameRecord, reserved190276, 190276);
ZOV_AT(GameRecord, projects, 190280);
ZOV_AT(GameRecord, reserved191072, 191072);
ZOV_AT(GameRecord, techLevels, 191080);
ZOV_AT(GameRecord, food, 191128);
ZOV_AT(GameRecord, version, 191132);
ZOV_AT(GameRecord, recipesFound, 191136);
ZOV_AT(GameRecord, reserved191155, 191155);
ZOV_AT(GameRecord, nextGrowthTime, 191156);
ZOV_AT(GameRecord, fireUntil, 191160);
ZOV_AT(GameRecord, gongReadyTime, 191164);
ZOV_AT(GameRecord, coconuts, 191168);
ZOV_AT(GameRecord, fishStock, 191172);
ZOV_AT(GameRecord, birdFreeHarvests, 191176);
ZOV_AT(GameRecord, crops, 191180);
ZOV_AT(GameRecord, techPoints, 191184);
ZOV_AT(GameRecord, nextEventTime, 191188);
ZOV_AT(GameRecord, lastLifeTick, 191192);
ZOV_AT(GameRecord, reserved191196, 191196);
ZOV_AT(GameRecord, difficulty, 191200);
ZOV_AT(GameRecord, musicVolume, 191204);
ZOV_AT(GameRecord, songEnabled, 191208);
ZOV_AT(GameRecord, soundVolume, 191224);
ZOV_AT(GameRecord, gameSpeed, 191228);
ZOV_AT(GameRecord, graves, 191232);
ZOV_AT(GameRecord, replayMessageId, 197432);
ZOV_AT(GameRecord, makerLabelLength, 197436);
ZOV_AT(GameRecord, makerLabel, 197440);

ZOV_AT(SettingsRecord, currentSlot, 0);
ZOV_AT(SettingsRecord, previousSlot, 4);
ZOV_AT(SettingsRecord, reserved8, 8);
ZOV_AT(SettingsRecord, fullscreen, 9);
ZOV_AT(SettingsRecord, slotNames, 10);
ZOV_AT(SettingsRecord, slotUsed, 175);
ZOV_AT(SettingsRecord, settingsVersion, 180);
ZOV_AT(SettingsRecord, noTribe, 184);
ZOV_AT(SettingsRecord, reserved185, 185);
ZOV_AT(SettingsRecord, reserved188, 188);
#undef ZOV_AT
