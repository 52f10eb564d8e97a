#pragma once
#include <string>
#include <vector>

#include "game/Records.h"

// Brings a decoded record back into the ranges the game relies on, so a damaged
// or foreign file can never make the game read past a text, divide by zero or
// index out of range: every text gets its terminator, every flag becomes 0 or
// 1, and each field outside its range is set to the nearest sound value (an
// unknown game speed to normal, a volume that is no number to 0.5, a slot
// outside 0 to 5 to none, a technology level to 1 to 3).
//
// Each repair is logged and returned as one line ("gameSpeed 0 -> 6"); an
// intact record comes back unchanged with no lines. The format version is the
// loader's test, not a repair.
// With log false the caller logs the lines itself (LogRepairs), or not at all.
std::vector<std::string> SanitiseGameRecord(GameRecord& record, bool log = true);
std::vector<std::string> SanitiseSettingsRecord(SettingsRecord& record, bool log = true);
// Logs repair lines under a heading naming what was repaired ("tribe").
void LogRepairs(const char* what, const std::vector<std::string>& repairs);
// One villager record that holds a villager; `where` prefixes its repair lines.
void SanitiseVillagerSaveRecord(VillagerSaveRecord& record, const std::string& where,
                                std::vector<std::string>& repairs);
