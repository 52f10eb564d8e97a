// The leisure, sight and happening scripts: the island's sights, the gong,
// swimming and the pond, nature's call, loneliness and the unsure stroll, the
// happenings' gatherings; the strolls that show a villager's worries, walks by
// the pond, the beach and the burial ground, dances, the stream, laundry and
// exercise, the curious looks of children, and the slow rests of the sick.
// Only the exercise practises a skill; only the gong's ringing yields work.
// To add a script: declare it in VillageLeisureScripts.inc, write it here from ScriptSteps.
#include <iterator>

#include "engine/Random.h"
#include "engine/Types.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "island/village/ScriptSteps.h"
#include "island/village/Village.h"

namespace {

// These sound numbers go to ScriptSteps::Sound unchanged, so each must match the sound it is meant
// to play.
constexpr int32_t kBabyGurgle = 1, kSneeze = 18, kSplash = 65, kGong = 99;

// Each X and Y pair belongs together: the two spans bound the rectangle in which a walk's target
// lies.
constexpr Span kMosaicX{1230, 1599}, kMosaicY{1380, 1559};
constexpr Span kGongX{666, 775}, kGongY{210, 219};
constexpr Span kCrowdX{585, 894}, kCrowdY{225, 347};
constexpr Span kWallX{1550, 1553}, kWallY{1007, 1060};
constexpr Span kSwimX{38, 207}, kSwimY{276, 500};
constexpr Span kBushesX{80, 311}, kBushesY{1559, 1615};

// The climb from the pond's near edge up the rocks to the ledge.
constexpr Point kPondClimb[] = {{1350, 556}, {1349, 521}, {1295, 506}, {1324, 487},
                                {1323, 453}, {1335, 426}, {1354, 404}};

// How a villager waits in the bushes, by its name.
constexpr int32_t kNaturePostures[] = {Posture::Sit, Posture::Stand, Posture::CrouchPose};

// Both chances are thresholds for Random(100), which gives 0 to 99. A threshold of 51 is passed by
// 0 to 50, so it means 51 in 100.
constexpr int kObserverJumpChance = 10;
constexpr int kUnsureStrollChance = 51;
// The test against this is strict in both IdleUnsure and StrollMood: 299 units of food cause
// worry, 300 do not.
constexpr int32_t kWorriedFood = 300;

}  // namespace

// ScriptFor can yield an empty script, and then the method leaves before queueing anything.
// Otherwise the steps are chained in the order they should happen, and Start comes last.
void Village::AdmireMosaic(int villager) {
  ScriptSteps s = ScriptFor(villager, "AdmireMosaic");
  if (!s) return;
  s.Status(TextId::AdmiringMosaic).Walk(kMosaicX, kMosaicY).CrouchPose(1);
  // The three outcomes are equally likely. The default branch stands for the last value, so a new
  // case also needs a larger argument to Random.
  switch (Random(3)) {
    case 0:
      // A villager who dislikes dancing draws no substitute here; its visit is just the walk and
      // the short crouch queued above.
      if (!Dislikes(villager, Interest::Dancing)) s.Fidget(10);
      break;
    case 1:
      s.Crouch(Draw(8, 17));
      break;
    default:
      s.Crouch(1).Stand(1).Walk(kMosaicX, kMosaicY).Crouch(1).Stand(1).Crouch(1).Stand(1);
      s.Walk(kMosaicX, kMosaicY).Crouch(1).Stand(1).Crouch(1).Stand(1);
      break;
  }
  s.Start();
}

void Village::AdmireGongEncasement(int villager) {
  ScriptSteps s = ScriptFor(villager, "AdmireGongEncasement");
  if (!s) return;
  s.Status(TextId::AdmiringGong).Walk(kGongX, kGongY).Face(Facing::UpLeft, 3).Stand(Draw(3, 5));
  s.Walk(kGongX, kGongY).Face(Facing::UpRight, 0).Stand(Draw(3, 8)).Start();
}

void Village::RingGong(int villager) {
  ScriptSteps s = ScriptFor(villager, "RingGong");
  if (!s) return;
  s.Status(TextId::RingingGong).Walk(709, 232).Face(Facing::UpRight, 0).Stand(2);
  // This is the one call of Result in these scripts. It follows the strike and the sound, ahead of
  // the optional jump, so a villager who dislikes jumping still gets the ringing counted.
  s.Walk(698, 184).Work(2).Sound(kGong).Result(WorkTarget::RingGong);
  if (!Dislikes(villager, Interest::Jumping)) s.Jump();
  s.Stop().Walk(709, 232).Face(Facing::UpRight, 0).Stand(5).Start();
}

void Village::ObserveGong(int villager) {
  ScriptSteps s = ScriptFor(villager, "ObserveGong");
  if (!s) return;
  s.Status(TextId::ObservingGong).Walk(kCrowdX, kCrowdY, WalkSpeed::Run);
  // The chance is drawn before the dislike is looked up, so the same number of random values is
  // used whether or not the villager likes jumping.
  if (Random(100) < kObserverJumpChance && !Dislikes(villager, Interest::Jumping)) s.Jump();
  s.Stand(Draw(4, 13)).Start();
}

void Village::ReadWallWritings(int villager) {
  ScriptSteps s = ScriptFor(villager, "ReadWallWritings");
  if (!s) return;
  s.Status(TextId::ReadingWall);
  // The spans and Draw are evaluated anew on each pass, so the second reading can take another
  // spot by the wall and last a different time.
  for (int i = 0; i < 2; ++i) s.Walk(kWallX, kWallY).Face(Facing::UpRight, 0).TurnAway(Draw(7, 21));
  s.Start();
}

