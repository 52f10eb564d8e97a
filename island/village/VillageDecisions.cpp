// The idle decision and its choosers. Each chooser draws a row of its table;
// a row starts its activity, or refuses by the villager's dislikes and the
// state of the island, and answers what the chooser returns.
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "island/village/ScriptSteps.h"
#include "island/village/Village.h"

namespace {

constexpr int32_t kHungryBelow = 300;    // food below which work comes before leisure
constexpr int32_t kPlentyOfFood = 4000;  // food from which recreation and culture come
constexpr int32_t kTaskSkill = 6;        // the skill a taught task needs to be kept
constexpr int32_t kFarmerSkill = 20;     // a farmer gathers food before taking leisure
constexpr int32_t kCarefreeBest = 50;    // below this best skill and the total below,
constexpr int32_t kCarefreeTotal = 70;   // a villager spends its time at leisure
constexpr int32_t kIdleSpeed = 100;

// A chooser's row: starts what it stands for (or refuses) and answers the
// chooser's result.
using Choice = int (*)(Village& village, int villager, const Game& game);

// The target indexes projects directly, so callers must pass a valid one. Rows with project 0 are
// filtered out before this call, or belong to skills that don't make it.
bool Done(const GameRecord& record, int32_t target) { return record.projects[target].done != 0; }
int32_t Level(const GameRecord& record, int32_t area) { return record.techLevels[area].level; }
bool Done(const Game& game, int32_t target) { return Done(game.record, target); }
int32_t Level(const Game& game, int32_t area) { return Level(game.record, area); }

// What a taught task is: the skill it needs, the project whose completion
// ends it (0 none), how an idle villager takes it up again and how it fills
// free time (null: not at all).
using TaskScript = void (*)(Village& village, int villager);
// Rows are found by task, not by position, so their order is free. ResumeTaughtTask and
// BuildTaughtTask run resume; ChooseFreeTime runs freeTime.
struct TaughtRow {
  int32_t task;
  int32_t skill;
  // Rows of the Building skill need a real project here: BuildTaughtTask looks it up without
  // testing for 0.
  int32_t project;
  // May be null only outside the Building skill, because BuildTaughtTask calls it untested while
  // ResumeTaughtTask checks it first.
  TaskScript resume;
  TaskScript freeTime;
};

void FarmingJob(Village& village, int villager) { village.DoJob(villager, Skill::Farming); }
// The site is a template argument because a TaskScript is a plain function pointer and has no room
// to carry a value; each site gets its own function.
template <int32_t site>
void BuildSite(Village& village, int villager) {
  village.BuildAtSite(villager, site, true);
}

// Herbs fill free time only through the herb studies (a row of their own).
constexpr TaughtRow kTaughtTasks[] = {
    {TaughtTask::Coconuts, Skill::Farming, 0, FarmingJob, [](Village& v, int i) { v.HarvestCoconuts(i); }},
    {TaughtTask::Research, Skill::Research, 0, [](Village& v, int i) { v.Research(i, false); },
     [](Village& v, int i) { v.Research(i, true); }},
    {TaughtTask::Crops, Skill::Farming, 0, FarmingJob, [](Village& v, int i) { v.TendCrops(i); }},
    {TaughtTask::Fishing, Skill::Farming, 0, FarmingJob, [](Village& v, int i) { v.GoFishing(i); }},
    {TaughtTask::Herbs, Skill::Healing, 0, nullptr, nullptr},
    {TaughtTask::Hut1, Skill::Building, WorkTarget::Hut1, BuildSite<WorkTarget::Hut1>,
     BuildSite<WorkTarget::Hut1>},
    {TaughtTask::Hut2, Skill::Building, WorkTarget::Hut2, BuildSite<WorkTarget::Hut2>,
     BuildSite<WorkTarget::Hut2>},
    {TaughtTask::Hut3, Skill::Building, WorkTarget::Hut3, BuildSite<WorkTarget::Hut3>,
     BuildSite<WorkTarget::Hut3>},
    {TaughtTask::Hospital, Skill::Building, WorkTarget::Hospital, BuildSite<WorkTarget::Hospital>,
     BuildSite<WorkTarget::Hospital>},
    {TaughtTask::SewingHut, Skill::Building, WorkTarget::SewingHut, BuildSite<WorkTarget::SewingHut>,
     nullptr},
    {TaughtTask::Dam, Skill::Building, WorkTarget::Dam, [](Village& v, int i) { v.BuildDam(i); }, nullptr},
    {TaughtTask::LovelyHut, Skill::Building, WorkTarget::LovelyHut,
     [](Village& v, int i) { v.RebuildLovelyHut(i); }, nullptr},
    {TaughtTask::Briars, Skill::Building, WorkTarget::Briars,
     [](Village& v, int i) { v.ClearBriarsWithApproach(i); },
     [](Village& v, int i) { v.ClearBriarsWithApproach(i); }},
    {TaughtTask::RuinsDig, Skill::Building, WorkTarget::RuinsDig,
     [](Village& v, int i) { v.UncoverRuins(i); }, [](Village& v, int i) { v.UncoverRuins(i); }},
    {TaughtTask::Vines, Skill::Building, WorkTarget::VineWall, [](Village& v, int i) { v.RemoveVines(i); },
     [](Village& v, int i) { v.RemoveVines(i); }},
};

// Null stands for no task as well as for a number the table doesn't hold. The pointer leads into
// the constant table, so it stays valid and nobody owns it.
const TaughtRow* TaughtRowOf(int32_t task) {
  for (const TaughtRow& row : kTaughtTasks)
    if (row.task == task) return &row;
  return nullptr;
}

// The herb studies a taught herb gatherer takes up, by Random(4).
constexpr struct {
  // ChooseFreeTime draws with a literal Random(4), so the number of rows must stay four unless
  // that draw changes too.
  int32_t project;
  TaskScript study;
} kHerbStudies[] = {
    {WorkTarget::Herb1, [](Village& v, int i) { v.StudyHerb1(i); }},
    {WorkTarget::Herb2, [](Village& v, int i) { v.StudyHerb2(i); }},
    {WorkTarget::Herb5, [](Village& v, int i) { v.StudyHerb5(i); }},
    {WorkTarget::Herb6, [](Village& v, int i) { v.StudyHerb6(i); }},
};

// While a stew is ready, one who is drawn to it or likes eating has some,
// of the stews good to share only (the rest are left in the pot). True when
// it went to eat.
bool ShareTheStew(Village& village, int villager, const Game& game) {
  // Recipe 0 means no stew, and it is tested before any dice are thrown. A villager who likes
  // eating goes every time; another goes on 33 draws of 100.
  if (game.stewRecipe == 0) return false;
  const bool eats = Random(100) < 33 || village.Likes(villager, Interest::Eating);
  const int32_t recipe = game.stewRecipe;
  if (!eats || (recipe != 1 && recipe != 6 && recipe != 9 && recipe != 10)) return false;
  village.EatAtFeast(villager);
  return true;
}

// Shared by the play and curiosity rows. It only tests; the caller starts the reaching.
bool CanReachCoconuts(const Village& village, int villager, const Game& game) {
  return !village.Dislikes(villager, Interest::Coconuts) && game.record.coconuts > 0;
}

// A child's play, by Random(17).
constexpr Choice kChildPlay[] = {
    [](Village& v, int i, const Game&) {
      // Random(15) gives 0 to 14, so the wandering lasts 5 to 19 seconds.
      v.PushAction(i, ActionType::Wander, 0, 0, Random(15) + 5, PushMode::Append, kIdleSpeed);
      v.StartAction(i);
      return 1;
    },
    [](Village& v, int i, const Game&) {
      // Drawn in a statement of its own: C++ leaves the order of arguments open, and two draws
      // within one call could swap their values.
      const uint32_t seconds = Random(15) + 5;
      v.PushAction(i, ActionType::Pose, 0, 0, seconds, PushMode::Append, Random(3));
      v.StartAction(i);
      return 1;
    },
    [](Village& v, int i, const Game&) {
      ScriptSteps s(v, i);
      s.Status(TextId::GoingToVillageCentre).Walk(Span{630, 829}, Span{930, 1079}).Start();
      return 1;
    },
    [](Village& v, int i, const Game&) { return v.AnswerNatureCall(i), 1; },
    [](Village& v, int i, const Game&) { return v.Dance(i), 1; },
    [](Village& v, int i, const Game& g) {
      // The comma runs the script and then yields 1. A 0 means nothing was started, and it becomes
      // false in ChooseChildActivity.
      return Done(g, WorkTarget::Briars) ? 0 : (v.InspectThornyBushes(i), 1);
    },
    [](Village& v, int i, const Game& g) {
      // Open only between two projects: after the dam is finished and before the ruins are dug
      // out.
      if (!Done(g, WorkTarget::Dam) || Done(g, WorkTarget::RuinsDig)) return 0;
      return v.ExploreAncientPlace(i), 1;
    },
    [](Village& v, int i, const Game&) { return v.InspectStrangeFlower(i), 1; },
    [](Village& v, int i, const Game& g) {
      // Answers 1 even when the coconuts are out of reach or disliked, so the turn counts as used
      // although nothing starts.
      return CanReachCoconuts(v, i, g) ? (v.ReachForCoconuts(i), 1) : 1;
    },
    [](Village& v, int i, const Game&) { return Random(100) < 5 ? (v.PlayTag(i), 1) : 0; },
    [](Village& v, int i, const Game& g) {
      // A fireUntil of 0 means no fire. Otherwise it is an end time on the App clock, and the fire
      // counts as out from the very second it is reached.
      const bool burns =
          g.record.fireUntil != 0 && static_cast<uint32_t>(g.record.fireUntil) > App::ElapsedSeconds();
      if (!burns || v.Dislikes(i, Interest::Fire)) return 0;
      return v.LookAtFire(i), 1;
    },
    [](Village& v, int i, const Game& g) {
      return Done(g, WorkTarget::VineWall) ? 0 : (v.LookAtVines(i), 1);
    },
    [](Village& v, int i, const Game& g) { return Done(g, WorkTarget::Dam) ? 0 : (v.LookAtSoilPatch(i), 1); },
    [](Village& v, int i, const Game& g) { return Done(g, WorkTarget::Dam) ? 0 : (v.PlayInStream(i), 1); },
    [](Village& v, int i, const Game& g) { return Done(g, WorkTarget::Dam) ? 0 : (v.LookAtDryShrubs(i), 1); },
    [](Village& v, int i, const Game&) { return Random(100) < 20 ? (v.FeelLonely(i), 1) : 0; },
    [](Village& v, int i, const Game&) { return v.Dislikes(i, Interest::Work) ? 0 : (v.WatchWork(i), 1); },
};

// A playful child's play, by Random(4).
constexpr Choice kPlayfulPlay[] = {
    [](Village& v, int i, const Game&) { return v.Dance(i), 1; },
    [](Village& v, int i, const Game& g) {
      return CanReachCoconuts(v, i, g) ? (v.ReachForCoconuts(i), 1) : 1;
    },
    [](Village& v, int i, const Game&) { return v.RunAway(i), 1; },
    [](Village& v, int i, const Game&) { return v.BeJumpy(i), 1; },
};

// A script the villager does unless it dislikes the interest; a picker's
// answer is 1 either way.
template <int32_t disliked, void (Village::*script)(int)>
int UnlessDisliked(Village& v, int i, const Game&) {
  // The script is a member pointer given as a template argument, which keeps each instance a plain
  // function that fits a Choice row.
  if (!v.Dislikes(i, disliked)) (v.*script)(i);
  return 1;
}
template <void (Village::*script)(int)>
int Always(Village& v, int i, const Game&) {
  (v.*script)(i);
  return 1;
}

// Recreation, by Random(12).
constexpr Choice kRecreation[] = {
    [](Village& v, int i, const Game& g) {
      // Disliking either the swimming or the ocean is enough to refuse. The 0 lets Think go on to
      // culture, unlike the rows below that answer 1 after a dislike.
      if (v.Dislikes(i, Interest::Swimming) || v.Dislikes(i, Interest::TheOcean)) return 0;
      if (g.IsFishStockExhausted()) return 0;
      return v.GoSwimming(i), 1;
    },
    UnlessDisliked<Interest::Dancing, &Village::Dance>,
    UnlessDisliked<Interest::Talking, &Village::Socialize>,
    UnlessDisliked<Interest::Sand, &Village::StrollOnBeach>,
    UnlessDisliked<Interest::Resting, &Village::Relax>,
    Always<&Village::Exercise>,
    [](Village& v, int i, const Game&) {
      if (!v.Dislikes(i, Interest::Swimming)) v.DiveIntoPond(i, true);
      return 1;
    },
    UnlessDisliked<Interest::Swimming, &Village::SwimInPond>,
    [](Village& v, int i, const Game&) {
      // The same dive a second time doubles its weight: 2 draws of 12. SwimInPond is listed twice
      // to the same effect.
      if (!v.Dislikes(i, Interest::Swimming)) v.DiveIntoPond(i, true);
      return 1;
    },
    Always<&Village::EnjoyPond>,
    UnlessDisliked<Interest::Sand, &Village::RelaxAlongShore>,
    UnlessDisliked<Interest::Swimming, &Village::SwimInPond>,
};

// Curiosity, by Random(6): what the island shows once its work is done.
constexpr Choice kCuriosity[] = {
    [](Village& v, int i, const Game& g) {
      // Both outcomes start something, so this row has no refusal: the bushes before the briars
      // are cleared, the gong's casing afterwards.
      Done(g, WorkTarget::Briars) ? v.AdmireGongEncasement(i) : v.InspectThornyBushes(i);
      return 1;
    },
    [](Village& v, int i, const Game& g) {
      Done(g, WorkTarget::Dam) ? v.SwimInPond(i) : v.LookAtSoilPatch(i);
      return 1;
    },
    [](Village& v, int i, const Game& g) {
      // Three stages, latest first: the mosaic once the ruins are dug out, the ancient place once
      // the dam stands, and before that a refusal. The later project must be tested first, or the
      // mosaic would stay hidden behind the finished dam.
      if (Done(g, WorkTarget::RuinsDig)) return v.AdmireMosaic(i), 1;
      if (Done(g, WorkTarget::Dam)) return v.ExploreAncientPlace(i), 1;
      return 0;
    },
    [](Village& v, int i, const Game& g) {
      return Done(g, WorkTarget::Herb1) ? 0 : (v.InspectStrangeFlower(i), 1);
    },
    [](Village& v, int i, const Game& g) {
      Done(g, WorkTarget::VineWall) ? v.ReadWallWritings(i) : v.LookAtVines(i);
      return 1;
    },
    [](Village& v, int i, const Game& g) {
      // From farming level 2 on, coconuts no longer arouse curiosity. Here an unreachable coconut
      // answers 0, where the children's rows answer 1.
      if (Level(g, TechArea::Farming) >= 2 || !CanReachCoconuts(v, i, g)) return 0;
      return v.ReachForCoconuts(i), 1;
    },
};

// Culture, by Random(6).
constexpr Choice kCulture[] = {
    [](Village& v, int i, const Game& g) {
      // The second draw is made only when a grave is in use; without graves the villager reflects
      // every time.
      if (g.AnyGraveUsed() && Random(100) < 50) {
        v.HonorTheDead(i);
      } else {
        v.Reflect(i);
      }
      return 1;
    },
    [](Village& v, int i, const Game& g) {
      // Before the dig is done nothing starts, yet the answer is 1, so Think ends there and
      // doesn't try its last choices.
      return Done(g, WorkTarget::RuinsDig) ? (v.AdmireMosaic(i), 1) : 1;
    },
    [](Village& v, int i, const Game& g) {
      return Done(g, WorkTarget::Briars) ? (v.AdmireGongEncasement(i), 1) : 1;
    },
    [](Village& v, int i, const Game&) { return v.DiveIntoPond(i, true), 1; },
    UnlessDisliked<Interest::Dancing, &Village::RainDance>,
    UnlessDisliked<Interest::Dancing, &Village::DanceInRing>,
};

// A baby's care by its nursing mother, by Random(6).
constexpr Choice kBabyCare[] = {
    Always<&Village::ChangeBaby>, Always<&Village::WashBaby>,   Always<&Village::ShowBabyTheOcean>,
    Always<&Village::IdleUnsure>, Always<&Village::IdleUnsure>, Always<&Village::IdleUnsure>,
};

// The row drawn from a table: Random(size of the table).
template <size_t N>
int DrawRow(const Choice (&table)[N], Village& village, int villager, const Game& game) {
  // N comes from the table itself, so adding a row shifts the odds without any other edit, and the
  // draw can't leave the table.
  return table[Random(static_cast<int>(N))](village, villager, game);
}

}  // namespace

