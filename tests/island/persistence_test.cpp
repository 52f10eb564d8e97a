// Saving the villagers into the tribe's record and loading them back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/RecordCodec.h"
#include "tests/island/support/IslandTest.h"

namespace {

using island_testing::IslandTest;

// Builds the number from its lowest byte up, the little-endian order of the encoded record. The
// top byte is widened to uint32_t before the shift because a uint8_t promotes to a signed int,
// where a byte of 128 or more would reach the sign bit. There is no bounds check, so offset + 3
// must lie inside the vector.
uint32_t U32At(const std::vector<uint8_t>& bytes, size_t offset) {
  return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 | uint32_t{bytes[offset + 3]} << 24;
}

class Persistence : public IslandTest {
 protected:
  // Encoding reads only the record, so the roster has to be saved into it first; otherwise the
  // bytes would show an earlier save.
  std::vector<uint8_t> SavedBytes() {
    village().SaveVillagers();
    return EncodeGameRecord(record());
  }
};

TEST_F(Persistence, VillagersArePackedInSlotOrderAndComeBackPacked) {
  for (int i = 0; i < 10; ++i) AddVillager(900, 800, 1, 400 + i);
  for (int i = 0; i < 10; ++i) {
    // Slots 0, 5 and 9 stay in use. Their ages 400, 405 and 409 carry the slot number, so each
    // packed entry shows which slot it came from.
    if (i != 0 && i != 5 && i != 9) villager(i).inUse = 0;
  }
  village().SaveVillagers();
  EXPECT_EQ(record().villagerSaves[0].age, 400);
  EXPECT_EQ(record().villagerSaves[1].age, 405);
  EXPECT_EQ(record().villagerSaves[2].age, 409);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(record().villagerSaves[k].used, 1);
  EXPECT_EQ(record().villagerSaves[3].used, 0) << "the end of the list";

  village().LoadVillagers();
  EXPECT_EQ(villager(0).age, 400);
  EXPECT_EQ(villager(1).age, 405);
  EXPECT_EQ(villager(2).age, 409);
  // Loading does not restore the old slot numbers: the villager from slot 5 is now in slot 1 and
  // the one from slot 9 in slot 2. An index kept from before a save may therefore point to
  // somebody else.
  for (int i = 0; i < Village::kSlots; ++i) EXPECT_EQ(villager(i).inUse, i < 3 ? 1 : 0) << i;
}

TEST_F(Persistence, ASavedVillagerSitsAtItsFileOffsets) {
  const int v = AddVillager(900, 800, 2, 777);
  Villager& n = villager(v);
  n.firstNameIndex = 44;
  std::strcpy(n.name, "Nina");
  n.likes[0] = 12;
  n.dislikes[1] = 33;
  n.taughtTask = 6;
  n.parenting = 71;
  n.hasTotem = 1;
  const std::vector<uint8_t> bytes = SavedBytes();
  // The offsets below are the layout of the encoded file. A failure here after a field was moved
  // or resized means that existing saves would be read wrongly.
  const size_t base = 524;  // the villager block in the tribe record
  EXPECT_EQ(U32At(bytes, base + 12), 777u);
  EXPECT_EQ(U32At(bytes, base + 44), 44u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[base + 64])), "Nina");
  EXPECT_EQ(U32At(bytes, base + 204), 12u);
  // The dislikes start at 452 and take four bytes each, so entry 1 is at 456.
  EXPECT_EQ(U32At(bytes, base + 452 + 4), 33u);
  EXPECT_EQ(U32At(bytes, base + 700), 6u);
  EXPECT_EQ(U32At(bytes, base + 704), 71u);
  EXPECT_EQ(bytes[base + 728], 1);
  EXPECT_EQ(bytes[base + 732], 1);
  // One villager record is 736 bytes long with its used flag at 732, so the flag of the second
  // record lies at 524 + 736 + 732 = 1992.
  EXPECT_EQ(bytes[base + 736 + 732], 0) << "the next record ends the list";
}

