// Damaged, foreign and unwritable save files: nothing crashes, nothing good is
// lost, and the log says what happened.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Clock.h"
#include "tests/integration/SaveSlotsFixture.h"

namespace save_testing {
namespace {

// A save file is the header followed by the raw record, so a field lies at the header size plus
// its offset in the record. The tests use this to change single fields in the bytes on disk.
constexpr size_t kVersionAt = SaveHeader::kSize + offsetof(GameRecord, version);
constexpr size_t kGameSpeedAt = SaveHeader::kSize + offsetof(GameRecord, gameSpeed);

// Slot 1 stays sound while the tests damage slot 2. The two names differ, so the name in the
// record tells which tribe was loaded.
class BadSaves : public SaveSlots {
 protected:
  // Two tribes on disk, the second current, and no second copy of it.
  void SetUp() override {
    SaveSlots::SetUp();
    game().ScanSaveSlots();
    NameTribe(1, "Kept");
    NameTribe(2, "Hurt");
    // With the copy in slot 22 present, a damaged slot 2 would load from it and the rejection
    // could not be seen.
    std::filesystem::remove(SlotPath(22));
    settingsEpoch = EpochOf(FileBytes(0));
    clock().AdvanceSeconds(600);
  }
  // The epoch in the settings file's header. Damaged files are stamped 5000 seconds earlier, so
  // taking over the epoch of a rejected file would be noticed.
  uint32_t settingsEpoch = 0;
};

TEST_F(BadSaves, AFileThatDoesNotLoadIsKeptAndSetAsideBeforeItsSlotIsWritten) {
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* logged;  // what the log says of slot 2
  } cases[] = {
      {"cut short", [](Bytes& f) { f.resize(100000); }, "cut short at 100000 of 197496 bytes"},
      {"empty", [](Bytes& f) { f.clear(); }, "too few for a save file"},
      {"a bit flipped in the magic", [](Bytes& f) { f[1] ^= 0x04; }, "no save file of this game"},
      {"a bit flipped in the size", [](Bytes& f) { f[10] ^= 0x01; }, "where 197484 belong"},
      {"an older format", [](Bytes& f) { PutU32(f.data() + kVersionAt, 1014); }, "format 1014, not 1015"},
      {"the settings' size",
       [](Bytes& f) {
         // The size field at byte 8 and the real length are both set for a record of 196 bytes.
         // The file agrees with itself and is refused as the wrong kind of record, not as cut
         // short.
         PutU32(f.data() + 8, kSettingsRecordSize);
         f.resize(SaveHeader::kSize + kSettingsRecordSize);
       },
       "a record of 196 bytes where 197484 belong"},
      {"a picture",
       [](Bytes& f) { f = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H'}; },
       "no save file of this game"},
      {"noise behind a sound header",
       [](Bytes& f) {
         uint32_t x = 12345;
         for (size_t i = SaveHeader::kSize; i < f.size(); ++i) {
           x = x * 1103515245 + 12345;
           f[i] = static_cast<uint8_t>(x >> 16);
         }
         // The noise would otherwise fail at the version check; with the right version put back,
         // the file gets as far as the check of its field values.
         PutU32(f.data() + kVersionAt, kRecordVersion);
       },
       "fields are out of range, so it is no tribe of this game"},
  };
  const Bytes good = FileBytes(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bad = good;
    c.damage(bad);
    // Only the empty case is shorter than the 12-byte header, and there the epoch has no place to
    // be written.
    if (bad.size() >= SaveHeader::kSize) SetEpochOf(bad, settingsEpoch - 5000);
    PutFile(2, bad);
    // The round before saved the tribe Anew and left a good copy in slot 22 and a .bad file. The
    // copy would rescue the damaged file, and the old .bad would push the new one to .bad2.
    std::filesystem::remove(SlotPath(22));
    std::filesystem::remove(SlotPath(2).string() + ".bad");

    Restart();
    EXPECT_EQ(settings().slotUsed[1], 0);
    EXPECT_STREQ(settings().slotNames[1], "NEW PLAYER");
    EXPECT_EQ(settings().currentSlot, 1) << "the first used slot that loads";
    EXPECT_STREQ(record().tribeName, "Kept");
    EXPECT_EQ(FileBytes(2), bad) << "the scan leaves the file as it is";
    const int64_t epoch = App::Epoch();
    EXPECT_TRUE(game().HasUnreadableFile(2));
    EXPECT_FALSE(game().Load(2));
    EXPECT_EQ(App::Epoch(), epoch) << "a rejected file's epoch is not taken";
    EXPECT_STREQ(record().tribeName, "Kept") << "nor its record";
    const std::string log = LogText();
    EXPECT_NE(log.find("Save slot 2 (" + SlotPath(2).string() + ") is not loaded"), std::string::npos) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;

    // A new tribe named into the free slot: the damaged file goes aside first.
    NameTribe(2, "Anew");
    EXPECT_FALSE(game().HasUnreadableFile(2));
    EXPECT_EQ(testing_support::ReadBytes(SlotPath(2).string() + ".bad"), bad);
    EXPECT_NE(LogText().find("Kept the unreadable " + SlotPath(2).string() + " as " + SlotPath(2).string() +
                             ".bad"),
              std::string::npos);
    ShutDown();
    Boot();
    game().ScanSaveSlots();
    EXPECT_STREQ(settings().slotNames[1], "Anew");
  }
}

// Three bytes cannot hold a header, so slot 2 counts as unreadable and is moved aside when the
// slot is written. With .bad already taken, the file goes to .bad2 and the older one keeps its
// bytes.
TEST_F(BadSaves, ASecondSetAsideKeepsTheFirst) {
  PutFile(2, Bytes{1, 2, 3});
  testing_support::WriteBytes(SlotPath(2).string() + ".bad", Bytes{9});
  Restart();
  NameTribe(2, "Anew");
  EXPECT_EQ(testing_support::ReadBytes(SlotPath(2).string() + ".bad"), Bytes{9});
  EXPECT_EQ(testing_support::ReadBytes(SlotPath(2).string() + ".bad2"), (Bytes{1, 2, 3}));
}

TEST_F(BadSaves, ADamagedFileLoadsFromItsSecondCopy) {
  ASSERT_TRUE(game().SaveAll());  // the copy of slot 2 again
  const Bytes good = FileBytes(2);
  Bytes cut = good;
  cut.resize(5000);
  PutFile(2, cut);

  Restart();
  EXPECT_EQ(settings().currentSlot, 2);
  EXPECT_EQ(settings().slotUsed[1], 1);
  EXPECT_STREQ(record().tribeName, "Hurt");
  EXPECT_EQ(VillagersInUse(), 7);
  EXPECT_NE(LogText().find("Tribe slot 2 is loaded from its second copy (slot 22)"), std::string::npos);

  // The save sets the cut file aside, then writes slot 2 from the record loaded out of the copy.
  // Nothing in the tribe changed since, so the result matches the sound file byte for byte.
  ASSERT_TRUE(game().SaveAll());
  EXPECT_EQ(testing_support::ReadBytes(SlotPath(2).string() + ".bad"), cut);
  EXPECT_EQ(FileBytes(2), good);
}

TEST_F(BadSaves, ABitFlippedInsideTheRecordIsRepairedAndLogged) {
  Bytes file = FileBytes(2);
  file[kGameSpeedAt] ^= 0x10;  // 6 becomes 22, no speed of the game
  const size_t name = SaveHeader::kSize + offsetof(GameRecord, tribeName);
  std::fill(file.begin() + name, file.begin() + name + kTribeNameSize, 'x');  // no end to the name
  PutFile(2, file);
  Restart();
  EXPECT_EQ(settings().currentSlot, 2);
  EXPECT_EQ(record().gameSpeed, GameSpeed::Normal);
  EXPECT_EQ(std::string(record().tribeName).size(), static_cast<size_t>(kTribeNameSize - 1));
  const std::string log = LogText();
  EXPECT_NE(log.find("Repaired 2 field(s) of the saved tribe in slot 2:"), std::string::npos) << log;
  EXPECT_NE(log.find("gameSpeed 22 -> 6"), std::string::npos) << log;
  EXPECT_NE(log.find("tribeName had no terminator"), std::string::npos) << log;
}

TEST_F(BadSaves, SettingsNamingSlotNineFallBackOnTheTribesThatLoad) {
  Bytes file = FileBytes(0);
  PutU32(file.data() + SaveHeader::kSize + offsetof(SettingsRecord, currentSlot), 9);
  PutFile(0, file);
  Restart();
  // Slot 9 is repaired to 0, which names no tribe, and the choice falls to the first used slot.
  // That is 1, though slot 2 was current before the damage.
  EXPECT_EQ(settings().currentSlot, 1);
  EXPECT_STREQ(record().tribeName, "Kept");
  EXPECT_NE(LogText().find("currentSlot 9 -> 0"), std::string::npos);
}

TEST_F(BadSaves, ForeignSettingsAreSetAsideAndTheTribesAreStillFound) {
  const Bytes foreign = {'[', 'z', 'o', 'v', ']', '\n'};
  PutFile(0, foreign);
  Restart();
  EXPECT_EQ(testing_support::ReadBytes(SlotPath(0).string() + ".bad"), foreign);
  EXPECT_EQ(FileBytes(0).size(), SaveHeader::kSize + kSettingsRecordSize) << "default settings written";
  // The default settings mark no slot as used; these flags come from the scan of the tribe files.
  EXPECT_EQ(settings().slotUsed[0], 1);
  EXPECT_EQ(settings().slotUsed[1], 1);
  EXPECT_EQ(settings().currentSlot, 1) << "the defaults name no slot; the first used one is played";
  EXPECT_STREQ(record().tribeName, "Kept");
}

TEST_F(BadSaves, AWriteRefusedHalfwayKeepsTheOldFileAndReportsFailure) {
  ASSERT_TRUE(game().SaveAll());
  const Bytes tribeFile = FileBytes(2), copyFile = FileBytes(22);
  record().food = 4321;
  // The limit counts bytes over the whole save: 208 go to the settings, which leaves 99792 for a
  // tribe file of 197496.
  files().FailWritesAfter(100000);  // the settings fit, the tribe stops halfway
  EXPECT_FALSE(game().SaveAll());
  EXPECT_EQ(FileBytes(2), tribeFile);
  EXPECT_EQ(FileBytes(22), copyFile);
  EXPECT_NE(LogText().find("Could not write " + SlotPath(2).string() + "; the file there is as it was."),
            std::string::npos);
  for (const std::string& name : SaveFolderNames()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;

  files().FailWritesAfter(-1);
  Restart();
  EXPECT_NE(record().food, 4321) << "the old tribe, whole";
  EXPECT_STREQ(record().tribeName, "Hurt");
}

TEST_F(BadSaves, AClockSetBackBeforeTheEpochGoesOnFromTheTribesLastMoment) {
  // The tribe has lived a million game seconds: its villagers last aged then.
  App::SetEpoch(Clock::Now() - 1'000'000);
  NameTribe(2, "Hurt");
  const Bytes file = FileBytes(2);
  ASSERT_GT(EpochOf(file), 0u);

  // Measured from the saved epoch, the elapsed time would now be -86,400 seconds. The loader moves
  // the epoch back instead: for a saved epoch E the clock reads E - 86,400 and the new epoch is E
  // - 1,086,400, which gives 1,000,000 elapsed seconds again.
  clock().SetNow(EpochOf(file) - 86'400);  // a day before the epoch
  Restart();
  EXPECT_STREQ(record().tribeName, "Hurt");
  EXPECT_EQ(VillagersInUse(), 7);
  EXPECT_EQ(App::ElapsedSeconds(), 1'000'000);
  for (const Villager& v : village().villagers) {
    if (v.inUse) {
      EXPECT_LE(v.ageClock, App::ElapsedSeconds());
    }
  }
  EXPECT_NE(LogText().find("before the saved epoch"), std::string::npos);
  ASSERT_TRUE(game().SaveAll());
  EXPECT_EQ(EpochOf(FileBytes(2)), Clock::Now() - 1'000'000) << "the files carry the moved epoch";
}

}  // namespace
}  // namespace save_testing
