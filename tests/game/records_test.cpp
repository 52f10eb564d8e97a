/*
 * Checks that tribe and settings records turn into the expected bytes and back. Offsets are
 * written as plain numbers, so a field that moves makes a test fail instead of moving its own
 * expectation along. The round-trip tests start from bytes, decode them and encode them again,
 * while the sentinel and stale-byte tests start from a struct and look at what the encoder wrote.
 * GameReserved serves both the random input and the stale-byte check. The last test sends encoded
 * payloads through the save files, the tribe in slot 2 and the settings in slot 0.
 */
#include "game/Records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/App.h"
#include "engine/SaveHeader.h"
#include "game/RecordCodec.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestFolders.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Reads four bytes, lowest first, so 44 33 22 11 gives 0x11223344; the offset must leave four
// bytes in the vector.
uint32_t U32At(const Bytes& b, size_t at) { return GetU32(&b[at]); }
std::string TextAt(const Bytes& b, size_t at) { return std::string(reinterpret_cast<const char*>(&b[at])); }

// The tribe file's layout written out by hand, independent of the structs: the
// reserved bytes, the texts and the villager list.
constexpr size_t kVillagers = 524, kVillagerSize = 736, kProjects = 190280, kTechLevels = 191080,
                 kGraves = 191232;
struct Span {
  size_t at, size;
};
// The villager spans repeat for all 257 places, used or not: 524 + 257 * 736 = 189676, which is
// where gameStartTime begins. Single gaps follow from the field before them, such as byte 523
// behind the 482 message flags at 41 to 522.
std::vector<Span> GameReserved() {
  std::vector<Span> r = {{523, 1}, {189948, 4}, {190276, 4}, {191072, 8}, {191155, 1}, {191196, 4}};
  for (size_t i = 0; i < 257; ++i) {
    size_t v = kVillagers + i * kVillagerSize;
    for (Span s : {Span{53, 3}, {139, 1}, {181, 3}, {729, 3}, {733, 3}}) r.push_back({v + s.at, s.size});
  }
  for (size_t i = 0; i < 99; ++i) r.push_back({kProjects + i * 8 + 5, 3});
  for (size_t i = 0; i < 6; ++i) r.push_back({kTechLevels + i * 8 + 4, 4});
  for (size_t i = 0; i < 50; ++i) r.push_back({kGraves + i * 124 + 120, 4});
  return r;
}
// Lists texts only for the first `villagers` records, because letters in a later one would break
// the zeros that CanonicalTribeBytes puts there. Graves have no count, so all 50 get a name and an
// epitaph.
std::vector<Span> GameTexts(int villagers) {
  std::vector<Span> t = {{8, 33}, {197440, 44}};
  for (int i = 0; i < villagers; ++i) {
    size_t v = kVillagers + i * kVillagerSize;
    for (Span s : {Span{64, 25}, {89, 25}, {114, 25}, {156, 25}}) t.push_back({v + s.at, s.size});
  }
  for (size_t i = 0; i < 50; ++i) {
    t.push_back({kGraves + i * 124, 25});
    t.push_back({kGraves + i * 124 + 25, 83});
  }
  return t;
}

// Random bytes in the form an encoder writes: reserved bytes zero, each text
// terminated with a zero tail, `villagers` records marked used and every record
// from the end marker on zero.
Bytes CanonicalTribeBytes(std::mt19937& rng, int villagers) {
  // The order matters: random bytes go everywhere first, then zeros, used marks and texts
  // overwrite their places. Filling later would put random bytes back into reserved spans and
  // unused records.
  Bytes b(kGameRecordSize);
  for (uint8_t& x : b) x = static_cast<uint8_t>(rng());
  for (Span s : GameReserved()) std::fill_n(&b[s.at], s.size, 0);
  // Even with 256 villagers this clears record 256, the last of the 257 places, so the largest
  // tribe still has its end marker.
  std::fill(b.begin() + kVillagers + villagers * kVillagerSize, b.begin() + kVillagers + 257 * kVillagerSize,
            0);
  for (int i = 0; i < villagers; ++i) b[kVillagers + i * kVillagerSize + 732] = 1;
  for (Span s : GameTexts(villagers)) {
    // The length runs from 0 to size - 1, so a 25-byte name gets at most 24 letters and keeps at
    // least one zero.
    size_t length = rng() % s.size;
    for (size_t k = 0; k < s.size; ++k) b[s.at + k] = k < length ? static_cast<uint8_t>('a' + rng() % 26) : 0;
  }
  return b;
}