// Works down a fixed order of claims: sickness, childhood, nursing, a burial, the taught task, a
// job, then leisure by kind. The first that takes the villager ends the decision, so moving a step
// changes who gets to do what. Many turns end with nothing started.
void Village::Think(int villager) {
  Villager* v = Get(villager);
  if (v == nullptr || v->inUse == 0) return;
  v->stuckCount = 0;
  SetStatusText(*v, TextId::Nothing);
  // Draws 0 to 65 stop here, so only 34 turns of 100 lead to a decision. The stuck count and the
  // status text are reset before this, on idle turns too.
  if (Random(100) <= 65) return;
  const GameRecord& record = game_->record;

  // Tested before childhood and nursing, so a sick child or a sick mother gets the sick activity.
  // With 100 percent the chooser never declines.
  if (v->sick != 0) {
    ChooseSickActivity(villager, 100);
    return;
  }
  if (v->IsChild()) {
    ChooseChildActivity(villager);
    return;
  }
  // A nursing mother goes no further: no burial, job or ordinary leisure. In 80 decisions of 100
  // she just holds the baby.
  if (v->IsNursing()) {
    v->heldItem = HeldItem::Baby;
    game_->QueueOneShot(TextId::FirstNursingMotherMessage);
    if (Random(100) < 20) DrawRow(kBabyCare, *this, villager, *game_);
    return;
  }

  if (const int corpse = FindFirstCorpse(); corpse >= 0) {
    // Anyone buries on 25 draws of 100. With healing of 50 or more a second draw follows, making
    // 0.25 + 0.75 * 0.70, about 78 in 100. The old queue is cleared first so that no earlier step
    // comes before the burial.
    if (Random(100) < 25 || (v->healing >= 50 && Random(100) < 70)) {
      ClearActions(villager);
      BuryTheDead(villager, corpse);
      return;
    }
  }
  if (v->taughtTask != TaughtTask::None && ResumeTaughtTask(villager)) return;
  // In hunger a villager without work takes free time at once. When ChooseFreeTime answers false,
  // as for a farmer with fish to catch, control falls through and the job is drawn a second time.
  if (record.food < kHungryBelow) {
    if (DoJob(villager, ChooseJobSkill(villager))) return;
    if (ChooseFreeTime(villager)) return;
  }
  if (DoJob(villager, ChooseJobSkill(villager))) return;
  // Both limits must hold. A best skill of 45 with a total of 60 goes to free time; the same best
  // with a total of 80 goes on to the choosers below.
  if (GetBestSkill(villager) < kCarefreeBest && GetSkillSum(villager) < kCarefreeTotal) {
    ChooseFreeTime(villager);
    return;
  }
  // From here on 1 means the turn is used and 0 passes it to the next chooser, so the order of the
  // calls is also their priority.
  if (ChooseRefreshment(villager) == 1) return;
  if (ChooseCuriosity(villager) == 1) return;
  // Below 4000 food the decision ends here, with nothing started if refreshment and curiosity both
  // declined.
  if (record.food < kPlentyOfFood) return;
  if (ChooseRecreation(villager) == 1) return;
  if (Random(100) <= game_->GetCultureActivityChance() && ChooseCultureActivity(villager) == 1) return;
  // The last resort: the answers are ignored because nothing follows, and either chooser may still
  // decline and leave the villager idle.
  if (Random(2) == 0) {
    ChooseRefreshment(villager);
  } else {
    ChooseMood(villager);
  }
}

