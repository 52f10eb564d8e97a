#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "game/Records.h"

// The save-file form of the records: each field written and read little-endian
// at its offset, whatever the host's byte order or the compiler's layout.
//
// Encoding is deterministic: reserved bytes, the bytes after a text's
// terminator and the villager records from the end marker on are written as
// zeros, so no stale bytes of an earlier tribe reach a file. A text that fills
// its whole field is cut by one character to keep its terminator.
//
// Decoding copies every field as the file holds it (reserved bytes read as 0);
// it checks nothing beyond the size. Run the sanitiser over the result before
// it replaces live state.

void EncodeVillagerSaveRecord(const VillagerSaveRecord& record,
                              std::span<uint8_t, kVillagerSaveRecordSize> out);
void DecodeVillagerSaveRecord(std::span<const uint8_t, kVillagerSaveRecordSize> in,
                              VillagerSaveRecord& record);

void EncodeGameRecord(const GameRecord& record, std::span<uint8_t, kGameRecordSize> out);
void DecodeGameRecord(std::span<const uint8_t, kGameRecordSize> in, GameRecord& record);

void EncodeSettingsRecord(const SettingsRecord& record, std::span<uint8_t, kSettingsRecordSize> out);
void DecodeSettingsRecord(std::span<const uint8_t, kSettingsRecordSize> in, SettingsRecord& record);

// Conveniences for the save slots: a buffer of exactly the record's size, and a
// decode that refuses (false, record untouched) any other size.
std::vector<uint8_t> EncodeGameRecord(const GameRecord& record);
std::vector<uint8_t> EncodeSettingsRecord(const SettingsRecord& record);
bool DecodeGameRecord(std::span<const uint8_t> in, GameRecord& record);
bool DecodeSettingsRecord(std::span<const uint8_t> in, SettingsRecord& record);

// The number of leading villager records that hold a villager: those before the
// first record whose used byte is not 1, at most kVillagerSlots.
int CountSavedVillagers(const GameRecord& record);
