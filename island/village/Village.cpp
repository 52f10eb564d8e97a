// The roster: construction, creation of villagers, Elder Totems and skills.
#include "island/village/Village.h"

#include <algorithm>
#include <cstring>

#include "engine/App.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/ImageLoad.h"
#include "game/SoundBank.h"
#include "game/SoundEmitters.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/CollectableSpawner.h"
#include "island/SceneryLayer.h"
#include "island/WalkGrid.h"

// Keeps the roster of villagers: a fixed array of slots, where a slot marked in use holds a person
// or an Elder Totem. The creations here claim the lowest free slot through TakeSlot, then fill the
// record and queue a first pose. Newcomers and babies are built by CreateVillagerEx, while twins
// and totems are doubles made with CopyKin and FinishDouble. Skills are reached by number through
// SkillField, and RaiseElderTotems reads the same fields to choose who is honoured. The
// constructor registers the shared instance and the destructor withdraws it.
Village* Village::instance_ = nullptr;

namespace {

constexpr int kMaxTotems = 50;
constexpr int kMasterSkill = 88;
constexpr int32_t kNewHealth = 90;
constexpr int32_t kFamilies = 50;
// FirstName also has entries 0 and 124, but creation draws Random(123) + 1 and so never picks
// them.
constexpr int32_t kFirstNameCount = 123;  // creation names from entries 1 to 123

// The looks the founders of a tribe are drawn from.
constexpr int32_t kMaleFounderBodies[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15};
constexpr int32_t kMaleFounderHeads[] = {0, 1, 2, 3, 6, 7, 9, 10, 11, 12, 16, 17, 18, 20, 21, 28, 29};
constexpr int32_t kFemaleFounderBodies[] = {10, 12, 15, 16, 18, 19, 22, 23, 29};
constexpr int32_t kFemaleFounderHeads[] = {1, 4, 8, 17, 18, 19, 26, 27, 28, 29};

template <size_t N>
int32_t Pick(const int32_t (&table)[N]) {
  return table[Random(static_cast<int>(N))];
}

// Only the first count entries are searched, so entries not yet drawn play no part. With count 0
// the range is empty and the answer is false.
template <size_t N>
bool Contains(const int32_t (&list)[N], int32_t value, int count) {
  return std::find(list, list + std::min<int>(count, N), value) != list + std::min<int>(count, N);
}

// 0, 1 or 2 with chances 70, 21 and 9 percent.
int DrawInterestCount() {
  int n = 0;
  if (Random(100) < 30) {
    n = 1;
    if (Random(100) < 30) n = 2;
  }
  return n;
}

// What a double of a villager (a sibling, a totem) shares with it.
void CopyKin(Villager& to, const Villager& from) {
  // Position, first name, health and age are not copied; the caller sets them. The skills do come
  // along, so a totem carries the same masteries as the villager it honours.
  std::copy(std::begin(from.likes), std::end(from.likes), to.likes);
  std::copy(std::begin(from.dislikes), std::end(from.dislikes), to.dislikes);
  to.parenting = from.parenting;
  to.building = from.building;
  to.farming = from.farming;
  to.healing = from.healing;
  to.research = from.research;
  to.sex = from.sex;
  to.bodyVariant = from.bodyVariant;
  to.headVariant = from.headVariant;
  to.familyIndex = from.familyIndex;
  std::memcpy(to.fatherName, from.fatherName, sizeof to.fatherName);
  to.fatherBody = from.fatherBody;
  to.fatherHead = from.fatherHead;
  std::memcpy(to.motherName, from.motherName, sizeof to.motherName);
  to.motherBody = from.motherBody;
  to.motherHead = from.motherHead;
}

}  // namespace

// Gives a pointer into the record itself, so a write through it changes the villager. A number
// that is no skill gives null, which callers must test for.
int32_t* SkillField(Villager& v, int32_t skill) {
  switch (skill) {
    case Skill::Farming:
      return &v.farming;
    case Skill::Parenting:
      return &v.parenting;
    case Skill::Healing:
      return &v.healing;
    case Skill::Research:
      return &v.research;
    case Skill::Building:
      return &v.building;
    default:
      return nullptr;
  }
}

const int32_t* SkillField(const Villager& v, int32_t skill) {
  // The cast only lets both overloads share one switch: the other one takes an address and writes
  // nothing, and the result is const again.
  return SkillField(const_cast<Villager&>(v), skill);
}

// Both are defined here because the header only forward-declares Image and GridImage, and a
// unique_ptr needs the complete type to delete its object.
VillagerSheets::VillagerSheets() = default;
VillagerSheets::~VillagerSheets() = default;