// True means the task was taken up and Think must stop; false sends it on to the job choice,
// whether the task was kept or forgotten.
bool Village::ResumeTaughtTask(int villager) {
  Villager* v = Get(villager);
  if (v == nullptr) return false;
  const GameRecord& record = game_->record;
  // One who likes work skips these dice. One who dislikes it goes on in 0.80 * 0.60, or 48 cases
  // of 100; one who is indifferent in 80, and in 48 as well once food reaches 4000.
  if (!Likes(villager, Interest::Work)) {
    if (Random(100) < 20) return false;
    if (Random(100) < 40 && (record.food >= kPlentyOfFood || Dislikes(villager, Interest::Work)))
      return false;
  }
  const TaughtRow* row = TaughtRowOf(v->taughtTask);
  // Points into the villager's own skill values, and stays null for a task without a row, which
  // the next test relies on.
  const int32_t* skill = row != nullptr ? SkillField(*v, row->skill) : nullptr;
  // An unknown task (a damaged save) is forgotten as one the villager cannot do.
  if (skill == nullptr || *skill < kTaskSkill) {
    v->taughtTask = TaughtTask::None;
    return false;
  }
  // True of the herbs: the task is kept, but it is pursued through ChooseFreeTime instead.
  if (row->resume == nullptr) return false;
  if (row->project != 0 && Done(record, row->project)) {
    v->taughtTask = TaughtTask::None;
    return false;
  }
  row->resume(*this, villager);
  return true;
}