void Village::InspectStrangeFlower(int villager) {
  ScriptSteps s = ScriptFor(villager, "InspectStrangeFlower");
  if (!s) return;
  s.Status(TextId::CuriousAboutFlower).Walk(1070, 349).Walk(970, 190);
  // Four equally likely ways to look at the flower. The default takes the value 3, so the argument
  // of Random and the number of branches must change together.
  switch (Random(4)) {
    case 0:
      s.TurnAway(3).Face(Facing::UpRight, 3).TurnAway(3);
      break;
    case 1:
      s.TurnAway(5);
      break;
    case 2:
      s.TurnAway(3).Face(Facing::UpLeft, 0).TurnAway(3);
      break;
    default:
      s.TurnAway(3).Face(Facing::UpRight, 3).TurnAway(2).Face(Facing::UpLeft, 3).TurnAway(2);
      break;
  }
  s.Start();
}

void Village::GoSwimming(int villager) {
  ScriptSteps s = ScriptFor(villager, "GoSwimming");
  if (!s) return;
  s.Status(TextId::GoingSwimming).Walk(kSwimX, kSwimY, WalkSpeed::Hurry).Swim(Draw(5, 14)).Start();
}

// With fromAfar the villager first climbs the rocks, which is the only part that needs a head for
// heights. Without it both the check and the climb are skipped and the walk goes straight to the
// ledge. SwimInPond calls this with fromAfar set to add a dive to its own steps.
void Village::DiveIntoPond(int villager, bool fromAfar) {
  ScriptSteps s = ScriptFor(villager, "DiveIntoPond");
  if (!s) return;
  s.Status(TextId::EnjoyingPond);
  if (fromAfar) {
    // The refusal is decided before the first climbing step is added, so no part of the climb is
    // queued here for a villager who will not go up. Start is not called on this path.
    if (Dislikes(villager, Interest::Heights)) {
      RefuseAndRunAway(villager, false);
      return;
    }
    for (const Point& p : kPondClimb) s.Walk(p.x, p.y);
  }
  s.Walk(1440, 386).Walk(1414, 439);
  // Dislike of jumping removes only the dive and its splash; the villager still visits the ledge
  // and walks on to the final point.
  if (!Dislikes(villager, Interest::Jumping)) s.Dive().Sound(kSplash);
  s.Walk(1220, 613).Stop().Start();
}

void Village::AnswerNatureCall(int villager) {
  ScriptSteps s = ScriptFor(villager, "AnswerNatureCall");
  if (!s) return;
  // The posture follows from the name index, not from chance, so a villager keeps the same one as
  // long as its index stays the same. Index 7 gives 7 % 3 = 1, which is Stand. The 3 must match
  // the length of kNaturePostures.
  const int32_t posture = kNaturePostures[villagers[villager].firstNameIndex % 3];
  s.Status(TextId::NatureCalling)
      .Walk(kBushesX, kBushesY, WalkSpeed::Run)
      .Pose(Draw(15, 24), posture)
      .Start();
}

void Village::FeelLonely(int villager) {
  ScriptSteps s = ScriptFor(villager, "FeelLonely");
  if (!s) return;
  // The status is a literal string here, while the other scripts that show a status pass a TextId.
  s.StatusText("A little bit lonely");
  // An even choice between two far-apart places to sit; both branches share the long rest that
  // follows.
  if (Random(100) < 50) {
    s.Walk(Span{170, 235}, Span{127, 177}, WalkSpeed::Slow);
  } else {
    s.Walk(Span{1005, 1115}, Span{1498, 1569}, WalkSpeed::Slow);
  }
  s.Sit(Draw(15, 19)).TurnAway(Draw(3, 5)).Sit(Draw(15, 39)).Start();
}

void Village::IdleUnsure(int villager) {
  ScriptSteps s = ScriptFor(villager, "IdleUnsure");
  if (!s) return;
  // Nursing is read once and steers three things: the status, where it outranks low food, the
  // gurgle, and whether the second walk may happen.
  const bool nursing = villagers[villager].IsNursing();
  if (nursing) {
    s.Status(TextId::CaringForBaby);
  } else {
    s.Status(game_->record.food < kWorriedFood ? TextId::WorriedAboutFood : TextId::UnsureWhatToDo);
  }
  s.Walk(Span{909, 1069}, Span{738, 999}, WalkSpeed::Slow);
  // The gurgle is queued after the walk, so it belongs to the arrival. StrollThinking queues it
  // before its first leg instead.
  if (nursing) s.Sound(kBabyGurgle);
  s.Sit(Draw(2, 6));
  // A mother stays with her baby.
  if (Random(100) < kUnsureStrollChance && !nursing) {
    s.Walk(Span{842, 971}, Span{738, 997}, WalkSpeed::Slow).Wave(4);
  }
  s.Sit(Draw(5, 11)).Stop().Start();
}

// No status is set in this script; it adds only the walk and the wait.
void Village::GatherNearCentre(int villager) {
  ScriptSteps s = ScriptFor(villager, "GatherNearCentre");
  if (!s) return;
  // Adding two draws favours the middle of the range over its ends. The first gives 0 to 179 and
  // the second 0 to 39, so x lies from 781 to 999, and y likewise from 650 to 691.
  const int32_t x = 781 + Random(180) + Random(40);
  const int32_t y = 650 + Random(3) + Random(40);
  s.Walk(x, y).Stand(Draw(10, 14)).Start();
}

