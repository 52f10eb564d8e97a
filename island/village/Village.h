#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Types.h"
#include "game/VillageLink.h"
#include "island/village/Villager.h"

class CollectableSpawner;
class EffectSprites;
class Game;
class Graphics;
class GridImage;
class Image;
class Log;
class SceneryLayer;
class ScriptSteps;
class SoundBank;
class SoundEmitters;
class TextManager;
class WalkGrid;

// The pictures villagers are drawn from, owned by the village. A sheet that
// failed to load is an empty picture and draws nothing.
struct VillagerSheets {
  VillagerSheets();
  ~VillagerSheets();
  std::unique_ptr<Image> shadow;
  std::unique_ptr<GridImage> femaleBodies, maleBodies;      // 32 x 30: row bodyVariant
  std::unique_ptr<GridImage> femaleActions, maleActions;    // 9 x 30
  std::unique_ptr<GridImage> femaleHeads, maleHeads;        // 7 x 30: row headVariant, column headCell
  std::unique_ptr<GridImage> oldFemaleHeads, oldMaleHeads;  // 7 x 30
  std::unique_ptr<Image> focusCircle;
  std::unique_ptr<GridImage> carriedItems;  // 13 x 2: cell HeldItem
  std::unique_ptr<GridImage> collectables;  // 6 x 9
  std::unique_ptr<GridImage> skeleton;      // 4 x 1
  std::unique_ptr<GridImage> ripple;        // 4 x 1
  std::unique_ptr<GridImage> totems;        // 8 x 1
};

// The one owner of all villagers: 256 roster slots, the order they are drawn
// in and the links to the services their behaviour uses. Every villager
// behaviour is an operation on a slot index 0 to 255; -1 means no villager,
// and every operation given an index outside 0 to 255 does nothing (or
// answers "none").
class Village : public VillageLink {
 public:
  static constexpr int kSlots = kVillagerSlots;

  // The services a village works with.
  struct Links {
    Game& game;
    WalkGrid& walkGrid;
    SoundEmitters& soundEmitters;
    TextManager& text;
    EffectSprites& effects;
    SoundBank& sounds;
    SceneryLayer& scenery;
    CollectableSpawner& finds;
    Graphics* graphics;  // none in a test without drawing
  };
  // The one village, made from the services given when there is none yet.
  static Village& Make(const Links& links);
  // The one village; made on first use from the services that exist then.
  static Village* Instance();
  static void Destroy();

  // The first village made is the instance.
  explicit Village(const Links& links);
  ~Village() override;
  Village(const Village&) = delete;
  Village& operator=(const Village&) = delete;

  // ---- Records --------------------------------------------------------------

  // The slot's record, or null for an index outside the roster.
  Villager* Get(int villager);
  const Villager* Get(int villager) const;

  // ---- Creation -------------------------------------------------------------

  // Fills the lowest free slot and returns its index (-1 when all 256 are in
  // use). family -1 draws a new family; skill names the one skill that gets
  // skillValue (another value gives none); sex 0 and age -1 are drawn; x or y
  // 0 places the villager at random on that axis; founderLooks takes the looks
  // from the founders' tables. Parents count only when both names are given.
  int CreateVillagerEx(int32_t family, int32_t skill, int32_t skillValue, int32_t sex, int32_t age,
                       const char* fatherName, const char* motherName, int32_t fatherBody, int32_t fatherHead,
                       int32_t motherBody, int32_t motherHead, int32_t x, int32_t y,
                       bool founderLooks) override;
  // A newcomer without parents, at a random spot in the village.
  int CreateVillager(int32_t family, int32_t skill, int32_t skillValue, int32_t sex, int32_t age);
  // A weaned baby, at a random spot in the village.
  int CreateBaby(int32_t family, int32_t skill, int32_t skillValue, int32_t sex, int32_t age,
                 const char* fatherName, const char* motherName, int32_t fatherBody, int32_t fatherHead,
                 int32_t motherBody, int32_t motherHead);
  // A twin or triplet of a baby just created: its double with the next first
  // name. -1 when the roster is full or the baby's slot is not in use.
  int CreateSibling(int baby);

