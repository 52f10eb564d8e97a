// The group and social scripts: stories and lessons, the greeting of the
// guiding hand, a couple going indoors, chats, jumpy play and tag; the
// celebrations of completed projects and the children watching the work.
// To add a script: declare it in VillageGroupScripts.inc, write it here from ScriptSteps.
#include "engine/Random.h"
#include "engine/Types.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "island/CollectableSpawner.h"
#include "island/SceneryLayer.h"
#include "island/WalkGrid.h"
#include "island/village/ScriptSteps.h"
#include "island/village/Village.h"

namespace {

// Writes scripts into villagers' action queues: a method takes a ScriptSteps from ScriptFor,
// chains walks, turns, stands and sounds onto it, and usually ends with Start. Group methods loop
// over the slots, pick who takes part and write one script per villager, with Rows or Spot handing
// out the places. Dislikes are looked up while a script is written, so they leave out steps rather
// than stop a script that is playing. Steps are added behind what the queue already holds, so
// either the method or its caller clears the queue first.
constexpr int32_t kGiggles = 94;
constexpr Point kLessonRows{902, 839};
constexpr Point kGreetingRows{919, 704};
constexpr Span kStoryX{976, 1005}, kStoryY{831, 840};
// Smaller y is higher on the screen: listeners at y 790 to 809 sit above the teller at y 831 to
// 840, who faces UpLeft towards them.
constexpr Span kAudienceX{900, 1019}, kAudienceY{790, 809};
// Socialize picks an entry with Random(7), so the number of entries and that 7 must change
// together.
constexpr int32_t kChatTexts[] = {TextId::Chatting,    TextId::TellingJoke, TextId::Arguing,
                                  TextId::Complaining, TextId::Praising,    TextId::Teaching,
                                  TextId::TellingStory};
constexpr const char* kItText = "Playing tag - \"It\" ";

// Members of a group stand in rows of five, each row 30 pixels higher and
// further left, in slot order.
class Rows {
 public:
  explicit Rows(Point base) : base_(base) {}
  // Each call uses up a place, so callers skip non-participants before asking and the rows get no
  // gaps. From base 902, 839 and before the jitter, the first five stand at x 902 to 1022, and the
  // sixth starts the next row at 872, 809.
  Point Next() {
    if (column_ > 4) {
      ++row_;
      column_ = 0;
    }
    const int32_t x = base_.x + (column_ - row_) * 30 + Jitter(9);
    const int32_t y = base_.y - row_ * 30 + Jitter(9);
    ++column_;
    return {x, y};
  }

 private:
  Point base_;
  int column_ = 0, row_ = 0;
};

// Ten beats of joy: now and then a jump or a dance, else a stand.
void Cheer(ScriptSteps& s) {
  for (int i = 0; i < 10; ++i) {
    // About one beat in five is lively, split evenly between jump and dance; the other four are
    // plain stands.
    if (Random(100) < 20) {
      // The jump keeps its seconds, so it ends on the next update.
      if (Random(100) < 50) {
        s.Jump(2);
      } else {
        s.Fidget(2 + Jitter(3));
      }
      s.Face(Facing::DownLeft, 2).Stand(3);
    } else {
      s.Stand(5);
    }
  }
}

// A walk to (x + dx draw, y + dy draw), the x draw first.
void WalkNear(ScriptSteps& s, int32_t x, int32_t y, int32_t (*dx)(), int32_t (*dy)(), int32_t speed) {
  // The draws go into locals because C++ leaves the evaluation order of function arguments open;
  // inside the Walk call, x and y could swap their random numbers.
  const int32_t atX = x + dx();
  const int32_t atY = y + dy();
  s.Walk(atX, atY, speed);
}

}  // namespace

// Does not clear the queue before adding its steps; TellChildAStory does that before calling.
void Village::TellStory(int villager) {
  ScriptSteps s = ScriptFor(villager, "TellStory");
  if (!s) return;
  s.Status(TextId::TellingStory);
  // A villager who dislikes children tells the story only when the draw is 0, about once in 70
  // tries; otherwise the queue is emptied and nothing is started.
  if (Dislikes(villager, Interest::Children) && Random(70) != 0) {
    ClearActions(villager);
    return;
  }
  s.Walk(kStoryX, kStoryY, WalkSpeed::Hurry).Face(Facing::UpLeft, 3).Stand(3).Work(Draw(3, 10));
  s.Face(Facing::UpLeft, 0).Stand(Draw(3, 5)).Practise(Skill::Parenting);
  s.Walk(kStoryX, kStoryY).Work(Draw(3, 10)).Stand(Draw(3, 7)).Start();
}