void Village::SneezeRepeatedly(int villager) {
  ScriptSteps s = ScriptFor(villager, "SneezeRepeatedly");
  if (!s) return;
  s.Sound(kSneeze).Stand(Draw(5, 7)).Stop().Sound(kSneeze).Stand(Draw(2, 4)).Stop();
  s.Sound(kSneeze).Stand(Draw(2, 6)).Stop().Start();
}

namespace {

constexpr int32_t kDirtCrunch = 22;
constexpr int32_t kStone = 67;
constexpr int32_t kWhoosh = 84;
constexpr int32_t kDrinking = 88;
constexpr int32_t kWhistling = 89;
constexpr int32_t kGiggles = 94;
constexpr int32_t kBurialOffering = 7;  // HeldItem
constexpr int kHousingWorryBelow = 90;  // people

// Walks through fixed points, in order.
template <size_t N>
void WalkThrough(ScriptSteps& s, const Point (&points)[N], int32_t speed = WalkSpeed::Walk) {
  // N is deduced from the array, so a route can gain or lose points without a count to update; a
  // plain pointer would not compile here.
  for (const Point& p : points) s.Walk(p.x, p.y, speed);
}

// A walk to (x + jitter, y + jitter), x drawn first.
void WalkJittered(ScriptSteps& s, Point p, int32_t jitter, int32_t speed = WalkSpeed::Walk) {
  // The two draws sit in separate statements because C++ does not fix the order in which function
  // arguments are evaluated. Inside the Walk call, x and y could swap their random values between
  // builds.
  const int32_t x = p.x + Jitter(jitter);
  const int32_t y = p.y + Jitter(jitter);
  s.Walk(x, y, speed);
}

// A short rest on the way: a crouch, then a seat.
void RestAWhile(ScriptSteps& s) { s.Crouch(1).Sit(3 + Jitter(6)); }

// Each jump of a script, unless the villager dislikes jumping.
struct Jumps {
  // The caller fills this once from Dislikes, so all jumps of one script follow the same answer
  // without asking again.
  bool allowed;
  void Jump(ScriptSteps& s) const {
    if (allowed) s.Jump();
  }
};

}  // namespace

// Picks the status for StrollThinking and StrollBored, the first match winning: nursing, then
// food, then housing, then the caller's own text. Housing counts only when it does not allow a
// birth and the population is below 90. With food at 300 and no room for a birth, 89 people give
// the housing worry and 90 give ownText.
int32_t Village::StrollMood(int villager, int32_t ownText) const {
  const Villager& v = villagers[villager];
  if (v.IsNursing()) return TextId::StrollCaringForBaby;
  if (game_->record.food < kWorriedFood) return TextId::WorriedAboutFood;
  if (HousingAllowsBirth()) return ownText;
  if (game_->GetPopulation() < kHousingWorryBelow) return TextId::WorriedAboutHousing;
  return ownText;
}

// A mother carrying her baby walks the stroll slowly, the baby gurgling.
void Village::StrollThinking(int villager) {
  ScriptSteps s = ScriptFor(villager, "StrollThinking");
  if (!s) return;
  const bool nursing = villagers[villager].IsNursing();
  const int32_t speed = nursing ? WalkSpeed::Slow : WalkSpeed::Walk;
  s.Status(StrollMood(villager, TextId::Thinking));
  // One draw shifts the whole path down, so the way back passes through the same points as the way
  // out. With r = 40 the first four legs have y = 1023, 1044, 1048 and 986.
  const int32_t r = Random(80);
  if (nursing) s.Sound(kBabyGurgle);
  s.Walk(936, 983 + r, speed).Walk(822, 1004 + r, speed);
  s.Pose(3, Random(100) >= 50 ? Posture::Sit : Posture::Stand);
  s.Walk(697, 1008 + r, speed).Walk(559, 946 + r, speed).Stand(3).Walk(697, 1008 + r, speed);
  if (Random(100) < 50) s.Stand(3);
  s.Walk(822, 1004 + r, speed).Walk(936, 983 + r, speed);
  // Matches the gurgle queued before the first leg: both steps are added only for a mother.
  if (nursing) s.Stop();
  s.Start();
}

void Village::StrollBored(int villager) {
  ScriptSteps s = ScriptFor(villager, "StrollBored");
  if (!s) return;
  const bool nursing = villagers[villager].IsNursing();
  s.Status(StrollMood(villager, TextId::Bored));
  // The target is drawn in units of three and then scaled, so both coordinates are multiples of 3.
  // A draw of 250 gives x = 750. For y, draws of 20 and 7 give y0 = 230, then (230 + 7 - 5) * 3 =
  // 696.
  const int32_t x = Draw(238, 263) * 3;
  const int32_t y0 = Random(50) + 210;
  const int32_t y = (y0 + Random(10) - 5) * 3;
  // Nursing changes the speed of this leg only; the six pacing legs below use Walk's default
  // speed.
  s.Walk(x, y, nursing ? WalkSpeed::Slow : WalkSpeed::Hurry);
  if (nursing) s.Sound(kBabyGurgle);
  s.Walk(837, 941).Walk(629, 947).Walk(828, 966).Stop().Walk(653, 949).Walk(843, 940).Walk(650, 943).Start();
}

