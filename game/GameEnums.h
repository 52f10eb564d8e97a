#pragma once
#include <cstdint>

// The numbers the game state is keyed by. Fields that travel in save files hold
// these as plain int32_t (a file can hold any value); the enums name the values.
//
// Each enum lives in a namespace of its own, so its values are written with the
// type's name (ScreenState::Title, Skill::Research, WorkTarget::Research) and
// never collide, while they still convert to int for indexing and comparing.

// Which screen the shell shows; any other number shows nothing.
namespace screen_state_enum {
enum ScreenState : int32_t {
  MainGame = 1,
  Title = 2,
  Splash = 3,  // the value a fresh game object starts with
  Overview = 4,
  Tech = 5,
  VillagerDetail = 6,
  Puzzles = 17,
  Collections = 18,
  GameWon = 21,
  Intro1 = 22,
  Intro2 = 23,
  Intro3 = 24,
  Loading = 25,
  Help = 26,
};
}  // namespace screen_state_enum
using screen_state_enum::ScreenState;

// Minutes of game clock per villager age unit. Pausing adds kPausedOffset, so a
// value of kPausedOffset or more means paused.
namespace game_speed_enum {
enum GameSpeed : int32_t {
  Fast = 3,    // shown as "2x speed"
  Normal = 6,  // the default
  Slow = 10,   // shown as "1/2 speed"
};
}  // namespace game_speed_enum
using game_speed_enum::GameSpeed;
inline constexpr int32_t kPausedOffset = 999;
inline constexpr bool IsPaused(int32_t gameSpeed) { return gameSpeed >= kPausedOffset; }
// The minutes per age unit the game runs at once unpaused.
inline constexpr int32_t UnpausedSpeed(int32_t gameSpeed) {
  return IsPaused(gameSpeed) ? gameSpeed - kPausedOffset : gameSpeed;
}

namespace difficulty_enum {
enum Difficulty : int32_t { Easy = 0, Normal = 1, Hard = 2 };
}  // namespace difficulty_enum
using difficulty_enum::Difficulty;

// The eleven statistics counters of a tribe, in the order the statistics dialog
// shows them and the score upload sends them.
namespace stat_index_enum {
enum StatIndex : int32_t {
  PointsEarned = 0,
  BabiesMade = 1,
  FoodGathered = 2,
  PeopleCured = 3,
  MushroomsFound = 4,
  HighestPopulation = 5,
  VillageElders = 6,
  OldestVillager = 7,
  EventsSeen = 8,
  SpecialStewsFound = 9,
  TripletsBirthed = 10,
};
}  // namespace stat_index_enum
using stat_index_enum::StatIndex;
inline constexpr int kStatCount = 11;

// The six technology areas, numbered by their entry in the tribe's techLevels.
namespace tech_area_enum {
enum TechArea : int32_t {
  Culture = 0,
  Science = 1,
  Engineering = 2,
  Medicine = 3,
  Exploration = 4,
  Farming = 5,
};
}  // namespace tech_area_enum
using tech_area_enum::TechArea;
inline constexpr int kTechAreaCount = 6;
inline constexpr int32_t kMinTechLevel = 1;
inline constexpr int32_t kMaxTechLevel = 3;

// The villager skills; 0 means none where a skill is expected.
namespace skill_enum {
enum Skill : int32_t {
  None = 0,
  Farming = 1,
  Parenting = 2,
  Healing = 3,
  Research = 4,
  Building = 5,
};
}  // namespace skill_enum
using skill_enum::Skill;

// What one unit of work changes, and at the same time the index of its project
// entry (progress, done flag) and of its solve hours. Values without a name have
// no work of their own; the ones below that hold a puzzle's done flag are named
// after the puzzle.
namespace work_target_enum {
enum WorkTarget : int32_t {
  LovelyHut = 1,
  LightFire = 2,
  Scarecrow = 3,
  ElderTotemPuzzle = 4,
  Hospital = 5,
  HerbMasteryPuzzle = 6,
  SewingHut = 7,
  Dam = 8,
  CuttingTool = 9,
  StewPuzzle = 10,
  VineWall = 11,
  RuinsDig = 12,
  BoxedGongPiece = 13,
  SunkenGongPiece = 14,
  Crate = 15,
  InlaidGongPiece = 16,
  Briars = 17,
  AlgaeEatingFish = 18,  // the sustainable-fishing puzzle
  RestoredGong = 19,
  Hut1 = 24,
  Hut2 = 25,
  Hut3 = 26,
  Coconuts = 27,
  Crops = 28,
  Fish = 29,
  Crab = 30,
  Research = 31,
  Herb1 = 33,
  Herb2 = 34,
  Herb3 = 35,
  Herb4 = 36,
  Herb5 = 37,
  Herb6 = 38,
  Mushroom = 39,
  BigMushroom = 40,
  Collectable = 41,
  Cauldron = 42,
  CauldronAttempt = 43,
  StartStew = 44,
  StewFood = 46,
  StewWater = 47,
  StewHerb1 = 48,
  StewHerb2 = 49,
  StewHerb3 = 50,
  StewHerb4 = 51,
  StewHerb5 = 52,
  StewHerb6 = 53,
  EatStew = 54,
  GongRungOnce = 55,
  EatFromBin = 61,
  TakeMushroom = 62,
  TakeCollectable = 63,
  Kindling = 64,
  Firewood = 65,
  RingGong = 66,
  PondItem = 67,
  GongPieceB = 68,
  NewClothes = 69,
  GongPieceA = 70,
};
}  // namespace work_target_enum
using work_target_enum::WorkTarget;

// The sixteen puzzles in the puzzle screen's grid order (row x 4 + column): the
// project entry whose done flag is each puzzle's.
inline constexpr int32_t kPuzzleTargets[16] = {2, 8, 3, 9, 6, 4, 18, 11, 10, 12, 5, 7, 14, 16, 13, 17};

// The text table's languages; the English column is the one shown.
namespace language_enum {
enum Language : int32_t { English = 0, German = 1 };
}  // namespace language_enum
using language_enum::Language;
