/*
 * Checks what a new game sets up and what it carries over from the game before. The tests put the
 * record, the clock or the random generator into a known state, call NewGame and read back the
 * record, the village and the game's transient fields. Options such as the difficulty, the speed
 * and the music volume must survive the call, while the tribe's own progress starts over. Since
 * founders are drawn at random, one test repeats the setup over several seeds, and another replays
 * a counted sequence of draws to reach a rare outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "game/EffectSprites.h"
#include "game/TextIds.h"
#include "tests/integration/SaveSlotsFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace save_testing {
namespace {

using NewGame = SaveSlots;

// The unknown difficulty 7 gets the Normal stocks, yet the option itself stays 7. Easy doubles
// those stocks and Hard halves them.
TEST_F(NewGame, StocksFollowTheDifficulty) {
  struct Case {
    int32_t difficulty, fish, coconuts;
  } cases[] = {{Difficulty::Easy, 2200, 3000},
               {Difficulty::Normal, 1100, 1500},
               {Difficulty::Hard, 550, 750},
               {7, 1100, 1500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    record().difficulty = c.difficulty;
    game().NewGame();
    EXPECT_EQ(record().fishStock, c.fish);
    EXPECT_EQ(record().coconuts, c.coconuts);
    EXPECT_EQ(record().food, 60);
    EXPECT_EQ(record().techPoints, 99);
    EXPECT_EQ(record().stats[StatIndex::PointsEarned], 99);
    EXPECT_EQ(record().birdFreeHarvests, 1000);
    EXPECT_EQ(record().crops, 0);
    EXPECT_EQ(record().difficulty, c.difficulty) << "the option stays";
  }
}

TEST_F(NewGame, SevenFoundersAndAFreshIslandWhateverTheDraws) {
  for (uint32_t seed : {1u, 2u, 77u, 12345u, 99999u, 31337u}) {
    SCOPED_TRACE(seed);
    SeedRandom(seed);
    // The epoch lies 5000 seconds back, so the elapsed game time is 5000 when the tribe begins.
    // The due times checked at the end follow from it: growth at 5000, which is at once, and the
    // first event 900 seconds later at 5900.
    App::SetEpoch(Clock::Now() - 5000);
    game().NewGame();

    const auto& v = village().villagers;
    int inUse = 0;
    for (const Villager& s : v) inUse += s.inUse;
    ASSERT_EQ(inUse, 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(v[i].inUse, 1) << "founders take slots 0 to 6";
    // The two adults: opposite sexes, the first a builder of 20 to 29.
    EXPECT_NE(v[0].sex, v[1].sex);
    EXPECT_GE(v[0].building, 20);
    EXPECT_LE(v[0].building, 29);
    EXPECT_EQ(v[1].building + v[1].farming + v[1].parenting + v[1].healing + v[1].research, 0);
    for (int i : {0, 1}) {
      EXPECT_GE(v[i].age, 380);
      EXPECT_LE(v[i].age, 579);
    }
    EXPECT_EQ(std::pair(v[0].x, v[0].y), std::pair(1465, 814));
    EXPECT_EQ(std::pair(v[1].x, v[1].y), std::pair(1476, 775));
    const int32_t ages[] = {300, 278, 250, 180, 80};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(v[2 + i].age, ages[i]);
    EXPECT_EQ(v[5].sex, 1);
    EXPECT_EQ(v[6].sex, 2);
    for (int i = 2; i < 7; ++i) EXPECT_EQ(village().GetSkillSum(i), 0);
    // Free slots wait with a new game's values.
    for (int i = 7; i < Village::kSlots; ++i) {
      EXPECT_EQ(v[i].inUse, 0);
      EXPECT_EQ(std::pair(v[i].x, v[i].y), std::pair(1047, 1129));
      EXPECT_EQ(v[i].building, 90);
      EXPECT_TRUE(v[i].age == 380 || v[i].age == 45);
      EXPECT_EQ(v[i].isTotem, 0);
    }

    const GameRecord& r = record();
    EXPECT_EQ(r.tribeName[0], 0);
    EXPECT_EQ(r.version, kRecordVersion);
    EXPECT_EQ(std::pair(r.cameraX, r.cameraY), std::pair(850, 500));
    for (int t = 0; t < kProjectCount; ++t) {
      EXPECT_EQ(r.projects[t].done, 0);
      EXPECT_EQ(r.projects[t].progress, t == WorkTarget::Hut1 ? 205 : 0) << t;
    }
    for (const TechLevelEntry& tech : r.techLevels) EXPECT_EQ(tech.level, 1);
    // A raised flag marks a message still to be shown, so a new tribe gets the one-shot messages
    // again, while the flags below FirstOneShot start cleared.
    for (int id = 0; id < kMessageFlagCount; ++id)
      EXPECT_EQ(r.messageFlags[id], id >= TextId::FirstOneShot ? 1 : 0) << id;
    for (const GraveRecord& g : r.graves) {
      EXPECT_EQ(g.deathAge, 0);
      EXPECT_STREQ(g.name, "");
      EXPECT_STREQ(g.epitaph, "respected citizen");
    }
    EXPECT_EQ(r.gameStartTime, 0);
    EXPECT_EQ(r.nextGrowthTime, 5000);
    EXPECT_EQ(r.nextEventTime, 5900);
    EXPECT_EQ(r.fireUntil, 0);
    EXPECT_EQ(r.gongReadyTime, 0);
  }
}

TEST_F(NewGame, NothingOfTheTribeBeforeRemainsButTheOptions) {
  // The first call gives a complete record to spoil. The reference taken next stays good over the
  // second call, because the record is reset in place.
  game().NewGame();
  GameRecord& r = record();
  CopyText(r.tribeName, "Old");
  r.stats[StatIndex::BabiesMade] = 4;
  r.solveHours[3] = 9;
  r.netRanks[2] = 7;
  r.reserved189948[1] = 0xAA;
  r.collected[5] = 1;
  r.recipesFound[2] = 1;
  CopyText(r.graves[3].name, "Aba");
  r.graves[3].deathAge = 900;
  r.projects[WorkTarget::Dam].done = 1;
  r.techLevels[TechArea::Science].level = 3;
  r.gameStartTime = 77;
  // From here to lastLifeTick the values must come through the next call unchanged; those set
  // before and after them must go.
  r.gameSpeed = GameSpeed::Slow;
  r.musicVolume = 0.25f;
  r.songEnabled[2] = 0;
  r.replayMessageId = TextId::TechScreenStep;
  r.lastLifeTick = 1234;
  game().kindlingPlaced = game().firewoodPlaced = 1;
  game().stewRecipe = 5;
  game().catchUpMode = 1;
  game().QueueMessage(458, ScreenState::MainGame);
  game().statusMessages[9] = 300;
  village().villagers[200].isTotem = 1;

  game().NewGame();
  EXPECT_STREQ(r.tribeName, "");
  EXPECT_EQ(r.stats[StatIndex::BabiesMade], 0);
  EXPECT_EQ(r.solveHours[3], 0);
  EXPECT_EQ(r.netRanks[2], 0);
  EXPECT_EQ(r.reserved189948[1], 0);
  EXPECT_EQ(r.collected[5], 0);
  EXPECT_EQ(r.recipesFound[2], 0);
  EXPECT_STREQ(r.graves[3].name, "");
  EXPECT_EQ(r.graves[3].deathAge, 0);
  EXPECT_EQ(r.projects[WorkTarget::Dam].done, 0);
  EXPECT_EQ(r.techLevels[TechArea::Science].level, 1);
  EXPECT_EQ(r.gameStartTime, 0);
  EXPECT_EQ(game().kindlingPlaced, 0);
  EXPECT_EQ(game().firewoodPlaced, 0);
  EXPECT_EQ(game().stewRecipe, 0);
  EXPECT_EQ(game().catchUpMode, 0);
  EXPECT_EQ(game().messageQueue[0].screenState, 0);
  EXPECT_EQ(game().statusMessages[9], 0);
  EXPECT_EQ(village().villagers[200].isTotem, 0);
  EXPECT_EQ(game().effects, EffectSprites::Instance());

  EXPECT_EQ(r.gameSpeed, GameSpeed::Slow);
  EXPECT_EQ(r.musicVolume, 0.25f);
  EXPECT_EQ(r.songEnabled[2], 0);
  EXPECT_EQ(r.replayMessageId, TextId::TechScreenStep);
  EXPECT_EQ(r.lastLifeTick, 1234);
  EXPECT_STREQ(r.makerLabel, "ZOV Games");
  EXPECT_EQ(r.makerLabelLength, 9);
}

TEST_F(NewGame, NowAndThenAFounderLovesRunning) {
  // A first new game counts its draws; the same game again, from the same
  // state of the generator, ends on the three the runner takes.
  const uint32_t start = RandomState();
  size_t draws = 0;
  {
    // The block ends this counting script before the second one takes over the generator.
    testing_support::ScriptedRandom count;
    count.ThenAnything();
    game().NewGame();
    draws = count.Asked().size();
  }
  // The script below needs draws - 3, an unsigned number that would wrap round with fewer than
  // three draws.
  ASSERT_GE(draws, 3u);
  SetRandomState(start);
  testing_support::ScriptedRandom script;
  // With 40 draws counted, 37 would come from the restored generator state and repeat the first
  // game, and the last three from the script. Each Then names the range asked for and the answer
  // given.
  script.ThenSeeded(draws - 3)
      .Then(5, 4)     // a draw thrown away
      .Then(5, 2)     // the villager in slot 2
      .Then(100, 0);  // below the chance of 20
  game().NewGame();
  // Leftover entries would mean that the second game drew fewer numbers than the first, so the
  // scripted ones missed their places.
  EXPECT_EQ(script.Remaining(), 0u);
  const Villager& runner = village().villagers[2];
  EXPECT_EQ(runner.likes[0], 38);
  // The villager must not dislike what it has been made to love.
  EXPECT_NE(runner.dislikes[0], 38);
  EXPECT_NE(runner.dislikes[1], 38);
}

}  // namespace
}  // namespace save_testing