void Village::InspectThornyBushes(int villager) {
  ScriptSteps s = ScriptFor(villager, "InspectThornyBushes");
  if (!s) return;
  constexpr Point kBushes[] = {{726, 336}, {859, 373}, {910, 281}, {896, 378},
                               {624, 384}, {635, 319}, {724, 389}};
  s.Status(TextId::CuriousAboutThornyBushes);
  WalkThrough(s, kBushes);
  // Five equally likely ways to end the tour of the bushes, with the default standing for the
  // value 4.
  switch (Random(5)) {
    case 0:
      s.TurnAway(3).Face(Facing::UpRight, 3).TurnAway(3);
      break;
    case 1:
      s.TurnAway(5).Stand(5);
      break;
    case 2:
      s.TurnAway(5);
      break;
    case 3:
      s.TurnAway(2);
      break;
    default:
      s.TurnAway(5).Face(Facing::UpLeft, 3);
      break;
  }
  s.Start();
}

void Village::ExploreAncientPlace(int villager) {
  ScriptSteps s = ScriptFor(villager, "ExploreAncientPlace");
  if (!s) return;
  constexpr Span kX{1196, 1595}, kY{1412, 1571};
  s.Status(TextId::CuriousAboutAncientPlace).Walk(kX, kY).Stand(2);
  // The comparison includes 30, so 31 of the 100 values lead to the crouch. The test further down
  // includes 20 in the same way and passes for 21.
  if (Random(100) <= 30) {
    s.CrouchPose(2).TurnAway(3);
  } else {
    s.Stand(10);
  }
  // This draw is independent of the one above, so any mix of the two outcomes can occur in one
  // visit.
  if (Random(100) <= 20) {
    s.Walk(kX, kY).Work(2).CrouchPose(3);
  } else {
    s.Walk(kX, kY).Stand(10);
  }
  s.Walk(kX, kY).CrouchPose(4).Start();
}

void Village::Dance(int villager) {
  // The dislike is checked before ScriptFor, so no dance script is begun. The villager's actions
  // are cleared instead of being replaced by a refusal.
  if (Dislikes(villager, Interest::Dancing)) {
    ClearActions(villager);
    return;
  }
  ScriptSteps s = ScriptFor(villager, "Dance");
  if (!s) return;
  s.Status(TextId::Dancing);
  // One dance in three has this extra warm-up at a separate spot before the main one.
  if (Random(3) == 0) s.Walk(Span{270, 328}, Span{615, 724}, WalkSpeed::Hurry).Fidget(Draw(5, 14));
  s.Walk(Span{300, 406}, Span{670, 869}, WalkSpeed::Hurry);
  // Values 76 to 99 pass, so 24 dances in 100 are the long version with Work between the fidgets.
  // The giggle can occur only in the short version.
  if (Random(100) > 75) {
    s.Fidget(Draw(2, 6)).Work(Draw(2, 3)).Fidget(Draw(2, 11)).Work(Draw(2, 3)).Fidget(Draw(3, 7));
  } else {
    if (villagers[villager].IsChild() && Random(100) < 20) s.Sound(kGiggles);
    s.Fidget(Draw(5, 14));
  }
  s.Stop().Start();
}

void Village::EnjoyPond(int villager) {
  ScriptSteps s = ScriptFor(villager, "EnjoyPond");
  if (!s) return;
  s.Status(TextId::EnjoyingPond);
  // Sixty visits in 100 stroll between jittered stops with seven rests in all; the others follow a
  // fixed path round the pond and then roam among eight random points without resting.
  if (Random(100) < 60) {
    constexpr Point kStops[] = {{1231, 752}, {1256, 788}, {1294, 819}, {1345, 849}, {1266, 782}, {1251, 753}};
    for (const Point& p : kStops) {
      WalkJittered(s, p, 40);
      RestAWhile(s);
    }
    WalkJittered(s, {1397, 835}, 40);
    WalkJittered(s, {1273, 817}, 40);
    RestAWhile(s);
  } else {
    constexpr Point kAround[] = {{1319, 814}, {1275, 737}, {1279, 714}, {1291, 710},
                                 {1290, 688}, {1288, 672}, {1301, 668}, {1298, 652},
                                 {1308, 651}, {1306, 629}, {1329, 630}, {1376, 650}};
    WalkThrough(s, kAround);
    for (int i = 0; i < 8; ++i) {
      // The remainder keeps x within 1376 to 1655 but not evenly: draws of 280 to 399 fold back
      // onto 0 to 119, making the nearer part twice as likely. A draw of 300 gives 20, so x =
      // 1396. The y below spans 650 to 769.
      const int32_t x = 1376 + Random(400) % 280;
      const int32_t y = 650 + Random(400) % 120;
      s.Walk(x, y);
    }
  }
  s.Start();
}