namespace {

// Each load writes its lines to the log; a sheet that is missing or broken
// stays empty and the village works on without it.
void LoadSheets(VillagerSheets& s) {
  s.femaleHeads = LoadGrid(Images::FemaleHeads);
  s.oldFemaleHeads = LoadGrid(Images::OldFemaleHeads);
  s.femaleBodies = LoadTiledGrid(Images::FemaleBodies);
  s.femaleActions = LoadTiledGrid(Images::FemaleActions);
  s.maleHeads = LoadGrid(Images::MaleHeads);
  s.oldMaleHeads = LoadGrid(Images::OldMaleHeads);
  s.maleBodies = LoadTiledGrid(Images::MaleBodies);
  s.maleActions = LoadTiledGrid(Images::MaleActions);
  s.totems = LoadGrid(Images::Totems);
  s.shadow = std::make_unique<Image>(Images::Shadow.name);
  s.focusCircle = std::make_unique<Image>(Images::FocusCircle.name);
  s.carriedItems = LoadGrid(Images::CarriedItems);
  s.collectables = LoadGrid(Images::Collectables);
  s.skeleton = LoadGrid(Images::Skeleton);
  s.ripple = LoadGrid(Images::Ripple);
}

}  // namespace

// The new pointer is not kept here because the constructor stores it in instance_. When a village
// already exists, the links passed in are ignored.
Village& Village::Make(const Links& links) {
  if (instance_ == nullptr) new Village(links);
  return *instance_;
}

Village* Village::Instance() {
  if (instance_ != nullptr) return instance_;
  // All services but the graphics are dereferenced here, so they must exist before the first call.
  // Graphics is passed on as a pointer and may be null.
  return &Make({*Game::Instance(), *WalkGrid::Instance(), *SoundEmitters::Instance(),
                *TextManager::Instance(), *EffectSprites::Instance(), *SoundBank::Instance(),
                *SceneryLayer::Instance(), *CollectableSpawner::Instance(), Graphics::Instance()});
}

void Village::Destroy() {
  // The destructor already clears instance_ when it points at this village; deleting null does
  // nothing, so a second call is harmless.
  delete instance_;
  instance_ = nullptr;
}

// Only the addresses of the services are stored: the Links value may be a temporary, but the
// services must outlive the village.
Village::Village(const Links& links)
    : game_(&links.game),
      walkGrid_(&links.walkGrid),
      graphics_(links.graphics),
      log_(Log::Instance()),
      soundEmitters_(&links.soundEmitters),
      text_(&links.text),
      effects_(&links.effects),
      sounds_(&links.sounds),
      scenery_(&links.scenery),
      finds_(&links.finds) {
  // Set before the rest of the body, so a call of Instance() made while the sheets load finds this
  // village instead of building another. A second village leaves the first one registered.
  if (instance_ == nullptr) instance_ = this;
  // The game's own rules (population, totems, the stew) ask this roster.
  game_->village = this;
  portraitHeadCell = 2;
  LoadSheets(sheets);
  for (int i = 0; i < kSlots; ++i) {
    drawOrder[i] = i;
    villagers[i] = Villager{};
    ClearActions(i);
  }
  tick = 0;
}

Village::~Village() {
  // The link is cleared only if it still points here, so a village that has since taken over the
  // game stays linked.
  if (game_ != nullptr && game_->village == this) game_->village = nullptr;
  if (instance_ == this) instance_ = nullptr;
}

// A free slot inside the range still gives its record, so callers that need a villager must check
// inUse as well.
Villager* Village::Get(int villager) {
  return villager >= 0 && villager < kSlots ? &villagers[villager] : nullptr;
}

const Villager* Village::Get(int villager) const {
  return villager >= 0 && villager < kSlots ? &villagers[villager] : nullptr;
}

uint32_t Village::Now() const { return static_cast<uint32_t>(App::ElapsedSeconds()); }

int Village::FreeSlot() const {
  for (int i = 0; i < kSlots; ++i) {
    if (villagers[i].inUse == 0) return i;
  }
  return -1;
}

void Village::ResetSlot(Villager& v) {
  const int32_t x = v.x, y = v.y;
  v = Villager{};
  v.x = x;
  v.y = y;
}

// A slot taken by a creation starts from a clean record, so nothing of an
// earlier occupant (a totem flag, a status text, a decision time) carries over.
int Village::TakeSlot(const char* refused) {
  const int index = FreeSlot();
  if (index < 0) {
    log_->Printf("No free villager slot: %s.", refused);
    return -1;
  }
  // The slot is claimed at once, so a second creation cannot be handed the same one. The caller
  // has to fill in everything else.
  villagers[index] = Villager{};
  villagers[index].inUse = 1;
  return index;
}