// Refusals come first, then a noisy pick of the best skill, then the player's or villager's
// preferredSkill may replace it, and last the skill's own value decides whether work is done at
// all. Skill::None means no job this time.
int32_t Village::ChooseJobSkill(int villager) {
  const Villager* v = Get(villager);
  if (v == nullptr) return Skill::None;
  // The two refusals add up: one who dislikes work passes both in 0.85 * 0.30, about 26 cases of
  // 100, while one who likes it passes untouched.
  if (Random(100) < 15 && !Likes(villager, Interest::Work)) return Skill::None;
  if (Dislikes(villager, Interest::Work) && Random(100) < 70) return Skill::None;

  // A noisy best skill: each skill is looked at with 85 %.
  int32_t skill = Skill::None, value = 0;
  // Farming is taken whatever its value; the later skills must be strictly higher, so a tie stays
  // with the earlier one. Parenting counts 15 less: 40 against farming 30 compares as 25 and
  // loses.
  if (Random(100) > 15) skill = Skill::Farming, value = v->farming;
  if (Random(100) > 15 && v->parenting - 15 > value) skill = Skill::Parenting, value = v->parenting - 15;
  if (Random(100) > 15 && v->building > value) skill = Skill::Building, value = v->building;
  if (Random(100) > 15 && v->healing > value && !(Dislikes(villager, Interest::Medicine) && Random(100) < 50))
    skill = Skill::Healing, value = v->healing;
  if (Random(100) > 15 && v->research > value) skill = Skill::Research, value = v->research;

  const int32_t* preferred = SkillField(*v, v->preferredSkill);
  // The preference replaces even a better skill, and its full value is used, without the 15 taken
  // off parenting above. A null pointer means there is no such skill to prefer.
  if (preferred != nullptr && v->preferredSkill != skill && Random(100) <= 85) {
    skill = v->preferredSkill;
    value = *preferred;
  }
  // Skill raises the odds: a value of 6 works on 46 draws of 100, and from 60 on the draw can't
  // fail. Below 6 there is no work.
  if (value < kTaskSkill || Random(100) >= value + 40) return Skill::None;
  // Without the preference, parenting is dropped in three of four cases, on top of its handicap in
  // the pick.
  if (skill == Skill::Parenting && v->preferredSkill != Skill::Parenting && Random(100) < 75)
    return Skill::None;
  return skill;
}