TEST_F(Persistence, SaveLoadAndSaveAgainGiveTheSameBytes) {
  StartNewGame();
  // Some life in the roster: a nursing mother, a corpse, an Elder Totem, a gap.
  Villager& mother = villager(1);
  mother.babySince = 330;
  mother.babyCount = 2;
  std::strcpy(mother.babyFatherName, "Kenji");
  mother.babySkill = Skill::Research;
  mother.babySkillValue = 6;
  villager(4).health = 0;
  // The three high skills go to villager 0 alone, to make that villager the one for whom
  // RaiseElderTotems raises a totem.
  villager(0).parenting = villager(0).healing = villager(0).research = 95;
  village().RaiseElderTotems();
  villager(3).inUse = 0;

  const std::vector<uint8_t> first = SavedBytes();
  // Loading closes the gap left by slot 3, so the roster in memory differs from the one first
  // saved. The second save must still give equal bytes, because saving packs the list anyway.
  village().LoadVillagers();
  const std::vector<uint8_t> second = SavedBytes();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_TRUE(first == second);
  // Seven villagers start the game, the totem adds one and the freed slot 3 takes one away: 7 + 1
  // - 1 = 7. The corpse still has its record.
  EXPECT_EQ(CountSavedVillagers(record()), 7);

  // In a second game object the same bytes make the same villagers.
  GameRecord copy{};
  // Decoding goes into a fresh record, so what is loaded next comes from the bytes and not from
  // what the earlier save left behind.
  ASSERT_TRUE(DecodeGameRecord(second, copy));
  record() = copy;
  village().LoadVillagers();
  EXPECT_TRUE(SavedBytes() == first);
}

TEST_F(Persistence, AFullRosterEndsInTheLastRecordAndAListWithoutEndStopsAt256) {
  for (int i = 0; i < Village::kSlots; ++i) ASSERT_GE(AddVillager(900, 800, 1, 300), 0);
  village().SaveVillagers();
  EXPECT_EQ(record().villagerSaves[255].used, 1);
  // The save list has one entry more than there are slots, so even a full roster is followed by an
  // unused record that ends it.
  EXPECT_EQ(record().villagerSaves[256].used, 0);
  // This overwrites that end mark too. The loader then finds no unused record and has to stop by
  // the number of slots, or it would write past the last villager.
  for (VillagerSaveRecord& r : record().villagerSaves) r.used = 1;
  village().LoadVillagers();
  for (const Villager& v : village().villagers) EXPECT_EQ(v.inUse, 1);
}

TEST_F(Persistence, ADamagedRecordLoadsIntoRangeAndSaysSo) {
  AddVillager(900, 800, 2, 400);
  village().SaveVillagers();
  VillagerSaveRecord& r = record().villagerSaves[0];
  // Filling the whole buffer leaves no zero byte, so a loader that trusted the string would read
  // on into the next field.
  std::memset(r.name, 'x', sizeof r.name);  // no end
  std::memset(r.fatherName, 'y', sizeof r.fatherName);
  r.headVariant = 31;
  r.bodyVariant = -4;
  r.firstNameIndex = 500;
  r.likes[0] = 99;
  r.dislikes[3] = -40;
  r.health = 250;
  r.sex = 7;

  village().LoadVillagers();
  const Villager& v = villager(0);
  EXPECT_EQ(v.inUse, 1);
  // The loaded text fills the buffer up to its last byte, which holds the terminator: the name is
  // cut, not discarded.
  EXPECT_EQ(std::strlen(v.name), sizeof v.name - 1);
  EXPECT_EQ(std::strlen(v.fatherName), sizeof v.fatherName - 1);
  // Only the range is checked for the variants and the name index, so the loader is free in which
  // valid value it puts in. Likes and health below have a fixed replacement.
  EXPECT_TRUE(v.headVariant >= 0 && v.headVariant <= 29);
  EXPECT_TRUE(v.bodyVariant >= 0 && v.bodyVariant <= 29);
  EXPECT_TRUE(v.firstNameIndex >= 0 && v.firstNameIndex <= 124);
  // A like or dislike out of range becomes -1 and is not moved to the nearest valid interest,
  // which would invent a preference. Health of 250, by contrast, is clamped to 100.
  EXPECT_EQ(v.likes[0], -1);
  EXPECT_EQ(v.dislikes[3], -1);
  EXPECT_EQ(v.health, 100);
  EXPECT_TRUE(v.sex == 1 || v.sex == 2);
  char name[32];
  // These calls use the repaired fields as the game would. The name must not be empty; the likes
  // are only formatted, to see that the -1 entry is handled.
  village().GetFirstName(0, name, sizeof name);
  EXPECT_GT(std::strlen(name), 0u);
  char likes[256];
  village().FormatLikes(0, likes, sizeof likes);
  const std::string log = LogText();
  EXPECT_NE(log.find("villager 0: name had no terminator"), std::string::npos) << log;
  EXPECT_NE(log.find("villager 0: headVariant 31"), std::string::npos) << log;
}

