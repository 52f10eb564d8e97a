/*
 * Shows one villager's record as labels, meters and pictures, and turns clicks into changes to
 * that record or to the selection. The constructor lays the labels out from a table and keeps
 * pointers to those that change; each DrawBackground looks the selected villager up again and
 * refills them. The name field goes the other way too: StoreName writes it into the record, and
 * nameDirty_ makes the next OnUpdate load it again. StoreName writes to whoever is selected at
 * that moment, so it has to run before the selection moves.
 */
#include "screens/VillagerDetailScreen.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/village/Village.h"
#include "screens/ScreenKit.h"
#include "screens/StatusMeters.h"
#include "screens/TechScreen.h"

namespace {

constexpr SoundId kDoneSound = 74, kStepSound = 71, kClickSound = 70;
constexpr Color kCaptionColour = screen_kit::kTitleColour;
constexpr Color kValueColour(255, 255, 255, 255);

// The age from which a villager counts as elderly at Medicine level 1, and
// how much later each further level makes it.
constexpr int32_t kElderlyAge = 1000, kElderlyAgePerLevel = 160;
// Health from 1 to 49 reads as weakened, unless the villager is also sick.
constexpr int32_t kWeakenedBelow = 50;
// A baby is weaned 40 age units after it came.
constexpr int32_t kNursingUnits = 40;
// The age shown is a whole number of years, rounded down: 359 units show as 17, and 360, where the
// parents stop being shown, as 18.
constexpr int32_t kAgeUnitsPerYear = 20;
constexpr int32_t kMale = 1;  // the record's sex; 2 is female

constexpr int kFixed = -1;  // a caption no villager changes

// The labels in the layout; values are white in the game's font, captions
// dark brown in the default font (the nursing caption is a value).
struct LabelRow {
  int32_t textId;  // 0: the literal
  const char* literal;
  int x, y;
  TextAlignment alignment;
  int value;  // VillagerDetailScreen::Value, or kFixed
};
using V = VillagerDetailScreen;
// The "." literals are placeholders until FillValues first runs. Rows may stand in any order, but
// each Value needs exactly one row: without it its pointer in values_ would stay null and
// FillValues would call through it.
constexpr LabelRow kLabels[] = {
    {TextId::StatusCaption, nullptr, 542, 48, AlignCentre, kFixed},
    {TextId::NameCaption, nullptr, 128, 74, AlignCentre, kFixed},
    {0, ".", 338, 91, AlignCentre, V::Status},
    {TextId::WeaningInCaption, nullptr, 358, 132, AlignCentre, V::NursingCaption},
    {0, ".", 539, 134, AlignCentre, V::Nursing},
    {TextId::SkillsCaption, nullptr, 542, 173, AlignCentre, kFixed},
    {TextId::FarmingName, nullptr, 336, 217, AlignCentre, kFixed},
    {TextId::BuildingCaption, nullptr, 336, 259, AlignCentre, kFixed},
    {TextId::ResearchCaption, nullptr, 336, 302, AlignCentre, kFixed},
    {TextId::HealingCaption, nullptr, 336, 347, AlignCentre, kFixed},
    {TextId::ParentingCaption, nullptr, 337, 386, AlignCentre, kFixed},
    {TextId::AgeCaption, nullptr, 76, 398, AlignCentre, kFixed},
    {0, ".", 203, 402, AlignCentre, V::Age},
    {TextId::LikesCaption, nullptr, 336, 433, AlignCentre, kFixed},
    {TextId::GenderCaption, nullptr, 76, 435, AlignCentre, kFixed},
    {0, ".", 577, 438, AlignCentre, V::Likes},
    {0, ".", 203, 439, AlignCentre, V::Gender},
    {TextId::DislikesCaption, nullptr, 336, 473, AlignCentre, kFixed},
    {0, ".", 577, 478, AlignCentre, V::Dislikes},
    {TextId::SortByCaption, nullptr, 68, 529, AlignCentre, kFixed},
    {TextId::AgeCaption, nullptr, 188, 528, AlignLeft, kFixed},
    {TextId::SkillCaption, nullptr, 416, 529, AlignLeft, kFixed},
    {TextId::HealthCaption, nullptr, 626, 529, AlignLeft, kFixed},
    {0, "   ", 588, 572, AlignCentre, V::Hint},
};

// Each skill's meter and check box; a press in the box sets or clears the
// villager's preference for it.
struct SkillBox {
  int32_t skill;
  int meter;
  // A pointer to member, so that one loop in DrawBackground can read a different skill for each
  // row.
  int32_t Villager::*value;
  Rect hit;
  int markX, markY;
};
constexpr SkillBox kSkillBoxes[] = {
    {Skill::Farming, StatusMeters::kFarming, &Villager::farming, {747, 215, 788, 243}, 756, 213},
    {Skill::Building, StatusMeters::kBuilding, &Villager::building, {747, 257, 788, 287}, 756, 255},
    {Skill::Research, StatusMeters::kResearch, &Villager::research, {747, 301, 788, 327}, 756, 298},
    {Skill::Healing, StatusMeters::kHealing, &Villager::healing, {747, 343, 788, 371}, 756, 341},
    {Skill::Parenting, StatusMeters::kParenting, &Villager::parenting, {747, 384, 788, 415}, 756, 382},
};

struct SortRadio {
  VillagerOrder order;
  int x, y;
  // The picture's position is also the corner of a 32 by 32 press area: the age radio at 290, 527
  // reaches to 322, 559.
  Rect Hit() const { return {x, y, x + 32, y + 32}; }
};
constexpr SortRadio kSortRadios[] = {
    {VillagerOrder::Age, 290, 527}, {VillagerOrder::Skill, 516, 527}, {VillagerOrder::Health, 740, 527}};

// Where the parents' figures stand beside the portrait.
constexpr Rect kFatherRect(80, 162, 119, 234), kMotherRect(162, 162, 207, 234);

const char* Text(int32_t id) { return TextManager::Instance()->GetString(id); }

// Stops at the end of the array, so a name that fills its field without a terminator is cut there
// instead of being read beyond it.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

VillagerDetailScreen::VillagerDetailScreen()
    : background_(std::make_unique<Image>(Images::DetailBackground.name)),
      checkMark_(std::make_unique<Image>(Images::CheckMark.name)),
      radioBlank_(std::make_unique<Image>(Images::RadioBlank.name)),
      radioSelected_(std::make_unique<Image>(Images::RadioSelected.name)) {
  Font* uiFont = TextManager::Instance()->GetFont();
  AddChild(screen_kit::NewWideButton(kDoneId, TextId::Done, screen_kit::kFirstWideButtonX,
                                     screen_kit::kWideButtonY, this));
  AddChild(new Button(kPreviousId, Images::LeftArrowButton.name, 68, 477, this));
  AddChild(new Button(kNextId, Images::RightArrowButton.name, 172, 477, this));
  AddChild(screen_kit::NewScreenTitle(this, TextId::DetailTitle));
  for (const LabelRow& row : kLabels) {
    const bool isValue = row.value != kFixed;
    auto* label = new TextField(this, row.x, row.y, row.textId ? Text(row.textId) : row.literal,
                                row.alignment, isValue ? uiFont : nullptr);
    label->SetColours(isValue ? kValueColour : kCaptionColour, ColorClear);
    // Kept by Value, not by row, so FillValues and ShowHint can reach a label directly. The
    // pointer refers to a child window and must not be used after DeleteChildren.
    if (isValue) values_[row.value] = label;
    AddChild(label);
  }
  name_ = new TextField(this, kNameId, 128, 110, "wwwwwwwwwwwwwww", uiFont, AlignCentre, true);
  name_->SetColours(kValueColour, ColorClear);
  name_->SetEditable(true, kMaxNameLength);
  name_->BeginEdit();
  AddChild(name_);
  list_.Build(*Village::Instance());
}

VillagerDetailScreen::~VillagerDetailScreen() { DeleteChildren(); }

// The order of the tests is the order of precedence: a sick villager with health 30 is reported
// sick, not weakened, and a weakened elder is reported weakened, not elderly.
int32_t VillagerDetailScreen::StatusTextOf(const Villager& v) {
  if (v.health < 1) return TextId::DeadStatus;
  if (v.sick != 0) return TextId::SickStatus;
  if (v.health < kWeakenedBelow) return TextId::WeakenedStatus;
  const int32_t medicine = TechScreen::LevelOf(TechArea::Medicine);
  // At Medicine level 3 the limit is 2 * 160 + 1000 = 1320, so 1321 is the first elderly age.
  if (v.age > (medicine - 1) * kElderlyAgePerLevel + kElderlyAge) return TextId::ElderlyStatus;
  return TextId::HealthyStatus;
}

int32_t VillagerDetailScreen::NursingMinutes(const Villager& v) {
  const int64_t speed = UnpausedSpeed(Game::Instance()->record.gameSpeed);
  // A baby that came at 500, with the mother processed up to 510, leaves 500 + 40 - 510 = 30
  // units; at speed 3 that is 90 minutes. The sum is done in 64 bits so that odd record values
  // cannot overflow before the clamp.
  const int64_t minutes = (int64_t{v.babySince} + kNursingUnits - v.processedAge) * speed;
  return static_cast<int32_t>(std::clamp<int64_t>(minutes, 0, INT32_MAX));
}

// The selection is only an index and may point at a slot no longer in use, so callers must expect
// null. Changes go through this one; Selected hands out the same record for reading.
Villager* VillagerDetailScreen::SelectedRecord() const {
  Villager* v = Village::Instance()->Get(Game::Instance()->selectedVillager);
  return v != nullptr && v->inUse != 0 ? v : nullptr;
}

const Villager* VillagerDetailScreen::Selected() const { return SelectedRecord(); }

void VillagerDetailScreen::OnActivate(bool on) {
  // The rebuilt list is in slot order; Step sorts it before using it.
  if (on) list_.Build(*Village::Instance());
}

void VillagerDetailScreen::OnUpdate() {
  // The comparison is strict: a hint shown at second 100 has 105 as its limit and goes only once
  // the clock is past that.
  if (hintUntil_ != 0 && hintUntil_ < App::ElapsedSeconds()) {
    values_[Hint]->SetText("");
    hintUntil_ = 0;
  }
  // Loaded only when flagged, because setting the text on every update would overwrite what the
  // player is typing.
  if (nameDirty_) {
    nameDirty_ = false;
    const Villager* v = Selected();
    name_->SetText(v ? Bounded(v->name, sizeof v->name).c_str() : "");
  }
  screen_kit::QueueFirstVisit(*Game::Instance(), TextId::DetailWelcome, ScreenState::VillagerDetail);
  screen_kit::DrainMessageQueue(ScreenState::VillagerDetail, this);
}

void VillagerDetailScreen::DrawBackground() {
  Graphics* g = Graphics::Instance();
  if (!g) return;
  g->DrawImage(background_.get(), 0, 0);
  const Villager* v = Selected();
  if (v) {
    Village* village = Village::Instance();
    const int index = Game::Instance()->selectedVillager;
    village->DrawPortrait(index);
    if (v->age < kParentsBelowAge) village->DrawParents(index);
  }
  // Runs without a villager as well, since that is what blanks the old values. It is called only
  // from here, so the labels stay as they are when there is no Graphics.
  FillValues(v);
  if (v) {
    StatusMeters* meters = StatusMeters::Instance();
    for (const SkillBox& box : kSkillBoxes) meters->DrawMeter(box.meter, v->*box.value);
    meters->DrawMeter(StatusMeters::kHealth, v->health);
  }
  for (const SortRadio& radio : kSortRadios)
    g->DrawImage(radio.order == order_ ? radioSelected_.get() : radioBlank_.get(), radio.x, radio.y);
  if (!v) return;
  // The record holds a single preferred skill, so at most one box gets the mark.
  for (const SkillBox& box : kSkillBoxes)
    if (box.skill == v->preferredSkill) g->DrawImage(checkMark_.get(), box.markX, box.markY);
}

// The villager passed in must be the selected one, because likes and dislikes are fetched by the
// selected index and not from the record.
void VillagerDetailScreen::FillValues(const Villager* v) {
  if (!v) {
    // The hint is left alone because OnUpdate clears it by its own timer.
    for (TextField* label : values_)
      if (label != values_[Hint]) label->SetText("");
    return;
  }
  const int index = Game::Instance()->selectedVillager;
  const Village* village = Village::Instance();
  values_[Age]->SetText(std::to_string(v->age / kAgeUnitsPerYear).c_str());
  values_[Gender]->SetText(Text(v->sex == kMale ? TextId::Male : TextId::Female));
  values_[Status]->SetText(Text(StatusTextOf(*v)));
  char list[1024];
  village->FormatLikes(index, list, sizeof list);
  values_[Likes]->SetText(list);
  village->FormatDislikes(index, list, sizeof list);
  values_[Dislikes]->SetText(list);
  // Both labels are blanked for a villager who is not nursing, or the previous villager's time
  // would remain after a step.
  if (v->IsNursing()) {
    values_[NursingCaption]->SetText(Text(TextId::NursingForCaption));
    values_[Nursing]->SetText((std::to_string(NursingMinutes(*v)) + " " + Text(TextId::Minutes)).c_str());
  } else {
    values_[NursingCaption]->SetText("");
    values_[Nursing]->SetText("");
  }
}

// A new hint replaces the old one and restarts the time, so moving about over a parent's figure
// keeps the hint up.
void VillagerDetailScreen::ShowHint(int textId, const char* name) {
  values_[Hint]->SetText((std::string(Text(textId)) + Bounded(name, kVillagerNameSize)).c_str());
  hintUntil_ = App::ElapsedSeconds() + kHintSeconds;
}

bool VillagerDetailScreen::OnMouse(EventType type, int x, int y) {
  const Villager* v = Selected();
  if (type == MouseMove) {
    // Both names must be present: with only one parent recorded, neither figure gives a hint.
    if (v && v->age < kParentsBelowAge && v->fatherName[0] != 0 && v->motherName[0] != 0) {
      const int32_t words = v->sex == kMale ? TextId::SonOf : TextId::DaughterOf;
      if (kMotherRect.Contains(x, y))
        ShowHint(words, v->motherName);
      else if (kFatherRect.Contains(x, y))
        ShowHint(words, v->fatherName);
    }
  } else if (type == MouseDown) {
    for (const SkillBox& box : kSkillBoxes)
      if (v && box.hit.Contains(x, y)) {
        // The villager was checked just above, which TogglePreferredSkill relies on: it uses the
        // record without a null test.
        TogglePreferredSkill(box.skill);
        break;
      }
    for (const SortRadio& radio : kSortRadios)
      if (radio.Hit().Contains(x, y)) {
        // Only the choice is stored here; the list is sorted by it at the next Step.
        order_ = radio.order;
        SoundBank::Instance()->PlaySound(kClickSound);
      }
  }
  return false;
}

void VillagerDetailScreen::TogglePreferredSkill(int32_t skill) {
  Villager* v = SelectedRecord();
  // Pressing the skill already preferred clears it; pressing another replaces it, so moving from
  // farming to healing takes one press.
  v->preferredSkill = v->preferredSkill == skill ? Skill::None : skill;
  SoundBank::Instance()->PlaySound(kClickSound);
  screen_kit::QueueFirstVisit(*Game::Instance(), TextId::FirstPreferredSkill, ScreenState::VillagerDetail);
}

bool VillagerDetailScreen::OnKey(EventType type, int keyCode, int) {
  if (type != KeyDown || keyCode != Escape) return false;
  // Goes through the Done button's path so that Escape stores the name too.
  OnNotify(ControlClicked, kDoneId);
  return true;
}

bool VillagerDetailScreen::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked) return false;
  if (parameter == kDoneId) {
    SoundBank::Instance()->PlaySound(kDoneSound);
    StoreName();
    // The screen is kept and shown again later, perhaps for another villager, so the field has to
    // be loaded afresh then.
    nameDirty_ = true;
    screen_kit::LeaveTo(this, ScreenState::MainGame);
  } else if (parameter == kNextId || parameter == kPreviousId) {
    Step(parameter == kNextId);
  }
  return false;
}

void VillagerDetailScreen::Step(bool forward) {
  Village& village = *Village::Instance();
  // Built anew before each sort because the skill sort keeps ties in the order it finds them,
  // which should be slot order and not the remains of an earlier sort.
  list_.Build(village);
  list_.Sort(village, order_);
  if (list_.Count() == 0) return;  // nobody to step to
  SoundBank::Instance()->PlaySound(kStepSound);
  // Must come before SelectVillager, or the typed name would be written to the villager stepped
  // to.
  StoreName();
  nameDirty_ = true;
  const int current = Game::Instance()->selectedVillager;
  village.SelectVillager(forward ? list_.Next(current) : list_.Previous(current));
}

void VillagerDetailScreen::StoreName() {
  Villager* v = SelectedRecord();
  if (!v) return;
  char typed[kMaxNameLength + 1];
  name_->GetText(typed, sizeof typed);
  // Zeroing the whole field first leaves no tail of a longer name: "Bo" over "Marcus" is B, o and
  // zeros. It also supplies the terminator, which the copy below leaves out.
  std::memset(v->name, 0, sizeof v->name);
  std::memcpy(v->name, typed, std::strlen(typed));
}
