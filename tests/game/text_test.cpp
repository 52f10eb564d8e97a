/*
 * Checks the look-up of texts by id and the formatter that puts names, pronouns and amounts into
 * them. The nouns for several amount lines come from the look-up, so those checks rest on the
 * table's wording as well. The formatter is tried with string results and with buffers of the
 * caller's, where the return value tells whether the whole text fitted.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/TextFormatter.h"
#include "game/TextIds.h"
#include "game/TextManager.h"

namespace {

const char* Get(int id) { return TextManager::Instance()->GetString(id); }

TEST(TextLookup, IdsWithoutARowAreUnknown) {
  // Ids below the first row, in the gaps between rows and past the last id 894, with the smallest
  // int as the extreme.
  for (int id : {-1, 0, 7, 65, 122, 374, 389, 439, 440, 859, 895, 897, 898, 100000, INT32_MIN}) {
    EXPECT_STREQ(Get(id), "Unknown String Id!!!!") << id;
  }
  EXPECT_STREQ(Get(814), "NEW PLAYER");
  EXPECT_STREQ(Get(1), Get(1)) << "static storage: the same pointer every time";
  // On char pointers EXPECT_EQ compares addresses, whereas EXPECT_STREQ compares only the
  // characters.
  EXPECT_EQ(Get(814), Get(814));
}

TEST(TextLookup, TheFirstRowOfAnIdWins) {
  // 826 has two rows; the look-up hands out the first one's text.
  const StringTableRow* first = nullptr;
  int rows = 0;
  for (const StringTableRow& row : StringTable::Rows()) {
    if (row.id != 826) continue;
    if (first == nullptr) first = &row;
    ++rows;
  }
  ASSERT_EQ(rows, 2);
  // Both rows read the same, so the address is compared here; the count above also ensures that
  // first is not null.
  EXPECT_EQ(Get(826), first->english);
  EXPECT_STREQ(Get(826), "Worried about food");
}

TEST(TextFormatterTest, TheAmountTemplate) {
  const TextFormatter* f = TextFormatter::Instance();
  EXPECT_EQ(f->FormatAmount(1, Get(TextId::FoodNoun), 25), "Your villagers gain 25 food.");
  EXPECT_EQ(f->FormatAmount(7, Get(TextId::TechPointsNoun), 40), "Your villagers gain 40 tech points.");
  // Zero counts as a loss; only a direction above zero reads "gain". The sign of the amount has no
  // say in the wording.
  EXPECT_EQ(f->FormatAmount(0, Get(TextId::FoodNoun), 25), "Your villagers lose 25 food.");
  EXPECT_EQ(f->FormatAmount(-1, Get(TextId::FoodNoun), 25), "Your villagers lose 25 food.");
  EXPECT_EQ(f->FormatAmount(-1, Get(TextId::FoodNoun), -3), "Your villagers lose -3 food.")
      << "the amount is printed as given";
  EXPECT_EQ(f->FormatAmount(1, "%s%n 100%", 5), "Your villagers gain 5 %s%n 100%")
      << "a noun is never a format";
  EXPECT_EQ(f->FormatAmount(1, nullptr, 5), "Your villagers gain 5 ");
}

TEST(TextFormatterTest, AppendingAddsNothingBetween) {
  const TextFormatter* f = TextFormatter::Instance();
  // The buffer has room for both lines: 20 characters, then 35, then 27 make 82 and a terminating
  // zero.
  char buffer[100] = "The tribe rejoices.\n";
  EXPECT_TRUE(f->AppendTechPointChange(buffer, sizeof buffer, 1, 40));
  EXPECT_STREQ(buffer, "The tribe rejoices.\nYour villagers gain 40 tech points.");
  EXPECT_TRUE(f->AppendFoodChange(buffer, sizeof buffer, -1, 7));
  EXPECT_STREQ(buffer, "The tribe rejoices.\nYour villagers gain 40 tech points.Your villagers lose 7 food.");
}

TEST(TextFormatterTest, OutputIsCutToItsCapacity) {
  const TextFormatter* f = TextFormatter::Instance();
  char small[12];
  // Filled with x so that the terminating zero can only come from the call: 11 characters and the
  // zero take up the 12 bytes.
  std::memset(small, 'x', sizeof small);
  EXPECT_FALSE(f->FormatAmount(small, sizeof small, 1, "food.", 25));
  EXPECT_STREQ(small, "Your villag");

  char buffer[24] = "Twenty characters!!!";
  // 20 of the 24 bytes are taken and one is kept for the zero, which leaves room for "You".
  EXPECT_FALSE(f->AppendFoodChange(buffer, sizeof buffer, 1, 5));
  EXPECT_STREQ(buffer, "Twenty characters!!!You");

  char full[8];
  std::memset(full, 'y', sizeof full);  // no terminator anywhere
  // The search for the end of the old text must stop at the capacity; the last byte then becomes
  // the zero, leaving 7 characters.
  EXPECT_FALSE(f->AppendFoodChange(full, sizeof full, 1, 5));
  EXPECT_EQ(std::strlen(full), 7u);

  char out[64];
  // The capacity passed in counts, not the 64 bytes of the array, and the cut may fall inside an
  // inserted name.
  EXPECT_FALSE(f->ExpandPronouns(out, 6, "* went home", "Kalani", 1));
  EXPECT_STREQ(out, "Kalan");
  EXPECT_FALSE(f->ExpandPronouns(nullptr, 10, "x", "y", 1));
  EXPECT_FALSE(f->FormatAmount(out, 0, 1, "food.", 1));
}

TEST(TextFormatterTest, PronounsFollowTheSex) {
  const TextFormatter* f = TextFormatter::Instance();
  struct Case {
    int sex;
    const char* expected;
  } cases[] = {
      {1, "Ana: he, He, him. Ana!"},
      {2, "Ana: she, She, her. Ana!"},
      {0, "Ana: she, She, her. Ana!"},
      {7, "Ana: she, She, her. Ana!"},
  };
  for (const Case& c : cases) {
    // Only sex 1 gives the male forms, and each other value the female ones; a marker may occur
    // more than once, as * does here.
    EXPECT_EQ(f->ExpandPronouns("*: ^, &, +. *!", "Ana", c.sex), c.expected) << "sex " << c.sex;
  }
  EXPECT_EQ(f->ExpandPronouns("No markers at all.\n", "Ana", 1), "No markers at all.\n");
  EXPECT_EQ(f->ExpandPronouns("Hi *", "%s%d", 1), "Hi %s%d") << "a name is inserted as it stands";
  EXPECT_EQ(f->ExpandPronouns("= and | stay", "Ana", 1), "= and | stay");

  char out[TextFormatter::kTextCapacity];
  EXPECT_TRUE(f->ExpandPronouns(out, sizeof out, "Let + rest", "Ana", 2));
  EXPECT_STREQ(out, "Let her rest");
}

}  // namespace