// False comes back only for a missing villager or a farmer who still has food to gather; otherwise
// the turn counts as spent.
bool Village::ChooseFreeTime(int villager) {
  Villager* v = Get(villager);
  if (v == nullptr) return false;
  const GameRecord& record = game_->record;

  if (const TaughtRow* row = TaughtRowOf(v->taughtTask); row != nullptr) {
    const int32_t* skill = SkillField(*v, row->skill);
    // A looser bar than in ResumeTaughtTask: a skill of 1 will do here instead of 6, and on easy
    // even 0.
    if (*skill >= 1 || record.difficulty == Difficulty::Easy) {
      if (row->task == TaughtTask::Herbs) {
        const auto& herb = kHerbStudies[Random(4)];
        if (Done(record, herb.project)) {
          herb.study(*this, villager);
          return true;
        }
      } else if (row->freeTime != nullptr) {
        if (row->project != 0 && Done(record, row->project)) {
          v->taughtTask = TaughtTask::None;
        } else {
          row->freeTime(*this, villager);
        }
        return true;
      }
    }
  }

  // A skill of 20 or more gives up leisure while there are fish or crops, or more than 5 coconuts
  // at farming level 2. With all of these lacking, the farmer rests like the others.
  if (v->farming >= kFarmerSkill) {
    if (record.fishStock > 0 || record.crops > 0) return false;
    if (Level(record, TechArea::Farming) >= 2 && record.coconuts > 5) return false;
  }
  if (ShareTheStew(*this, villager, *game_)) return true;
  switch (Random(4)) {
    case 0:
      SetStatusText(*v, TextId::Strolling);
      PushAction(villager, ActionType::Wander, 0, 0, Random(15) + 5, PushMode::Append, kIdleSpeed);
      StartAction(villager);
      break;
    case 1:
      StrollBored(villager);
      break;
    case 2:
      IdleUnsure(villager);
      break;
    default:
      StrollThinking(villager);
      break;
  }
  return true;
}

