// The program from its start to its end on the virtual clock: the splash, the
// loading frames and the title, the screens each state shows, the focus, and
// the order of the shut-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Dialog.h"
#include "engine/Log.h"
#include "engine/Window.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "island/BirdFlock.h"
#include "island/village/Village.h"
#include "screens/IntroScreens.h"
#include "tests/integration/ShellFixture.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TestFolders.h"

namespace {

using testing_support::ShellTest;

// Follows one run from Start to Quit by what was recorded on the way: the state and the loading
// bar over the frames, and the steps of the shut-down. StateRuns folds repeated states into one
// entry, so it shows the order, while the counts below show how long a state lasted.
TEST_F(ShellTest, TheGameGoesFromTheSplashThroughTheLoadingFramesToTheTitleAndEndsInOrder) {
  WithAssets();
  const uint64_t startedMicros = clock().MonotonicMicros();
  Start();
  EXPECT_NE(shell->ScreenOf(ScreenState::Splash), nullptr);
  EXPECT_NE(shell->ScreenOf(ScreenState::Loading), nullptr);
  EXPECT_EQ(shell->ScreenOf(ScreenState::Title), nullptr);
  EXPECT_EQ(game->village, nullptr) << "the island's services wait for the loading frames";

  RunUntil(ScreenState::Title);
  EXPECT_NE(game->village, nullptr);
  EXPECT_EQ(StateRuns(), (std::vector<int>{ScreenState::Splash, ScreenState::Loading, ScreenState::Title}));
  // The one start-up card shows for three to four seconds of the whole-second
  // game clock, at 30 frames a second; the title comes within about six.
  const auto splashFrames = std::count(states.begin(), states.end(), ScreenState::Splash);
  EXPECT_GE(splashFrames, 3 * 30);
  EXPECT_LE(splashFrames, 4 * 30 + 2);
  EXPECT_LE(clock().MonotonicMicros() - startedMicros, 6'000'000u);

  // The bar: 21 after the first loading frame, 81 after the seventh, then one
  // a frame; the hand-over comes on the 25th frame, at 99.
  std::vector<int> expected = {21, 31, 41, 51, 61, 71, 81};
  // Seven values in steps of ten, then 82 to 99 make 18 more: 25 in all, one for each loading
  // frame.
  for (int p = 82; p <= 99; ++p) expected.push_back(p);
  EXPECT_EQ(progress, expected);
  // The frame whose update ends the splash, then 24 loading frames; the 25th
  // ends in the title.
  EXPECT_EQ(std::count(states.begin(), states.end(), ScreenState::Loading), 25);
  EXPECT_EQ(shell->GetLoadingStage(), 7);

  // The splash went when loading began, the loading screen with the hand-over.
  EXPECT_EQ(shell->ScreenOf(ScreenState::Splash), nullptr);
  EXPECT_EQ(shell->ScreenOf(ScreenState::Loading), nullptr);
  for (int state :
       {ScreenState::MainGame, ScreenState::Overview, ScreenState::Tech, ScreenState::VillagerDetail,
        ScreenState::Puzzles, ScreenState::Collections, ScreenState::Help})
    EXPECT_NE(shell->ScreenOf(state), nullptr) << "state " << state << " is built while loading";
  ASSERT_NE(shell->ScreenOf(ScreenState::Title), nullptr);
  EXPECT_TRUE(shell->ScreenOf(ScreenState::Title)->IsActive());

  Frame();
  int lit = 0;
  // Samples a grid of 8 by 6 points, 48 in all, and wants more than 40 of them not black. Exact
  // colours would tie the test to the picture.
  for (int x = 50; x < 800; x += 100)
    for (int y = 50; y < 600; y += 100) lit += backend().display.PixelAt(x, y) != 0;
  EXPECT_GT(lit, 40) << "the title picture is on the screen";

  Quit();
  EXPECT_EQ(tornDown, GameShell::TearDownOrder());
}

TEST_F(ShellTest, TheWindowsCloseCommandEndsTheMainLoopAndTheShellShutsDown) {
  WithAssets();
  Start();
  // Run returns only when the main loop ends, so the close command has to be queued before the
  // call.
  backend().events.Push(platform::Msg::SysCommand, platform::SysClose, 2000);
  shell->Run();
  EXPECT_EQ(game->screenState, ScreenState::Splash) << "closed during the splash";
  Quit();
  EXPECT_EQ(tornDown, GameShell::TearDownOrder()) << "screens never built are passed over";
}

TEST_F(ShellTest, LosingTheFocusMutesTheEffectsAndPausesTheMusic) {
  WithAssets();
  Start();
  Frame();
  SoundBank::Instance()->UpdateMusic(true, true);
  platform::AudioDevice::Stream menu = backend().audio.PlayingStream();
  const int volume = backend().audio.StreamVolume(menu);
  // A stream already silent would pass the muting check below without being muted.
  ASSERT_GT(volume, 0);

  backend().events.Push(platform::Msg::KillFocus);
  Frame();
  EXPECT_EQ(backend().audio.masterVolume, 0);
  EXPECT_EQ(backend().audio.StreamVolume(menu), 0);
  backend().events.Push(platform::Msg::SetFocus);
  Frame();
  EXPECT_EQ(backend().audio.masterVolume, 255);
  EXPECT_EQ(backend().audio.StreamVolume(menu), volume);
}

// Starts its tests at the title, with the loading done and the screens of play built. The tests
// then set the state by hand and run single frames, and they switch off the screen they leave
// themselves.
class ShellStatesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // No player answers here: the main screen's messages close at once, unseen.
    Dialog::SetModalHook([](Dialog&) {});
    WithAssets();
    Start();
    // Straight past the splash.
    backend().events.Push(platform::Msg::KeyDown, 112);  // F1
    RunUntil(ScreenState::Title);
  }
  void TearDown() override {
    // The shell goes first, so that a dialog opened during its shut-down would still close by
    // itself. The hook outlives the fixture and has to be cleared for the tests that follow.
    ShellTest::TearDown();
    Dialog::SetModalHook(nullptr);
  }
};

