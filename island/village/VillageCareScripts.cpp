// The health, care and company scripts: the sick resting, healing and
// embracing, new clothes, a mother's care of her baby and the burial of the
// dead.
// To add a script: declare it in VillageCareScripts.inc, write it here from ScriptSteps.
#include "engine/App.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "island/village/ScriptSteps.h"
#include "island/village/Village.h"

namespace {

// Plans how villagers rest when ill, tend one another, look after a baby and bury a body. The
// public scripts build a chain of steps and close it with Start, while QueueHospitalRest only adds
// a stretch of rest for RecoverAtHospital and FeelUnwell to close. FeelUnwell picks its kind of
// rest from the game record: the hospital if it is finished, else the fire while it burns, else
// open ground. Lengths, spots and optional sounds are drawn during planning.
constexpr int32_t kBabyGurgle = 1;
constexpr int32_t kHealingSound = 18;
constexpr int32_t kClothesSound = 21;
constexpr int32_t kSplash = 65;

// A mother's slow walk to (x + Random(rx), y + Random(ry)).
void SlowWalkNear(ScriptSteps& s, int32_t x, int32_t rx, int32_t y, int32_t ry) {
  // x gets its own statement so that it is drawn before y; as two arguments of one call their
  // order would be open.
  const int32_t atX = x + Random(rx);
  s.Walk(atX, y + Random(ry), WalkSpeed::Slow);
}

// A sound with that chance in percent, drawn anew each time.
void MaybeSound(ScriptSteps& s, int percent, int32_t sound) {
  if (Random(100) < percent) s.Sound(sound);
}

// Four kinds of rest, drawn one after another, a kind never twice running (a
// first draw of 0 counting as a repeat): `draw` gives the kind drawn, `rest`
// queues one.
template <typename DrawKind, typename Rest>
void VariedRests(DrawKind draw, Rest rest) {
  int previous = 0;
  for (int i = 0; i < 4; ++i) {
    int kind = draw();
    // Moves a repeat on to the next kind, wrapping 3 to 0. Draws of 0, 2, 2, 3 give 1, 2, 3, 0:
    // the first 0 matches the starting value, and the last 3 repeats the 3 just made from a 2.
    if (kind == previous) kind = (kind + 1) % 4;
    previous = kind;
    rest(kind);
  }
}

}  // namespace

void Village::WaitForSomeone(int villager) {
  ScriptSteps s = ScriptFor(villager, "WaitForSomeone");
  if (!s) return;
  s.Status(TextId::WaitingForSomeone).Stand(30).Start();
}

// Adds one of four routines and leaves Start to the caller, so that several rests can be joined
// into one plan.
void Village::QueueHospitalRest(int villager) {
  ScriptSteps s = ScriptFor(villager, "QueueHospitalRest");
  if (!s) return;
  const int routine = Random(4);
  if (routine == 0) {
    QueueSickWander(villager);
    return;
  }
  // Kept in variables because routines 2 and 3 come back to this same spot after sitting.
  const int32_t byX = 643 + Random(300);
  const int32_t byY = 1400 + Random(62);
  s.Walk(byX, byY, WalkSpeed::Slow);
  auto strollOn = [&s] {
    if (Random(100) < 50) {
      const int32_t x = 574 + Random(50);
      s.Walk(x, 1330 + Random(62), WalkSpeed::Slow);
    } else {
      const int32_t x = 990 + Random(70);
      s.Walk(x, 1356 + Random(62), WalkSpeed::Slow);
    }
  };
  switch (routine) {
    case 1:
      // Sits for 9 to 13; the two routines below reach 23 and 26. As 100 is no multiple of 15 or
      // 18, their shorter stays come up slightly more often.
      s.Crouch(1).Sit(9 + Random(100) % 5);
      break;
    case 2: {
      const int32_t x = 732 + Random(20);
      s.Walk(x, 1362 + Random(10)).Crouch(1).Sit(9 + Random(100) % 15).Walk(byX, byY, WalkSpeed::Slow);
      strollOn();
      break;
    }
    default: {
      const int32_t x = 814 + Random(20);
      s.Walk(x, 1384 + Random(10), WalkSpeed::Slow).Crouch(1).Sit(9 + Random(100) % 18);
      s.Walk(byX, byY, WalkSpeed::Slow);
      strollOn();
      break;
    }
  }
}

void Village::RecoverAtHospital(int villager) {
  ScriptSteps s = ScriptFor(villager, "RecoverAtHospital");
  if (!s) return;
  s.Status(TextId::RecoveringAtHospital);
  QueueHospitalRest(villager);
  QueueHospitalRest(villager);
  s.Start();
}