// The first moments of a double (a sibling, a totem): a short pose, a random
// facing, empty hands, its own ageing clock and the age of the original.
void Village::FinishDouble(int index, const Villager& original, int32_t health) {
  // The old queue is emptied before the pose is added, so the pose comes first. Random(100) < 51
  // holds for 0 to 50, so 51 in 100 stand and the others sit, for 2 seconds.
  Villager& v = villagers[index];
  v.frame = 0;
  ClearActions(index);
  PushAction(index, ActionType::Pose, 0, 0, 2, PushMode::Append, Random(100) < 51 ? 0 : 2);
  v.facing = Random(4);
  v.headCell = v.facing;
  v.heldItem = HeldItem::Nothing;
  v.ageClock = Now();
  v.health = health;
  v.age = original.age;
  v.processedAge = original.age;
}

void Village::RandomVillagePosition(Villager& v) {
  // x falls on 795 to 1026 and y on 627 to 822, both in steps of 3. CreateVillagerEx uses the same
  // ranges for an axis given as 0.
  v.x = (Random(78) + 265) * 3;
  v.y = (Random(66) + 209) * 3;
}

void Village::SetStatusText(Villager& v, const char* text) { CopyText(v.statusText, text); }

void Village::SetStatusText(Villager& v, int32_t textId) { SetStatusText(v, text_->GetString(textId)); }

int Village::CreateVillagerEx(int32_t family, int32_t skill, int32_t skillValue, int32_t sex, int32_t age,
                              const char* fatherName, const char* motherName, int32_t fatherBody,
                              int32_t fatherHead, int32_t motherBody, int32_t motherHead, int32_t x,
                              int32_t y, bool founderLooks) {
  const int index = TakeSlot("nobody new joins the village");
  if (index < 0) return -1;
  Villager& v = villagers[index];

  // A villager placed on purpose first stands a while where it was put.
  auto place = [&](int32_t& axis, int32_t given, int draws, int offset) {
    // Each axis is handled alone. With x 900 and y 0, x stays 900, y is drawn, and 5 seconds of
    // standing are queued; with both given it is 10 seconds, as the poses are added once per axis.
    if (given == 0) {
      axis = (Random(draws) + offset) * 3;
      return;
    }
    axis = given;
    PushAction(index, ActionType::Pose, 0, 0, 1, PushMode::Append, 0);
    PushAction(index, ActionType::Pose, 0, 0, 4, PushMode::Append, 0);
    SetStatusText(v, TextId::Nothing);
  };
  place(v.x, x, 78, 265);
  place(v.y, y, 66, 209);
  v.vx = v.vy = 125;
  v.subX = v.subY = 0;

  // Interest ids start at 0, so an empty entry has to be -1.
  std::fill(std::begin(v.likes), std::end(v.likes), -1);
  std::fill(std::begin(v.dislikes), std::end(v.dislikes), -1);
  const int likeCount = DrawInterestCount();
  for (int i = 0; i < likeCount; ++i) {
    int32_t like;
    do {
      like = Random(kNewInterestIds);
    } while (Contains(v.likes, like, i));
    v.likes[i] = like;
  }
  const int dislikeCount = DrawInterestCount();
  for (int i = 0; i < dislikeCount; ++i) {
    int32_t dislike;
    do {
      // A dislike may match neither a like nor an earlier dislike. At most three ids are barred at
      // a time (two likes and one dislike), so redraws end soon as long as kNewInterestIds is well
      // above three.
      dislike = Random(kNewInterestIds);
    } while (Contains(v.likes, dislike, likeCount) || Contains(v.dislikes, dislike, i));
    v.dislikes[i] = dislike;
  }

  // The value is stored as given, without the clamp of AddSkill, so the caller must keep it within
  // 0 to 100.
  if (int32_t* field = SkillField(v, skill)) *field = skillValue;
  v.sex = sex != 0 ? sex : (Random(100) <= 49 ? 1 : 2);

  // One newcomer in twenty gets any head, whatever the parents look like. Otherwise the head is
  // the parents' average, shifted by -1, 0 or 1: heads 7 and 10 give 17 / 2 = 8, so 7, 8 or 9. The
  // clamp keeps it on the sheet's 30 rows. Four zeros count as no parents.
  if (Random(100) < 5) {
    v.headVariant = Random(30);
  } else if (fatherBody != 0 || fatherHead != 0 || motherBody != 0 || motherHead != 0) {
    v.headVariant = std::clamp((fatherHead + motherHead) / 2 + Random(3) - 1, 0, 29);
  } else {
    v.headVariant = Random(30);
  }
  v.bodyVariant = Random(30);
  // Runs last among the looks, so founders' tables replace the head and body drawn above. It needs
  // the sex already settled, as does the choice of name below.
  if (founderLooks) {
    if (v.sex == 1) {
      v.bodyVariant = Pick(kMaleFounderBodies);
      v.headVariant = Pick(kMaleFounderHeads);
    } else {
      v.bodyVariant = Pick(kFemaleFounderBodies);
      v.headVariant = Pick(kFemaleFounderHeads);
    }
  }

  v.firstNameIndex = Random(kFirstNameCount) + 1;
  v.familyIndex = family == -1 ? Random(kFamilies) + 1 : family;
  CopyText(v.name, FirstName(v.sex, v.firstNameIndex).c_str());

  v.frame = 0;
  // Queued behind the standing poses of a placed villager, so those are played first.
  PushAction(index, ActionType::Pose, 0, 0, 2, PushMode::Append, Random(100) > 50 ? 2 : 0);
  v.facing = Random(4);
  v.headCell = v.facing;
  v.heldItem = HeldItem::Nothing;
  v.ageSeconds = 0;
  v.ageClock = Now();
  v.health = kNewHealth;
  v.age = age == -1 ? Random(30) : age;
  v.processedAge = v.age;

  // The null tests come before the first characters are read. If either name is missing no parent
  // is recorded, though parent looks passed in have already shaped the head.
  const bool parents =
      fatherName != nullptr && motherName != nullptr && fatherName[0] != 0 && motherName[0] != 0;
  if (parents) {
    CopyText(v.fatherName, fatherName);
    CopyText(v.motherName, motherName);
    v.fatherBody = fatherBody;
    v.fatherHead = fatherHead;
    v.motherBody = motherBody;
    v.motherHead = motherHead;
  }
  return index;
}