// The game-won screen is made when its state is entered and deleted on the first frame in another
// state. The pointer won is dead after that frame, which is why the screen is looked up again by
// its state from there on.
TEST_F(ShellStatesTest, TheGameWonScreenLastsWhileItsStateIsCurrent) {
  game->SetState(ScreenState::GameWon);
  Frame();
  Window* won = shell->ScreenOf(ScreenState::GameWon);
  ASSERT_NE(won, nullptr);
  EXPECT_TRUE(won->IsActive());
  won->SetActive(false);
  game->SetState(ScreenState::MainGame);
  Frame();
  EXPECT_EQ(shell->ScreenOf(ScreenState::GameWon), nullptr) << "deleted on the first frame of another state";
  EXPECT_TRUE(shell->ScreenOf(ScreenState::MainGame)->IsActive());
  game->SetState(ScreenState::GameWon);
  Frame();
  EXPECT_NE(shell->ScreenOf(ScreenState::GameWon), nullptr) << "made anew";
}

// Entering Intro1 builds all three pages. The second round begins with the third page of the first
// still there and must get through the same steps.
TEST_F(ShellStatesTest, EachIntroBuildsFreshPagesAndPlayKeepsOnlyTheThird) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    shell->ScreenOf(game->screenState)->SetActive(false);
    game->SetState(ScreenState::Intro1);
    Frame();
    auto* first = static_cast<IntroScreen1*>(shell->ScreenOf(ScreenState::Intro1));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsActive());
    EXPECT_NE(shell->ScreenOf(ScreenState::Intro2), nullptr);
    ASSERT_NE(shell->ScreenOf(ScreenState::Intro3), nullptr);

    first->SetActive(false);
    game->SetState(ScreenState::MainGame);
    Frame();
    EXPECT_EQ(shell->ScreenOf(ScreenState::Intro1), nullptr);
    EXPECT_EQ(shell->ScreenOf(ScreenState::Intro2), nullptr);
    EXPECT_NE(shell->ScreenOf(ScreenState::Intro3), nullptr) << "the third page stays";
  }
}

TEST_F(ShellStatesTest, TheTechnologiesAndTheDetailShowInTheirStatesAndEscapeLeadsBackToTheGame) {
  shell->ScreenOf(ScreenState::Title)->SetActive(false);
  const int villager = Village::Instance()->CreateVillager(-1, 0, 0, 0, -1);
  ASSERT_NE(villager, -1);
  Village::Instance()->SelectVillager(villager);
  // Their welcomes would wait for a click; the screens' own tests show them.
  game->record.messageFlags[TextId::TechWelcome] = 0;
  game->record.messageFlags[TextId::DetailWelcome] = 0;
  for (int state : {ScreenState::Tech, ScreenState::VillagerDetail}) {
    SCOPED_TRACE(state);
    game->SetState(state);
    Frame();
    ASSERT_TRUE(shell->ScreenOf(state)->IsActive());
    backend().events.Push(platform::Msg::KeyDown, 27);  // Escape
    // Leaving takes two frames: Escape closes the screen in the first, and the state is back at
    // the main game after the second.
    Frame();
    EXPECT_FALSE(shell->ScreenOf(state)->IsActive());
    Frame();
    EXPECT_EQ(game->screenState, ScreenState::MainGame);
    EXPECT_TRUE(shell->ScreenOf(ScreenState::MainGame)->IsActive());
    shell->ScreenOf(ScreenState::MainGame)->SetActive(false);
  }
}