// On 84 draws of 100 the child plays. One who likes playing draws from the short table alone and
// answers true whatever the row said.
bool Village::ChooseChildActivity(int villager) {
  if (Get(villager) == nullptr || Random(100) < 16) return false;
  if (Likes(villager, Interest::Playing)) {
    DrawRow(kPlayfulPlay, *this, villager, *game_);
    return true;
  }
  return DrawRow(kChildPlay, *this, villager, *game_) != 0;
}

// Goes on in 64 cases of 100. A ready stew comes before the three ordinary choices.
int Village::ChooseRefreshment(int villager) {
  Villager* v = Get(villager);
  if (v == nullptr || Random(100) < 36) return 0;
  const GameRecord& record = game_->record;
  if (ShareTheStew(*this, villager, *game_)) return 1;
  switch (Random(3)) {
    case 0:
      // Draws 0 and 3 both fall to the default, so cooling the feet is twice as likely as the
      // laundry or a drink.
      switch (Random(4)) {
        case 1:
          // A disliked laundry starts nothing but still answers 1, so Think looks no further.
          if (!Dislikes(villager, Interest::Laundry)) DoLaundry(villager);
          break;
        case 2:
          GetDrink(villager);
          break;
        default:
          CoolFeetInStream(villager);
          break;
      }
      break;
    case 1:
      Likes(villager, Interest::Eating) ? Eat(villager) : SwimInPond(villager);
      break;
    default:
      // An empty store answers 0, leaving Think free to try curiosity instead of ending the turn
      // on a meal that can't be had.
      if (record.food < 1) return 0;
      Eat(villager);
      break;
  }
  return 1;
}