TEST(RecordCodec, EveryTribeByteRoundTripsAndReservedBytesStayZero) {
  std::mt19937 rng(7);
  for (int villagers : {0, 5, 256}) {
    Bytes original = CanonicalTribeBytes(rng, villagers);
    auto record = std::make_unique<GameRecord>();
    ASSERT_TRUE(DecodeGameRecord(original, *record));
    EXPECT_EQ(CountSavedVillagers(*record), villagers);
    Bytes again = EncodeGameRecord(*record);
    // std::mismatch below walks `original` for the length of `again`, so the sizes must agree
    // before it runs.
    ASSERT_EQ(again.size(), original.size());
    size_t firstDiff = std::mismatch(again.begin(), again.end(), original.begin()).first - again.begin();
    EXPECT_EQ(firstDiff, again.size())
        << "with " << villagers << " villagers, first differing byte at " << firstDiff;
  }
}

TEST(RecordCodec, EverySettingsByteRoundTrips) {
  std::mt19937 rng(3);
  Bytes original(kSettingsRecordSize);
  for (uint8_t& x : original) x = static_cast<uint8_t>(rng());
  // Number and flag bytes stay random, because the codec carries values as they are; bounding them
  // is the sanitiser's work.
  for (Span s : {Span{8, 1}, {185, 3}, {188, 8}}) std::fill_n(&original[s.at], s.size, 0);
  for (size_t at : {10, 43, 76, 109, 142}) {
    size_t length = rng() % 33;
    for (size_t k = 0; k < 33; ++k) original[at + k] = k < length ? 'A' + k % 26 : 0;
  }
  SettingsRecord settings;
  ASSERT_TRUE(DecodeSettingsRecord(original, settings));
  EXPECT_EQ(EncodeSettingsRecord(settings), original);
}

