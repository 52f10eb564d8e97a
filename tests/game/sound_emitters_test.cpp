/*
 * Exercises the table of sound emitters: slots filled by Add or AddWithVolume, and visited on
 * every twelfth Update, when each may start an effect through the sound bank. What a pass does
 * depends on the emitter's distance from the camera, its mode, the clock for repeats and a random
 * draw for chance emitters. The tests place emitters relative to the camera, run one pass at a
 * time with Pass(), and compare the effects it started and the slots it left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/SoundEmitters.h"
#include "tests/game/SoundBankFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using Hearing = SoundEmitters::Hearing;
using EffectList = std::vector<std::pair<std::string, int>>;

class SoundEmittersTest : public testing_support::SoundBankFixture {
 protected:
  void SetUp() override {
    // The base goes first because the lines below write to the game record.
    SoundBankFixture::SetUp();
    game->record.cameraX = 400;
    game->record.cameraY = 300;
    emitters = SoundEmitters::Instance();
  }
  void TearDown() override {
    // Taken down in reverse order, the emitters before the fixture they play through.
    SoundEmitters::Destroy();
    SoundBankFixture::TearDown();
  }
  // Runs the main screen's updates up to and including the next pass, and
  // gives back what that pass started.
  EffectList Pass() {
    // Ends older effects first, so the returned list holds only what this pass started.
    EndEffects();
    for (int i = 0; i < SoundEmitters::kPassEvery; ++i) emitters->Update();
    return PlayingEffects();
  }
  // World coordinates at an offset from the camera.
  int X(int dx) const { return game->record.cameraX + dx; }
  int Y(int dy) const { return game->record.cameraY + dy; }

  // Valid from SetUp until TearDown destroys the instance.
  SoundEmitters* emitters = nullptr;
};

// The camera is the top left corner of a rectangle reaching 590 across and 475 down, edges
// included. A corner of the square 200 around the emitter inside it means Near, else one of the
// square 300 around it means Far. At (790, 675) the near corner is (590, 475), just inside. At
// (791, 237) the near corners miss by one, and the far ones lie at heights -63 and 537.
TEST_F(SoundEmittersTest, OnlyTheCornersOfTheNearAndFarSquaresAreHeard) {
  struct Case {
    int dx, dy;
    Hearing hearing;
  } cases[] = {
      {295, 237, Hearing::Near},    // the middle of the rectangle
      {850, 700, Hearing::Far},     // the far square's corner (550, 400) is inside
      {850, 237, Hearing::Out},     // the far square overlaps, but no corner is inside
      {1000, 237, Hearing::Out},
      {790, 675, Hearing::Near},    // the near square's corner on both far edges
      {791, 237, Hearing::Out},     // just past them, and the far corners above and below
      {-200, -200, Hearing::Near},  // the corner on the camera itself
      {-201, -200, Hearing::Far},
      {-301, 100, Hearing::Out},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SoundEmitters::HearingOf(400 + c.dx, 300 + c.dy, 400, 300), c.hearing) << c.dx << ", " << c.dy;
    // The same offsets from another camera must give the same answers, so only the difference
    // counts.
    EXPECT_EQ(SoundEmitters::HearingOf(1000 + c.dx, 50 + c.dy, 1000, 50), c.hearing) << "anchored at the camera";
  }
}

TEST_F(SoundEmittersTest, OneUpdateInTwelveMakesAPassAtFullOrHalfVolume) {
  emitters->Add(65, 3, EmitterMode::OneShot, X(295), Y(237), 0);
  // Offset (850, 700) is Far, so its volume is halved: 0.5 x 0.5 x 255 is 63.75, cut to 63.
  emitters->AddWithVolume(88, 4, EmitterMode::OneShot, X(850), Y(700), 0, 0.5f);
  for (int i = 0; i < SoundEmitters::kPassEvery - 1; ++i) emitters->Update();
  EXPECT_TRUE(PlayingEffects().empty()) << "eleven updates make no pass";
  EXPECT_EQ(emitters->InUseCount(), 2);
  emitters->Update();
  EXPECT_EQ(PlayingEffects(), (EffectList{{"splash1.ogg", 255}, {"drinking.ogg", 63}}))
      << "near at its volume, far only at half of it";
  for (const auto& play : audio().PlayingSamples()) EXPECT_EQ(play.mode, 1) << "played once";
  // Being heard from far is enough to use up a one-shot.
  EXPECT_EQ(emitters->InUseCount(), 0);

  // On the bank's effect volume.
  bank()->SetDefaultVolume(0.5f);
  emitters->Add(65, 3, EmitterMode::OneShot, X(295), Y(237), 0);
  EXPECT_EQ(Pass(), (EffectList{{"splash1.ogg", 127}}));
}

TEST_F(SoundEmittersTest, AOneShotWaitsOutOfHearingAndIsFreedOnceHeard) {
  // Offset 1000 is out of hearing, which keeps the slot waiting instead of dropping the sound.
  int slot = emitters->Add(21, 7, EmitterMode::OneShot, X(1000), Y(237), 0);
  ASSERT_EQ(slot, 0);
  EXPECT_TRUE(Pass().empty());
  EXPECT_TRUE(Pass().empty());
  EXPECT_TRUE(emitters->Slot(slot).inUse);

  // The offset shrinks to 400, near enough for full volume.
  game->record.cameraX += 600;
  EXPECT_EQ(Pass(), (EffectList{{"drop.ogg", 255}}));
  const SoundEmitter& freed = emitters->Slot(slot);
  EXPECT_FALSE(freed.inUse);
  EXPECT_EQ(freed.mode, EmitterMode::OneShot);
  // A freed slot holds 104, an id for which the bank has no sample.
  EXPECT_EQ(freed.sound, 104);
  EXPECT_EQ(freed.villager, -1);
  EXPECT_EQ(freed.sounding, 0);
  EXPECT_TRUE(Pass().empty());
}

TEST_F(SoundEmittersTest, ARepeatSoundsEveryFiveSecondsAndRetriesAfterBeingOutOfHearing) {
  // Asks for villager 12 and interval 2, but a repeat keeps neither: it belongs to no villager and
  // has a fixed interval.
  int slot = emitters->AddWithVolume(33, 12, EmitterMode::Repeat, X(295), Y(237), 2, 0.2f);
  EXPECT_EQ(emitters->Slot(slot).interval, 5) << "whatever was asked";
  EXPECT_EQ(emitters->Slot(slot).villager, -1);

  EXPECT_EQ(Pass(), (EffectList{{"ocean.ogg", 51}})) << "it has not sounded yet";
  // The wait must be longer than the interval: at exactly 5 seconds it is not yet due, at 6 it is.
  clock().AdvanceSeconds(5);
  EXPECT_TRUE(Pass().empty()) << "five seconds are not past the interval";
  clock().AdvanceSeconds(1);
  EXPECT_EQ(Pass(), (EffectList{{"ocean.ogg", 51}}));
  EXPECT_TRUE(Pass().empty());

  // Due while the camera looks elsewhere: no sound, and it tries again at once.
  clock().AdvanceSeconds(6);
  game->record.cameraX += 1500;
  EXPECT_TRUE(Pass().empty());
  // Clearing this flag is what makes the emitter try on every pass instead of waiting another
  // interval.
  EXPECT_EQ(emitters->Slot(slot).sounding, 0);
  EXPECT_TRUE(Pass().empty());
  game->record.cameraX -= 1500;
  EXPECT_EQ(Pass(), (EffectList{{"ocean.ogg", 51}})) << "the next pass in hearing, due or not";
  EXPECT_EQ(emitters->Slot(slot).sounding, 1);
  EXPECT_TRUE(Pass().empty());

  // Far only: half the volume.
  clock().AdvanceSeconds(6);
  // Moves the offset from (295, 237) to (850, 700), which is Far: 0.2 x 0.5 x 255 is 25.5, cut to
  // 25.
  game->record.cameraX -= 555;
  game->record.cameraY -= 463;
  EXPECT_EQ(Pass(), (EffectList{{"ocean.ogg", 25}}));
  EXPECT_TRUE(emitters->Slot(slot).inUse);
}

TEST_F(SoundEmittersTest, AChanceEmitterDrawsEachPassAndSoundsBelowItsChance) {
  testing_support::ScriptedRandom draws;
  // The last argument is a chance in 1000 per pass: with 50, a draw of 49 sounds and a draw of 50
  // does not.
  emitters->Add(6, -1, EmitterMode::Chance, X(295), Y(237), 50);
  emitters->AddWithVolume(3, -1, EmitterMode::Chance, X(2000), Y(237), 10, 0.3f);  // out of hearing

  // Draws are taken in slot order. The second emitter draws 0, below its chance of 10, and is
  // silent only because it is out of hearing.
  draws.Then(1000, 49).Then(1000, 0);  // the draw is made whether it is heard or not
  EXPECT_EQ(Pass(), (EffectList{{"bird2b.wav", 255}})) << "below the chance, and heard";
  draws.Then(1000, 50).Then(1000, 999);
  EXPECT_TRUE(Pass().empty());
  // Nothing is left over, so each emitter drew exactly once per pass.
  EXPECT_EQ(draws.Remaining(), 0u);
  EXPECT_EQ(emitters->InUseCount(), 2) << "chance emitters stay";

  // Swaps the two: the first emitter's offset becomes -1305, out of hearing, and the second's 400,
  // near.
  game->record.cameraX += 1600;
  draws.ThenAny({0, 9});
  EXPECT_EQ(Pass(), (EffectList{{"owl.ogg", 76}}));
}

// Above 1 becomes 1, and whatever is not above 0, including a NaN, becomes 0.1. That is a
// replacement and not a lower limit, since 0.01 is kept.
TEST_F(SoundEmittersTest, VolumesAreHeldToOneAndAboveZero) {
  struct Case {
    float asked, stored;
  } cases[] = {{3.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.01f, 0.01f}, {0.0f, 0.1f}, {-1.0f, 0.1f},
               {std::nanf(""), 0.1f}};
  for (const Case& c : cases) {
    int slot = emitters->AddWithVolume(65, -1, EmitterMode::OneShot, 0, 0, 0, c.asked);
    ASSERT_GE(slot, 0);
    EXPECT_FLOAT_EQ(emitters->Slot(slot).volume, c.stored) << c.asked;
  }
  int slot = emitters->Add(65, -1, EmitterMode::OneShot, 0, 0, 0);
  EXPECT_FLOAT_EQ(emitters->Slot(slot).volume, 1.0f);
}

TEST_F(SoundEmittersTest, AHundredSlotsTakenInOrderAndOnlyTheThreeModes) {
  EXPECT_EQ(emitters->Add(65, 1, 3, 0, 0, 0), -1);
  EXPECT_EQ(emitters->Add(65, 1, -1, 0, 0, 0), -1);
  EXPECT_EQ(emitters->InUseCount(), 0) << "an unknown mode leaves the slot free";

  // No update runs in this test, so no one-shot is used up and the table really fills. Villager
  // numbers equal slot numbers here, which is why removing villager 40 frees slot 40.
  for (int i = 0; i < SoundEmitters::kSlots; ++i)
    ASSERT_EQ(emitters->Add(65, i, EmitterMode::OneShot, 5000, 5000, 0), i);
  EXPECT_EQ(emitters->Add(65, 200, EmitterMode::Chance, 0, 0, 10), -1) << "the 101st";
  EXPECT_TRUE(emitters->RemoveForVillager(40));
  EXPECT_EQ(emitters->Add(33, -1, EmitterMode::Repeat, 0, 0, 9), 40) << "the first free slot";
}

TEST_F(SoundEmittersTest, RemovingAndStoppingEmitters) {
  // Slots 0 and 2 share sound 26, slot 1 has sound 33, and slots 3 and 4 belong to villager 5.
  // Only slots 0 and 1 are within hearing.
  emitters->Add(26, -1, EmitterMode::Repeat, X(100), Y(100), 9);
  emitters->Add(33, -1, EmitterMode::Repeat, X(200), Y(100), 2);
  emitters->Add(26, -1, EmitterMode::Repeat, X(9000), Y(100), 9);  // a second fire, out of hearing
  emitters->Add(81, 5, EmitterMode::OneShot, X(9000), Y(100), 0);
  emitters->Add(82, 5, EmitterMode::OneShot, X(9000), Y(100), 0);
  ASSERT_EQ(Pass(), (EffectList{{"fire.ogg", 255}, {"ocean.ogg", 255}}));

  // A villager's stop-sound action frees its first emitter and leaves any sound alone.
  EXPECT_FALSE(emitters->RemoveForVillager(6));
  // Ambient emitters store -1 as their villager, so a plain comparison would match and remove one
  // of them.
  EXPECT_FALSE(emitters->RemoveForVillager(-1)) << "no villager's: the ambient emitters stay";
  EXPECT_EQ(emitters->InUseCount(), 5);
  EXPECT_TRUE(emitters->RemoveForVillager(5));
  EXPECT_FALSE(emitters->Slot(3).inUse);
  EXPECT_TRUE(emitters->Slot(4).inUse) << "only the first";
  EXPECT_EQ(PlayingEffects().size(), 2u);

  // Stopping keeps the emitters; each sounds again at its next pass.
  emitters->StopAllPlaying();
  EXPECT_TRUE(PlayingEffects().empty());
  EXPECT_EQ(emitters->InUseCount(), 4);
  // With the flag cleared both repeats are due again, so the pass below hears them although the
  // clock has not moved.
  EXPECT_EQ(emitters->Slot(0).sounding, 0);
  EXPECT_EQ(Pass().size(), 2u);

  // The fire goes out.
  emitters->RemoveKind(26);
  // Removing by sound frees every slot that has it, heard or not, and also stops the playing
  // effect, unlike removal by villager.
  EXPECT_EQ(PlayingEffects(), (EffectList{{"ocean.ogg", 255}}));
  EXPECT_FALSE(emitters->Slot(0).inUse);
  EXPECT_FALSE(emitters->Slot(2).inUse);
  EXPECT_TRUE(emitters->Slot(1).inUse);
  EXPECT_EQ(emitters->Slot(0).sound, 104);
}

}  // namespace
