// The content of the text table: every id has a real text, and every text fits
// where the game draws it. Widths are measured by the game's own fonts; frame
// and button sizes come from the pictures the game ships, so a change of art
// that no longer holds a text shows up here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Font.h"
#include "game/GameFonts.h"
#include "game/ImageFiles.h"
#include "game/StringTable.h"
#include "game/TextFormatter.h"
#include "game/TextManager.h"

namespace {

// ---- measuring ---------------------------------------------------------------

// The game's own fonts, which measure by their glyph tables and the spacing
// they load with, whether or not a sheet is found.
const ArialBoldFont kUiFont;
const BurweedFont kDisplayFont;

int TextWidth(const Font& font, const std::string& text) { return font.TextWidth(text.c_str()); }
int TextHeight(const Font& font, const std::string& text) { return font.TextHeight(text.c_str()); }
// The message popup's tutorial layout wraps its text with the font's own line breaking.
int WrappedHeight(const Font& font, const std::string& text, int maxWidth) {
  return font.WrappedHeight(text.c_str(), maxWidth);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

std::string Get(int id) { return TextManager::Instance()->GetString(id); }

// ---- the pictures that frame the texts ---------------------------------------

struct PictureSize {
  int width = 0, height = 0;
};

// Width and height from a PNG file's header.
PictureSize ReadPngSize(const std::string& name) {
  std::ifstream in(std::filesystem::path(ZOV_BINARY_DIR) / "images" / name, std::ios::binary);
  unsigned char b[24] = {};
  in.read(reinterpret_cast<char*>(b), sizeof b);
  if (!in || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return {};
  auto be32 = [&](int at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
  return {be32(16), be32(20)};
}

// A button picture: the size of one of its frames.
PictureSize ButtonSize(const ImageFile& button) {
  PictureSize strip = ReadPngSize(button.name);
  return {strip.width / button.columns, strip.height};
}

// A dialog frame of nine cells in a row, built up to whole cells around the size
// a dialog asks for.
struct DialogFrame {
  int cellWidth = 0, cellHeight = 0;
  int Across(int width) const { return std::max(2, (width + cellWidth - 1) / cellWidth) * cellWidth; }
  int Down(int height) const { return std::max(2, (height + cellHeight - 1) / cellHeight) * cellHeight; }
  // What lies inside the frame's border, left and right.
  int Inner(int width) const { return Across(width) - 2 * cellWidth; }
};

DialogFrame ReadFrame(const ImageFile& frame) {
  PictureSize grid = ReadPngSize(frame.name);
  return {grid.width / frame.columns, grid.height};
}

class TextsFitTheirPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = ReadFrame(Images::OrangeDialogFrame);
    green_ = ReadFrame(Images::GreenDialogFrame);
    ok_ = ButtonSize(Images::PopupButton);
    answer_ = ButtonSize(Images::UltraWideButton);
    ASSERT_GT(frame_.cellWidth, 0) << "the dialog frames are built into " << ZOV_BINARY_DIR << "/images";
    ASSERT_GT(green_.cellWidth, 0);
    ASSERT_GT(ok_.width, 0);
    ASSERT_GT(answer_.width, 0);
  }
  DialogFrame frame_, green_;
  PictureSize ok_, answer_;
};

// ---- the texts as the event dialogs put them together -------------------------

// The widest first names of the two name lists, and the names events give.
struct Teller {
  const char* name;
  int sex;
};
const Teller kTellers[] = {{"Kokopu", 1}, {"Napuka", 2}, {"Biggles", 1}, {"?", 2}};

// A story text with its marks filled in for the villager it is about.
std::string Tell(const std::string& text, const Teller& who) {
  std::string own;
  for (char c : text) own += c == '=' ? (who.sex == 1 ? Get(358) : Get(357)) : std::string(1, c);
  return TextFormatter::Instance()->ExpandPronouns(own.c_str(), who.name, who.sex);
}

std::string Replace(std::string text, char mark, const std::string& with) {
  std::string out;
  for (char c : text) out += c == mark ? with : std::string(1, c);
  return out;
}

std::string AmountLine(int sign, int nounText) {
  return TextFormatter::Instance()->FormatAmount(sign, Get(nounText).c_str(), 30000);
}

// The figure of the villager stands in the five empty lines under a page's title.
void ExpectRoomForTheFigure(const std::string& page, const std::string& what) {
  std::vector<std::string> lines = Lines(page);
  if (lines.size() <= 2) return;  // a two-line page ends above the figure
  ASSERT_GT(lines.size(), 6u) << what;
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(lines[i], "") << what << ": line " << i << " lies on the figure";
  EXPECT_NE(lines[6], "") << what << ": the text starts right under the figure";
}

// ---- every id has its text -----------------------------------------------------

TEST(TextContent, EveryIdHasARealText) {
  for (const StringTableRow& row : StringTable::Rows()) {
    EXPECT_EQ(std::string_view(row.english).find(StringTable::kPlaceholderMark), std::string_view::npos)
        << "id " << row.id << " is still to be written: " << row.english;
    EXPECT_NE(std::string_view(row.english).find_first_not_of(" \n"), std::string_view::npos)
        << "id " << row.id;
  }
}

TEST(TextContent, TextsTheGameReadsAsStatusesStayOneLine) {
  std::vector<int> ids = {144, 305, 307, 858};
  for (auto [first, last] : {std::pair{211, 272}, {286, 293}, {298, 322}, {345, 351}, {825, 847}}) {
    for (int id = first; id <= last; ++id) ids.push_back(id);
  }
  for (int id : ids) {
    std::string text = Get(id);
    EXPECT_EQ(text.find('\n'), std::string::npos) << "status text " << id;
    // The action value of the HUD starts at x 330 and is never cut.
    EXPECT_LE(330 + TextWidth(kUiFont, text), 800) << "status text " << id << " runs off the HUD: " << text;
  }
}

// ---- the status line ------------------------------------------------------------

// The status line is a label centred on x 496, its width fixed by 26 capital W;
// labels are never cut, so a longer text must at least stay on the screen.
const int kStatusCentre = 496;
int StatusLabelWidth(const Font& font) { return TextWidth(font, std::string(26, 'W')); }

// A text as the status line shows it, with the value that some ids carry.
std::string OnStatusLine(int id) {
  std::string text = Get(id);
  switch (id) {
    case 44:
    case 71:
      return text + ": 999999";
    case 45:
    case 74:
    case 75:
    case 76:
    case 77:
    case 78:
    case 79:
    case 80:
    case 82:
    case 83:
      return text + " 100";
    case 81:
    case 85:
      return text + " 240";
    case 84:
    case 87:
      return text + " 1500";
    case 296:
      return "3" + text;
    default:
      return text;
  }
}

TEST(TextContent, StatusLineTextsStayOnTheScreen) {
  // Tooltips, refusals, practice and work messages, warnings.
  std::vector<int> ids = {26,  56,  59,  67,  68,  69,  89,  91,  96,  145, 160,
                          167, 169, 179, 180, 181, 294, 295, 296, 297, 304, 308};
  for (auto [first, last] : {std::pair{1, 39}, {41, 51}, {53, 62}, {71, 90}, {92, 96}, {848, 857}}) {
    for (int id = first; id <= last; ++id) {
      if (id != 2 && id != 7) ids.push_back(id);
    }
  }
  // The hints while a villager is carried: "He" or "She" and the sight.
  std::vector<int> sights;
  for (int id = 141; id <= 189; ++id) {
    if (id != 144 && id != 145 && id != 160 && id != 161 && id != 167 && id != 169 && (id < 179 || id > 181))
      sights.push_back(id);
  }
  const int room = 2 * (800 - kStatusCentre);
  for (int id : ids) {
    std::string text = OnStatusLine(id);
    EXPECT_EQ(text.find('\n'), std::string::npos) << id;
    EXPECT_LE(TextWidth(kUiFont, text), room) << "id " << id << " runs off the screen: " << text;
  }
  for (int id : sights) {
    std::string text = Get(353) + Get(id);
    EXPECT_EQ(Get(id).front(), ' ') << "sight " << id << " follows He or She";
    EXPECT_LE(TextWidth(kUiFont, text), room) << "hint " << id << ": " << text;
  }
}

TEST(TextContent, TipsAreOneLineWithinTheStatusLine) {
  for (int id = 741; id <= 790; ++id) {
    std::string tip = Get(id);
    EXPECT_EQ(tip.find('\n'), std::string::npos) << "tip " << id;
    EXPECT_LE(TextWidth(kUiFont, tip), StatusLabelWidth(kUiFont)) << "tip " << id << ": " << tip;
    // Also on screen should the line be drawn in the display font.
    EXPECT_LE(TextWidth(kDisplayFont, tip), 2 * (800 - kStatusCentre)) << "tip " << id << ": " << tip;
  }
}

// ---- pages of story labels --------------------------------------------------------

TEST(TextContent, StoryPageLabelsAreSingleLinesOnTheScreen) {
  // Intro pages 1 and 3 and the ending centre their lines on x 398, page 2 on 545.
  std::vector<std::pair<int, int>> labels;
  for (int id = 362; id <= 380; ++id) {
    if (id != 374) labels.push_back({id, id >= 368 && id <= 373 ? 545 : 398});
  }
  for (int id = 382; id <= 387; ++id) labels.push_back({id, 398});
  for (auto [id, centre] : labels) {
    std::string text = Get(id);
    ASSERT_FALSE(text.empty()) << id;
    EXPECT_EQ(text.back(), '\n') << "label " << id << " ends with a line break";
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "label " << id << " is one line";
    EXPECT_LE(TextWidth(kUiFont, text), 2 * std::min(centre, 800 - centre)) << "label " << id << ": " << text;
  }
}

// ---- message popups and boxes -------------------------------------------------------

TEST_F(TextsFitTheirPictures, MessagesFitTheScreen) {
  std::vector<int> ids = {40, 52};
  for (int id = 390; id <= 481; ++id) {
    if (id != 439 && id != 440 && id != 445) ids.push_back(id);
  }
  for (int id : ids) {
    std::string text = Get(id);
    // Centred on the screen: the frame grows to whole cells around the text.
    int width = green_.Across(TextWidth(kUiFont, text) + 72);
    int height = green_.Down(TextHeight(kUiFont, text) + 2 * ok_.height + 36);
    EXPECT_LE(width, 800) << "message " << id;
    EXPECT_LE(height, 600) << "message " << id;
    if (id <= 438) {
      // On the island the tutorial texts are wrapped to 570 pixels at the top of
      // the view, which they must not bury.
      EXPECT_LE(WrappedHeight(kUiFont, text, 570), 5 * kUiFont.LineHeight()) << "tutorial text " << id;
    }
  }
}

TEST_F(TextsFitTheirPictures, MessageBoxesFitTheScreen) {
  std::vector<std::string> texts = {Get(93), Get(819), Get(820)};
  // A solved puzzle's box: the milestone, an empty line and the hours.
  for (int id : {459, 465, 460, 466, 463, 461, 475, 468, 467, 469, 462, 464, 471, 473, 470, 472}) {
    texts.push_back(Get(id) + "\n\n" + Get(807) + "99999 " + Get(808) + ".");
  }
  // A technology's box with the cost of its next level.
  for (int id = 729; id <= 734; ++id) {
    texts.push_back(Get(id) + Get(735) + "2" + Get(736) + "160000 " + Get(791));
    texts.push_back(Get(id) + Get(740));
  }
  for (const std::string& text : texts) {
    int width = green_.Across(std::max(5 * ok_.width / 2 + 60, TextWidth(kUiFont, text) + 60));
    int height = green_.Down(TextHeight(kUiFont, text) + ok_.height + 60);
    EXPECT_LE(width, 800) << text;
    EXPECT_LE(height, 600) << text;
  }
}

// ---- story events ---------------------------------------------------------------------

struct StoryEvent {
  int story;
  int width;                                 // asked of the frame
  std::vector<std::pair<int, int>> results;  // text, amount lines appended (a noun text, 0 none)
};

const StoryEvent kStoryEvents[] = {
    {497, 450, {{500, 0}, {501, 648}}},
    {502, 450, {{505, 647}, {506, 0}}},
    {507, 450, {{510, 0}, {511, 0}}},
    {512, 450, {{515, 648}, {516, 0}}},
    {517, 490, {{520, 647}, {521, 648}}},
    {522, 450, {{525, 0}, {526, 647}, {527, 0}}},
    {528, 450, {{531, 647}, {532, 0}}},
    {533, 450, {{536, 0}, {537, 0}}},
    {538, 450, {{541, 0}, {542, 0}}},
    {543, 450, {{546, 0}, {547, 0}, {548, 0}}},
    {549, 450, {{552, 0}, {553, 0}}},
    {554, 450, {{557, 0}, {559, 0}}},
    {560, 450, {{563, 0}, {564, 0}}},
    {565, 450, {{568, 0}, {569, 0}}},
    {570, 450, {{573, 0}, {574, 0}}},
    {575, 450, {{578, 0}, {579, 647}}},
    {580, 450, {{583, 0}, {584, 648}, {584, 647}}},
    {585, 450, {{588, 648}, {589, 647}, {590, 0}, {591, 0}, {592, 648}, {593, 647}, {594, 0}}},
    {595, 450, {{598, 0}, {599, 648}}},
    {600, 450, {{603, 0}, {604, 0}}},
    {605, 450, {{608, 0}, {609, 648}}},
};

TEST_F(TextsFitTheirPictures, StoryEventsFitTheirDialog) {
  const int line = kUiFont.LineHeight();
  for (const StoryEvent& event : kStoryEvents) {
    const std::string story = Get(event.story);
    ExpectRoomForTheFigure(story, "story " + std::to_string(event.story));
    // The frame is sized from the story page; the answers then make room for OK.
    int asked = TextHeight(kUiFont, story) + 4 * answer_.height + 35;
    int frameHeight = frame_.Down(asked);
    int contentTop = (frameHeight - asked) / 2;
    int okTop = frameHeight - ok_.height - 20;
    for (const Teller& who : kTellers) {
      EXPECT_LE(TextWidth(kUiFont, Tell(story, who)), frame_.Inner(event.width))
          << "story " << event.story << " told of " << who.name;
      for (auto [id, noun] : event.results) {
        std::string page = Tell(Get(id), who);
        if (noun != 0) {
          EXPECT_EQ(page.back(), '\n') << "result " << id << " puts its amount on a line of its own";
          page += AmountLine(-1, noun);
          if (id == 521) page += "\n";
        }
        ExpectRoomForTheFigure(page, "result " + std::to_string(id));
        EXPECT_LE(TextWidth(kUiFont, page), frame_.Inner(event.width))
            << "result " << id << " of " << who.name;
        EXPECT_LE(contentTop + 35 + TextHeight(kUiFont, page), okTop)
            << "result " << id << " runs into the OK button (" << Lines(page).size() << " lines of " << line
            << " px)";
      }
    }
  }
}

TEST(TextContent, StoryTitlesLeadTheirResults) {
  for (const StoryEvent& event : kStoryEvents) {
    std::string title = Lines(Get(event.story)).front();
    for (auto [id, noun] : event.results) {
      EXPECT_EQ(Lines(Get(id)).front(), title) << "result " << id;
    }
  }
}

// ---- mysterious finds ------------------------------------------------------------------

TEST_F(TextsFitTheirPictures, FindsFitTheirDialog) {
  const int sackMiddles[] = {616, 621, 623, 626, 633};
  const int sackSizes[] = {654, 655, 656};
  const int vialMiddles[] = {671, 673, 675};
  const int vialSizes[] = {663, 655, 664};
  const int quantity[] = {651, 652, 653};
  const int inner = frame_.Inner(450);
  for (const Teller& who : kTellers) {
    auto check = [&](const std::string& story, const std::vector<std::string>& outcomes,
                     const std::string& what) {
      std::string told = Tell(story, who);
      ExpectRoomForTheFigure(told, what);
      EXPECT_LE(TextWidth(kUiFont, told), inner) << what << " of " << who.name << ":\n" << told;
      int asked = TextHeight(kUiFont, told) + 4 * answer_.height + 35;
      int frameHeight = frame_.Down(asked);
      for (const std::string& outcome : outcomes) {
        std::string page = Tell(outcome, who);
        ExpectRoomForTheFigure(page, what);
        EXPECT_LE(TextWidth(kUiFont, page), inner) << what << ":\n" << page;
        EXPECT_LE((frameHeight - asked) / 2 + 35 + TextHeight(kUiFont, page), frameHeight - ok_.height - 20)
            << what << ":\n"
            << page;
      }
    };
    for (int size = 0; size < 3; ++size) {
      std::string amount = AmountLine(1, 648);
      std::string food = AmountLine(1, 647);
      std::string find = Get(625);
      auto astonished = [&](int thing, const std::string& then) {
        return Replace(Replace(find, '|', "\n" + Get(quantity[size]) + Get(thing)), '~', then);
      };
      std::vector<std::string> sackOutcomes = {
          Replace(Get(617), '#', Get(618 + size)) + food,
          astonished(637, Get(638)) + amount,
          Replace(astonished(636, Get(638)) + amount + Get(644), '#', Get(624)),
          astonished(627, Get(628)),
          astonished(634, Get(635)),
          Get(641),
      };
      for (int middle : sackMiddles) {
        std::string story = Replace(Replace(Get(615), '|', Get(sackSizes[size])), '~', Get(middle));
        check(story, sackOutcomes, "sack " + std::to_string(middle));
      }
      const int skills[] = {677, 679, 678, 681, 680};
      std::vector<std::string> vialOutcomes = {Replace(Replace(Get(661), '|', Get(668)), '~', Get(672)),
                                               Get(662)};
      for (int skill : skills) {
        vialOutcomes.push_back(
            Replace(Replace(Get(661), '|', Get(670)), '~', Replace(Get(674), '#', Get(skill))));
      }
      vialOutcomes.push_back(
          Replace(Replace(Get(661), '|', Get(669)), '~', Replace(Get(676), '#', Get(682))));
      for (int middle : vialMiddles) {
        std::string story = Replace(Replace(Get(658), '|', Get(vialSizes[size])), '~', Get(middle));
        check(story, vialOutcomes, "vial " + std::to_string(middle));
      }
    }
  }
}

// ---- island happenings ------------------------------------------------------------------

TEST_F(TextsFitTheirPictures, HappeningsFitTheirDialog) {
  // The texts the happenings show, with what they append.
  const std::pair<int, int> happenings[] = {
      {701, 648}, {702, 0}, {703, 647}, {704, 648}, {718, 0}, {719, 0}, {720, 0}, {706, 0}, {707, 0},
      {721, 0},   {712, 0}, {708, 0},   {709, 0},   {713, 0}, {714, 0}, {710, 0}, {711, 0}, {683, 647},
      {684, 0},   {717, 0}, {692, 648}, {693, 647}, {696, 0}, {694, 0}, {700, 0}};
  const int inner = frame_.Inner(464);
  std::vector<std::string> pages;
  for (auto [id, noun] : happenings) {
    std::string text = Get(id);
    if (noun != 0) {
      EXPECT_EQ(text.back(), '\n') << "happening " << id << " puts its amount on a line of its own";
      text += AmountLine(1, noun);
    }
    pages.push_back(text);
  }
  for (int toddlers : {687, 688, 689}) pages.push_back(Get(685) + Get(toddlers) + Get(686));
  for (const std::string& page : pages) {
    std::vector<std::string> lines = Lines(page);
    ASSERT_GT(lines.size(), 2u) << page;
    EXPECT_EQ(lines[1].find_first_not_of(' '), std::string::npos) << "a blank line follows the title:\n"
                                                                  << page;
    EXPECT_LE(TextWidth(kUiFont, page), inner) << page;
    int asked = TextHeight(kUiFont, page) + 5 * ok_.height / 2 + 35;
    EXPECT_LE(frame_.Down(asked), 600) << page;
  }
}

// ---- buttons --------------------------------------------------------------------------------

TEST_F(TextsFitTheirPictures, ButtonLabelsFitTheirButtons) {
  struct Labels {
    ImageFile picture;
    std::vector<int> ids;
  };
  std::vector<Labels> buttons = {
      {Images::PopupButton, {111, 120, 121, 140, 815, 816, 817, 818}},
      {Images::MainWideButton, {113, 114, 140, 806}},
      {Images::MainButton1, {115, 116}},
      {Images::MainButton2, {117}},
      {Images::MainButton3, {118}},
      {Images::MainButton4, {113}},
      {Images::DetailButton, {119}},
      {Images::ResearchButton, {197}},
      // The title menu's plain faces; "Change Tribe" (195) and "Replay Tutorial
      // Instruction" (388) are white labels wider than the face by design.
      {Images::MenuButton, {190, 191, 192, 112, 193}},
      {Images::UltraWideButton, {639, 640, 659, 660}},
  };
  for (const StoryEvent& event : kStoryEvents) {  // the two answers follow each story
    buttons.back().ids.push_back(event.story + 1);
    buttons.back().ids.push_back(event.story + 2);
  }
  for (const Labels& button : buttons) {
    PictureSize size = ButtonSize(button.picture);
    ASSERT_GT(size.width, 0) << button.picture.name;
    for (int id : button.ids) {
      for (const Teller& who : kTellers) {
        std::string label = Tell(Get(id), who);
        EXPECT_LE(TextWidth(kDisplayFont, label), size.width)
            << button.picture.name << " label " << id << ": " << label;
      }
    }
  }
}

}  // namespace