void Village::SwimInPond(int villager) {
  ScriptSteps s = ScriptFor(villager, "SwimInPond");
  if (!s) return;
  // The refusal comes before any status or step is added, and the method returns without calling
  // Start.
  if (Dislikes(villager, Interest::Swimming)) {
    RefuseAndRunAway(villager, false);
    return;
  }
  constexpr Span kPondX{1372, 1541}, kPondY{629, 773};
  constexpr Point kSeats[] = {{1291, 711}, {1285, 774}, {1303, 819}, {1348, 845}, {1414, 897}, {1375, 553}};
  s.Status(TextId::EnjoyingPond).Walk(kPondX, kPondY).Swim(Draw(5, 14));
  // Values 0 and 1 mean no rest, so six visits in eight include one. Values 2 to 7 map to
  // kSeats[0] to kSeats[5]; adding a seat means raising the argument of Random as well.
  if (const int seat = Random(8); seat >= 2) s.Walk(kSeats[seat - 2].x, kSeats[seat - 2].y).Sit(Draw(5, 14));
  // The second draw happens only when the first fails. Out of 100 visits about 30 swim again, 35
  // go on to the dive and 35 end here.
  if (Random(100) < 30) {
    s.Walk(kPondX, kPondY).Swim(Draw(5, 14));
  } else if (Random(100) < 50) {
    // The dive's own steps follow, and it starts the plan.
    DiveIntoPond(villager, true);
    // Returning here keeps Start from being called a second time for the same plan.
    return;
  }
  s.Start();
}

void Village::RelaxAlongShore(int villager) {
  ScriptSteps s = ScriptFor(villager, "RelaxAlongShore");
  if (!s) return;
  // Pairs a point with whether the villager rests there, so the route and its pauses stay in one
  // table. Five of the sixteen legs carry a rest.
  struct Leg {
    Point to;
    bool stop;
  };
  constexpr Leg kShore[] = {
      {{586, 822}, false}, {{444, 909}, false}, {{331, 866}, false}, {{217, 878}, true},
      {{142, 878}, false}, {{145, 752}, true},  {{241, 672}, false}, {{186, 644}, false},
      {{249, 567}, true},  {{317, 433}, true},  {{353, 323}, false}, {{288, 373}, false},
      {{277, 450}, false}, {{210, 543}, false}, {{135, 651}, true},  {{120, 708}, false}};
  s.Status(TextId::RelaxingAtTheBeach);
  for (const Leg& leg : kShore) {
    WalkJittered(s, leg.to, 40);
    if (leg.stop) RestAWhile(s);
  }
  s.Start();
}

void Village::Reflect(int villager) {
  ScriptSteps s = ScriptFor(villager, "Reflect");
  if (!s) return;
  auto prayer = [&s] { s.Face(Facing::UpLeft, 3).Stand(3).Face(Facing::DownRight, 1).Stand(3); };
  // The offsets are only ever added, so the villager stops at or beyond the given corner: 0 to 89
  // in x and 0 to 99 in y. A draw of 130 for x at 1304 gives 130 % 90 = 40, so 1344. Separate
  // statements keep x drawn first.
  auto grave = [&s](int32_t x, int32_t y) {
    const int32_t atX = x + Random(200) % 90;
    const int32_t atY = y + Random(100) % 150;
    s.Walk(atX, atY, WalkSpeed::Slow);
  };
  s.Status(TextId::Reflecting).Walk(Span{1205, 1219}, Span{250, 264}, WalkSpeed::Slow);
  grave(1304, 196);
  prayer();
  grave(1419, 220);
  prayer();
  grave(1446, 284);
  grave(1482, 221);
  prayer();
  grave(1411, 118);
  grave(1365, 99);
  prayer();
  grave(1310, 163);
  prayer();
  grave(1365, 205);
  s.Walk(1300, 317, WalkSpeed::Slow);
  prayer();
  s.Walk(1165, 365, WalkSpeed::Slow);
  prayer();
  constexpr Point kHome[] = {{1136, 386}, {1112, 394}, {1092, 418}, {1019, 430}, {1084, 629}};
  WalkThrough(s, kHome, WalkSpeed::Slow);
  s.Start();
}

void Village::StrollOnBeach(int villager) {
  ScriptSteps s = ScriptFor(villager, "StrollOnBeach");
  if (!s) return;
  int32_t speed = WalkSpeed::Walk;  // the first leg; then slowly
  // Because speed is captured by reference, the change made at the end of the first call lasts for
  // all later ones. Note that the y jitter is subtracted while the x jitter is added.
  auto to = [&s, &speed](int32_t x, int32_t y) {
    const int32_t atX = x + Jitter(30);
    const int32_t atY = y - Jitter(30);
    s.Walk(atX, atY, speed);
    speed = WalkSpeed::Slow;
  };
  auto lookAbout = [&s] {
    s.Face(Facing::UpLeft, 3).Stand(1 + Jitter(3));
    s.Face(Facing::DownLeft, 2).Stand(1 + Jitter(3));
  };
  s.Status(TextId::RelaxingAtTheBeach);
  to(168, 970);
  to(122, 943);
  lookAbout();
  to(159, 809);
  to(225, 650);
  to(290, 547);
  lookAbout();
  s.Face(Facing::UpLeft, 3).Stand(1);
  to(298, 445);
  to(319, 337);
  lookAbout();
  to(288, 289);
  to(170, 194);
  // One stroll in ten adds the whistling, at the far end of the walk before the villager turns
  // back.
  if (Random(100) < 10) s.Sound(kWhistling);
  s.Face(Facing::UpLeft, 3).Stand(1 + Jitter(3)).Stop();
  s.Face(Facing::DownLeft, 2).Stand(2 + Jitter(3));
  s.Face(Facing::UpLeft, 3).Stand(1 + Jitter(3));
  to(289, 268);
  to(342, 377);
  lookAbout();
  to(309, 472);
  to(245, 587);
  lookAbout();
  s.Face(Facing::UpLeft, 3).Stand(2 + Jitter(3));
  s.Face(Facing::DownLeft, 2).Stand(1 + Jitter(3));
  to(380, 672);
  s.Start();
}