void Village::FeelUnwell(int villager) {
  ScriptSteps s = ScriptFor(villager, "FeelUnwell");
  if (!s) return;
  const GameRecord& record = game_->record;
  s.Status(TextId::NotFeelingWell);
  auto standAMoment = [&s] {
    s.Face(Facing::UpRight, 0).Stand(2 + Random(100) % 3).Face(Facing::UpRight, 0);
  };
  // The order sets the priority: a finished hospital is used even while the fire burns. fireUntil
  // is a time on the game clock, with 0 for no fire, so a fire that has run out falls through to
  // the last branch.
  if (record.projects[WorkTarget::Hospital].done != 0) {
    QueueHospitalRest(villager);
    QueueHospitalRest(villager);
  } else if (record.fireUntil != 0 && static_cast<uint32_t>(record.fireUntil) > Now()) {
    VariedRests([] { return Random(100) % 4; },
                [&](int kind) {
                  switch (kind) {
                    case 0:
                      QueueSickRest(villager);
                      break;
                    case 2: {
                      // Gives 648 to 727, leaning to the low end: of 200 draws, remainders 0 to 39
                      // come up three times each, 40 to 79 twice.
                      const int32_t x = 648 + Random(200) % 80;
                      s.Walk(x, 1026 + Random(200) % 80).Crouch(1).Sit(9 + Random(100) % 5);
                      break;
                    }
                    case 3:
                      standAMoment();
                      break;
                    default:
                      // Kind 1 adds nothing, so a plan may hold fewer than four rests.
                      break;
                  }
                });
  } else {
    // Only 0 to 2 are drawn, but a repeated 2 becomes 3. Kinds 0 and 3 both add nothing here.
    VariedRests([] { return Random(100) % 3; },
                [&](int kind) {
                  if (kind == 1) {
                    const int32_t x = 830 + Random(100);
                    s.Walk(x, 940 + Random(100)).Crouch(1).Sit(9 + Random(100) % 5);
                  } else if (kind == 2) {
                    standAMoment();
                  }
                });
  }
  s.Start();
}

// A failed practice empties the queue, and the healing with it.
void Village::HealSomeone(int villager) {
  ScriptSteps s = ScriptFor(villager, "HealSomeone");
  if (!s) return;
  s.Status(TextId::HealingSomeone).Practise(Skill::Healing).Heal().Sound(kHealingSound);
  s.Work(3).CrouchPose(1).Work(3).CrouchPose(1).Stop().Start();
}

void Village::Embrace(int villager) {
  ScriptSteps s = ScriptFor(villager, "Embrace");
  if (!s) return;
  s.Status(TextId::Embracing).Embrace().Stand(1).Start();
}

void Village::GetNewClothes(int villager) {
  ScriptSteps s = ScriptFor(villager, "GetNewClothes");
  if (!s) return;
  s.Status(TextId::GettingNewClothes).Walk(605, 1587).Walk(558, 1575).Sound(kClothesSound);
  // The result stands between two hides, so the clothes change while the villager is out of sight.
  s.Hide(2).Result(WorkTarget::NewClothes).Hide(2);
  s.Walk(586, 1595).Face(Facing::DownLeft, 2).Stand(2).Face(Facing::DownRight, 1).Stand(2);
  s.Face(Facing::DownLeft, 2).Stand(2);
  if (!Dislikes(villager, Interest::Jumping)) s.Jump();
  s.Start();
}

void Village::ShowBabyTheOcean(int villager) {
  ScriptSteps s = ScriptFor(villager, "ShowBabyTheOcean");
  if (!s) return;
  auto look = [&s] {
    s.Face(Facing::UpLeft, 3);
    MaybeSound(s, 20, kBabyGurgle);
    // Stop is planned whether or not a gurgle was drawn, since MaybeSound does not tell its
    // caller.
    s.TurnAway(10 + Random(15)).Stop();
  };
  s.StatusText("Showing baby the ocean");
  SlowWalkNear(s, 754, 15, 775, 15);
  SlowWalkNear(s, 355, 15, 777, 15);
  SlowWalkNear(s, 273, 15, 605, 75);
  look();
  SlowWalkNear(s, 196, 15, 781, 75);
  look();
  s.Start();
}

void Village::WashBaby(int villager) {
  ScriptSteps s = ScriptFor(villager, "WashBaby");
  if (!s) return;
  s.StatusText("Washing baby");
  SlowWalkNear(s, 1308, 5, 747, 15);
  SlowWalkNear(s, 1376, 5, 835, 15);
  SlowWalkNear(s, 1468, 5, 841, 150);
  MaybeSound(s, 20, kSplash);
  s.Sit(10 + Random(15)).Stop();
  MaybeSound(s, 20, kSplash);
  SlowWalkNear(s, 1468, 15, 841, 150);
  // Ends the splash that may have begun before the walk, so that it can last for the whole way.
  s.Stop();
  SlowWalkNear(s, 1468, 15, 841, 150);
  MaybeSound(s, 40, kSplash);
  s.Crouch(8).Stop();
  SlowWalkNear(s, 1069, 15, 760, 15);
  MaybeSound(s, 20, kSplash);
  s.Sit(10 + Random(15)).Stop();
  SlowWalkNear(s, 1069, 15, 760, 15);
  s.Start();
}

void Village::ChangeBaby(int villager) {
  ScriptSteps s = ScriptFor(villager, "ChangeBaby");
  if (!s) return;
  s.StatusText("Changing baby");
  SlowWalkNear(s, 677, 170, 1000, 80);
  MaybeSound(s, 30, kBabyGurgle);
  s.Crouch(5).CrouchPose(5).Crouch(10 + Random(5)).Stop().Start();
}

void Village::BuryTheDead(int villager, int corpse) {
  ScriptSteps s = ScriptFor(villager, "BuryTheDead");
  const Villager* body = Get(corpse);
  // Only a missing villager is caught here. Whether the slot still holds a corpse is checked again
  // in BuryCorpse, as it may have changed by the time the burier arrives.
  if (!s || body == nullptr) return;
  s.Status(TextId::BuryingTheDead).WalkInFront(body->x + 20, body->y + 65);
  // Burying frees the corpse's slot, so the steps after it use fixed ground and no longer the
  // body's position. If the burial is refused, BuryCorpse clears the burier's queue and this walk
  // is dropped.
  s.Crouch(1).Hold(HeldItem::Body).Bury(corpse).Walk(1163, 369);
  const int32_t x = 1250 + Random(100);
  s.Walk(x, 296 + Random(30)).Drop().Crouch(1).Start();
}
