// Checks of the text table's content: which ids exist, texts that must read
// exactly as written, and what the fonts and the fields that show them allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/FontGlyphs.h"
#include "game/StringTable.h"
#include "game/TextFormatter.h"
#include "game/TextManager.h"

namespace {

// The copy into std::string makes each EXPECT_EQ on a result compare characters rather than
// addresses.
std::string Get(int id) { return TextManager::Instance()->GetString(id); }

TEST(TextTable, HoldsExactlyTheGamesIds) {
  // Both ends of a pair belong to the range: {1, 6} stands for six ids, and the step to {8, 64}
  // leaves out 7.
  const std::pair<int, int> ranges[] = {{1, 6},     {8, 64},    {66, 121},  {123, 160}, {162, 193},
                                        {195, 373}, {375, 380}, {382, 388}, {390, 438}, {441, 444},
                                        {446, 481}, {483, 495}, {497, 557}, {559, 609}, {615, 621},
                                        {623, 694}, {696, 714}, {717, 721}, {723, 858}, {860, 894}};
  std::set<int> expected;
  for (auto [first, last] : ranges) {
    for (int id = first; id <= last; ++id) expected.insert(id);
  }
  // Checks the list above itself before the table is measured against it: a range end typed one
  // too low would drop an id and give 868.
  ASSERT_EQ(expected.size(), 869u);

  // Rows are grouped by id in table order, so list[0] is the earlier of two rows. The map holds
  // pointers to the rows, which therefore have to stay in place after this loop.
  std::map<int, std::vector<const StringTableRow*>> rows;
  for (const StringTableRow& row : StringTable::Rows()) rows[row.id].push_back(&row);
  // The 869 ids plus a second row each for 739 and 826 make 871.
  EXPECT_EQ(StringTable::Rows().size(), 871u);
  std::set<int> present;
  for (const auto& [id, list] : rows) present.insert(id);
  EXPECT_EQ(present, expected);
  for (const auto& [id, list] : rows) {
    if (id == 739 || id == 826) {
      // This has to stop the test on failure, since list[1] below exists only when there are two
      // rows. Both must read the same, so that the text shown does not depend on which row a
      // look-up finds.
      ASSERT_EQ(list.size(), 2u) << id;
      EXPECT_STREQ(list[0]->english, list[1]->english) << id;
    } else {
      EXPECT_EQ(list.size(), 1u) << "id " << id << " has more than one row";
    }
  }
  // The gaps between the ranges, asked for through the look-up, must give the fallback text and
  // not a neighbour's. 611 to 613 are left out here but are covered by the comparison of the id
  // sets.
  for (int absent : {7,   65,  122, 161, 194, 374, 381, 389, 439, 440, 445,
                     482, 496, 558, 610, 614, 622, 695, 715, 716, 722, 859}) {
    EXPECT_EQ(Get(absent), StringTable::kUnknown) << absent;
  }
}

TEST(TextTable, BothColumnsHoldTheText) {
  for (const StringTableRow& row : StringTable::Rows()) {
    // A null column ends the test at once because strlen below cannot take a null pointer;
    // differing or empty texts are only noted, and the loop goes on.
    ASSERT_NE(row.english, nullptr) << row.id;
    ASSERT_NE(row.german, nullptr) << row.id;
    EXPECT_STREQ(row.german, row.english) << "the German column repeats the English text, id " << row.id;
    EXPECT_GT(std::strlen(row.english), 0u) << row.id;
  }
}

TEST(TextTable, TextsReadExactlyAsWritten) {
  // Spaces, line breaks and the backtick in 51 are part of the texts: 70 ends with a space and 118
  // begins with one. Neighbouring literals are joined with nothing between them, so where a long
  // text is split, the space must stay inside the quotes.
  const std::pair<int, const char*> rows[] = {
      {2, "Food"},
      {26, "Welcome to Tiwara: Sundrift."},
      {36, "Additional research may be necessary."},
      {51, "That didn`t go too well."},
      {70, "Tech Points "},
      {118, " Tech"},
      {123, "Loading..."},
      {141, " sees a mushroom!"},
      {212, "Nothing"},
      {255, "Running away"},
      {296, " more herbs needed."},
      {304, "This stew already has plenty of herbs."},
      {323,
       "ants, crowds, resting, laundry, medicine, turnips, butterflies, flowers, bees, the dark, caves, "
       "herbs, "
       "berries, snakes, wind, rocks, heights, the ocean, playing, exploring, blue, green, red, yellow, "
       "drums, "
       "bushes, bananas, coconuts, sand, sunlight, wood, crab meat, whale meat, fish, fruit, papaya, flies, "
       "swimming, running, learning, dancing, monkeys, parrots, work, lifting, surprises, jokes, sleeping, "
       "jumping, cooking, fire, eating, dragonflies, owls, dreaming, children, talking, holidays, "
       "vegetables, "
       "quiet, clouds, dirt"},
      {352, "He"},
      {353, "She"},
      {354, "he"},
      {355, "she"},
      {356, "him"},
      {357, "her"},
      {358, "his"},
      {399,
       "Great!  This  villager is  learning  to \nresearch. As research  skills improve, \nyou  gain  tech  "
       "points  "
       "that  can be  \nspent like money on new technologies.\n"},
      {447,
       "You struck the Gong of Wonder!\nThere's no telling what it might do each time\nit is sounded. But it "
       "takes "
       "about a full day \nbefore its power is rejuvenated."},
      {454, "Your villagers found an interesting new\nrecipe!\n"},
      {457,
       "Oh my! Birds found your field and are\nrelentlessly eating the young crops before\nyour villagers "
       "can "
       "harvest them!\n"},
      {476,
       "                      The Hut\n \nYour builders constructed a new hut! Your\nvillage can support a "
       "larger "
       "population now.\n"},
      {487, "Parent, Teacher, Friend "},
      {535, "Agree ^ is the fastest"},
      {633, "stained, heavy, burlap "},
      {642, "Your villagers | @ ~"},
      {644, "\nBut #"},
      {645, "gain"},
      {646, "lose"},
      {647, "food."},
      {648, "tech points."},
      {672, "strange.\n& doesn't quite feel +self"},
      {733,
       "                     Culture\n \nAdvancements in cultural understanding\nenable your villagers to "
       "more "
       "easily pass \non benefits to their children. It also can\nlead to better understanding "
       "cultures\nother "
       "than their own.\n\n\n"},
      {739, "Fully Researched"},
      {741, "Certain herbs on the island can be examined."},
      {814, "NEW PLAYER"},
      {815, "OK"},
      {816, "Cancel"},
      {820, "Do you want to spend 5000 tech points to change this villager's clothes?"},
      {826, "Worried about food"},
      {838, "Eating"},
      {862, "Real Hours Played"},
      {865, "Points Earned"},
      {866, "Babies Made"},
      {867, "Food Gathered"},
      {868, "People Cured"},
      {869, "Mushrooms Found"},
      {870, "Highest Population"},
      {871, "Village Elders"},
      {872, "Oldest Villager"},
      {873, "Island Events Seen"},
      {874, "Special Stews Found"},
      {875, "Triplets Birthed"},
      {876, "Puzzles Solved"},
      {883, "Difficulty"},
      {884, "Easy"},
      {885, "Medium"},
      {886, "Hard"},
      {887, "Game Speed"},
      {888, "Paused"},
      {889, "Normal"},
      {890, "1/2 speed"},
      {891, "2x speed"},
      {892, "Fullscreen"},
      {893, "On"},
      {894, "Off"},
  };
  for (auto [id, text] : rows) EXPECT_EQ(Get(id), text) << "id " << id;
  EXPECT_EQ(Get(324), Get(323)) << "the dislikes use the same list";
}

// Texts of which only the beginning or the end is settled: that part stands as
// written, and the rest is still marked as to be written.
TEST(TextTable, PartlyKnownTextsKeepTheirKnownPart) {
  const std::pair<int, const char*> beginnings[] = {
      {458, "              The Lovely Hut\n \nYour builders restored and decorated"},
      {474, "               The Gong of Wonder\n \nYour tribe restored the Gong of Wonder!"},
      {390, "Let's explore the area..."},
      {435, "Hmmm... this  villager is  confused."},
      {497, "The Ancient Gold Coin\n"},
      {605, "The White Pearl\n"},
  };
  for (auto [id, begin] : beginnings) {
    std::string text = Get(id);
    // A backward search from position 0 can match only at the very start, so the result is 0 when
    // the text begins with the wanted part and npos otherwise.
    EXPECT_EQ(text.rfind(begin, 0), 0u) << "id " << id << ": " << text;
  }
  const std::pair<int, const char*> endings[] = {
      {615, "It was | ~ sack.\n"}, {658, "to be | ~ liquid."}, {685, "this one  contains \n"}};
  for (auto [id, end] : endings) {
    std::string text = Get(id);
    // For a text shorter than its ending the subtraction below would wrap around and substr would
    // throw. The ending of 615 has 17 characters, so a text of 30 would be compared from position
    // 13 on.
    ASSERT_GE(text.size(), std::strlen(end)) << id;
    EXPECT_EQ(text.substr(text.size() - std::strlen(end)), end) << "id " << id;
  }
}

TEST(TextTable, EveryCharacterIsInTheGameFonts) {
  std::set<char> glyphs;
  for (const Glyph* table : {kArialBoldGlyphs, kBurweedGlyphs}) {
    std::set<char> codes;
    for (int i = 0; i < kFontGlyphCount; ++i) codes.insert(static_cast<char>(table[i].code));
    // The first font fills the set and is then compared with itself; the second font is the one
    // really checked against it.
    if (glyphs.empty()) glyphs = codes;
    EXPECT_EQ(codes, glyphs) << "both fonts draw the same characters";
  }
  // A set drops repeats, so equal sizes prove that no code occurs twice within a font table.
  ASSERT_EQ(glyphs.size(), static_cast<size_t>(kFontGlyphCount));
  const std::string markers = "*^&+=|@~#";
  for (const StringTableRow& row : StringTable::Rows()) {
    // Story, happening and find texts and the amount line are templates.
    bool isTemplate = (row.id >= 497 && row.id <= 722) || row.id == 642;
    for (const char* p = row.english; *p != 0; ++p) {
      // A line break needs no glyph, and a marker is excused only in a template: the ^ in 535
      // passes because of its id, while the same character in 741 would need a glyph of its own.
      bool ok = glyphs.count(*p) != 0 || *p == '\n' || (isTemplate && markers.find(*p) != std::string::npos);
      EXPECT_TRUE(ok) << "id " << row.id << " holds '" << *p << "', which the fonts cannot draw";
    }
  }
}

TEST(TextTable, StatusTextsFitTheVillagersStatusField) {
  // All ids gathered here have rows, so none is measured by the fallback text, which is short
  // enough to pass unnoticed.
  std::vector<int> ids = {144, 305, 307, 858};
  // Ranges include both ends, so 211 to 272 adds 62 ids. 309 to 322 stops just before the lists
  // 323 and 324, which are far longer than the field.
  for (auto [first, last] :
       {std::pair{211, 272}, {286, 292}, {298, 303}, {309, 322}, {345, 349}, {825, 847}}) {
    for (int id = first; id <= last; ++id) ids.push_back(id);
  }
  // 39 characters and the terminating zero fill the 40 bytes exactly.
  for (int id : ids) EXPECT_LE(Get(id).size(), 39u) << "id " << id << " is shown from a 40-byte status text";
}

TEST(TextTable, TemplatesAndListsHaveTheirShape) {
  std::string amount = Get(642);
  // Each marker is the place of one part: | takes gain or lose, @ the amount and ~ the noun.
  // Without one of them that part would have nowhere to go.
  for (char marker : {'|', '@', '~'})
    EXPECT_EQ(std::count(amount.begin(), amount.end(), marker), 1) << marker;
  for (int id = 741; id <= 790; ++id) {
    EXPECT_EQ(Get(id).find('\n'), std::string::npos) << "tip " << id << " is one line";
  }
  for (int id : {323, 324}) {
    std::string list = Get(id);
    // Commas stand only between entries, so a lost entry or a comma after the last one changes the
    // count.
    EXPECT_EQ(std::count(list.begin(), list.end(), ','), 61) << "62 interests in text " << id;
  }
}

TEST(TextTable, AnyTextExpandsWithinTheEventTextBuffer) {
  const std::string longestName(24, 'W');
  const TextFormatter* f = TextFormatter::Instance();
  for (const StringTableRow& row : StringTable::Rows()) {
    // The inputs are chosen for length: a 24-letter name, sex 2 because "she" is longer than "he",
    // and an amount that prints as eleven characters with its sign. Each amount line comes to 44
    // characters, so the pair adds 88 to the expanded text.
    std::string text = f->ExpandPronouns(row.english, longestName.c_str(), 2) +
                       f->FormatAmount(1, Get(648).c_str(), -2147483647) +
                       f->FormatAmount(1, Get(648).c_str(), -2147483647);
    // Strictly less, because the capacity also has to hold the terminating zero.
    EXPECT_LT(text.size(), TextFormatter::kTextCapacity) << "id " << row.id;
  }
}

}  // namespace