void Village::ListenToStory(int villager) {
  ScriptSteps s = ScriptFor(villager, "ListenToStory");
  if (!s) return;
  s.Status(TextId::ListeningToStory).Walk(kAudienceX, kAudienceY).Sit(Draw(10, 19));
  // About a third of the listeners change place once between the two sittings.
  if (Random(100) < 35) s.Walk(kAudienceX, kAudienceY);
  s.Sit(Draw(13, 22)).Start();
}

void Village::SitForAWhile(int villager, uint32_t seconds) {
  ScriptSteps s = ScriptFor(villager, "SitForAWhile");
  if (!s) return;
  s.Status(TextId::Sitting).Sit(seconds).Start();
}

// Leaves starting to the caller. Embraced calls StartAction for the partner, whose queue it has
// just cleared, while the villager's own steps wait behind the embrace still running.
void Village::GoIndoors(int villager) {
  ScriptSteps s = ScriptFor(villager, "GoIndoors");
  if (!s) return;
  s.Status(TextId::GoingIndoors);
  if (!Dislikes(villager, Interest::Dancing)) s.Fidget(2);
  s.Walk(304, 1410).Walk(344, 1389).Crouch(1).Hide(5 + Jitter(3)).Walk(344, 1389);
}

void Village::TeachChildren(int villager) {
  ScriptSteps s = ScriptFor(villager, "TeachChildren");
  if (!s) return;
  // Adding to Driftwood relies on six consecutive held item values beginning there. The same item
  // is fetched now and shown again in the gestures below.
  const int32_t item = HeldItem::Driftwood + Random(6);
  ClearActions(villager);
  s.Status(TextId::TeachingChildren).Walk(763, 684, WalkSpeed::Hurry).Walk(812, 618, WalkSpeed::Hurry);
  s.Crouch(1).Hide(3).Hold(item).Walk(811, 835).Walk(816, 868).Walk(833, 853).Drop();
  s.Face(Facing::UpRight, 0).Practise(Skill::Parenting);
  // Eight gestures, never the same twice running.
  int previous = 1;
  for (int i = 0; i < 8; ++i) {
    int gesture = Jitter(4);
    // A repeat moves on to the next gesture, with 3 wrapping to 0, so it cannot match the previous
    // one. As previous starts at 1, a first draw of 1 becomes 2 and the lesson never opens with
    // Work.
    if (gesture == previous) gesture = (gesture + 1) % 4;
    previous = gesture;
    switch (gesture) {
      case 0:
        s.Fidget(2 + Jitter(3));
        break;
      case 1:
        s.Work(2 + Jitter(3));
        break;
      case 2:
        s.Stand(2 + Jitter(3)).Face(Facing::UpRight, 0);
        break;
      default:
        s.Face(Facing::UpRight, 0).Hold(item).Stand(2 + Jitter(3)).Drop().Face(Facing::UpRight, 0);
        break;
    }
  }
  s.Face(Facing::UpRight, 0).Start();

  Rows rows(kLessonRows);
  for (int i = 0; i < kSlots; ++i) {
    const Villager& pupil = villagers[i];
    // Sick children and those carrying something are called in too, unlike the free children whom
    // TellChildAStory picks.
    if (pupil.inUse == 0 || pupil.isTotem != 0 || !pupil.IsChild() || pupil.health <= 0) continue;
    ScriptSteps p = ScriptFor(i, "TeachChildren");
    ClearActions(i);
    p.Status(TextId::AttendingLessons);
    // The starting position is read once, so all eight walks scatter around it instead of drifting
    // from one walk's end to the next.
    const int32_t x = pupil.x, y = pupil.y;
    for (int k = 0; k < 8; ++k)
      WalkNear(
          p, x - 10, y - 10, [] { return Jitter(20); }, [] { return Jitter(20); }, WalkSpeed::Hurry);
    const Point seat = rows.Next();
    p.Walk(seat.x, seat.y, WalkSpeed::Hurry).Jump().Fidget(9).Face(Facing::DownLeft, 2);
    Cheer(p);
    p.Start();
  }
}