  // Erects the villager's Elder Totem 10 pixels below it; returns the
  // totem's index (-1 when none could be made).
  int MakeElderTotem(int villager);
  // Erects the totems that are due: masters of three skills at 88 or more.
  void RaiseElderTotems();

  // ---- Skills, likes and dislikes -----------------------------------------

  // Adds delta to the skill and keeps it within 0 to 100; another skill
  // value changes nothing.
  void AddSkill(int villager, int32_t skill, int32_t delta);
  bool Likes(int villager, int32_t interest) const;
  bool Dislikes(int villager, int32_t interest) const;
  // The highest skill value, examined as parenting, building, healing,
  // farming, research (a later one wins only when greater); outSkill gets its
  // Skill, or 0 when the value is 0.
  int GetBestSkill(int villager, int32_t* outSkill = nullptr) const;
  int GetSkillSum(int villager) const;

  // ---- Names and texts --------------------------------------------------------

  // The first name of the list of a sex (2 female, anything else male) at an
  // index counted from 0; empty outside 0 to 124.
  static std::string FirstName(int32_t sex, int32_t index);
  // Writes the villager's first name; an empty text for a bad index.
  void GetFirstName(int villager, char* out, size_t capacity) const;
  // The villager's likes (or dislikes) as the detail screen lists them.
  void FormatLikes(int villager, char* out, size_t capacity) const;
  void FormatDislikes(int villager, char* out, size_t capacity) const;
  // The entries of a comma list named by the ids, in id order of the entries,
  // each with the blank its list gives it, joined by commas. -1 entries and
  // ids beyond the list are skipped.
  static std::string FormatInterests(const int32_t (&ids)[kInterestSlots], const char* list);

  // ---- The action queue and the update ----------------------------------------

  // mode 0 appends into the first free entry of 0 to 48 (none free: dropped),
  // mode 2 inserts in front of the running action, mode 1 does nothing. The
  // action is not started.
  void PushAction(int villager, int32_t type, int32_t x, int32_t y, uint32_t seconds, int32_t mode,
                  int32_t param);
  // Runs the start of the front action (an empty queue starts Idle).
  void StartAction(int villager);
  // Ends the front action and starts the next.
  void PopAction(int villager);
  // Empties the queue; a nursing mother keeps the baby in her arms.
  void ClearActions(int villager) override;
  // The per-frame update of every villager.
  void Update();
  // With that chance in percent, turns the head to a column that fits the facing.
  void LookAround(int villager, int percent);

  // Where a walk of the villager to (x, y) is sent: the point itself, or the
  // middle of the nearest cell it can enter when it cannot enter the point's
  // (a wall, the water for a child, off the island). Scripts queue walks so.
  Point ReachableTarget(int villager, int32_t x, int32_t y) const;

  // How the queue runs one action type: the start when an entry of it comes
  // to the front, and the work of each update while it runs. Null does nothing.
  struct ActionHandlers {
    void (Village::*start)(int villager) = nullptr;
    void (Village::*frame)(int villager) = nullptr;
  };
  // The handlers of a type; a type outside the table has none.
  static const ActionHandlers& HandlersOf(int32_t type);

  // ---- Picking and dragging -------------------------------------------------

  // Clears the selection, then marks and returns the topmost villager (in
  // draw order) whose sprite box holds the screen point; -1 if none. The
  // game's selected villager is left to the caller.
  int PickVillagerAt(int screenX, int screenY);
  // The lowest-index living villager other than excluded whose drop box holds the point.
  int PickDropTargetAt(int screenX, int screenY, int excluded) const;
  // A villager other than this one, in a Pose, whose drop box holds the point.
  int FindPosingPartnerAt(int villager, int screenX, int screenY) const;
  // Lifts the villager; false (and nothing changes) for a free slot or a corpse.
  bool BeginDrag(int villager);
  void MoveDraggedTo(int villager, int screenX, int screenY);
  void EndDrag(int villager);
  // No villager selected. A villager the player is carrying stays carried.
  void ClearSelection() override;