// Nine points of a ring, each with three figures; the queue holds only the
// first few points of it.
void Village::DanceInRing(int villager) {
  ScriptSteps s = ScriptFor(villager, "DanceInRing");
  if (!s) return;
  constexpr Point kRing[] = {{750, 803}, {812, 828}, {867, 875}, {828, 929}, {757, 956},
                             {685, 933}, {639, 883}, {672, 817}, {745, 791}};
  // Taken from the array so that the loop and the wrap below follow any change to kRing; the cast
  // keeps the index arithmetic in int.
  constexpr int kPoints = static_cast<int>(std::size(kRing));
  const Jumps jumps{!Dislikes(villager, Interest::Jumping)};
  auto spin = [&s] {
    s.Face(Facing::UpRight, 0).Face(Facing::DownRight, 1).Face(Facing::DownLeft, 2).Face(Facing::UpLeft, 3);
  };
  s.Status(TextId::Dancing);
  const int start = Jitter(kPoints);
  for (int k = 0; k < kPoints; ++k) {
    // The ring is walked in order from a varying start, wrapping at the end. With start = 7 the
    // points visited are 7, 8, 0, 1 and so on, so each is used once.
    const Point& p = kRing[(k + start) % kPoints];
    // The shift runs from -15 to 14 on each axis. A draw of 47 gives 47 % 30 - 15 = 2.
    const int32_t x = p.x + Random(200) % 30 - 15;
    const int32_t y = p.y + Random(200) % 30 - 15;
    s.Walk(x, y);
    for (int figure = 0; figure < 3; ++figure) {
      switch (Jitter(3)) {
        case 0:
          spin();
          break;
        case 1:
          s.Face(Facing::UpRight, 0);
          jumps.Jump(s);
          s.Face(Facing::DownLeft, 2);
          jumps.Jump(s);
          break;
        default:
          s.Work(1);
          jumps.Jump(s);
          spin();
          jumps.Jump(s);
          s.Work(1);
          break;
      }
    }
  }
  s.Start();
}

// Nothing is drawn at random here: the route is the same each time, ten points out and three
// points back by a shorter way.
void Village::GetDrink(int villager) {
  ScriptSteps s = ScriptFor(villager, "GetDrink");
  if (!s) return;
  constexpr Point kThere[] = {{869, 753},   {1127, 838},  {1302, 1025}, {1375, 1143}, {1447, 1145},
                              {1454, 1116}, {1475, 1121}, {1485, 1129}, {1527, 1125}, {1537, 1031}};
  constexpr Point kBack[] = {{1457, 892}, {1384, 843}, {950, 791}};
  s.Status(TextId::GettingADrink);
  WalkThrough(s, kThere);
  s.Crouch(2).Sound(kDrinking).CrouchPose(1).Drop().Stop();
  WalkThrough(s, kBack);
  s.Start();
}

void Village::CoolFeetInStream(int villager) {
  ScriptSteps s = ScriptFor(villager, "CoolFeetInStream");
  if (!s) return;
  constexpr Point kThere[] = {{1289, 1029}, {1331, 1135}, {1401, 1146}, {1424, 1143},
                              {1447, 1136}, {1451, 1118}, {1473, 1122}, {1483, 1135},
                              {1498, 1152}, {1534, 1149}, {1527, 1056}};
  constexpr Point kBack[] = {{1507, 986}, {1478, 893}, {1437, 869}, {1389, 838}, {1315, 886}};
  s.Status(TextId::CoolingFeetInStream);
  WalkThrough(s, kThere);
  s.Sound(kSplash).Stop().Stand(1).Sound(kSplash).Crouch(3).Stop().Sound(kSplash).Stand(1).Stop();
  WalkThrough(s, kBack);
  s.Start();
}

// Only adds steps and does not call Start, unlike the scripts above, so the caller has to see to
// it that the plan is started. QueueSickWander works the same way.
void Village::QueueSickRest(int villager) {
  ScriptSteps s = ScriptFor(villager, "QueueSickRest");
  if (!s) return;
  const int32_t x = 753 - Jitter(50);
  const int32_t y = 943 - Jitter(30);
  s.Walk(x, y).Work(8 + Jitter(50));
  // The seat lies from 660 to 729 in x and from 969 to 1028 in y, and the sitting argument comes
  // to 9 to 16.
  const int32_t seatX = 729 - Random(200) % 70;
  const int32_t seatY = 969 + Random(200) % 60;
  s.Walk(seatX, seatY, WalkSpeed::Slow).Crouch(1).Sit(9 + Random(100) % 8);
}

void Village::QueueSickWander(int villager) {
  ScriptSteps s = ScriptFor(villager, "QueueSickWander");
  if (!s) return;
  // The position is read once, while the steps are being queued, so all six targets are set around
  // the place where the villager stood then and not around the previous target.
  const int32_t x = villagers[villager].x, y = villagers[villager].y;
  for (int i = 0; i < 6; ++i) {
    // Targets range from x - 30 to x + 79 and from y + 36 to y + 145, so each has a larger y than
    // the start. From x = 700, a draw of 150 gives 700 - 30 + 40 = 710.
    const int32_t toX = x - 30 + Random(200) % 110;
    const int32_t toY = y + 36 + Random(200) % 110;
    s.Walk(toX, toY, WalkSpeed::Slow).TurnAway(9 + Random(100) % 8);
  }
}

