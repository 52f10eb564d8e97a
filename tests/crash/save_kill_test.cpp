// The real game killed with SIGKILL at many moments around its autosave and its
// shut-down save, and started again each time: its tribe always loads, holding
// the state from before the save or from after it, and no file is ever set
// aside as damaged.
//
// Each kill moment is one run of the game. A preloaded shim (kill_shim.cpp)
// lets the splash pass quickly and, once the tribe is loaded, moves the wall
// clock ahead past the autosave's deadline, sends SIGTERM for the shut-down
// save, and kills the game at a chosen save call (the open of the temporary
// file, a write, cut short or whole, the fsync, the close, the rename, the sync
// of the folder), before or after it; other runs are killed from outside at a
// random moment. Runs go in parallel in home folders of their own, each home a
// chain of kills (a run starts on what the previous kill left), and after each
// kill the save folder is read with the game's own loader.
//
// ZOV_CRASH_KILLS sets how many kills (210), ZOV_CRASH_JOBS how many games run
// at once (6), ZOV_CRASH_SEED the random moments' seed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "tests/integration/SaveSlotsFixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using SteadyClock = std::chrono::steady_clock;
using testing_support::ReadBytes;

constexpr const char* kTribe = "Crashproof";
constexpr int32_t kGameStart = 1;
constexpr const char* kSettingsFile = "Orvia20.zov";
constexpr const char* kTribeFile = "Orvia21.zov";
constexpr const char* kCopyFile = "Orvia221.zov";  // the tribe's second copy
constexpr const char* kSaveFiles[] = {kSettingsFile, kTribeFile, kCopyFile};
// 300 ms after the tribe is loaded the wall clock jumps 601 seconds ahead: the
// autosave. 150 ms after it wrote the second copy: SIGTERM, the shut-down save.
constexpr long kJumpMs = 300;
constexpr long kQuitMs = 150;
constexpr long kOutsideKillMs = 800;  // outside kills fall within this time of the load
constexpr auto kRunTimeout = std::chrono::seconds(60);

long EnvNumber(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atol(value) : fallback;
}

// One line of the shim's trace: a save call, or the SIGTERM, or the kill.
struct TraceLine {
  long n = 0, sinceQuit = 0;
  std::string call, file;
};