TEST_F(Persistence, LoadingClearsEverySlotWholeAndPutsTotemsHome) {
  StartNewGame();
  const int totem = village().MakeElderTotem(0);
  villager(totem).totemX = 444;
  villager(totem).totemY = 555;
  // The totem is saved while standing away from its home at (444, 555), so finding it there after
  // the load shows that the position came from totemX and totemY.
  villager(totem).x = 10;
  village().SaveVillagers();
  // Slots beyond the saved ones hold a stale villager of another tribe.
  for (int i = 20; i < 30; ++i) {
    AddVillager(900, 800, 1, 400);
    villager(i).selected = 1;
    villager(i).dragged = 1;
  }
  // Set after the save, so the record knows nothing of it. The load must leave this x alone, yet
  // clear the drag flag and the queued pose.
  villager(2).x = 321;
  villager(2).dragged = 1;
  village().PushAction(2, ActionType::Pose, 0, 0, 5, PushMode::Append, 0);

  village().LoadVillagers();
  EXPECT_EQ(villager(totem).x, 444);
  EXPECT_EQ(villager(totem).y, 555);
  EXPECT_EQ(villager(2).x, 321) << "the others keep their slot's position until they plan";
  EXPECT_EQ(villager(2).dragged, 0);
  EXPECT_TRUE(Queue(2).empty());
  for (int i = 20; i < 30; ++i) {
    EXPECT_EQ(villager(i).inUse, 0);
    EXPECT_EQ(villager(i).health, 0) << "nothing stale makes a free slot look alive";
    EXPECT_EQ(villager(i).dragged, 0);
  }
}

TEST_F(Persistence, ReplanningNudgesVillagersOffBlockedGroundAndChildrenOutOfThePond) {
  StartNewGame();
  // Ground is tested at the foot, which lies at (x + 20, y + 65). Subtracting those amounts puts
  // the foot exactly on the map point, here (1450, 700).
  const int child = AddVillager(1450 - 20, 700 - 65, 1, 100);  // foot in the pond
  const int adult = AddVillager(1450 - 20, 700 - 65, 2, 400);
  const int walled = AddVillager(850 - 20, 520 - 65, 1, 400);  // foot on the rock behind the research table
  const int totem = village().MakeElderTotem(walled);
  // The totem gets the same blocked spot as the walled villager, both as position and as home, so
  // that only being a totem can explain why it is not moved.
  villager(totem).x = villager(totem).totemX = 850 - 20;
  villager(totem).y = villager(totem).totemY = 520 - 65;
  village().ReplanAfterLoad();
  auto foot = [this](int i) { return grid().GetCell(villager(i).x + 20, villager(i).y + 65); };
  EXPECT_NE(foot(child), PlaceCode::Water);
  EXPECT_FALSE(IsBlockedCode(foot(child)));
  EXPECT_EQ(foot(adult), PlaceCode::Water) << "an adult may stand in the water";
  EXPECT_FALSE(IsBlockedCode(foot(walled)));
  // The walled villager starts at (830, 455). On the way to (795, 1122) x falls and y rises,
  // whatever the length of the steps.
  EXPECT_LT(villager(walled).x, 830) << "nudged toward (795, 1122)";
  EXPECT_GT(villager(walled).y, 455);
  EXPECT_EQ(villager(totem).x, 830) << "a totem stays where it stands";
}

TEST_F(Persistence, TheNudgeGivesUpAtTheVillageCentre) {
  const int v = AddVillager(100, 100, 1, 400);
  // With blocked ground all the way, no step of the nudge finds a free cell. It has to end at the
  // centre itself and not search for ever.
  grid().FillRect(Rect(0, 0, 1680, 1680), PlaceCode::Blocked);
  village().ReplanAfterLoad();
  EXPECT_EQ(villager(v).x, 795);
  EXPECT_EQ(villager(v).y, 1122);
}

TEST_F(Persistence, TheGameCountsTheVillagePopulation) {
  EXPECT_EQ(game().village, &village());
  StartNewGame();
  EXPECT_EQ(game().GetPopulation(), 7);
  villager(1).babySince = 300;
  villager(1).babyCount = 3;
  villager(2).health = 0;
  // One of the seven is dead and the mother carries three babies, who count as people: 7 - 1 + 3 =
  // 9.
  EXPECT_EQ(game().GetPopulation(), 9);
  // The indices -1 and 256 are the first ones outside the slots on either side. They give facts
  // with inUse false, so callers may ask without checking the index.
  const VillagerFacts none = village().GetVillagerFacts(-1);
  EXPECT_FALSE(none.inUse);
  EXPECT_FALSE(village().GetVillagerFacts(256).inUse);
}

}  // namespace