void Village::GreetGuidingHand() {
  Rows rows(kGreetingRows);
  for (int i = 0; i < kSlots; ++i) {
    const Villager& v = villagers[i];
    // Adults and children both come; villagers who dislike crowds keep doing what they were doing,
    // as their queue is not touched.
    if (v.inUse == 0 || v.isTotem != 0 || v.health <= 0 || Dislikes(i, Interest::Crowds)) continue;
    ScriptSteps s = ScriptFor(i, "GreetGuidingHand");
    ClearActions(i);
    const Point place = rows.Next();
    s.Status(TextId::GreetingGuidingHand).Walk(place.x, place.y, WalkSpeed::Hurry);
    s.Jump()
        .Fidget(9)
        .Face(Facing::DownLeft, 2)
        .Stand(Draw(3, 6))
        .Face(Facing::DownLeft, 1)
        .Stand(Draw(3, 6));
    Cheer(s);
    s.Start();
  }
}

void Village::Socialize(int villager) {
  ScriptSteps s = ScriptFor(villager, "Socialize");
  if (!s) return;
  s.Status(kChatTexts[Random(7)]);
  const Villager& talker = villagers[villager];
  int partner = -1;
  // The search stops at the first suitable slot, so the lowest-numbered healthy adult is chosen
  // rather than the nearest one.
  for (int i = 0; i < kSlots && partner < 0; ++i) {
    const Villager& p = villagers[i];
    // Matching family and first name indices also count as the talker, even in another slot.
    const bool isTalker =
        i == villager || (p.familyIndex == talker.familyIndex && p.firstNameIndex == talker.firstNameIndex);
    if (p.inUse != 0 && p.isTotem == 0 && p.health > 0 && p.sick == 0 && !p.IsChild() && !isTalker)
      partner = i;
  }
  if (partner < 0) {
    // An empty queue is not started: the talker stands with its chat text.
    if (villagers[villager].actions[0].type != ActionType::Idle) s.Start();
    return;
  }
  // The partner is stopped before its position is read, so the talker walks to where it will be
  // waiting. For a partner at 500, 600 the goal is 520, 670, from where the talker turns UpLeft to
  // face it.
  ClearActions(partner);
  WaitForSomeone(partner);
  const Villager& p = villagers[partner];
  s.WalkInFront(p.x + 20, p.y + 70, WalkSpeed::Hurry);
  s.Face(Facing::UpLeft, 3).Stand(2).Work(1).Stand(2).Start();
}

void Village::BeJumpy(int villager) {
  ScriptSteps s = ScriptFor(villager, "BeJumpy");
  if (!s) return;
  s.Status(TextId::Jumpy);
  ClearActions(villager);
  const int32_t x = villagers[villager].x, y = villagers[villager].y;
  const bool jumps = !Dislikes(villager, Interest::Jumping);
  // Lands 10 left to 49 right of the starting x and 56 to 115 below the starting y. As 200 is not
  // a multiple of 60, offsets 0 to 19 come up slightly more often.
  auto hop = [&] {
    WalkNear(
        s, x - 10, y + 56, [] { return Random(200) % 60; }, [] { return Random(200) % 60; },
        WalkSpeed::Hurry);
  };
  // Villagers who dislike jumping still make the turns around it.
  auto jump = [&] {
    if (jumps) s.Jump();
  };
  for (int i = 0; i < 10; ++i) {
    switch (Jitter(4)) {
      case 0:
        hop();
        break;
      case 1:
        // Steps body and head together through directions 0 to 3, twice over.
        for (int turn = 0; turn < 8; ++turn) s.Face(turn % 4, turn % 4);
        hop();
        break;
      case 2:
        s.Face(Facing::UpRight, 0);
        jump();
        s.Face(Facing::DownLeft, 2);
        jump();
        break;
      default:
        s.Face(Facing::DownRight, 1);
        jump();
        s.Face(Facing::UpLeft, 3);
        jump();
        break;
    }
  }
  s.Start();
}

