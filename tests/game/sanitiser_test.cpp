/*
 * Damages tribe and settings records field by field and checks what the sanitiser makes of them.
 * SoundTribe builds a record that passes without repairs; each tribe case spoils a new one, runs
 * SanitiseGameRecord, compares the field and the repair lines, and expects a second pass to find
 * nothing. Decoding accepts bad values as long as the size is right, so records are decoded first
 * and sanitised after, as the last test does with bytes of 0xFF. That test also reads the repair
 * lines back from the log file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "engine/Log.h"
#include "game/RecordCodec.h"
#include "game/RecordSanitiser.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestFolders.h"

namespace {

// A sound tribe: what a real game would save.
// The repairs are logged; the log lives in the test app's save folder.
class Sanitiser : public testing_support::HeadlessTest {
 protected:
  testing_support::TestApp app;
};

std::unique_ptr<GameRecord> SoundTribe() {
  // Several values are the highest allowed, so a limit set one too low shows up here: headVariant
  // 29, firstNameIndex 124 and like 61 pass, while the cases below have 30, 125 and 62 repaired.
  // The two volumes take both ends of the range 0 to 1.
  auto r = std::make_unique<GameRecord>();
  r->cameraX = 850;
  r->cameraY = 500;
  std::strcpy(r->tribeName, "Kai");
  for (int id = 389; id <= 481; ++id) r->messageFlags[id] = 1;
  // Three used villagers leave one behind villager 1, which the case that ends the list early
  // relies on. `sex` comes out as 1, 2, 1.
  for (int i = 0; i < 3; ++i) {
    VillagerSaveRecord& v = r->villagerSaves[i];
    v.used = 1;
    v.health = 100;
    v.age = 300;
    v.sex = 1 + i % 2;
    v.headVariant = 29;
    v.firstNameIndex = 124;
    v.familyIndex = 50;
    std::strcpy(v.name, "Tavi");
    // -1 stands for no interest, and it is also what a like of 62 is set back to.
    for (int k = 0; k < kInterestSlots; ++k) v.likes[k] = v.dislikes[k] = -1;
    v.likes[0] = 61;
    v.taughtTask = 20;
    v.building = 100;
    v.preferredSkill = 5;
  }
  for (TechLevelEntry& t : r->techLevels) t.level = 1;
  r->version = kRecordVersion;
  r->difficulty = 2;
  r->musicVolume = 1.0f;
  r->soundVolume = 0.0f;
  for (int32_t& s : r->songEnabled) s = 1;
  // 1009 passes as it is, while 0, -3 and 999 are replaced by 6.
  r->gameSpeed = 1009;
  std::strcpy(r->graves[0].epitaph, "respected citizen");
  r->replayMessageId = -1;
  std::strcpy(r->makerLabel, "ZOV Games");
  return r;
}

TEST_F(Sanitiser, ASoundRecordComesBackUnchanged) {
  auto r = SoundTribe();
  // Copied before the call, so the comparison also catches a change made without a repair line.
  auto copy = std::make_unique<GameRecord>(*r);
  EXPECT_TRUE(SanitiseGameRecord(*r).empty());
  EXPECT_EQ(std::memcmp(r.get(), copy.get(), sizeof *r), 0);

  SettingsRecord s{};
  s.currentSlot = 5;
  std::strcpy(s.slotNames[2], "NEW PLAYER");
  EXPECT_TRUE(SanitiseSettingsRecord(s).empty());
}

// `damage` must break a single field, as the loop expects exactly one repair. `repair` only has to
// occur somewhere in that line, so it may name just the field or give the old and new values too.
struct TribeCase {
  const char* what;
  std::function<void(GameRecord&)> damage;
  std::function<void(const GameRecord&)> check;
  const char* repair;  // part of the repair line
};

TEST_F(Sanitiser, EachDamagedTribeFieldIsRepaired) {
  // Repairs come in two kinds. A quantity moves to its nearest limit: level 7 becomes 3, level 0
  // becomes 1, healing 250 becomes 100. A code outside its set falls back to a fixed value:
  // difficulty 9 becomes 1, sex 0 becomes 2, taughtTask 7 becomes 0. Volumes do both, since 3.5
  // becomes 1.0 but NaN and infinity become 0.5.
  const TribeCase cases[] = {
      {"unterminated tribe name", [](GameRecord& r) { std::memset(r.tribeName, 'A', 33); },
       [](const GameRecord& r) { EXPECT_EQ(std::string(r.tribeName), std::string(32, 'A')); }, "tribeName"},
      {"game speed 0", [](GameRecord& r) { r.gameSpeed = 0; },
       [](const GameRecord& r) { EXPECT_EQ(r.gameSpeed, 6); }, "gameSpeed 0 -> 6"},
      {"paused without a speed", [](GameRecord& r) { r.gameSpeed = 999; },
       [](const GameRecord& r) { EXPECT_EQ(r.gameSpeed, 6); }, "gameSpeed"},
      {"negative game speed", [](GameRecord& r) { r.gameSpeed = -3; },
       [](const GameRecord& r) { EXPECT_EQ(r.gameSpeed, 6); }, "gameSpeed"},
      {"NaN music volume", [](GameRecord& r) { r.musicVolume = std::numeric_limits<float>::quiet_NaN(); },
       [](const GameRecord& r) { EXPECT_EQ(r.musicVolume, 0.5f); }, "musicVolume"},
      {"infinite sound volume",
       [](GameRecord& r) { r.soundVolume = -std::numeric_limits<float>::infinity(); },
       [](const GameRecord& r) { EXPECT_EQ(r.soundVolume, 0.5f); }, "soundVolume"},
      {"volume above 1", [](GameRecord& r) { r.soundVolume = 3.5f; },
       [](const GameRecord& r) { EXPECT_EQ(r.soundVolume, 1.0f); }, "soundVolume"},
      {"technology level 7", [](GameRecord& r) { r.techLevels[TechArea::Medicine].level = 7; },
       [](const GameRecord& r) { EXPECT_EQ(r.techLevels[TechArea::Medicine].level, 3); },
       "techLevels[Medicine].level 7 -> 3"},
      {"technology level 0", [](GameRecord& r) { r.techLevels[TechArea::Culture].level = 0; },
       [](const GameRecord& r) { EXPECT_EQ(r.techLevels[TechArea::Culture].level, 1); }, "Culture"},
      {"difficulty 9", [](GameRecord& r) { r.difficulty = 9; },
       [](const GameRecord& r) { EXPECT_EQ(r.difficulty, 1); }, "difficulty"},
      {"negative tech points", [](GameRecord& r) { r.techPoints = -40; },
       [](const GameRecord& r) { EXPECT_EQ(r.techPoints, 0); }, "techPoints"},
      {"song flag 5", [](GameRecord& r) { r.songEnabled[2] = 5; },
       [](const GameRecord& r) { EXPECT_EQ(r.songEnabled[2], 1); }, "songEnabled[2]"},
      {"project done byte 2", [](GameRecord& r) { r.projects[8].done = 2; },
       [](const GameRecord& r) { EXPECT_EQ(r.projects[8].done, 1); }, "projects[8].done"},
      {"unterminated grave epitaph", [](GameRecord& r) { std::memset(r.graves[4].epitaph, 'e', 83); },
       [](const GameRecord& r) { EXPECT_EQ(std::strlen(r.graves[4].epitaph), 82u); }, "graves[4].epitaph"},
      {"grave best skill 12", [](GameRecord& r) { r.graves[1].bestSkill = 12; },
       [](const GameRecord& r) { EXPECT_EQ(r.graves[1].bestSkill, 0); }, "graves[1].bestSkill"},
      {"replay id past the flags", [](GameRecord& r) { r.replayMessageId = 5000; },
       [](const GameRecord& r) { EXPECT_EQ(r.replayMessageId, -1); }, "replayMessageId"},
      {"unterminated villager name", [](GameRecord& r) { std::memset(r.villagerSaves[1].name, 'n', 25); },
       [](const GameRecord& r) { EXPECT_EQ(std::strlen(r.villagerSaves[1].name), 24u); },
       "villagerSaves[1].name"},
      {"head row 30", [](GameRecord& r) { r.villagerSaves[0].headVariant = 30; },
       [](const GameRecord& r) { EXPECT_EQ(r.villagerSaves[0].headVariant, 0); }, "headVariant"},
      {"first name past the list", [](GameRecord& r) { r.villagerSaves[2].firstNameIndex = 125; },
       [](const GameRecord& r) { EXPECT_EQ(r.villagerSaves[2].firstNameIndex, 1); }, "firstNameIndex"},
      {"like 62", [](GameRecord& r) { r.villagerSaves[0].likes[7] = 62; },
       [](const GameRecord& r) { EXPECT_EQ(r.villagerSaves[0].likes[7], -1); }, "likes[7]"},
      {"skill above 100", [](GameRecord& r) { r.villagerSaves[0].healing = 250; },
       [](const GameRecord& r) { EXPECT_EQ(r.villagerSaves[0].healing, 100); }, "healing"},
      {"sex 0", [](GameRecord& r) { r.villagerSaves[0].sex = 0; },
       [](const GameRecord& r) { EXPECT_EQ(r.villagerSaves[0].sex, 2); }, "sex"},
      {"baby count 7", [](GameRecord& r) { r.villagerSaves[0].babyCount = 7; },
       [](const GameRecord& r) { EXPECT_EQ(r.villagerSaves[0].babyCount, 0); }, "babyCount"},
      {"unknown taught task", [](GameRecord& r) { r.villagerSaves[0].taughtTask = 7; },
       [](const GameRecord& r) { EXPECT_EQ(r.villagerSaves[0].taughtTask, 0); }, "taughtTask"},
      {"used byte 2 ends the list", [](GameRecord& r) { r.villagerSaves[1].used = 2; },
       [](const GameRecord& r) {
         // A flag such as projects[8].done turns from 2 into 1, but here only 1 means used, so 2
         // turns into 0. That makes villager 1 the end marker: villager 0 alone is left, and
         // villager 2 drops out of the count without a repair line of its own.
         EXPECT_EQ(r.villagerSaves[1].used, 0);
         EXPECT_EQ(CountSavedVillagers(r), 1);
       },
       "villagerSaves[1].used 2 -> 0"},
  };
  for (const TribeCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = SoundTribe();
    c.damage(*r);
    std::vector<std::string> repairs = SanitiseGameRecord(*r);
    c.check(*r);
    // ASSERT and not EXPECT, because the next check reads repairs[0].
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_NE(repairs[0].find(c.repair), std::string::npos) << repairs[0];
    EXPECT_TRUE(SanitiseGameRecord(*r).empty()) << "a repaired record needs no second pass";
  }
}

// Serves the `set` steps only: it needs a record it may change, so the checks, which get a const
// one, write out villagerSaves[0].
VillagerSaveRecord& First(GameRecord& r) { return r.villagerSaves[0]; }

// What play can reach stays as saved; only what lies past it is bounded.
TEST_F(Sanitiser, TheRangesOfPlayAreKeptAndWhatLiesPastThemIsBounded) {
  // `repairs` is the exact number of repair lines, 0 for values that must stay as saved. The
  // camera limits are tried from both sides: cameraX 885 is kept, 886 is not.
  struct Case {
    const char* what;
    std::function<void(GameRecord&)> set;
    size_t repairs;
    std::function<void(const GameRecord&)> check;
  };
  // Ages are held to a fixed 10'000 and not to each other: age 2100 with processedAge 1620 is
  // kept, and so is babySince 700 with processedAge 100. A value near INT32_MAX would overflow
  // after a little more ageing, so it comes down to 10'000.
  const Case cases[] = {
      {"camera at the west and top edges", [](GameRecord& r) { r.cameraX = -205, r.cameraY = -5; }, 0,
       [](const GameRecord& r) {
         EXPECT_EQ(r.cameraX, -205);
         EXPECT_EQ(r.cameraY, -5);
       }},
      {"camera at the east and bottom edges", [](GameRecord& r) { r.cameraX = 885, r.cameraY = 1205; }, 0,
       [](const GameRecord& r) {
         EXPECT_EQ(r.cameraX, 885);
         EXPECT_EQ(r.cameraY, 1205);
       }},
      {"the tutorial's driftwood view", [](GameRecord& r) { r.cameraX = -150, r.cameraY = 1200; }, 0,
       [](const GameRecord& r) { EXPECT_EQ(r.cameraX, -150); }},
      {"camera past every edge", [](GameRecord& r) { r.cameraX = -206, r.cameraY = 1206; }, 2,
       [](const GameRecord& r) {
         // Each axis is pulled to its nearest edge, not to a default view, and gives its own
         // repair line, hence the 2.
         EXPECT_EQ(r.cameraX, -205);
         EXPECT_EQ(r.cameraY, 1205);
       }},
      {"camera past the other edges", [](GameRecord& r) { r.cameraX = 886, r.cameraY = -6; }, 2,
       [](const GameRecord& r) {
         EXPECT_EQ(r.cameraX, 885);
         EXPECT_EQ(r.cameraY, -5);
       }},
      {"an old corpse aged past its last tick",
       [](GameRecord& r) { First(r).health = 0, First(r).age = 2100, First(r).processedAge = 1620; }, 0,
       [](const GameRecord& r) { EXPECT_EQ(r.villagerSaves[0].age, 2100); }},
      {"a mother made young again",
       [](GameRecord& r) { First(r).processedAge = 100, First(r).babySince = 700; }, 0,
       [](const GameRecord& r) { EXPECT_EQ(r.villagerSaves[0].babySince, 700); }},
      {"age near the end of the int", [](GameRecord& r) { First(r).age = INT32_MAX - 5; }, 1,
       [](const GameRecord& r) { EXPECT_EQ(r.villagerSaves[0].age, 10'000); }},
      {"processed age near the end of the int", [](GameRecord& r) { First(r).processedAge = INT32_MAX; }, 1,
       [](const GameRecord& r) { EXPECT_EQ(r.villagerSaves[0].processedAge, 10'000); }},
      {"baby since the end of the int", [](GameRecord& r) { First(r).babySince = INT32_MAX; }, 1,
       [](const GameRecord& r) { EXPECT_EQ(r.villagerSaves[0].babySince, 10'000); }},
      {"an Elder Totem as raised", [](GameRecord& r) { First(r).isTotem = 1, First(r).health = 0; }, 0,
       [](const GameRecord& r) { EXPECT_EQ(r.villagerSaves[0].isTotem, 1); }},
      {"an Elder Totem claiming health, sickness and triplets",
       [](GameRecord& r) {
         // The totem flag decides here: health 100 and babySince 700 pass on an ordinary villager.
         // A totem has none of these four, so they all become 0 with one line each, and the flag
         // itself stays.
         VillagerSaveRecord& v = First(r);
         v.isTotem = 1, v.health = 90, v.sick = 1, v.babySince = 400, v.babyCount = 3;
       },
       4,
       [](const GameRecord& r) {
         const VillagerSaveRecord& v = r.villagerSaves[0];
         EXPECT_EQ(v.health, 0);
         EXPECT_EQ(v.sick, 0);
         EXPECT_EQ(v.babySince, 0);
         EXPECT_EQ(v.babyCount, 0);
         EXPECT_EQ(v.isTotem, 1);
       }},
      {"a fire burning", [](GameRecord& r) { r.fireUntil = 2'000'000'000; }, 0,
       [](const GameRecord& r) { EXPECT_EQ(r.fireUntil, 2'000'000'000); }},
      {"a fire deadline below 0", [](GameRecord& r) { r.fireUntil = -30; }, 1,
       [](const GameRecord& r) { EXPECT_EQ(r.fireUntil, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = SoundTribe();
    c.set(*r);
    const std::vector<std::string> repairs = SanitiseGameRecord(*r);
    EXPECT_EQ(repairs.size(), c.repairs) << (repairs.empty() ? "" : repairs[0]);
    c.check(*r);
    EXPECT_TRUE(SanitiseGameRecord(*r).empty()) << "a repaired record needs no second pass";
  }
}

TEST_F(Sanitiser, EachDamagedSettingsFieldIsRepaired) {
  // A zeroed SettingsRecord needs no repair, so each case yields just the line its damage causes.
  // Flag bytes 7 and 3 both become 1 here, unlike a villager's used byte, which falls to 0.
  struct Case {
    const char* what;
    std::function<void(SettingsRecord&)> damage;
    std::function<void(const SettingsRecord&)> check;
  } cases[] = {
      {"slot 9", [](SettingsRecord& s) { s.currentSlot = 9; },
       [](const SettingsRecord& s) { EXPECT_EQ(s.currentSlot, 0); }},
      {"previous slot -1", [](SettingsRecord& s) { s.previousSlot = -1; },
       [](const SettingsRecord& s) { EXPECT_EQ(s.previousSlot, 0); }},
      {"unterminated slot name", [](SettingsRecord& s) { std::memset(s.slotNames[3], 'Z', 33); },
       [](const SettingsRecord& s) { EXPECT_EQ(std::strlen(s.slotNames[3]), 32u); }},
      {"full-screen byte 7", [](SettingsRecord& s) { s.fullscreen = 7; },
       [](const SettingsRecord& s) { EXPECT_EQ(s.fullscreen, 1); }},
      {"used byte 3", [](SettingsRecord& s) { s.slotUsed[0] = 3; },
       [](const SettingsRecord& s) { EXPECT_EQ(s.slotUsed[0], 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SettingsRecord s{};
    c.damage(s);
    EXPECT_EQ(SanitiseSettingsRecord(s).size(), 1u);
    c.check(s);
  }
}

// A file of nothing but 0xFF bytes: every field is out of range at once.
TEST_F(Sanitiser, AHostileFileComesOutUsableAndLogged) {
  // Read as fields, these bytes give -1 for a 32-bit integer, 255 for a flag byte and NaN for a
  // float, and they leave the texts without a terminator.
  std::vector<uint8_t> bytes(kGameRecordSize, 0xFF);
  auto r = std::make_unique<GameRecord>();
  ASSERT_TRUE(DecodeGameRecord(bytes, *r));
  EXPECT_FALSE(SanitiseGameRecord(*r).empty());
  EXPECT_EQ(r->gameSpeed, 6);
  EXPECT_EQ(r->musicVolume, 0.5f);
  EXPECT_EQ(r->soundVolume, 0.5f);
  // -1 lies between the limits -205 and 885, so cameraX keeps its value where most of the fields
  // checked here change.
  EXPECT_EQ(r->cameraX, -1) << "within the camera's range";
  EXPECT_EQ(std::strlen(r->tribeName), 32u);
  for (const TechLevelEntry& t : r->techLevels) EXPECT_EQ(t.level, 1) << "-1 clamps up to 1";
  EXPECT_EQ(CountSavedVillagers(*r), 0) << "a used byte of 255 is no villager";
  for (const GraveRecord& g : r->graves) {
    // A length below 25 means the name got its terminator inside its own 25 bytes.
    EXPECT_LT(std::strlen(g.name), 25u);
    EXPECT_EQ(g.deathAge, 0);
  }
  EXPECT_TRUE(SanitiseGameRecord(*r).empty());

  std::vector<uint8_t> settingsBytes(kSettingsRecordSize, 0xFF);
  SettingsRecord s;
  ASSERT_TRUE(DecodeSettingsRecord(settingsBytes, s));
  SanitiseSettingsRecord(s);
  EXPECT_EQ(s.currentSlot, 0);
  EXPECT_EQ(s.previousSlot, 0);
  for (auto& name : s.slotNames) EXPECT_EQ(std::strlen(name), 32u);

  // Lines may still wait in the log's buffer, so they are flushed before the file is read. The log
  // has to hold the repairs of both records, with old and new values.
  Log::Instance()->Flush();
  std::string log = testing_support::ReadText(app.SaveFolder() + "zovLog.txt");
  EXPECT_NE(log.find("Repaired"), std::string::npos);
  EXPECT_NE(log.find("gameSpeed -1 -> 6"), std::string::npos);
  EXPECT_NE(log.find("currentSlot -1 -> 0"), std::string::npos);
}

}  // namespace
