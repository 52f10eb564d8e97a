#include "game/RecordSanitiser.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "engine/Log.h"
#include "game/RecordCodec.h"

namespace {

// Collects the repairs of one record, each named by its field's path.
class Repairs {
 public:
  Repairs(std::vector<std::string>& lines, std::string prefix) : lines_(lines), prefix_(std::move(prefix)) {}

  Repairs Sub(const std::string& part) const { return Repairs(lines_, prefix_ + part); }

  void Add(const char* field, const std::string& change) { lines_.push_back(prefix_ + field + " " + change); }

  // A value outside lo..hi takes the nearest bound.
  void Clamp(const char* field, int32_t& v, int32_t lo, int32_t hi) {
    if (v >= lo && v <= hi) return;
    int32_t fixed = v < lo ? lo : hi;
    Add(field, std::to_string(v) + " -> " + std::to_string(fixed));
    v = fixed;
  }

  // A value outside lo..hi becomes the fallback.
  void Reset(const char* field, int32_t& v, int32_t lo, int32_t hi, int32_t fallback) {
    if (v >= lo && v <= hi) return;
    Replace(field, v, fallback);
  }

  void OneOf(const char* field, int32_t& v, std::initializer_list<int32_t> allowed, int32_t fallback) {
    for (int32_t a : allowed) {
      if (v == a) return;
    }
    Replace(field, v, fallback);
  }

  // A flag reads as set for any non-zero byte; it is stored as 1.
  void Flag(const char* field, uint8_t& v) {
    if (v <= 1) return;
    Add(field, std::to_string(v) + " -> 1");
    v = 1;
  }
  template <size_t N>
  void Flags(const char* field, uint8_t (&v)[N]) {
    for (size_t i = 0; i < N; ++i) {
      if (v[i] > 1) Sub(std::string(field) + "[" + std::to_string(i) + "]").Flag("", v[i]);
    }
  }

  template <size_t N>
  void Text(const char* field, char (&text)[N]) {
    if (std::memchr(text, 0, N) != nullptr) return;
    text[N - 1] = 0;
    Add(field, "had no terminator");
  }

  void Volume(const char* field, float& v) {
    if (!std::isfinite(v)) {
      Add(field, "was not a number -> 0.5");
      v = 0.5f;
    } else if (v < 0.0f || v > 1.0f) {
      float fixed = v < 0.0f ? 0.0f : 1.0f;
      Add(field, std::to_string(v) + " -> " + std::to_string(fixed));
      v = fixed;
    }
  }

 private:
  void Replace(const char* field, int32_t& v, int32_t fallback) {
    Add(field, std::to_string(v) + " -> " + std::to_string(fallback));
    v = fallback;
  }