void Village::DoLaundry(int villager) {
  ScriptSteps s = ScriptFor(villager, "DoLaundry");
  if (!s) return;
  constexpr Point kToTheHut[] = {{882, 696}, {832, 663}, {822, 640}, {815, 618}};
  constexpr Point kToTheStream[] = {{815, 724},   {1008, 966},  {1293, 1119}, {1442, 1102},
                                    {1444, 1093}, {1451, 1081}, {1469, 1072}, {1489, 1073},
                                    {1500, 1085}, {1509, 1092}, {1540, 1087}};
  constexpr Point kShortWay[] = {{1450, 881}, {1377, 847}, {1170, 833}};
  // The first eight points are the end of kToTheStream in reverse; after them the route leaves the
  // outward path.
  constexpr Point kLongWay[] = {{1540, 1087}, {1509, 1092}, {1500, 1085}, {1489, 1073},
                                {1469, 1072}, {1451, 1081}, {1444, 1093}, {1442, 1102},
                                {1333, 1103}, {1298, 1006}, {1284, 927},  {1170, 883}};
  constexpr Point kHome[] = {{902, 717}, {821, 639}, {814, 624}};
  s.Status(TextId::DoingLaundry);
  WalkThrough(s, kToTheHut);
  // The laundry is held from here until the Drop at the stream, then held again after the washing
  // for the way home. Each Hold needs its later Drop, or the item would stay in hand.
  s.Crouch(1).Hide(3).Hold(HeldItem::Laundry).Crouch(1).Work(3);
  WalkThrough(s, kToTheStream);
  s.Walk(1516, 1032 - Jitter(90));
  s.Work(3).Drop().Sound(kSplash).Crouch(3).Stop().Work(3).Crouch(3).Work(3).Crouch(3).Work(3);
  s.Hold(HeldItem::Laundry);
  // About a third of the trips use the short way; both ways join kHome for the last stretch.
  if (Random(100) < 33) {
    WalkThrough(s, kShortWay);
  } else {
    WalkThrough(s, kLongWay);
  }
  WalkThrough(s, kHome);
  s.Work(3).Drop().Crouch(1).Hide(3).Drop().Start();
}

void Village::HonorTheDead(int villager) {
  ScriptSteps s = ScriptFor(villager, "HonorTheDead");
  if (!s) return;
  constexpr Span kGravesX{1190, 1667}, kGravesY{157, 292};
  s.Status(TextId::HonoringTheDead);
  // The clearing has to stay ahead of the first Walk, so that the steps of this visit are added
  // after it and are not cleared along with the older ones.
  ClearActions(villager);
  s.Walk(Span{1205, 1219}, Span{250, 264}).Walk(Span{1123, 1128}, Span{114, 119});
  // The offering is taken up here and carried through both slow walks among the graves; the Drop
  // comes only at the second spot.
  s.Crouch(1).CrouchPose(Draw(1, 3)).Hold(kBurialOffering);
  s.Walk(kGravesX, kGravesY, WalkSpeed::Slow).TurnAway(Draw(2, 4));
  s.Walk(kGravesX, kGravesY, WalkSpeed::Slow).Crouch(1).CrouchPose(Draw(3, 5)).Drop();
  s.TurnAway(Draw(10, 19)).Walk(Span{1104, 1136}, Span{419, 461}, WalkSpeed::Slow).Start();
}

void Village::Relax(int villager) {
  ScriptSteps s = ScriptFor(villager, "Relax");
  if (!s) return;
  s.Status(TextId::Relaxing);
  switch (Random(3)) {
    case 0:
      s.Walk(Span{72, 81}, Span{1310, 1319}).Sit(Draw(20, 39));
      break;
    case 1:
      s.Walk(Span{264, 273}, Span{507, 526}).Sit(Draw(20, 39));
      break;
    default:
      s.Walk(Span{1235, 1264}, Span{1508, 1537}).TurnAway(10);
      break;
  }
  s.Start();
}

void Village::ReachForCoconuts(int villager) {
  ScriptSteps s = ScriptFor(villager, "ReachForCoconuts");
  if (!s) return;
  const Jumps jumps{!Dislikes(villager, Interest::Jumping)};
  s.Status(TextId::TryingToReachCoconuts).Walk(Span{400, 414}, Span{313, 318}).Face(Facing::UpRight, 0);
  s.Stand(Draw(5, 8));
  jumps.Jump(s);
  s.Stand(2);
  jumps.Jump(s);
  // A villager who likes jumping makes three jumps, and a fourth half of the time. One who does
  // not goes through the same pauses without jumping.
  if (Random(100) < 50) jumps.Jump(s);
  s.Stand(2);
  jumps.Jump(s);
  s.Stand(3).Start();
}

void Village::PlayInStream(int villager) {
  ScriptSteps s = ScriptFor(villager, "PlayInStream");
  if (!s) return;
  constexpr Span kX{1491, 1550}, kY{1196, 1215};
  s.Status(TextId::PlayingInStream).Walk(kX, kY).Stand(Draw(5, 8)).Walk(kX, kY);
  // Drawn in its own statement so that the duration always uses the random value before the
  // posture does.
  const int32_t seconds = Draw(5, 8);
  s.Pose(seconds, Random(100) >= 50 ? Posture::Sit : Posture::CrouchPose).Start();
}

void Village::LookAtDryShrubs(int villager) {
  ScriptSteps s = ScriptFor(villager, "LookAtDryShrubs");
  if (!s) return;
  constexpr Span kX{174, 203}, kY{103, 104};
  s.Status(TextId::LookingAtDryShrubs).Walk(174, 103).Walk(206, 105);
  s.Walk(kX, kY).Stand(Draw(5, 8)).Walk(kX, kY).CrouchPose(Draw(5, 8)).Start();
}

