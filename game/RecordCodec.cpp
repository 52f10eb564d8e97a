/*
 * Converts the game, villager and settings records to and from their file bytes. Each record has
 * one Visit template that names its fields, and the visitor passed in decides the direction:
 * Writer stores them into the buffer, Reader loads them from it. A field added to a Visit function
 * is therefore both saved and loaded. The fixed-size functions clear their target before visiting,
 * so whatever no field covers ends up zero. The vector and dynamic-span versions only add the
 * buffer or the size check around them.
 */
#include "game/RecordCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/SaveHeader.h"

namespace {

// Writes fields into a zero-filled buffer. Every Field overload has a twin in
// Reader, so one list of fields per record serves both directions.
class Writer {
 public:
  explicit Writer(std::span<uint8_t> out) : out_(out) { std::fill(out_.begin(), out_.end(), 0); }

  // The cast keeps the bit pattern, so -1 is stored as four FF bytes and Reader's cast back gives
  // -1 again.
  void Field(size_t at, const int32_t& v) { PutU32(&out_[at], static_cast<uint32_t>(v)); }
  void Field(size_t at, const uint32_t& v) { PutU32(&out_[at], v); }
  // Stores the float's bits, not a rounded number, so even a NaN comes back unchanged.
  void Field(size_t at, const float& v) { PutU32(&out_[at], std::bit_cast<uint32_t>(v)); }
  void Field(size_t at, const uint8_t& v) { out_[at] = v; }
  template <size_t N>
  void Field(size_t at, const int32_t (&v)[N]) {
    // Elements lie 4 bytes apart: element 3 of an array at offset 100 goes to 112.
    for (size_t i = 0; i < N; ++i) Field(at + 4 * i, v[i]);
  }
  template <size_t N>
  void Field(size_t at, const uint8_t (&v)[N]) {
    std::copy(v, v + N, &out_[at]);
  }
  // A text: its characters up to the terminator, at most N - 1 of them; the rest
  // of the field stays zero.
  template <size_t N>
  void Field(size_t at, const char (&text)[N]) {
    // The limit also keeps strnlen inside an array that has no terminator. With N = 8, eight
    // letters are stored as seven and a zero.
    size_t length = strnlen(text, N - 1);
    std::memcpy(&out_[at], text, length);
  }

 private:
  std::span<uint8_t> out_;
};

// Mirrors Writer overload by overload, but takes its values by non-const reference, so it needs a
// non-const record. A field type added to one class needs its twin in the other.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> in) : in_(in) {}

  void Field(size_t at, int32_t& v) { v = static_cast<int32_t>(GetU32(&in_[at])); }
  void Field(size_t at, uint32_t& v) { v = GetU32(&in_[at]); }
  void Field(size_t at, float& v) { v = std::bit_cast<float>(GetU32(&in_[at])); }
  void Field(size_t at, uint8_t& v) { v = in_[at]; }
  template <size_t N>
  void Field(size_t at, int32_t (&v)[N]) {
    for (size_t i = 0; i < N; ++i) Field(at + 4 * i, v[i]);
  }
  template <size_t N>
  void Field(size_t at, uint8_t (&v)[N]) {
    std::copy(&in_[at], &in_[at] + N, v);
  }
  // Texts come as the file holds them, terminated or not.
  template <size_t N>
  void Field(size_t at, char (&text)[N]) {
    // All N bytes are copied, so the text may lack a terminator until the sanitiser has run; don't
    // use it as a C string before that.
    std::memcpy(text, &in_[at], N);
  }

 private:
  std::span<const uint8_t> in_;
};

// The offsets are offsetof, which the layout asserts of Records.h tie to the
// file format; R is the record or its const form.
#define ZOV_FIELD(f) v.Field(base + offsetof(std::remove_const_t<R>, f), r.f)

// Adds the semicolon that the field list needs, since it applies the macro to one field after
// another.
#define ZOV_FIELD_OF_LIST(f) ZOV_FIELD(f);

