// The leisure, sight and happening scripts.
// To add a script: declare it in VillageLeisureScripts.inc, write it here from ScriptSteps.
#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "island/village/ScriptSteps.h"
#include "island/village/Village.h"

namespace {

constexpr int32_t kBabyGurgle = 1, kSneeze = 18, kSplash = 65, kGong = 99;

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

constexpr int kObserverJumpChance = 10;
constexpr int kUnsureStrollChance = 51;
constexpr int32_t kWorriedFood = 300;

}  // namespace

void Village::AdmireMosaic(int villager) {
  ScriptSteps s = ScriptFor(villager, "AdmireMosaic");
  if (!s) return;
  s.Status(TextId::AdmiringMosaic).Walk(kMosaicX, kMosaicY).CrouchPose(1);
  switch (Random(3)) {
    case 0:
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
  s.Walk(698, 184).Work(2).Sound(kGong).Result(WorkTarget::RingGong);
  if (!Dislikes(villager, Interest::Jumping)) s.Jump();
  s.Stop().Walk(709, 232).Face(Facing::UpRight, 0).Stand(5).Start();
}

void Village::ObserveGong(int villager) {
  ScriptSteps s = ScriptFor(villager, "ObserveGong");
  if (!s) return;
  s.Status(TextId::ObservingGong).Walk(kCrowdX, kCrowdY, WalkSpeed::Run);
  if (Random(100) < kObserverJumpChance && !Dislikes(villager, Interest::Jumping)) s.Jump();
  s.Stand(Draw(4, 13)).Start();
}

void Village::ReadWallWritings(int villager) {
  ScriptSteps s = ScriptFor(villager, "ReadWallWritings");
  if (!s) return;
  s.Status(TextId::ReadingWall);
  for (int i = 0; i < 2; ++i) s.Walk(kWallX, kWallY).Face(Facing::UpRight, 0).TurnAway(Draw(7, 21));
  s.Start();
}

void Village::InspectStrangeFlower(int villager) {
  ScriptSteps s = ScriptFor(villager, "InspectStrangeFlower");
  if (!s) return;
  s.Status(TextId::CuriousAboutFlower).Walk(1070, 349).Walk(970, 190);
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

void Village::DiveIntoPond(int villager, bool fromAfar) {
  ScriptSteps s = ScriptFor(villager, "DiveIntoPond");
  if (!s) return;
  s.Status(TextId::EnjoyingPond);
  if (fromAfar) {
    if (Dislikes(villager, Interest::Heights)) {
      RefuseAndRunAway(villager, false);
      return;
    }
    for (const Point& p : kPondClimb) s.Walk(p.x, p.y);
  }
  s.Walk(1440, 386).Walk(1414, 439);
  if (!Dislikes(villager, Interest::Jumping)) s.Dive().Sound(kSplash);
  s.Walk(1220, 613).Stop().Start();
}

void Village::AnswerNatureCall(int villager) {
  ScriptSteps s = ScriptFor(villager, "AnswerNatureCall");
  if (!s) return;
  const int32_t posture = kNaturePostures[villagers[villager].firstNameIndex % 3];
  s.Status(TextId::NatureCalling)
      .Walk(kBushesX, kBushesY, WalkSpeed::Run)
      .Pose(Draw(15, 24), posture)
      .Start();
}

void Village::FeelLonely(int villager) {
  ScriptSteps s = ScriptFor(villager, "FeelLonely");
  if (!s) return;
  s.StatusText("A little bit lonely");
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
  const bool nursing = villagers[villager].IsNursing();
  if (nursing) {
    s.Status(TextId::CaringForBaby);
  } else {
    s.Status(game_->record.food < kWorriedFood ? TextId::WorriedAboutFood : TextId::UnsureWhatToDo);
  }
  s.Walk(Span{909, 1069}, Span{738, 999}, WalkSpeed::Slow);
  if (nursing) s.Sound(kBabyGurgle);
  s.Sit(Draw(2, 6));
  // A mother stays with her baby.
  if (Random(100) < kUnsureStrollChance && !nursing) {
    s.Walk(Span{842, 971}, Span{738, 997}, WalkSpeed::Slow).Wave(4);
  }
  s.Sit(Draw(5, 11)).Stop().Start();
}

void Village::GatherNearCentre(int villager) {
  ScriptSteps s = ScriptFor(villager, "GatherNearCentre");
  if (!s) return;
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
