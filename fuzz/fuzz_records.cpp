// One of the three save records, chosen by the build (ZOV_FUZZ_RECORD: 1 tribe,
// 2 settings, 3 villager), decoded and sanitised as a load does. The sanitised
// record must be one the sanitiser leaves alone, before and after a save.
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "game/RecordCodec.h"
#include "game/RecordSanitiser.h"

namespace {

#if ZOV_FUZZ_RECORD == 1
void Tribe(const std::vector<uint8_t>& bytes) {
  auto record = std::make_unique<GameRecord>();
  FUZZ_REQUIRE(DecodeGameRecord(bytes, *record));
  record->version = kRecordVersion;  // a load refuses other versions before this pass
  SanitiseGameRecord(*record, false);
  FUZZ_REQUIRE(SanitiseGameRecord(*record, false).empty());
  auto again = std::make_unique<GameRecord>();
  FUZZ_REQUIRE(DecodeGameRecord(EncodeGameRecord(*record), *again));
  FUZZ_REQUIRE(SanitiseGameRecord(*again, false).empty());
}
#elif ZOV_FUZZ_RECORD == 2
void Settings(const std::vector<uint8_t>& bytes) {
  SettingsRecord record{};
  FUZZ_REQUIRE(DecodeSettingsRecord(bytes, record));
  SanitiseSettingsRecord(record, false);
  FUZZ_REQUIRE(SanitiseSettingsRecord(record, false).empty());
  SettingsRecord again{};
  FUZZ_REQUIRE(DecodeSettingsRecord(EncodeSettingsRecord(record), again));
  FUZZ_REQUIRE(SanitiseSettingsRecord(again, false).empty());
}
#else
void Villager(const std::vector<uint8_t>& bytes) {
  VillagerSaveRecord record{};
  DecodeVillagerSaveRecord(std::span<const uint8_t, kVillagerSaveRecordSize>(bytes.data(), bytes.size()),
                           record);
  record.used = 1;  // only records that hold a villager are sanitised
  std::vector<std::string> repairs;
  SanitiseVillagerSaveRecord(record, "v", repairs);
  repairs.clear();
  SanitiseVillagerSaveRecord(record, "v", repairs);
  FUZZ_REQUIRE(repairs.empty());
  std::vector<uint8_t> encoded(kVillagerSaveRecordSize);
  EncodeVillagerSaveRecord(record,
                           std::span<uint8_t, kVillagerSaveRecordSize>(encoded.data(), encoded.size()));
  VillagerSaveRecord again{};
  DecodeVillagerSaveRecord(std::span<const uint8_t, kVillagerSaveRecordSize>(encoded.data(), encoded.size()),
                           again);
  SanitiseVillagerSaveRecord(again, "v", repairs);
  FUZZ_REQUIRE(repairs.empty());
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
#if ZOV_FUZZ_RECORD == 1
  Tribe(fuzz::Sized(data, size, kGameRecordSize));
#elif ZOV_FUZZ_RECORD == 2
  Settings(fuzz::Sized(data, size, kSettingsRecordSize));
#else
  Villager(fuzz::Sized(data, size, kVillagerSaveRecordSize));
#endif
  return 0;
}