TEST_F(ShellStatesTest, AStateWithoutAScreenShowsNothingButKeepsTheAutosave) {
  shell->ScreenOf(ScreenState::Title)->SetActive(false);
  game->SetState(7);
  backend().display.flips = 0;
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FALSE(shell->ScreenOf(ScreenState::Title)->IsActive());
  EXPECT_EQ(backend().display.flips, 5) << "the frames go on";

  const std::vector<uint8_t> before = testing_support::ReadBytes(game->GetSaveFilePath(0));
  // Without a change the autosave would write the same bytes, and the comparison could not tell
  // that it ran.
  game->settings.previousSlot = 2;
  // The autosave comes every ten minutes and only once the clock is past its deadline, hence one
  // second more than 600.
  clock().AdvanceSeconds(601);
  Frame();
  EXPECT_NE(testing_support::ReadBytes(game->GetSaveFilePath(0)), before)
      << "the autosave wrote the settings";
}

// Checks how the flock starts when the main game is entered. The shell draws Random(100): an
// answer of 9 resets the birds, while 8 places them after a second draw, Random(50). With the dam
// built it makes no draw of its own, and the flock goes to the field.
TEST_F(ShellStatesTest, EnteringTheGameSetsTheBirdsUp) {
  struct Case {
    const char* what;
    bool damBuilt;
    std::vector<std::pair<int, int>> draws;  // the shell's own draws: each Random(n) and its answer
    bool placed;                             // perched or flying somewhere, not all at the corner
  };
  const Case cases[] = {
      {"most entries reset the flock", false, {{100, 9}}, false},
      {"a few place it", false, {{100, 8}, {50, 3}}, true},
      // The flock perches at the field without a draw of the shell's, and the player hears why.
      {"with the dam built the birds eat the crops", true, {}, true},
  };
  Window* title = shell->ScreenOf(ScreenState::Title);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game->record.projects[WorkTarget::Dam].done = c.damBuilt ? 1 : 0;
    // With no scarecrow and no bird-free harvests left, neither keeps the flock from the crops, so
    // the dam makes the difference.
    game->record.projects[WorkTarget::Scarecrow].done = 0;
    game->record.birdFreeHarvests = 0;
    // Raised means not yet told. Only the case with the dam is expected to show the message and
    // clear the flag.
    game->record.messageFlags[TextId::BirdsMessage] = 1;
    testing_support::ScriptedRandom draws;
    for (auto [n, value] : c.draws) draws.Then(n, value);
    draws.ThenHighest();  // a placed flock draws its places after them, the screen's frame after that
    title->SetActive(false);
    game->SetState(ScreenState::MainGame);
    shell->Update();
    // An entry left over would mean that the shell asked for fewer numbers than the case lists.
    EXPECT_EQ(draws.Remaining(), 0u);
    // A reset flock has its birds at 0, 0, so the first one is enough to tell it from a placed
    // one.
    const Bird& first = BirdFlock::Instance()->GetBird(0);
    EXPECT_EQ(first.x != 0 || first.y != 0, c.placed);
    EXPECT_EQ(game->record.messageFlags[TextId::BirdsMessage], c.damBuilt ? 0 : 1);
    shell->ScreenOf(ScreenState::MainGame)->SetActive(false);
  }
}

TEST_F(ShellTest, WithoutItsPicturesTheGameSaysSoAndStillRunsToTheTitleAndEnds) {
  // Only the sounds are linked beside the program, in place of WithAssets, so the images folder is
  // missing.
  std::filesystem::create_directory_symlink(std::filesystem::path(ZOV_BINARY_DIR) / "sounds",
                                            programFolder / "sounds");
  Start();
  backend().events.Push(platform::Msg::KeyDown, 112);  // F1
  RunUntil(ScreenState::Title);
  Quit();
  const std::string log = testing_support::ReadText(documentsFolder / "ZOV" / "tiwara" / "zovLog.txt");
  EXPECT_NE(log.find("No images folder beside the program"), std::string::npos) << log.substr(0, 400);
  EXPECT_EQ(tornDown.size(), GameShell::TearDownOrder().size());
}