template <class R, class V>
void VisitVillager(R& r, size_t base, V& v) {
  // The same list drives the sanitiser's repairs by kind; used is not taken from it and is named
  // separately.
  ZOV_VILLAGER_SAVED_FIELDS(ZOV_FIELD_OF_LIST)
  ZOV_FIELD(used);
}

template <class R, class V>
void VisitProject(R& r, size_t base, V& v) {
  ZOV_FIELD(progress);
  ZOV_FIELD(done);
}

template <class R, class V>
void VisitTechLevel(R& r, size_t base, V& v) {
  ZOV_FIELD(level);
}

template <class R, class V>
void VisitGrave(R& r, size_t base, V& v) {
  ZOV_FIELD(name);
  ZOV_FIELD(epitaph);
  ZOV_FIELD(bestSkillValue);
  ZOV_FIELD(bestSkill);
  ZOV_FIELD(deathAge);
}

// villagerCount: how many villager records to visit; the rest are left alone
// (zero when writing).
template <class R, class V>
void VisitGameRecord(R& r, V& v, int villagerCount) {
  // ZOV_FIELD expects a variable called base; a top-level record starts at 0, while nested ones
  // get their own offset passed in.
  const size_t base = 0;
  ZOV_FIELD(cameraX);
  ZOV_FIELD(cameraY);
  ZOV_FIELD(tribeName);
  ZOV_FIELD(messageFlags);
  for (int i = 0; i < villagerCount; ++i) {
    // Each villager is visited at its own place in the file, so leaving out the later ones shifts
    // nothing that follows.
    VisitVillager(r.villagerSaves[i], offsetof(GameRecord, villagerSaves) + i * sizeof(VillagerSaveRecord),
                  v);
  }
  ZOV_FIELD(gameStartTime);
  ZOV_FIELD(stats);
  ZOV_FIELD(solveHours);
  ZOV_FIELD(netRanks);
  ZOV_FIELD(collected);
  for (int i = 0; i < kProjectCount; ++i) {
    VisitProject(r.projects[i], offsetof(GameRecord, projects) + i * sizeof(ProjectState), v);
  }
  for (int i = 0; i < kTechAreaCount; ++i) {
    VisitTechLevel(r.techLevels[i], offsetof(GameRecord, techLevels) + i * sizeof(TechLevelEntry), v);
  }
  ZOV_FIELD(food);
  ZOV_FIELD(version);
  ZOV_FIELD(recipesFound);
  ZOV_FIELD(nextGrowthTime);
  ZOV_FIELD(fireUntil);
  ZOV_FIELD(gongReadyTime);
  ZOV_FIELD(coconuts);
  ZOV_FIELD(fishStock);
  ZOV_FIELD(birdFreeHarvests);
  ZOV_FIELD(crops);
  ZOV_FIELD(techPoints);
  ZOV_FIELD(nextEventTime);
  ZOV_FIELD(lastLifeTick);
  ZOV_FIELD(difficulty);
  ZOV_FIELD(musicVolume);
  ZOV_FIELD(songEnabled);
  ZOV_FIELD(soundVolume);
  ZOV_FIELD(gameSpeed);
  for (int i = 0; i < kGraveCount; ++i) {
    VisitGrave(r.graves[i], offsetof(GameRecord, graves) + i * sizeof(GraveRecord), v);
  }
  ZOV_FIELD(replayMessageId);
  ZOV_FIELD(makerLabelLength);
  ZOV_FIELD(makerLabel);
}

template <class R, class V>
void VisitSettings(R& r, V& v) {
  const size_t base = 0;
  ZOV_FIELD(currentSlot);
  ZOV_FIELD(previousSlot);
  ZOV_FIELD(fullscreen);
  for (int i = 0; i < kSaveSlotCount; ++i) {
    // No Field overload takes an array of texts, so each name is visited as a text of its own and
    // gets its own terminator.
    v.Field(offsetof(SettingsRecord, slotNames) + i * kTribeNameSize, r.slotNames[i]);
  }
  ZOV_FIELD(slotUsed);
  ZOV_FIELD(settingsVersion);
  ZOV_FIELD(noTribe);
}