std::vector<TraceLine> ReadTrace(const fs::path& path) {
  std::vector<TraceLine> lines;
  std::ifstream in(path);
  std::string text;
  while (std::getline(in, text)) {
    std::istringstream fields(text);
    TraceLine line;
    if (text == "quit" || text.rfind("kill ", 0) == 0) {
      line.call = text;
    } else if (!(fields >> line.n >> line.sinceQuit >> line.call >> line.file)) {
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

// What a run does: a kill at a save call (the shim's ZOV_CRASH_KILL), a kill
// from outside after a delay, or neither (it shuts down by itself).
struct Moment {
  std::string kill;
  long outsideMs = -1;
};

std::string KillAt(const TraceLine& call, const std::string& when) {
  return (call.sinceQuit ? "quit:" + std::to_string(call.sinceQuit) : "start:" + std::to_string(call.n)) +
         ":" + when;
}

// A home folder that one game after the other runs in.
struct Home {
  fs::path folder;
  std::map<std::string, std::vector<Bytes>> versions;  // every state each save file had, in order
  std::vector<Moment> moments;
  size_t next = 0;
  pid_t pid = 0;
  SteadyClock::time_point started;
  Moment running;
  std::optional<SteadyClock::time_point> armed;  // when the shim saw the tribe loaded
  bool outsideKillSent = false;
  bool timedOut = false;
  bool finished = false;

  fs::path saves() const { return folder / "home" / "Documents" / "ZOV" / "tiwara"; }
  fs::path trace() const { return folder / "trace.txt"; }
  fs::path kept() const { return folder / "kept"; }
  fs::path output() const { return folder / "game.out"; }
};

class SaveKills : public save_testing::SaveSlots {
 protected:
  void SetUp() override {
    SaveSlots::SetUp();
    // The game's clock reads the real time: the seed's epoch must not lie ahead of it.
    clock().SetNow(std::time(nullptr));
    MakeSeed();
  }
  void TearDown() override {
    for (Home& home : homes)
      if (home.pid > 0) {
        kill(home.pid, SIGKILL);
        waitpid(home.pid, nullptr, 0);
      }
    SaveSlots::TearDown();
  }

  // A tribe in play in slot 1 with its second copy, saved by the game's own
  // code. Its cauldron is part-built, which a load sets back to nothing, so the
  // game's first save of it writes another state than the one it found. Its
  // next event and its one-shot messages are out of the way.
  void MakeSeed() {
    seedFolder = root / "seed";
    BootIn(seedFolder);
    Game& game = this->game();
    game.ScanSaveSlots();
    game.NewGame();
    CopyText(game.record.tribeName, kTribe);
    game.record.gameStartTime = kGameStart;
    game.record.nextEventTime = INT32_MAX;
    std::fill(std::begin(game.record.messageFlags), std::end(game.record.messageFlags), 0);
    game.record.projects[WorkTarget::Cauldron].progress = 3;
    CopyText(game.settings.slotNames[0], kTribe);
    game.settings.slotUsed[0] = 1;
    game.settings.currentSlot = 1;
    ASSERT_TRUE(game.SaveAll());
  }
  fs::path SeedFile(const char* name) { return seedFolder / "ZOV" / "tiwara" / name; }

  // A fresh start of the program's objects over another documents folder
  // (the log opens afresh there).
  void BootIn(const fs::path& documents) {
    ShutDown();
    Log::Destroy();
    Log::ResetRun();
    files().SetDocumentsFolder(documents.string());
    Boot();
  }

  Home& AddHome() {
    Home& home = homes.emplace_back();
    home.folder = root / ("home" + std::to_string(++homesMade));
    fs::create_directories(home.saves());
    fs::create_directories(home.folder / "home" / ".config");
    fs::create_directories(home.kept());
    fs::create_directories(home.folder / "run");
    fs::permissions(home.folder / "run", fs::perms::owner_all);
    for (const char* name : kSaveFiles) {
      fs::copy_file(SeedFile(name), home.saves() / name);
      home.versions[name].push_back(ReadBytes(SeedFile(name)));
    }
    return home;
  }

  void Start(Home& home, const Moment& moment) {
    std::vector<std::string> settings = {
        "HOME=" + (home.folder / "home").string(),
        "XDG_CONFIG_HOME=" + (home.folder / "home" / ".config").string(),
        "XDG_DATA_HOME=" + (home.folder / "home" / ".local").string(),
        "XDG_RUNTIME_DIR=" + (home.folder / "run").string(),
        "ZOV_NO_MESSAGEBOX=1",
        "SDL_VIDEODRIVER=dummy",
        "SDL_AUDIODRIVER=dummy",
        // The shim comes before the sanitizer's runtime in the preload order.
        "ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0",
        "LD_PRELOAD=" ZOV_KILL_SHIM,
        "ZOV_CRASH_ARM=" + std::string(kTribeFile),
        "ZOV_CRASH_EARLY_CLOCK=100:4",
        "ZOV_CRASH_CLOCK=" + std::to_string(kJumpMs) + ":601:1",
        "ZOV_CRASH_QUIT_AFTER=" + std::string(kCopyFile) + ":" + std::to_string(kQuitMs),
        "ZOV_CRASH_TRACE=" + home.trace().string(),
        "ZOV_CRASH_KEEP=" + home.kept().string(),
    };
    if (const char* path = std::getenv("PATH")) settings.push_back(std::string("PATH=") + path);
    if (!moment.kill.empty()) settings.push_back("ZOV_CRASH_KILL=" + moment.kill);
    std::vector<char*> env;
    for (std::string& s : settings) env.push_back(s.data());
    env.push_back(nullptr);
    std::string program = ZOV_GAME_BINARY;
    char* argv[] = {program.data(), nullptr};

    fs::remove(home.trace());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, home.output().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int failed = posix_spawn(&home.pid, program.c_str(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(failed, 0) << "cannot start " << program;
    home.started = SteadyClock::now();
    home.running = moment;
    home.armed.reset();
    home.outsideKillSent = false;
    home.timedOut = false;
  }

  // How the run ended, with what the shim saw last; empty when the game was
  // killed or shut down by itself as it should.
  std::string Ended(Home& home, int status, bool& killed) {
    killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    std::vector<TraceLine> trace = ReadTrace(home.trace());
    std::string where = "no save call";
    for (const TraceLine& line : trace)
      if (line.n) where = line.call + " " + line.file;
    if (killed) {
      const bool byShim = !trace.empty() && trace.back().call.rfind("kill ", 0) == 0;
      ++killsBy[byShim ? trace.back().call.substr(5) + " " + where.substr(0, where.find(' '))
                       : "from outside"];
    }
    if (!home.running.kill.empty())
      lastMoment = home.running.kill + " (" + where + ")";
    else if (home.running.outsideMs >= 0)
      lastMoment = "a kill from outside " + std::to_string(home.running.outsideMs) +
                   " ms after the load (last " + where + ")";
    else
      lastMoment = "a run without a kill";
    if (killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) return {};
    return "the game ended with status " + std::to_string(status) + " at " + lastMoment + "; it printed:\n" +
           testing_support::ReadText(home.output());
  }

  // The files the shim kept just before each rename: the states the run wrote.
  void CollectVersions(Home& home) {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(home.kept())) kept.push_back(entry.path());
    std::sort(kept.begin(), kept.end());
    for (const fs::path& file : kept) {
      const std::string name = file.filename().string();
      home.versions[name.substr(name.find('.') + 1)].push_back(ReadBytes(file));
      fs::remove(file);
    }
  }

  // What is wrong with the home's save folder after a run.
  std::vector<std::string> Check(Home& home) {
    std::vector<std::string> problems;
    for (const auto& entry : fs::directory_iterator(home.saves()))
      if (entry.path().filename().string().find(".bad") != std::string::npos)
        problems.push_back(entry.path().filename().string() + " was set aside as damaged");
    for (const char* name : kSaveFiles) {
      const fs::path file = home.saves() / name;
      if (!fs::exists(file)) {
        problems.push_back(std::string(name) + " is gone");
        continue;
      }
      const Bytes bytes = ReadBytes(file);
      const std::vector<Bytes>& states = home.versions[name];
      const bool before = states.size() >= 2 && bytes == states[states.size() - 2];
      if (bytes != states.back() && !before)
        problems.push_back(std::string(name) + " (" + std::to_string(bytes.size()) +
                           " bytes) holds neither the state the last save wrote nor the one before it");
    }

    const std::vector<std::string> load = Load(home);
    problems.insert(problems.end(), load.begin(), load.end());
    return problems;
  }

  // What the next start, up to its slot scan, finds wrong with the save files
  // (read from a copy). The same files load the same way, so each set is read once.
  std::vector<std::string> Load(const Home& home) {
    std::string files;
    for (const auto& entry : fs::directory_iterator(home.saves()))
      if (entry.path().extension() == ".zov") {
        const Bytes bytes = ReadBytes(entry.path());
        files += entry.path().filename().string() + ":" + std::string(bytes.begin(), bytes.end());
      }
    if (loaded.count(files)) return {};

    std::vector<std::string> problems;
    const fs::path documents = testing_support::FreshFolder("check");
    fs::create_directories(documents / "ZOV" / "tiwara");
    for (const auto& entry : fs::directory_iterator(home.saves()))
      if (entry.path().extension() == ".zov")
        fs::copy_file(entry.path(), documents / "ZOV" / "tiwara" / entry.path().filename());
    BootIn(documents);
    Game& game = this->game();
    game.ScanSaveSlots();
    if (game.HasUnreadableFile(0)) problems.push_back("the settings do not load");
    if (game.HasUnreadableFile(1)) problems.push_back("the tribe's file does not load");
    if (game.settings.currentSlot != 1 || std::string(game.record.tribeName) != kTribe ||
        game.record.gameStartTime != kGameStart)
      problems.push_back("the tribe is not the one played: slot " +
                         std::to_string(game.settings.currentSlot) + ", \"" + game.record.tribeName + "\"");
    fs::remove_all(documents);
    if (problems.empty()) loaded.insert(files);
    return problems;
  }

  // Runs the game once without a kill; the save calls it made.
  std::vector<TraceLine> RunClean(Home& home) {
    Start(home, Moment{});
    int status = 0;
    while (waitpid(home.pid, &status, WNOHANG) != home.pid) {
      if (SteadyClock::now() - home.started > kRunTimeout) {
        ADD_FAILURE() << "the game did not end within a minute";
        kill(home.pid, SIGKILL);
        waitpid(home.pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    home.pid = 0;
    bool killed = false;
    const std::string ended = Ended(home, status, killed);
    EXPECT_EQ(ended, "");
    EXPECT_FALSE(killed);
    CollectVersions(home);
    return ReadTrace(home.trace());
  }

  fs::path seedFolder;
  std::deque<Home> homes;
  std::set<std::string> loaded;  // sets of save files that loaded well
  int homesMade = 0;
  std::map<std::string, int> killsBy;
  std::string lastMoment;
};

// The calls of each save file written, one word per call, a run of writes as one.
std::vector<std::pair<std::string, std::string>> SavesIn(const std::vector<TraceLine>& trace) {
  std::vector<std::pair<std::string, std::string>> saves;
  for (const TraceLine& line : trace) {
    if (!line.n) continue;
    if (line.call == "open") saves.emplace_back(line.file, "open");
    if (saves.empty() || line.call == "open") continue;
    std::string& calls = saves.back().second;
    if (line.call == "write" && calls.size() >= 5 && calls.compare(calls.size() - 5, 5, "write") == 0)
      continue;
    calls += " " + line.call;
  }
  return saves;
}

TEST_F(SaveKills, EverySaveIsWrittenBesideItsFileSyncedRenamedOverItAndItsFolderSynced) {
  Home& home = AddHome();
  const std::vector<TraceLine> trace = RunClean(home);
  std::vector<std::string> before, after;  // the files written before the SIGTERM and after it
  bool quit = false;
  for (const TraceLine& line : trace) {
    if (line.call == "quit") quit = true;
    if (line.call == "open") (quit ? after : before).push_back(line.file);
  }
  EXPECT_EQ(before, (std::vector<std::string>{kSettingsFile, kTribeFile, kCopyFile})) << "the autosave";
  EXPECT_EQ(after, (std::vector<std::string>{kTribeFile, kSettingsFile})) << "the shut-down saves";
  for (const auto& [file, calls] : SavesIn(trace))
    EXPECT_EQ(calls, "open write fsync close rename syncfolder") << file;
  EXPECT_EQ(Check(home), std::vector<std::string>{});
  for (const char* name : kSaveFiles)
    EXPECT_EQ(ReadBytes(home.saves() / name), home.versions[name].back()) << name;
  EXPECT_NE(home.versions[kTribeFile].front(), home.versions[kTribeFile].back())
      << "the first save after the load writes another state than the one it found";
}

TEST_F(SaveKills, TheTribeLoadsAfterEveryKillAroundTheAutosaveAndTheShutDownSave) {
  const long wanted = EnvNumber("ZOV_CRASH_KILLS", 210);
  const long jobs = std::max(1L, EnvNumber("ZOV_CRASH_JOBS", 6));
  std::mt19937 random(static_cast<uint32_t>(EnvNumber("ZOV_CRASH_SEED", 29)));

  // The save calls of one whole run, where the kills are aimed.
  std::vector<TraceLine> calls;
  for (const TraceLine& line : RunClean(AddHome()))
    if (line.n) calls.push_back(line);
  ASSERT_FALSE(calls.empty());
  homes.clear();

  // Every call, before and after it, and each write cut in half; then random
  // moments: calls with a random cut, and kills from outside.
  std::vector<Moment> moments;
  for (const TraceLine& call : calls) {
    moments.push_back({KillAt(call, "before")});
    moments.push_back({KillAt(call, "after")});
    if (call.call == "write") moments.push_back({KillAt(call, "0.5")});
  }
  auto randomMoment = [&] {
    if (random() % 4 == 0) return Moment{"", static_cast<long>(random() % kOutsideKillMs)};
    const TraceLine& call = calls[random() % calls.size()];
    if (call.call == "write") return Moment{KillAt(call, std::to_string((random() % 98 + 1) / 100.0))};
    return Moment{KillAt(call, random() % 2 ? "before" : "after")};
  };
  while (static_cast<long>(moments.size()) < wanted) moments.push_back(randomMoment());

  for (long j = 0; j < jobs; ++j) AddHome();
  for (size_t i = 0; i < moments.size(); ++i) homes[i % homes.size()].moments.push_back(moments[i]);

  long kills = 0, runs = 0;
  std::vector<std::string> failures;
  size_t finished = 0;
  while (finished < homes.size()) {
    for (Home& home : homes) {
      if (home.finished) continue;
      if (home.pid == 0) {
        // Each home ends with a run that shuts down by itself.
        if (home.next > home.moments.size()) {
          home.finished = true;
          ++finished;
          continue;
        }
        Start(home, home.next < home.moments.size() ? home.moments[home.next] : Moment{});
        ++home.next;
        continue;
      }
      const auto elapsed = SteadyClock::now() - home.started;
      if (home.running.outsideMs >= 0 && !home.outsideKillSent) {
        if (!home.armed && testing_support::ReadText(home.trace()).find("armed\n") != std::string::npos)
          home.armed = SteadyClock::now();
        if (home.armed &&
            SteadyClock::now() - *home.armed >= std::chrono::milliseconds(home.running.outsideMs)) {
          kill(home.pid, SIGKILL);
          home.outsideKillSent = true;
        }
      }
      if (elapsed > kRunTimeout && !home.timedOut) {
        kill(home.pid, SIGKILL);
        home.timedOut = true;
        failures.push_back("a run did not end within a minute: " + home.running.kill);
      }
      int status = 0;
      if (waitpid(home.pid, &status, WNOHANG) != home.pid) continue;
      home.pid = 0;
      ++runs;
      bool killed = false;
      if (std::string ended = Ended(home, status, killed); !ended.empty()) failures.push_back(ended);
      kills += killed;
      CollectVersions(home);
      for (const std::string& problem : Check(home))
        failures.push_back(home.folder.filename().string() + ", after " + lastMoment + ": " + problem);
      // Kills that missed (the game was already gone) are made up for.
      if (home.next == home.moments.size() && kills < wanted && runs < 2 * wanted)
        home.moments.push_back(randomMoment());
    }
    if (failures.size() > 20) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  std::ostringstream summary;
  summary << kills << " kills in " << runs << " runs:";
  for (const auto& [how, count] : killsBy) summary << " " << count << " " << how << ";";
  std::printf("%s\n", summary.str().c_str());
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
  EXPECT_GE(kills, wanted) << summary.str();
}

}  // namespace