// Favours the last elements of arrays, so that a wrong element size or count shifts an offset that
// is checked. For example, projects[98] sits at 190280 + 98 * 8 = 191064, with its `done` byte
// four bytes later.
TEST(RecordCodec, SentinelsLandAtTheirFileOffsets) {
  auto r = std::make_unique<GameRecord>();
  r->cameraX = 0x11223344;
  r->cameraY = -2;
  std::strcpy(r->tribeName, "Sundrifters");
  r->messageFlags[481] = 1;
  r->villagerSaves[0].ageSeconds = 0xA1B2C3D4;
  r->villagerSaves[0].used = 1;
  // Villagers 0 and 1 are used without a gap, since the first unused record ends the list and what
  // lies behind it is written as zeros.
  r->villagerSaves[1].used = 1;
  std::strcpy(r->villagerSaves[1].name, "Ana");
  r->villagerSaves[1].dislikes[61] = 45;
  r->villagerSaves[1].hasTotem = 1;
  r->gameStartTime = 0x01020304;
  r->stats[StatIndex::TripletsBirthed] = 7;
  r->solveHours[55] = 12;
  r->netRanks[0] = 99;
  r->collected[47] = 1;
  r->projects[98].progress = 3000;
  r->projects[98].done = 1;
  r->techLevels[TechArea::Farming].level = 3;
  r->food = 60;
  r->version = kRecordVersion;
  r->recipesFound[18] = 1;
  r->lastLifeTick = 77;
  r->musicVolume = 0.25f;
  r->songEnabled[3] = 1;
  r->soundVolume = 1.0f;
  r->gameSpeed = 1005;
  std::strcpy(r->graves[0].epitaph, "respected citizen");
  r->graves[49].deathAge = 1234;
  r->replayMessageId = -1;
  r->makerLabelLength = 9;
  std::strcpy(r->makerLabel, "ZOV Games");

  Bytes b = EncodeGameRecord(*r);
  EXPECT_EQ(U32At(b, 0), 0x11223344u);
  EXPECT_EQ(b[0], 0x44) << "little-endian";
  EXPECT_EQ(U32At(b, 4), 0xFFFFFFFEu);
  EXPECT_EQ(TextAt(b, 8), "Sundrifters");
  EXPECT_EQ(b[522], 1);
  EXPECT_EQ(U32At(b, 524), 0xA1B2C3D4u);
  EXPECT_EQ(b[524 + 732], 1);
  EXPECT_EQ(TextAt(b, 524 + 736 + 64), "Ana");
  EXPECT_EQ(U32At(b, 524 + 736 + 452 + 61 * 4), 45u);
  EXPECT_EQ(b[524 + 736 + 728], 1);
  EXPECT_EQ(b[524 + 2 * 736 + 732], 0) << "the end marker";
  EXPECT_EQ(U32At(b, 189676), 0x01020304u);
  EXPECT_EQ(U32At(b, 189720), 7u);
  EXPECT_EQ(U32At(b, 189944), 12u);
  EXPECT_EQ(U32At(b, 189952), 99u);
  EXPECT_EQ(b[190275], 1);
  EXPECT_EQ(U32At(b, 191064), 3000u);
  EXPECT_EQ(b[191068], 1);
  EXPECT_EQ(U32At(b, 191120), 3u);
  EXPECT_EQ(U32At(b, 191128), 60u);
  EXPECT_EQ(U32At(b, 191132), 1015u);
  EXPECT_EQ(b[191154], 1);
  EXPECT_EQ(U32At(b, 191192), 77u);
  EXPECT_EQ(U32At(b, 191204), 0x3E800000u) << "0.25 as IEEE binary32";
  EXPECT_EQ(U32At(b, 191220), 1u);
  EXPECT_EQ(U32At(b, 191224), 0x3F800000u);
  EXPECT_EQ(U32At(b, 191228), 1005u);
  EXPECT_EQ(TextAt(b, 191232 + 25), "respected citizen");
  EXPECT_EQ(U32At(b, 197424), 1234u);
  EXPECT_EQ(U32At(b, 197432), 0xFFFFFFFFu);
  EXPECT_EQ(U32At(b, 197436), 9u);
  EXPECT_EQ(TextAt(b, 197440), "ZOV Games");

  SettingsRecord s{};
  s.currentSlot = 3;
  s.previousSlot = 5;
  s.fullscreen = 1;
  std::strcpy(s.slotNames[0], "First");
  std::strcpy(s.slotNames[4], "Fifth");
  s.slotUsed[4] = 1;
  s.settingsVersion = kRecordVersion;
  s.noTribe = 1;
  Bytes sb = EncodeSettingsRecord(s);
  EXPECT_EQ(U32At(sb, 0), 3u);
  EXPECT_EQ(U32At(sb, 4), 5u);
  EXPECT_EQ(sb[9], 1);
  EXPECT_EQ(TextAt(sb, 10), "First");
  EXPECT_EQ(TextAt(sb, 43), "");
  EXPECT_EQ(TextAt(sb, 142), "Fifth");
  EXPECT_EQ(sb[179], 1);
  EXPECT_EQ(U32At(sb, 180), 1015u);
  EXPECT_EQ(sb[184], 1);
}