#undef ZOV_FIELD_OF_LIST
#undef ZOV_FIELD

}  // namespace

// Counts up to the first gap: used bytes 1, 1, 0, 1 give 2. The index is tested before the record
// is read, and a used byte of 2 ends the count just as 0 does.
int CountSavedVillagers(const GameRecord& record) {
  int count = 0;
  while (count < kVillagerSlots && record.villagerSaves[count].used == 1) ++count;
  return count;
}

void EncodeVillagerSaveRecord(const VillagerSaveRecord& record,
                              std::span<uint8_t, kVillagerSaveRecordSize> out) {
  Writer w(out);
  VisitVillager(record, 0, w);
}

void DecodeVillagerSaveRecord(std::span<const uint8_t, kVillagerSaveRecordSize> in,
                              VillagerSaveRecord& record) {
  std::memset(&record, 0, sizeof record);
  Reader r(in);
  VisitVillager(record, 0, r);
}

void EncodeGameRecord(const GameRecord& record, std::span<uint8_t, kGameRecordSize> out) {
  Writer w(out);
  // Only the packed villagers are written; the end marker and whatever lies
  // behind it (villagers of an earlier, larger tribe) become zeros.
  VisitGameRecord(record, w, CountSavedVillagers(record));
}

void DecodeGameRecord(std::span<const uint8_t, kGameRecordSize> in, GameRecord& record) {
  // Without this, bytes that no field covers would keep what the caller's record held before.
  std::memset(&record, 0, sizeof record);
  Reader r(in);
  // Reads every villager record, including those behind the end marker, whereas encoding stops at
  // the marker.
  VisitGameRecord(record, r, kVillagerSaveRecords);
}

void EncodeSettingsRecord(const SettingsRecord& record, std::span<uint8_t, kSettingsRecordSize> out) {
  Writer w(out);
  VisitSettings(record, w);
}

void DecodeSettingsRecord(std::span<const uint8_t, kSettingsRecordSize> in, SettingsRecord& record) {
  std::memset(&record, 0, sizeof record);
  Reader r(in);
  VisitSettings(record, r);
}

std::vector<uint8_t> EncodeGameRecord(const GameRecord& record) {
  std::vector<uint8_t> bytes(kGameRecordSize);
  // The span with a fixed size selects the overload that does the work; the vector has exactly
  // that many bytes.
  EncodeGameRecord(record, std::span<uint8_t, kGameRecordSize>(bytes.data(), kGameRecordSize));
  return bytes;
}

std::vector<uint8_t> EncodeSettingsRecord(const SettingsRecord& record) {
  std::vector<uint8_t> bytes(kSettingsRecordSize);
  EncodeSettingsRecord(record, std::span<uint8_t, kSettingsRecordSize>(bytes.data(), kSettingsRecordSize));
  return bytes;
}

bool DecodeGameRecord(std::span<const uint8_t> in, GameRecord& record) {
  // Must come first: a fixed-size span may only be made over exactly that many bytes, and record
  // is cleared as soon as decoding starts.
  if (in.size() != kGameRecordSize) return false;
  DecodeGameRecord(std::span<const uint8_t, kGameRecordSize>(in.data(), kGameRecordSize), record);
  return true;
}

bool DecodeSettingsRecord(std::span<const uint8_t> in, SettingsRecord& record) {
  if (in.size() != kSettingsRecordSize) return false;
  // The explicit fixed-size span picks the other overload; passing in itself would call this
  // function again.
  DecodeSettingsRecord(std::span<const uint8_t, kSettingsRecordSize>(in.data(), kSettingsRecordSize), record);
  return true;
}