int Village::CreateVillager(int32_t family, int32_t skill, int32_t skillValue, int32_t sex, int32_t age) {
  return CreateVillagerEx(family, skill, skillValue, sex, age, "", "", 0, 0, 0, 0, 0, 0, false);
}

int Village::CreateBaby(int32_t family, int32_t skill, int32_t skillValue, int32_t sex, int32_t age,
                        const char* fatherName, const char* motherName, int32_t fatherBody,
                        int32_t fatherHead, int32_t motherBody, int32_t motherHead) {
  return CreateVillagerEx(family, skill, skillValue, sex, age, fatherName, motherName, fatherBody, fatherHead,
                          motherBody, motherHead, 0, 0, false);
}

int Village::CreateSibling(int baby) {
  // The pointer stays valid through TakeSlot: the roster never moves, and only a slot not in use
  // is wiped.
  const Villager* first = Get(baby);
  if (first == nullptr || first->inUse == 0) return -1;
  const int index = TakeSlot("a twin is not born");
  if (index < 0) return -1;
  Villager& v = villagers[index];
  RandomVillagePosition(v);
  v.vx = v.vy = 125;
  CopyKin(v, *first);

  // Siblings take the next names of the list, so twins and triplets follow on.
  v.firstNameIndex = first->firstNameIndex + 1;
  // After 122 comes 123, but 124 is past the creation names, so a new one is drawn. To go on down
  // the list, pass the index of the last sibling: the same baby passed twice gives the same next
  // name, short of a redraw.
  if (v.firstNameIndex > kFirstNameCount) v.firstNameIndex = Random(kFirstNameCount) + 1;
  CopyText(v.name, FirstName(v.sex, v.firstNameIndex).c_str());

  FinishDouble(index, *first, kNewHealth);
  return index;
}

