// The group and social scripts: stories and lessons, the greeting of the
// guiding hand, a couple going indoors, chats, jumpy play and tag.
// To add a script: declare it in VillageGroupScripts.inc, write it here from ScriptSteps.
#include "engine/Random.h"
#include "engine/Types.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "island/village/ScriptSteps.h"
#include "island/village/Village.h"

namespace {

constexpr int32_t kGiggles = 94;
constexpr Point kLessonRows{902, 839};
constexpr Point kGreetingRows{919, 704};
constexpr Span kStoryX{976, 1005}, kStoryY{831, 840};
constexpr Span kAudienceX{900, 1019}, kAudienceY{790, 809};
constexpr int32_t kChatTexts[] = {TextId::Chatting,    TextId::TellingJoke, TextId::Arguing,
                                  TextId::Complaining, TextId::Praising,    TextId::Teaching,
                                  TextId::TellingStory};
constexpr const char* kItText = "Playing tag - \"It\" ";

// Members of a group stand in rows of five, each row 30 pixels higher and
// further left, in slot order.
class Rows {
 public:
  explicit Rows(Point base) : base_(base) {}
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
  const int32_t atX = x + dx();
  const int32_t atY = y + dy();
  s.Walk(atX, atY, speed);
}

}  // namespace

void Village::TellStory(int villager) {
  ScriptSteps s = ScriptFor(villager, "TellStory");
  if (!s) return;
  s.Status(TextId::TellingStory);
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
  if (Random(100) < 35) s.Walk(kAudienceX, kAudienceY);
  s.Sit(Draw(13, 22)).Start();
}

void Village::SitForAWhile(int villager, uint32_t seconds) {
  ScriptSteps s = ScriptFor(villager, "SitForAWhile");
  if (!s) return;
  s.Status(TextId::Sitting).Sit(seconds).Start();
}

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
  const int32_t item = HeldItem::Driftwood + Random(6);
  ClearActions(villager);
  s.Status(TextId::TeachingChildren).Walk(763, 684, WalkSpeed::Hurry).Walk(812, 618, WalkSpeed::Hurry);
  s.Crouch(1).Hide(3).Hold(item).Walk(811, 835).Walk(816, 868).Walk(833, 853).Drop();
  s.Face(Facing::UpRight, 0).Practise(Skill::Parenting);
  // Eight gestures, never the same twice running.
  int previous = 1;
  for (int i = 0; i < 8; ++i) {
    int gesture = Jitter(4);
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
    if (pupil.inUse == 0 || pupil.isTotem != 0 || !pupil.IsChild() || pupil.health <= 0) continue;
    ScriptSteps p = ScriptFor(i, "TeachChildren");
    ClearActions(i);
    p.Status(TextId::AttendingLessons);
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
  for (int i = 0; i < kSlots && partner < 0; ++i) {
    const Villager& p = villagers[i];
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
  auto hop = [&] {
    WalkNear(
        s, x - 10, y + 56, [] { return Random(200) % 60; }, [] { return Random(200) % 60; },
        WalkSpeed::Hurry);
  };
  auto jump = [&] {
    if (jumps) s.Jump();
  };
  for (int i = 0; i < 10; ++i) {
    switch (Jitter(4)) {
      case 0:
        hop();
        break;
      case 1:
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
  if (!ScriptFor(villager, "PlayTag")) return;
  const int course = Random(3);
  int freeChildren = 0;
  for (int i = 0; i < kSlots; ++i) freeChildren += IsFreeChild(i) ? 1 : 0;
  if (freeChildren < 2) {
    ClearActions(villager);
    BeJumpy(villager);
    StartAction(villager);
    return;
  }
  for (int i = 0; i < kSlots; ++i) {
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
  auto toTheEnd = [&] {
    near(
        kTagEnds[course], [] { return Random(300) % 120; }, WalkSpeed::Hurry);
  };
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
  if (it && course != 0) giggle();
  toTheEnd();
  s.Face(Facing::DownLeft, 2);
  jump();
  toTheEnd();
  s.Start();
}