  // ---- Roster queries ----------------------------------------------------------

  int PickRandomVillager(bool adultsOnly) const;
  int PickRandomVillagerOfSex(bool adultsOnly, int32_t sex) const;
  int PickRandomVillagerOfSexAged(int32_t minAge, int32_t sex) const;
  int PickRandomChild() const;
  int FindFirstCorpse() const;
  // Frees the slot, record and all; the selection lets go of it.
  void FreeVillager(int villager);
  // The villager leaves the village at once, without a body or a grave: its
  // slot is free (the record stays readable until the slot is taken again),
  // and nothing keeps pointing at it: the selection, the previous villager,
  // the stew's effect, the outfit request and its positional sounds.
  void RemoveFromVillage(int villager);
  void SelectVillager(int villager) override;
  // Sets the villager's sick flag (the tutorial's healing step).
  void MakeSick(int villager) override;
  // Into the first free status slot; dropped when all ten are taken.
  void PostStatusMessage(int32_t textId);
  void SortDrawOrder();
  // The sprite's top left in world pixels; (0, 0) for an index outside the roster.
  Point GetVillagerPosition(int villager) const;
  // Walks a villager put down on blocked ground (or a child or a totem put
  // down in the water) diagonally toward (795, 1500) until its feet are on
  // ground it may stand on, emptying its plan.
  void NudgeOffBlockedGround(int villager);

  // ---- Drawing (VillageDrawing.cpp, VillageFigures.cpp) ------------------------

  // The gong's vision and every villager of the island view, at the camera,
  // in draw order; the caller sets the view's clip. Clears a passed vision,
  // starts the splashes of villagers in water, and draws random numbers.
  void DrawWorld();
  // Every villager on the overview map, a quarter of the world from (175, 41).
  void DrawOverview();
  // The detail screen's large figure of the villager with the babies she
  // nurses; now and then its head turns.
  void DrawPortrait(int villager);
  // The small figures of the villager's father and mother beside the portrait,
  // when both are known.
  void DrawParents(int villager);
  // The villager's still figure on its shadow in a dialog, at (x, y); the
  // portrait's head column goes back to 2.
  void DrawIcon(int villager, int x, int y);

  // ---- Persistence ------------------------------------------------------------

  // Packs the villagers in use, in slot order, into the tribe's villager block.
  bool SaveVillagers() override;
  // Rebuilds the roster from the tribe's villager block.
  bool LoadVillagers() override;
  void RebuildWalkGrid() override;
  // Gives every villager a fresh plan after a load (queues are not saved).
  void ReplanAfterLoad() override;

  // ---- A new tribe ------------------------------------------------------------

  // Every slot free, cleared whole and given a new game's starting values,
  // and the draw order back to slot order.
  void ResetForNewGame() override;
  void MakeFirstLike(int villager, int32_t interest) override;

  // ---- What the game asks ------------------------------------------------------

  VillagerFacts GetVillagerFacts(int villager) const override;
  void EatAtFeast(int villager) override;

  // ---- Behaviour --------------------------------------------------------------
  // Skill practice and work results.
  // One try of the skill: true when it worked (the skill may have grown);
  // false when it failed (the plan is dropped and the villager shakes its
  // head) or the skill is no skill.
  bool PractiseSkill(int villager, int32_t skill);
  void ResolveWork(int villager, int32_t target);