namespace {

// Where each course of tag ends: a spot near it, drawn anew each time.
constexpr Point kTagEnds[] = {{1120, 582}, {741, 980}, {549, 365}};  // by course 0, 1, 2

// The walks of courses 1 and 2, at the ordinary pace.
constexpr Point kSouthCourse[] = {{951, 770}, {943, 1115}, {1137, 1299}, {884, 1537}};
constexpr Point kWestCourse[] = {{982, 938}, {848, 1105}, {574, 1275}, {330, 1132}, {242, 867}, {448, 500}};

}  // namespace

bool Village::IsFreeChild(int villager) const {
  const Villager* v = Get(villager);
  return v != nullptr && v->inUse != 0 && v->isTotem == 0 && v->IsChild() && v->health > 0 && v->sick == 0 &&
         v->heldItem == HeldItem::Nothing;
}

void Village::PlayTag(int villager) {
  // Serves only as a check that the villager can take a script; TagPlayer asks for its own.
  if (!ScriptFor(villager, "PlayTag")) return;
  // Drawn once for the whole game, so that every player follows the same course.
  const int course = Random(3);
  int freeChildren = 0;
  for (int i = 0; i < kSlots; ++i) freeChildren += IsFreeChild(i) ? 1 : 0;
  // The count includes the villager itself if it is a free child, so two means one playmate. With
  // fewer it jumps about alone.
  if (freeChildren < 2) {
    ClearActions(villager);
    BeJumpy(villager);
    StartAction(villager);
    return;
  }
  for (int i = 0; i < kSlots; ++i) {
    // The villager who began the game is "It" and plays even if it is not a free child.
    if (i == villager || IsFreeChild(i)) TagPlayer(i, course, i == villager);
  }
}

void Village::TagPlayer(int villager, int course, bool it) {
  ScriptSteps s = ScriptFor(villager, "PlayTag");
  if (!s) return;
  ClearActions(villager);
  if (it) {
    s.StatusText(kItText);
  } else {
    s.Status(TextId::PlayingTag);
  }
  const bool jumps = !Dislikes(villager, Interest::Jumping);
  const bool dances = !Dislikes(villager, Interest::Dancing);
  auto jump = [&] {
    if (jumps) s.Jump();
  };
  auto dance = [&] {
    if (dances) s.Fidget(3 + Jitter(2));
  };
  // "It" reaches one giggle call on each course and the others two, so the chances nearly even
  // out: 10 percent against about 9.75.
  auto giggle = [&] {
    if (Random(100) < (it ? 10 : 5)) s.Sound(kGiggles);
  };
  auto near = [&](Point p, int32_t (*spread)(), int32_t speed) {
    const int32_t x = p.x + spread();
    const int32_t y = p.y + spread();
    s.Walk(x, y, speed);
  };
  auto toTheField = [&] {
    near(
        {851, 720}, [] { return Random(300) % 120; }, WalkSpeed::Hurry);
  };
  // Course indexes kTagEnds directly and so must stay within 0 to 2.
  auto toTheEnd = [&] {
    near(
        kTagEnds[course], [] { return Random(300) % 120; }, WalkSpeed::Hurry);
  };
  // The count is passed by hand and must match the array: 3, 4 and 6 points in the calls below.
  auto walkAll = [&](const Point* points, int count, int32_t speed) {
    for (int k = 0; k < count; ++k) s.Walk(points[k].x, points[k].y, speed);
  };

  toTheField();
  s.Fidget(10 + Jitter(4)).Face(Facing::UpRight, 0);
  jump();
  toTheField();
  s.Face(Facing::DownLeft, 2);
  jump();
  if (!it) giggle();
  toTheField();
  dance();

  switch (course) {
    case 0: {
      constexpr Point kNorth[] = {{380, 712}, {382, 602}, {547, 430}};
      walkAll(kNorth, 3, WalkSpeed::Hurry);
      if (!it) giggle();
      s.Walk(962, 426, WalkSpeed::Hurry);
      near(
          {1180, 642}, [] { return Jitter(48); }, WalkSpeed::Hurry);
      s.Fidget(3 + Jitter(2));
      if (it) giggle();
      break;
    }
    case 1:
      walkAll(kSouthCourse, 4, WalkSpeed::Walk);
      // "It" takes a detour by 503, 1501 while the others cut through 707, 1405; both routes meet
      // again at 643, 1239.
      if (it) {
        s.Walk(503, 1501).Walk(643, 1239);
        near(
            {801, 1040}, [] { return Jitter(48); }, WalkSpeed::Walk);
        dance();
      } else {
        s.Walk(707, 1405);
        giggle();
        s.Walk(643, 1239);
        near(
            {801, 1040}, [] { return Jitter(68); }, WalkSpeed::Walk);
        s.Fidget(3 + Jitter(2));
      }
      break;
    default:
      walkAll(kWestCourse, 6, WalkSpeed::Walk);
      s.Walk(Span{609, 668}, Span{425, 484});
      if (it) {
        dance();
      } else {
        giggle();
        s.Fidget(3 + Jitter(2));
      }
      break;
  }
  jump();
  // On course 0 "It" has already had its giggle call inside the switch.
  if (it && course != 0) giggle();
  toTheEnd();
  s.Face(Facing::DownLeft, 2);
  jump();
  toTheEnd();
  s.Start();
}