TEST(RecordCodec, EncodingLeavesNoStaleBytes) {
  auto r = std::make_unique<GameRecord>();
  std::memset(r.get(), 0xAB, sizeof *r);  // every byte stale, reserved ones included
  std::strcpy(r->tribeName, "Ko");        // "Ko", then stale bytes behind the terminator
  for (int i = 0; i < 3; ++i) r->villagerSaves[i].used = 1;
  r->villagerSaves[3].used = 0;  // the end marker; stale villagers of a larger tribe follow
  std::memset(r->makerLabel, 'x', sizeof r->makerLabel);  // no terminator at all

  Bytes b = EncodeGameRecord(*r);
  for (Span s : GameReserved()) {
    for (size_t k = 0; k < s.size; ++k) ASSERT_EQ(b[s.at + k], 0) << "reserved byte " << s.at + k;
  }
  EXPECT_EQ(TextAt(b, 8), "Ko");
  EXPECT_TRUE(std::all_of(&b[8 + 2], &b[8 + 33], [](uint8_t x) { return x == 0; }));
  EXPECT_TRUE(std::all_of(&b[524 + 3 * 736], &b[524 + 257 * 736], [](uint8_t x) { return x == 0; }))
      << "from the end marker on, the villager list is zeros";
  EXPECT_EQ(TextAt(b, 197440), std::string(43, 'x')) << "a full text keeps its terminator";
}

TEST(RecordCodec, DecodeRefusesAnyOtherSize) {
  auto r = std::make_unique<GameRecord>();
  // A witness value: a refused decode must leave it alone, so the 5 has to survive both wrong
  // sizes.
  r->food = 5;
  EXPECT_FALSE(DecodeGameRecord(Bytes(kGameRecordSize - 1), *r));
  EXPECT_FALSE(DecodeGameRecord(Bytes(kGameRecordSize + 1), *r));
  EXPECT_EQ(r->food, 5);
  SettingsRecord s{};
  // 208 is the size of the whole settings file on disk, so passing the file instead of its payload
  // is refused.
  EXPECT_FALSE(DecodeSettingsRecord(Bytes(208), s));
}

TEST(RecordCodec, VillagerRecordAlone) {
  VillagerSaveRecord v{};
  v.health = 87;
  std::strcpy(v.motherName, "Lia");
  v.research = 40;
  v.used = 1;
  Bytes b(kVillagerSaveRecordSize);
  EncodeVillagerSaveRecord(v, std::span<uint8_t, kVillagerSaveRecordSize>(b.data(), b.size()));
  EXPECT_EQ(U32At(b, 8), 87u);
  EXPECT_EQ(TextAt(b, 114), "Lia");
  EXPECT_EQ(U32At(b, 720), 40u);
  EXPECT_EQ(b[732], 1);
  // Declared without values, so equal memory means that the decoder filled the whole struct,
  // reserved bytes included.
  VillagerSaveRecord back;
  DecodeVillagerSaveRecord(std::span<const uint8_t, kVillagerSaveRecordSize>(b.data(), b.size()), back);
  EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0);
}

class RecordFiles : public testing_support::HeadlessTest {
 protected:
  testing_support::TestApp app;
};

TEST_F(RecordFiles, SaveFilesHaveTheirSizesAndReadBack) {
  auto r = std::make_unique<GameRecord>();
  r->version = kRecordVersion;
  r->food = 321;
  Bytes payload = EncodeGameRecord(*r);
  ASSERT_TRUE(app.WriteSaveFile(payload.data(), payload.size(), 2));
  Bytes settings = EncodeSettingsRecord(SettingsRecord{});
  ASSERT_TRUE(app.WriteSaveFile(settings.data(), settings.size(), 0));
  // Both files are 12 bytes longer than the last span known here: the maker label ends at 197440 +
  // 44 = 197484, and the reserved settings bytes end at 188 + 8 = 196.
  EXPECT_EQ(std::filesystem::file_size(app.GetSaveFilePath(2)), 197496u);
  EXPECT_EQ(std::filesystem::file_size(app.GetSaveFilePath(0)), 208u);

  Bytes read(kGameRecordSize);
  ASSERT_TRUE(app.ReadSaveFile(read.data(), read.size(), 2));
  auto back = std::make_unique<GameRecord>();
  ASSERT_TRUE(DecodeGameRecord(read, *back));
  EXPECT_EQ(back->food, 321);
  EXPECT_EQ(back->version, kRecordVersion);
}

}  // namespace