int Village::MakeElderTotem(int villager) {
  // One totem per villager, and none for a totem. Health and skills are not checked here;
  // RaiseElderTotems does that before it calls.
  const Villager* honoured = Get(villager);
  if (honoured == nullptr || honoured->inUse == 0 || honoured->isTotem != 0 || honoured->hasTotem != 0)
    return -1;
  const int index = TakeSlot("an Elder Totem is not raised");
  if (index < 0) return -1;

  GameRecord& record = game_->record;
  // Comes after the slot is taken, so a full roster leaves the puzzle and the news untouched. Only
  // the first totem marks the puzzle done, and later ones keep its recorded hours.
  ProjectState& puzzle = record.projects[WorkTarget::ElderTotemPuzzle];
  if (puzzle.done == 0) {
    puzzle.done = 1;
    record.solveHours[WorkTarget::ElderTotemPuzzle] = game_->SolveHoursNow();
  }
  // The one-shot news stays due while the message queue is full.
  game_->QueueOneShot(TextId::TotemMessage);

  Villager& v = villagers[index];
  v.x = honoured->x;
  v.y = honoured->y + 10;
  v.totemX = v.x;
  v.totemY = v.y;
  v.vx = v.vy = 125;
  CopyKin(v, *honoured);
  v.firstNameIndex = honoured->firstNameIndex;
  std::memcpy(v.name, honoured->name, sizeof v.name);

  // Health 0 is what sets the totem's record apart from a living villager's, along with isTotem.
  FinishDouble(index, *honoured, 0);
  v.isTotem = 1;

  // Without this mark the next RaiseElderTotems would raise another totem for the same villager.
  villagers[villager].hasTotem = 1;
  return index;
}

void Village::RaiseElderTotems() {
  if (game_->CountTotems() >= kMaxTotems) return;
  for (int i = 0; i < kSlots; ++i) {
    const Villager& v = villagers[i];
    // A totem raised during this loop may land in a later slot and be met here. Its copied skills
    // would qualify it, but its health and isTotem turn it away.
    if (v.inUse == 0 || v.health <= 0 || v.isTotem != 0 || v.hasTotem != 0) continue;
    // Each comparison adds 1 when true: skills of 88, 90, 87, 100 and 0 make three masteries.
    const int masteries = (v.parenting >= kMasterSkill) + (v.building >= kMasterSkill) +
                          (v.farming >= kMasterSkill) + (v.healing >= kMasterSkill) +
                          (v.research >= kMasterSkill);
    // Counted again for each candidate because every totem raised in this loop brings the limit
    // nearer.
    if (masteries < 3 || game_->CountTotems() >= kMaxTotems) continue;
    // On a full roster the count of elders stays as it was and hasTotem stays unset, so the
    // villager is tried again on the next call.
    if (MakeElderTotem(i) >= 0) ++game_->record.stats[StatIndex::VillageElders];
  }
}

void Village::AddSkill(int villager, int32_t skill, int32_t delta) {
  Villager* v = Get(villager);
  if (v == nullptr) return;
  // The sum is clamped, not the delta: 97 with +5 ends at 100, and 3 with -10 ends at 0.
  if (int32_t* field = SkillField(*v, skill)) *field = std::clamp(*field + delta, 0, 100);
}

// Ask only for a real interest id: -1 would match an empty entry. The same goes for Dislikes.
bool Village::Likes(int villager, int32_t interest) const {
  const Villager* v = Get(villager);
  return v != nullptr && std::find(std::begin(v->likes), std::end(v->likes), interest) != std::end(v->likes);
}

bool Village::Dislikes(int villager, int32_t interest) const {
  const Villager* v = Get(villager);
  return v != nullptr &&
         std::find(std::begin(v->dislikes), std::end(v->dislikes), interest) != std::end(v->dislikes);
}

int Village::GetBestSkill(int villager, int32_t* outSkill) const {
  const Villager* v = Get(villager);
  int32_t best = 0, skill = 0;
  if (v != nullptr) {
    best = v->parenting;
    skill = Skill::Parenting;
    for (auto [value, which] : {std::pair{v->building, Skill::Building},
                                {v->healing, Skill::Healing},
                                {v->farming, Skill::Farming},
                                {v->research, Skill::Research}}) {
      // Being strictly greater is required, so ties go to the skill examined first: building 40
      // and healing 40 give building.
      if (value > best) {
        best = value;
        skill = which;
      }
    }
    if (best == 0) skill = 0;
  }
  if (outSkill != nullptr) *outSkill = skill;
  return best;
}

int Village::GetSkillSum(int villager) const {
  const Villager* v = Get(villager);
  return v == nullptr ? 0 : v->parenting + v->building + v->farming + v->healing + v->research;
}

VillagerFacts Village::GetVillagerFacts(int villager) const {
  // A copy of the moment, so later changes to the villager do not show in it. An index outside the
  // roster gives the default facts.
  VillagerFacts facts;
  const Villager* v = Get(villager);
  if (v == nullptr) return facts;
  facts.inUse = v->inUse != 0;
  facts.health = v->health;
  facts.isTotem = v->isTotem != 0;
  facts.babySince = v->babySince;
  facts.babyCount = v->babyCount;
  facts.age = v->age;
  facts.heldItem = v->heldItem;
  return facts;
}