namespace {

constexpr int32_t kCheer = 91;

// Where a project's celebration gathers: x + Random(w), y + Random(h).
struct Spot {
  // Each width follows its own coordinate: {204, 223, 1049, 160} gives x 204 to 426 and y 1049 to
  // 1208.
  int32_t x, w, y, h;
  Point Draw() const {
    const int32_t atX = x + Random(w);
    return {atX, y + Random(h)};
  }
};
constexpr Spot kVillageSpot{838, 220, 720, 270};
constexpr Spot kGongSpot{614, 310, 205, 142};

struct CelebrationSpot {
  int32_t site;
  Spot spot;
};
constexpr CelebrationSpot kCelebrationSpots[] = {
    {WorkTarget::LovelyHut, {204, 223, 1049, 160}},
    {WorkTarget::LightFire, {844, 118, 736, 240}},
    {WorkTarget::Scarecrow, {1037, 340, 1015, 240}},
    {WorkTarget::Hospital, {659, 297, 1115, 111}},
    {WorkTarget::Dam, {1313, 220, 1010, 188}},
    {WorkTarget::CuttingTool, {737, 280, 656, 121}},
    {WorkTarget::StewPuzzle, {649, 280, 909, 88}},
    {WorkTarget::VineWall, {1367, 150, 853, 260}},
    {WorkTarget::RuinsDig, {1234, 350, 1362, 210}},
    {WorkTarget::Briars, kGongSpot},
    {WorkTarget::AlgaeEatingFish, {234, 168, 248, 360}},
    {WorkTarget::RestoredGong, {597, 340, 196, 108}},
    {WorkTarget::Hut1, {711, 298, 637, 139}},
    {WorkTarget::Hut2, {185, 168, 706, 312}},
    {WorkTarget::Hut3, {666, 237, 987, 170}},
};

// What an idle child watches: the first project under way past its mark.
struct WorkToWatch {
  int32_t project, progressAbove;
  const char* status;
  Spot spot;
  int32_t facing, head;
};
// Order is priority: a dig past 833 is watched even if the dam is also under way. The mark itself
// does not count, so the dam draws children from 71, not 70.
constexpr WorkToWatch kWorkToWatch[] = {
    {WorkTarget::RuinsDig, 833, "Watching the dig", {1082, 140, 1305, 80}, 1, 1},
    {WorkTarget::Dam, 70, "Watching the construction", {1437, 107, 1356, 22}, 3, 3},
    {WorkTarget::Briars, 500, "Watching the briars get cleared", {611, 264, 347, 19}, 3, 3},
    {WorkTarget::VineWall, 166, "Watching the vines get cleared", {1394, 68, 872, 120}, 0, 0},
    {WorkTarget::Hospital, 200, "Watching the construction", {714, 228, 1176, 40}, 1, 1},
    {WorkTarget::SewingHut, 66, "Watching the construction", {701, 43, 1468, 92}, 3, 3},
    {WorkTarget::Hut1, 225, "Watching the construction", {700, 38, 654, 105}, 3, 3},
    {WorkTarget::Hut2, 116, "Watching the construction", {591, 47, 845, 106}, 3, 3},
    {WorkTarget::Hut3, 150, "Watching the construction", {670, 60, 1058, 97}, 3, 3},
    {WorkTarget::LovelyHut, 66, "Watching the repair job", {491, 35, 1277, 97}, 3, 3},
};
// This and kScientists are fallbacks outside the table, so their project and progress fields are
// not read.
constexpr WorkToWatch kFishers{0, 0, "Looking for fish", {340, 28, 418, 138}, 3, 3};
constexpr WorkToWatch kScientists{0, 0, "Watching the scientists work", {1044, 66, 577, 76}, 3, 3};

}  // namespace

