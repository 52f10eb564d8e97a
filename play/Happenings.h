#pragma once
#include <cstdint>
#include <string>

class Game;
class Village;

// The island happenings; 4 and 18 are not used.
namespace happening_id_enum {
enum HappeningId : int32_t {
  ObnoxiousParrot = 0,
  FlashFlood = 1,
  FogTakesFood = 2,
  FogTakesResearch = 3,
  EastWind = 5,
  HeatWave = 6,
  OrviaDay = 7,
  DayOfHonor = 8,
  DayOfElders = 9,
  BlessingsDayStroll = 10,
  Epidemic = 11,
  BlessingsDayGreeting = 12,
  SpringAllergies = 13,
  Rats = 14,
  MissingInfants = 15,
  DangerousMission = 16,
  FoulPassing = 17,
  FriendlyParrot = 19,
  DragonflyMigration = 20,
  BarrelOfBabies = 21,
  WestWind = 22,
  FogBringsFormulae = 23,
  FogBringsFood = 24,
  OldFriends = 25,
  ScienceAwarenessDay = 26,
  MotherParrot = 27,
};
}  // namespace happening_id_enum
using happening_id_enum::HappeningId;
inline constexpr int kHappeningCount = 28;

// Which happenings a dialog draws from: 0 the ids 0 to 18, 1 the ids 19 to
// 27, any other kind all of them.
inline constexpr int kHappeningsOfTrouble = 0;
inline constexpr int kHappeningsOfFortune = 1;
inline constexpr int kAnyHappening = 2;

// Whether the happening may be drawn now; never for 4, 18 and ids outside
// the table.
bool HappeningAccepted(int happening, const Game& game, const Village& village);

// Applies the happening: its text, with what it appends, goes into page.
void ApplyHappening(int happening, int magnitude, Game& game, Village& village, std::string& page);