  std::vector<std::string>& lines_;
  std::string prefix_;
};

constexpr int32_t kWorldSize = 1680;
constexpr int32_t kLookVariants = 30;  // rows of the head and body sheets
constexpr int32_t kFirstNames = 125;   // names in each first-name list
constexpr int32_t kFamilies = 50;
// Old age ends every life by 81 years (1,620 units) and one tick ages by at
// most a day's units, so no villager, corpse or totem of a real game comes near
// 500 years; below it the ageing arithmetic (units x speed x 60) stays in range.
constexpr int32_t kMaxAge = 10'000;

// What every saved field of its kind needs: a text its end, a flag 0 or 1.
template <size_t N>
void RepairByKind(Repairs& fix, const char* field, char (&text)[N]) {
  fix.Text(field, text);
}
void RepairByKind(Repairs& fix, const char* field, uint8_t& flag) { fix.Flag(field, flag); }
template <typename T>
void RepairByKind(Repairs&, const char*, T&) {}

void SanitiseVillager(VillagerSaveRecord& v, Repairs fix) {
#define ZOV_REPAIR_BY_KIND(f) RepairByKind(fix, #f, v.f);
  ZOV_VILLAGER_SAVED_FIELDS(ZOV_REPAIR_BY_KIND)
#undef ZOV_REPAIR_BY_KIND
  fix.Clamp("health", v.health, 0, 100);
  fix.Clamp("age", v.age, 0, kMaxAge);
  fix.Clamp("processedAge", v.processedAge, 0, kMaxAge);
  fix.OneOf("sex", v.sex, {1, 2}, 2);
  fix.Reset("sick", v.sick, 0, 1, 1);
  fix.Clamp("babySince", v.babySince, 0, kMaxAge);
  fix.OneOf("babyCount", v.babyCount, {0, 2, 3}, 0);
  for (auto [field, look] : {std::pair{"headVariant", &v.headVariant},
                             {"bodyVariant", &v.bodyVariant},
                             {"fatherHead", &v.fatherHead},
                             {"fatherBody", &v.fatherBody},
                             {"motherHead", &v.motherHead},
                             {"motherBody", &v.motherBody},
                             {"babyFatherHead", &v.babyFatherHead},
                             {"babyFatherBody", &v.babyFatherBody}}) {
    fix.Reset(field, *look, 0, kLookVariants - 1, 0);
  }
  fix.Reset("firstNameIndex", v.firstNameIndex, 0, kFirstNames - 1, 1);
  fix.Reset("familyIndex", v.familyIndex, 1, kFamilies, 1);
  if (v.isTotem != 0) {
    // A statue has no health, sickness or nursed baby; with them it would count
    // as living villagers (three with twins).
    fix.Reset("health", v.health, 0, 0, 0);
    fix.Reset("sick", v.sick, 0, 0, 0);
    fix.Reset("babySince", v.babySince, 0, 0, 0);
    fix.Reset("babyCount", v.babyCount, 0, 0, 0);
  }
  fix.Clamp("totemX", v.totemX, 0, kWorldSize - 1);
  fix.Clamp("totemY", v.totemY, 0, kWorldSize - 1);
  fix.Reset("babySkill", v.babySkill, 0, 5, 0);
  fix.Clamp("babySkillValue", v.babySkillValue, 0, 100);
  for (auto [field, list] : {std::pair{"likes", v.likes}, {"dislikes", v.dislikes}}) {
    for (int i = 0; i < kInterestSlots; ++i) {
      if (list[i] < -1 || list[i] >= kInterestSlots) {
        fix.Sub(std::string(field) + "[" + std::to_string(i) + "]").Reset("", list[i], -1, -1, -1);
      }
    }
  }
  fix.OneOf("taughtTask", v.taughtTask, {0, 3, 4, 5, 6, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 0);
  fix.Clamp("parenting", v.parenting, 0, 100);
  fix.Clamp("building", v.building, 0, 100);
  fix.Clamp("farming", v.farming, 0, 100);
  fix.Clamp("healing", v.healing, 0, 100);
  fix.Clamp("research", v.research, 0, 100);
  fix.Reset("preferredSkill", v.preferredSkill, 0, 5, 0);
}

}  // namespace

void LogRepairs(const char* what, const std::vector<std::string>& repairs) {
  if (repairs.empty()) return;
  Log* log = Log::Instance();
  log->Printf("Repaired %zu field(s) of the saved %s:", repairs.size(), what);
  for (const std::string& line : repairs) log->Printf("  %s", line.c_str());
}

void SanitiseVillagerSaveRecord(VillagerSaveRecord& record, const std::string& where,
                                std::vector<std::string>& repairs) {
  SanitiseVillager(record, Repairs(repairs, where));
}

std::vector<std::string> SanitiseGameRecord(GameRecord& r, bool log) {
  std::vector<std::string> lines;
  Repairs fix(lines, "");
  fix.Clamp("cameraX", r.cameraX, kCameraMinX, kCameraMaxX);
  fix.Clamp("cameraY", r.cameraY, kCameraMinY, kCameraMaxY);
  fix.Text("tribeName", r.tribeName);
  fix.Flags("messageFlags", r.messageFlags);

  // The villager list ends at the first record whose used byte is not 1; a
  // stray value there (or a used last record, which can only be the end marker)
  // is made a clean end.
  int saved = CountSavedVillagers(r);
  uint8_t& end = r.villagerSaves[saved].used;
  if (end != 0) {
    fix.Add(("villagerSaves[" + std::to_string(saved) + "].used").c_str(), std::to_string(end) + " -> 0");
    end = 0;
  }
  for (int i = 0; i < saved; ++i) {
    SanitiseVillager(r.villagerSaves[i], fix.Sub("villagerSaves[" + std::to_string(i) + "]."));
  }

  fix.Clamp("gameStartTime", r.gameStartTime, 0, INT32_MAX);
  fix.Flags("collected", r.collected);
  for (int i = 0; i < kProjectCount; ++i) {
    fix.Sub("projects[" + std::to_string(i) + "].").Flag("done", r.projects[i].done);
  }
  static const char* const kAreaNames[kTechAreaCount] = {"Culture",  "Science",     "Engineering",
                                                         "Medicine", "Exploration", "Farming"};
  for (int i = 0; i < kTechAreaCount; ++i) {
    fix.Sub(std::string("techLevels[") + kAreaNames[i] + "].")
        .Clamp("level", r.techLevels[i].level, kMinTechLevel, kMaxTechLevel);
  }
  fix.Flags("recipesFound", r.recipesFound);
  fix.Clamp("techPoints", r.techPoints, 0, INT32_MAX);
  // The fire's deadline is read as unsigned: a negative one would burn for ever.
  fix.Clamp("fireUntil", r.fireUntil, 0, INT32_MAX);
  fix.Reset("difficulty", r.difficulty, Difficulty::Easy, Difficulty::Hard, Difficulty::Normal);
  fix.Volume("musicVolume", r.musicVolume);
  fix.Volume("soundVolume", r.soundVolume);
  for (int i = 0; i < kSongCount; ++i) {
    fix.Sub("songEnabled[" + std::to_string(i) + "]").Reset("", r.songEnabled[i], 0, 1, 1);
  }
  fix.OneOf("gameSpeed", r.gameSpeed,
            {GameSpeed::Fast, GameSpeed::Normal, GameSpeed::Slow, GameSpeed::Fast + kPausedOffset,
             GameSpeed::Normal + kPausedOffset, GameSpeed::Slow + kPausedOffset},
            GameSpeed::Normal);
  for (int i = 0; i < kGraveCount; ++i) {
    Repairs grave = fix.Sub("graves[" + std::to_string(i) + "].");
    GraveRecord& g = r.graves[i];
    grave.Text("name", g.name);
    grave.Text("epitaph", g.epitaph);
    grave.Clamp("bestSkillValue", g.bestSkillValue, 0, 100);
    grave.Reset("bestSkill", g.bestSkill, 0, 5, 0);
    grave.Clamp("deathAge", g.deathAge, 0, INT32_MAX);
  }
  if (r.replayMessageId != -1) fix.Reset("replayMessageId", r.replayMessageId, 0, kMessageFlagCount - 1, -1);
  fix.Text("makerLabel", r.makerLabel);
  if (log) LogRepairs("tribe", lines);
  return lines;
}

std::vector<std::string> SanitiseSettingsRecord(SettingsRecord& s, bool log) {
  std::vector<std::string> lines;
  Repairs fix(lines, "");
  fix.Reset("currentSlot", s.currentSlot, 0, kSaveSlotCount, 0);
  fix.Reset("previousSlot", s.previousSlot, 0, kSaveSlotCount, 0);
  fix.Flag("fullscreen", s.fullscreen);
  for (int i = 0; i < kSaveSlotCount; ++i) {
    fix.Sub("slotNames[" + std::to_string(i) + "]").Text("", s.slotNames[i]);
  }
  fix.Flags("slotUsed", s.slotUsed);
  fix.Flag("noTribe", s.noTribe);
  if (log) LogRepairs("settings", lines);
  return lines;
}