// Passes the first draw in 69 cases of 100; a row may still refuse after that, which gives 0 just
// the same.
int Village::ChooseRecreation(int villager) {
  if (Get(villager) == nullptr || Random(100) < 31) return 0;
  return DrawRow(kRecreation, *this, villager, *game_);
}

int Village::ChooseCuriosity(int villager) {
  if (Get(villager) == nullptr || Random(100) < 41) return 0;
  return DrawRow(kCuriosity, *this, villager, *game_);
}

// This 49 in 100 comes on top of the culture chance Think has already drawn against, so the two
// multiply.
int Village::ChooseCultureActivity(int villager) {
  if (Get(villager) == nullptr || Random(100) < 51) return 0;
  return DrawRow(kCulture, *this, villager, *game_);
}

int Village::ChooseMood(int villager) {
  if (Get(villager) == nullptr || Random(100) < 51) return 0;
  Random(2) == 0 ? RainDance(villager) : FeelLonely(villager);
  return 1;
}

// The draw is at most 99, so a percent of 99 or more never declines. Eating takes one case in
// three, and only with food in store; all else falls to feeling unwell.
int Village::ChooseSickActivity(int villager, int percent) {
  if (Get(villager) == nullptr || Random(100) > percent) return 0;
  if (Random(3) == 2 && game_->record.food >= 1) {
    Eat(villager);
  } else {
    FeelUnwell(villager);
  }
  return 1;
}

// Unlike ResumeTaughtTask it weighs neither liking for work nor skill: any building task with an
// unfinished project is taken up. A finished one is forgotten, so that it isn't tried again.
bool Village::BuildTaughtTask(int villager) {
  Villager* v = Get(villager);
  const TaughtRow* row = v != nullptr ? TaughtRowOf(v->taughtTask) : nullptr;
  if (row == nullptr || row->skill != Skill::Building) return false;
  if (Done(game_->record, row->project)) {
    v->taughtTask = TaughtTask::None;
    return false;
  }
  row->resume(*this, villager);
  return true;
}