  // Whether the village has room for one more baby, by its people, its
  // finished huts and its complete collections.
  bool HousingAllowsBirth() const;
  // Starts a pregnancy of the mother when housing allows: trains her
  // parenting, keeps the father's family, name and looks and the skill the
  // baby is born with, and at the best medicine may make twins or triplets.
  void Conceive(int mother, int32_t fatherFamily, int32_t skill, int32_t skillValue, const char* fatherName,
                int32_t fatherHead, int32_t fatherBody);

  // The whole queue at once, as the catch-up of missed time plays it: the
  // practice, the healing search, the mating and the work take effect and
  // every other step is dropped unplayed and unstarted. The queue ends empty;
  // a villager who dies on the way does no more.
  void ResolveQueueAtOnce(int villager);

  // A villager's one-shot sound at its position, and the end of its sounds.
  void PlayVillagerSound(int villager, int32_t sound);
  void StopVillagerSounds(int villager);

  // The activity scripts and the work results, one file of declarations per
  // family beside its source. A new script goes into its family's files.
#include "island/village/VillageBuildingScripts.inc"
#include "island/village/VillageCareScripts.inc"
#include "island/village/VillageDecisions.inc"
#include "island/village/VillageFoodScripts.inc"
#include "island/village/VillageGroupScripts.inc"
#include "island/village/VillageLeisureScripts.inc"
#include "island/village/VillageScripts.inc"
#include "island/village/VillageWorkResults.inc"
#include "island/village/VillageWorkScripts.inc"

  // ---- Fields ---------------------------------------------------------------------

  uint32_t tick = 0;  // counts updates for the periodic draw-order sort
  std::array<Villager, kSlots> villagers{};
  std::array<int32_t, kSlots> drawOrder{};  // slot indices back to front
  VillagerSheets sheets;
  int32_t portraitHeadCell = 2;

 private:
  friend class ScriptSteps;

  // The lowest free slot, or -1.
  int FreeSlot() const;
  // The lowest free slot as a clean record in use; -1 (logged with what is
  // refused) when the roster is full.
  int TakeSlot(const char* refused);
  void FinishDouble(int index, const Villager& original, int32_t health);
  void BuryCorpse(int burier, int corpse);
  void SetStatusText(Villager& v, const char* text);
  void SetStatusText(Villager& v, int32_t textId);
  // Clears a slot for reuse; its position stays.
  void ResetSlot(Villager& v);
  // A random spot in the village.
  void RandomVillagePosition(Villager& v);
  void RunFrame(int villager);
  // The start and per-frame handlers of the action types, which only the queue
  // runs (a new action type goes into the table of VillageActionTable.cpp).
#include "island/village/VillageMovement.inc"

  // The instant actions: each acts once, on the first update that finds it
  // at the front, which has already marked it to end on the next.
  void DoPractiseSkill(int villager);
  void DoSetHeldItem(int villager);
  void DoDropHeldItem(int villager);
  void DoResolveWork(int villager);
  void DoSetFacingAndPose(int villager);
  void DoPlaySound(int villager);
  void DoStopSound(int villager);
  void DoBuryCorpse(int villager);
  void DoHintIfSelected(int villager);
  uint32_t Now() const;
  // The catch-up's healing: the healer tries each villager in turn, curing
  // the first sick one (or every one) its practice reaches.
  int HealAtOnce(int healer, bool everyone);
  // The catch-up's mating of the villager with every partner who qualifies.
  void MateAtOnce(int villager);

  Game* game_;
  WalkGrid* walkGrid_;
  Graphics* graphics_;
  Log* log_;
  SoundEmitters* soundEmitters_;
  TextManager* text_;
  EffectSprites* effects_;        // dust puffs and sparkles
  SoundBank* sounds_;             // sounds that belong to no villager's spot
  SceneryLayer* scenery_;         // rebuilt when work changes what stands on the island
  CollectableSpawner* finds_;     // the live find a child picks up
  int64_t lastUpdateClock_ = -1;  // to notice the game clock going back

  static Village* instance_;
};