// Looks at the files a run leaves on disk and at what the next run makes of them.
class ShellSavesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    WithAssets();
  }
  // A run of the program up to the title, skipping the splash.
  void StartToTitle() {
    Start();
    backend().events.Push(platform::Msg::KeyDown, 112);  // F1
    RunUntil(ScreenState::Title);
  }
  // Game::Instance builds the game object if there is none, so the path can be asked for after
  // Quit as well.
  std::filesystem::path SlotFile(int slot) {
    Game* any = Game::Instance();
    return any->GetSaveFilePath(slot);
  }
};

TEST_F(ShellSavesTest, TheSettingsWrittenAtShutDownLoadBackOnTheNextRun) {
  StartToTitle();
  // No save is asked for here; the write on the way out has to carry the change to the file.
  game->settings.previousSlot = 3;
  const std::filesystem::path settingsFile = SlotFile(0);
  Quit();
  ASSERT_TRUE(std::filesystem::exists(settingsFile));
  EXPECT_EQ(settingsFile.parent_path(), documentsFolder / "ZOV" / "tiwara") << "in the documents folder";
  for (int slot = 1; slot <= 5; ++slot)
    EXPECT_FALSE(std::filesystem::exists(SlotFile(slot))) << "no tribe was named, so no tribe file";

  Game::Instance();
  EXPECT_TRUE(Game::Instance()->Load(0));
  EXPECT_EQ(Game::Instance()->settings.previousSlot, 3);
  EXPECT_EQ(std::string(Game::Instance()->settings.slotNames[0]), "NEW PLAYER");
}

TEST_F(ShellSavesTest, QuittingDuringTheSplashWritesOnlyTheSettings) {
  Start();
  // Ten frames are a third of a second, far inside the splash's three.
  for (int i = 0; i < 10; ++i) Frame();
  ASSERT_EQ(game->screenState, ScreenState::Splash);
  Quit();
  EXPECT_TRUE(std::filesystem::exists(SlotFile(0)));
  for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(std::filesystem::exists(SlotFile(slot)));
}

TEST_F(ShellSavesTest, ADamagedSettingsFileGivesTheDefaultsAndIsKeptAside) {
  // Built only to learn where the settings file lies. It is destroyed again so that the start
  // below builds a new one, which reads the damaged file.
  Game::Instance();
  const std::filesystem::path settingsFile = SlotFile(0);
  Game::Destroy();
  std::filesystem::create_directories(settingsFile.parent_path());
  testing_support::WriteBytes(settingsFile, std::vector<uint8_t>(300, 0x5A));

  StartToTitle();
  EXPECT_EQ(game->settings.currentSlot, 0);
  EXPECT_EQ(std::string(game->settings.slotNames[4]), "NEW PLAYER");
  Quit();
  EXPECT_TRUE(Game::Instance()->Load(0)) << "good settings were written at the end";
  EXPECT_EQ(testing_support::ReadBytes(settingsFile.string() + ".bad"), std::vector<uint8_t>(300, 0x5A))
      << "the damaged file is kept as it was";
}

TEST_F(ShellSavesTest, AnAutosaveCutShortLeavesThePreviousSaveAsItWas) {
  StartToTitle();
  Quit();
  const std::vector<uint8_t> before = testing_support::ReadBytes(SlotFile(0));
  ASSERT_FALSE(before.empty());

  StartToTitle();
  game->settings.previousSlot = 4;  // something to save
  clock().AdvanceSeconds(601);
  // Forty bytes do not even hold the settings file of 208, so the write breaks in the first file
  // of the save.
  files().FailWritesAfter(40);  // the program dies in the middle of writing
  Frame();
  EXPECT_EQ(testing_support::ReadBytes(SlotFile(0)), before);
  const std::string log = testing_support::ReadText(documentsFolder / "ZOV" / "tiwara" / "zovLog.txt");
  EXPECT_NE(log.find("Could not write"), std::string::npos) << "the autosave was tried";
  files().FailWritesAfter(-1);
  // The deadline moved on with the failed attempt, so a frame with writes working again does not
  // retry at once.
  Frame();
  EXPECT_EQ(testing_support::ReadBytes(SlotFile(0)), before) << "the next autosave is ten minutes away";
}

}  // namespace