void Village::StartCelebration(int32_t site) {
  // The grid is built first and an active find marked on it afterwards, all before any celebrant's
  // walk is queued.
  walkGrid_->Build();
  if (finds_->IsActive()) finds_->MarkGrid();
  scenery_->Rebuild();
  // Cleared only after someone has been sent, so the cheer goes to the first villager who takes
  // part, not to a skipped slot.
  bool first = true;
  for (int i = 0; i < kSlots; ++i) {
    const Villager& v = villagers[i];
    // A free slot keeps the health of whoever held it last: only villagers count.
    if (v.inUse == 0 || v.isTotem != 0 || v.health <= 0 || v.sick != 0 || Dislikes(i, Interest::Crowds))
      continue;
    if (v.IsChild() && v.heldItem != HeldItem::Nothing) continue;  // on its way with a find
    ClearActions(i);
    Celebrate(i, site, first);
    first = false;
  }
}

void Village::Celebrate(int villager, int32_t site, bool withSound) {
  ScriptSteps s = ScriptFor(villager, "Celebrate");
  if (!s) return;
  const bool gongPiece = site == WorkTarget::BoxedGongPiece || site == WorkTarget::SunkenGongPiece ||
                         site == WorkTarget::InlaidGongPiece;
  Spot spot = kVillageSpot;
  if (gongPiece) {
    // Gong pieces bypass the table: the crowd gathers at the gong once the briars are done, and at
    // the village spot before that.
    if (game_->record.projects[WorkTarget::Briars].done != 0) spot = kGongSpot;
  } else {
    // A site without a row keeps the village spot.
    for (const CelebrationSpot& c : kCelebrationSpots)
      if (c.site == site) spot = c.spot;
  }
  const Point to = spot.Draw();
  s.Status(TextId::Celebrating).Walk(to.x, to.y, WalkSpeed::Hurry);
  if (withSound) s.Sound(kCheer);
  // Disliking dancing rules out the jumps as well. Of the rest, 65 percent dance for 10 to 25; the
  // others jump four or six times, unless they dislike jumping.
  if (!Dislikes(villager, Interest::Dancing)) {
    if (Random(100) < 65) {
      s.Fidget(10 + Random(16));
    } else if (!Dislikes(villager, Interest::Jumping)) {
      s.Jump().Jump().Jump().Jump();
      if (Random(100) < 50) s.Jump().Jump();
    }
  }
  s.Start();
}

void Village::WatchWork(int villager) {
  ScriptSteps s = ScriptFor(villager, "WatchWork");
  if (!s) return;
  const GameRecord& record = game_->record;
  const WorkToWatch* watch = nullptr;
  for (const WorkToWatch& w : kWorkToWatch) {
    const ProjectState& p = record.projects[w.project];
    if (p.done == 0 && p.progress > w.progressAbove) {
      watch = &w;
      break;
    }
  }
  if (watch == nullptr) {
    const bool fish = record.fishStock > 0 || record.projects[WorkTarget::AlgaeEatingFish].done != 0;
    // The conditional covers the whole && test: with fish about, a quarter look for them; without,
    // no draw is made and the scientists are watched.
    watch = fish && Random(100) < 25 ? &kFishers : &kScientists;
  }
  s.StatusText(watch->status);
  // Each look draws a fresh place in the same area, so the child shifts about once while watching.
  for (int look = 0; look < 2; ++look) {
    const Point to = watch->spot.Draw();
    s.Walk(to.x, to.y, WalkSpeed::Run).Face(watch->facing, watch->head).Stand(15);
  }
  s.Start();
}