void Village::LookAtVines(int villager) {
  ScriptSteps s = ScriptFor(villager, "LookAtVines");
  if (!s) return;
  s.Status(TextId::CuriousAboutVines).Walk(1540, 1111).Face(Facing::UpRight, 0).Stand(Draw(5, 8));
  s.Walk(1526, 1003).Face(Facing::UpRight, 0).Stand(Draw(5, 8)).Start();
}

void Village::LookAtSoilPatch(int villager) {
  ScriptSteps s = ScriptFor(villager, "LookAtSoilPatch");
  if (!s) return;
  constexpr Span kX{1087, 1286}, kY{1096, 1245};
  s.Status(TextId::CuriousAboutSoilPatch);
  s.Walk(kX, kY).Stand(Draw(0, 3));
  s.Walk(kX, kY).CrouchPose(Draw(5, 8));
  s.Walk(kX, kY).Stand(5).Start();
}

void Village::LookAtFire(int villager) {
  ScriptSteps s = ScriptFor(villager, "LookAtFire");
  if (!s) return;
  s.Status(TextId::LookingAtTheFire).Walk(759, 902).Stand(Draw(0, 3)).Walk(856, 874);
  // After any of the three reactions the villager comes back to the same place by the fire. For
  // one who dislikes jumping, case 0 adds nothing and the visit goes straight on to that.
  switch (Random(3)) {
    case 0:
      if (!Dislikes(villager, Interest::Jumping)) s.Jump();
      break;
    case 1:
      s.Sound(kWhoosh).Walk(886, 874, WalkSpeed::Run);
      if (Random(100) < 20) s.Sound(kGiggles);
      s.Walk(876, 874).TurnAway(2);
      break;
    default:
      s.Walk(856, 884, WalkSpeed::Run);
      break;
  }
  s.Walk(814, 867).CrouchPose(Draw(0, 3)).Stop().Start();
}

// A mother always runs; a child keeps off the shore while the sea is empty.
void Village::Exercise(int villager) {
  ScriptSteps s = ScriptFor(villager, "Exercise");
  if (!s) return;
  const Villager& v = villagers[villager];
  // Course 0 is the long run, 1 the lifting and 2 the sprints by the shore. Nursing leaves the
  // value at 0 without drawing, which is how a mother gets the run.
  int course = 0;
  if (!v.IsNursing()) {
    // The sea counts as empty only if there are no fish and the project is not done. With
    // fishStock at 0 but done at 1, a child chooses among all three courses; otherwise Random(2)
    // can never reach the sprints.
    const bool emptySea =
        game_->record.fishStock <= 0 && game_->record.projects[WorkTarget::AlgaeEatingFish].done == 0;
    course = Random(v.IsChild() && emptySea ? 2 : 3);
  }
  s.Status(TextId::Exercising);
  switch (course) {
    case 0: {
      // In each leg the first span is x and the second is y. All six legs are run; only the
      // approach before them and the walk to the resting place after them use the default speed.
      constexpr Span kRun[][2] = {{{1277, 1286}, {1021, 1030}}, {{1231, 1240}, {1575, 1584}},
                                  {{617, 626}, {1474, 1483}},   {{112, 121}, {1312, 1321}},
                                  {{260, 269}, {878, 887}},     {{449, 458}, {424, 433}}};
      s.Walk(Span{1172, 1181}, Span{734, 743});
      for (const auto& leg : kRun) s.Walk(leg[0], leg[1], WalkSpeed::Run);
      s.Walk(Span{778, 877}, Span{727, 736}).Sit(Draw(7, 13));
      break;
    }
    case 1:
      s.Walk(Span{1083, 1112}, Span{630, 689}).Walk(Span{1018, 1057}, Span{217, 276});
      for (int lift = 0; lift < 3; ++lift) {
        s.Crouch(1).Hold(HeldItem::Wood).Sound(kStone).Stand(1).Drop();
        s.Crouch(1).Sound(kDirtCrunch).Stand(1);
      }
      s.Walk(Span{984, 1083}, Span{353, 452}).Sit(Draw(7, 13)).Stop();
      break;
    default:
      s.Walk(Span{465, 474}, Span{388, 397});
      // Four rounds make eight running legs, up and down the same narrow strip of x from 60 to 69.
      for (int sprint = 0; sprint < 4; ++sprint) {
        s.Walk(Span{60, 69}, Span{338, 367}, WalkSpeed::Run)
            .Walk(Span{60, 69}, Span{609, 638}, WalkSpeed::Run);
      }
      s.Walk(Span{435, 534}, Span{375, 674}).Sit(Draw(7, 13));
      break;
  }
  // Placed after the switch so that every course practises the skill, and after the closing rest
  // has been queued.
  s.Practise(Skill::Building).Start();
}

void Village::RainDance(int villager) {
  // As in Dance, the dislike is handled before a script is requested, and the villager is left
  // with cleared actions.
  if (Dislikes(villager, Interest::Dancing)) {
    ClearActions(villager);
    return;
  }
  ScriptSteps s = ScriptFor(villager, "RainDance");
  if (!s) return;
  s.Status(TextId::RainDancing).Walk(Span{1230, 1269}, Span{1165, 1184}).Fidget(10).Start();
}
