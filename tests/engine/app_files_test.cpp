/*
 * Checks what the engine does with files and time by running it against the harness's program and
 * documents folders and a settable clock. The program's base name picks the folder for saves and
 * log, a save's header carries the epoch that game time is counted from, and the executable's
 * folder is where assets and the ini file are looked up. Epoch, log and asset-folder choice
 * outlive a single call, so many tests first set them to a value that a wrong result would leave
 * behind. Order matters too: executable path, documents folder and clock are set before the call
 * that depends on them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SaveHeader.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestFolders.h"

namespace {

using testing_support::ReadBytes;
using testing_support::ReadText;
using testing_support::WriteBytes;
using testing_support::WriteText;
namespace fs = std::filesystem;

class AppFilesTest : public testing_support::HeadlessTest {
 protected:
  fs::path SaveFolder() const { return documentsFolder / "ZOV" / "tiwara"; }
  // The slot number follows the fixed stem without padding or separator, so slot 0 gives
  // Orvia20.zov and slot 21 gives Orvia221.zov.
  fs::path SlotFile(int slot) const { return SaveFolder() / ("Orvia2" + std::to_string(slot) + ".zov"); }

  // Builds the expected or faulty image of a save: encoded header, then payload. The size is
  // passed apart from the payload so that a header can disagree with the bytes behind it. Exactly
  // four characters of magic are copied, so a shorter string must not be passed.
  static std::vector<uint8_t> FileBytes(uint32_t epoch, uint32_t size, std::vector<uint8_t> payload,
                                        const char* magic = "zovg") {
    SaveHeader h;
    std::copy(magic, magic + 4, h.magic.begin());
    h.epoch = epoch;
    h.payloadSize = size;
    auto head = h.Encode();
    std::vector<uint8_t> bytes(head.begin(), head.end());
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
  }

  testing_support::TestApp app;
};

TEST_F(AppFilesTest, SavePathsFollowTheBaseNameAndSlot) {
  EXPECT_EQ(app.GetSaveFilePath(0), SlotFile(0).string());
  EXPECT_EQ(app.GetSaveFilePath(3), SlotFile(3).string());
  EXPECT_EQ(app.GetSaveFilePath(21), (SaveFolder() / "Orvia221.zov").string());
  EXPECT_TRUE(fs::is_directory(SaveFolder())) << "both folders are made on request";
  EXPECT_EQ(App::ProgramBaseName(), "tiwara");
}

TEST_F(AppFilesTest, BaseNameStopsAtTheFirstDot) {
  // Two dots tell the first from the last: cutting at the last one would leave "tiwara.bin". The
  // folder is expected with its closing slash, since callers append names to it directly.
  files().SetExecutablePath((programFolder / "tiwara.bin.x").string());
  EXPECT_EQ(App::ProgramBaseName(), "tiwara");
  EXPECT_EQ(App::ProgramFolder(), programFolder.string() + "/");
}

TEST_F(AppFilesTest, SaveRoundTripWritesTheHeaderLittleEndian) {
  App::SetEpoch(0x01020304);
  std::vector<uint8_t> payload = {9, 8, 7, 6, 5};
  ASSERT_TRUE(app.WriteSaveFile(payload.data(), payload.size(), 2));
  // Compares the whole file, so a stray byte after the five payload bytes would fail as surely as
  // a wrong header. The missing .tmp shows that no working file stays behind after a good write.
  EXPECT_EQ(ReadBytes(SlotFile(2)), FileBytes(0x01020304, 5, payload));
  EXPECT_FALSE(fs::exists(SlotFile(2).string() + ".tmp"));

  // Moves the epoch away from the saved value; without this the last check would hold even if the
  // read left the epoch alone.
  App::SetEpoch(77);
  std::vector<uint8_t> back(5);
  ASSERT_TRUE(app.ReadSaveFile(back.data(), back.size(), 2));
  EXPECT_EQ(back, payload);
  EXPECT_EQ(App::Epoch(), 0x01020304) << "a successful read takes the file's epoch";
}

// A read is accepted only if the magic matches, the header's size equals the size asked for, and
// that many bytes really follow. Too large is refused as well as too small: a file that declares
// and holds 5 bytes fails a request for 4. Extra bytes beyond the declared 4 do no harm.
TEST_F(AppFilesTest, ReadRefusesWhatDoesNotMatch) {
  const std::vector<uint8_t> payload = {1, 2, 3, 4};
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    bool accepted;
  };
  std::vector<Case> cases = {
      {"exact", FileBytes(500, 4, payload), true},
      {"trailing bytes are ignored", FileBytes(500, 4, {1, 2, 3, 4, 99, 99}), true},
      {"size one more", FileBytes(500, 5, {1, 2, 3, 4, 5}), false},
      {"size one less", FileBytes(500, 3, {1, 2, 3}), false},
      {"other magic", FileBytes(500, 4, payload, "zovG"), false},
      {"short payload", FileBytes(500, 4, {1, 2, 3}), false},
      {"short header", {'z', 'o', 'v', 'g', 1, 2}, false},
      {"empty file", {}, false},
  };
  for (const Case& c : cases) {
    WriteBytes(SlotFile(1), c.file);
    // Set afresh for each case because an accepted one leaves 500 behind. A refused read must
    // leave 1000 untouched; the contents of the buffer are checked only on success.
    App::SetEpoch(1000);
    std::vector<uint8_t> back(4, 0);
    EXPECT_EQ(app.ReadSaveFile(back.data(), back.size(), 1), c.accepted) << c.what;
    EXPECT_EQ(App::Epoch(), c.accepted ? 500 : 1000) << c.what;
    if (c.accepted) {
      EXPECT_EQ(back, payload) << c.what;
    }
  }
  App::SetEpoch(1000);
  std::vector<uint8_t> back(4);
  EXPECT_FALSE(app.ReadSaveFile(back.data(), back.size(), 9)) << "missing file";
  EXPECT_EQ(App::Epoch(), 1000);
}

TEST_F(AppFilesTest, TheLastSuccessfulReadSetsTheEpoch) {
  WriteBytes(SlotFile(0), FileBytes(100, 1, {0}));
  WriteBytes(SlotFile(3), FileBytes(300, 1, {0}));
  uint8_t b = 0;
  ASSERT_TRUE(app.ReadSaveFile(&b, 1, 0));
  ASSERT_TRUE(app.ReadSaveFile(&b, 1, 3));
  EXPECT_EQ(App::Epoch(), 300);
  uint32_t fileEpoch = 0;
  // This variant hands back slot 0's epoch, 100, while the running one stays at slot 3's 300, so a
  // caller can look into a save without shifting game time.
  ASSERT_TRUE(app.ReadSaveFileKeepEpoch(&b, 1, 0, fileEpoch));
  EXPECT_EQ(fileEpoch, 100u);
  EXPECT_EQ(App::Epoch(), 300) << "the caller commits the epoch";
}

TEST_F(AppFilesTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
  std::vector<uint8_t> good(1000, 0xAA);
  ASSERT_TRUE(app.WriteSaveFile(good.data(), good.size(), 1));
  std::vector<uint8_t> before = ReadBytes(SlotFile(1));

  std::vector<uint8_t> next(1000, 0x55);
  // The limit of 500 falls inside the 1000-byte payload, so the failure comes after writing has
  // begun. The old save must survive byte for byte.
  files().FailWritesAfter(500);
  EXPECT_FALSE(app.WriteSaveFile(next.data(), next.size(), 1));
  // Lifts the limit, so that the refusal of the empty payload below comes from its zero length and
  // not from the forced failure.
  files().FailWritesAfter(-1);
  EXPECT_EQ(ReadBytes(SlotFile(1)), before);
  EXPECT_FALSE(fs::exists(SlotFile(1).string() + ".tmp")) << "the half-written file is removed";
  EXPECT_FALSE(app.WriteSaveFile(next.data(), 0, 1)) << "an empty payload is a failed write";
  EXPECT_EQ(ReadBytes(SlotFile(1)), before);
}

TEST_F(AppFilesTest, DeleteRemovesTheFile) {
  uint8_t b = 1;
  ASSERT_TRUE(app.WriteSaveFile(&b, 1, 4));
  EXPECT_EQ(app.DeleteSaveFile(4), 0);
  EXPECT_FALSE(fs::exists(SlotFile(4)));
  // The second delete finds no file and must report it: zero means that a file was removed.
  EXPECT_NE(app.DeleteSaveFile(4), 0);
}

TEST_F(AppFilesTest, SavesFallBackToTheProgramFolder) {
  // First way to lose the folder: the system names none at all. Saves then lie directly in the
  // program folder, without the ZOV/tiwara levels.
  files().SetDocumentsFolder(std::nullopt);
  EXPECT_EQ(app.GetSaveFilePath(0), (programFolder / "Orvia20.zov").string());
  EXPECT_TRUE(app.UsesProgramFolderForSaves());

  // A documents folder in which ZOV cannot be made (a file stands in its way).
  files().SetDocumentsFolder(documentsFolder.string());
  WriteText(documentsFolder / "ZOV", "not a folder");
  EXPECT_EQ(app.GetSaveFilePath(1), (programFolder / "Orvia21.zov").string());
  // The log goes where the saves go, so it too lands beside the program, with the notice about the
  // fallback as well as the ordinary line.
  Log::Instance()->Printf("first");
  std::string log = ReadText(programFolder / "zovLog.txt");
  EXPECT_NE(log.find("No usable documents folder"), std::string::npos) << log;
  EXPECT_NE(log.find("first"), std::string::npos);
}

TEST_F(AppFilesTest, GameClockNeverReadsBelowZero) {
  clock().SetNow(10'000);
  App::SetEpoch(10'000);
  clock().AdvanceSeconds(25);
  EXPECT_EQ(App::ElapsedSeconds(), 25);
  // The plain difference would be 9,000 - 10,000 = -1,000. The result is held at 0 and the epoch
  // drops to 9,000, so five seconds later the clock reads 5; with the old epoch it would stand at
  // 0 for another 995 seconds.
  clock().SetNow(9'000);  // the system clock set back before the epoch
  EXPECT_EQ(App::ElapsedSeconds(), 0);
  EXPECT_EQ(App::Epoch(), 9'000);
  clock().AdvanceSeconds(5);
  EXPECT_EQ(App::ElapsedSeconds(), 5);
}

TEST_F(AppFilesTest, ConstructionSetsTheEpochAndSeedsTheGenerator) {
  clock().SetNow(123'456);
  // A second app is built while the fixture's own still exists, after the clock is set, because
  // the constructor takes both epoch and seed from the current time. The newest app becomes the
  // instance.
  testing_support::TestApp other;
  EXPECT_EQ(App::Epoch(), 123'456);
  EXPECT_EQ(RandomState(), 123'456u);
  EXPECT_EQ(App::Instance(), &other);
}

TEST_F(AppFilesTest, AssetsBesideTheProgram) {
  fs::create_directories(programFolder / "images");
  fs::create_directories(programFolder / "sounds");
  WriteText(programFolder / "images" / "Logo.PNG", "x");
  WriteText(programFolder / "sounds" / "bIRD2.wav", "x");
  // The path returned has the spelling found on disk, not the one asked for, which matters on a
  // case-sensitive file system. A name with no match comes back as it was given.
  EXPECT_EQ(app.GetImagePath("logo.png"), (programFolder / "images" / "Logo.PNG").string())
      << "names match whatever their case";
  EXPECT_EQ(app.GetSoundPath("bird2.wav"), (programFolder / "sounds" / "bIRD2.wav").string());
  EXPECT_EQ(app.GetImagePath("missing.png"), (programFolder / "images" / "missing.png").string());
}

TEST_F(AppFilesTest, ProbeFallsBackToTheParentFoldersForTheWholeRun) {
  // No images folder beside the program: the first request switches pictures and
  // sounds alike to the folders one level up.
  fs::create_directories(programFolder / "sounds");
  EXPECT_EQ(app.GetImagePath("zovarialbold.png"), programFolder.string() + "/../images/zovarialbold.png");
  // The sounds folder does exist beside the program, yet it is passed over: the images folder
  // alone decides for both.
  EXPECT_EQ(app.GetSoundPath("menu.ogg"), programFolder.string() + "/../sounds/menu.ogg");
  fs::create_directories(programFolder / "images");
  EXPECT_EQ(app.GetImagePath("a.png"), programFolder.string() + "/../images/a.png")
      << "the folder is probed once per run";
}

TEST_F(AppFilesTest, ProbeLooksAtTheFolderNotTheFirstFile) {
  fs::create_directories(programFolder / "images");
  EXPECT_EQ(app.GetImagePath("not-there.png"), (programFolder / "images" / "not-there.png").string());
}

// The file name, section and key match in any case, and a byte-order mark, comments and blanks
// round names are tolerated. UseVsync gives 1: the 7 belongs to another section and the later 9
// loses to the first entry. Digits are read up to the first other character, so "12abc" is 12. A
// key present without digits gives 0, not the default 5.
TEST_F(AppFilesTest, IniReaderTable) {
  WriteText(programFolder / "ZOV.INI",
            "\xEF\xBB\xBF; settings\r\n[other]\r\nUseVsync=7\r\n[Zov]\r\n  usevsync = 1 \r\n"
            "FullScreen=-3\r\nForceWindowed= 12abc\r\nForceFullScreen=x\r\nUseVsync=9\r\n");
  struct Case { const char* key; int def; int expected; };
  for (Case c : std::vector<Case>{{"UseVsync", 0, 1},
                                  {"FullScreen", 0, -3},
                                  {"ForceWindowed", 0, 12},
                                  {"ForceFullScreen", 5, 0},
                                  {"Missing", 0, 0},
                                  {"Missing", 4, 4}}) {
    EXPECT_EQ(ReadIniInt(c.key, c.def, "zov.ini"), c.expected) << c.key;
  }
  EXPECT_EQ(ReadIniInt("UseVsync", 0, "absent.ini"), 0);
  EXPECT_EQ(ParseIniInt("\x01\x02garbage\n[[zov\n=\n", "zov", "UseVsync", 3), 3);
}

// A value's digits wrap round an unsigned 32-bit word: a large number never
// turns into 0 (off) merely for being large.
TEST_F(AppFilesTest, IniValuesWrapRoundThirtyTwoBits) {
  // Digits wrap first, then the sign is applied: 4294967301 is 2^32 + 5 and gives 5, while
  // -4294967297 wraps to 1 and gives -1. The default of 7 is none of the expected results, so
  // falling back to it cannot pass for a parsed value.
  const struct {
    const char* value;
    int expected;
  } cases[] = {
      {"4294967295", -1},         {"4294967296", 0},
      {"4294967297", 1},          {"4294967301", 5},
      {"2147483647", 2147483647}, {"2147483648", INT32_MIN},
      {"8589934593", 1},          {"99999999999999999999", 1661992959},
      {"-4294967297", -1},        {"-2147483648", INT32_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseIniInt(std::string("[zov]\nFullScreen=") + c.value + "\n", "zov", "FullScreen", 7),
              c.expected)
        << c.value;
  }
}

// Blanks at both ends of a value are dropped, while colons and slashes inside stay. A key with
// nothing after the equals sign counts as present and gives the empty text; the default is for
// keys absent from the section or a missing file.
TEST_F(AppFilesTest, IniTextValues) {
  WriteText(programFolder / "zov.ini",
            "[zov]\r\nScoreServer =  http://h:8080/s.php \r\nEmpty=\r\n[other]\r\nName=x\r\n");
  struct Case { const char* key; const char* def; const char* expected; };
  for (Case c : std::vector<Case>{{"ScoreServer", "", "http://h:8080/s.php"},
                                  {"scoreserver", "", "http://h:8080/s.php"},
                                  {"Empty", "d", ""},
                                  {"Name", "d", "d"},
                                  {"Missing", "d", "d"}}) {
    EXPECT_EQ(ReadIniString(c.key, c.def, "zov.ini"), c.expected) << c.key;
  }
  EXPECT_EQ(ReadIniString("ScoreServer", "d", "absent.ini"), "d");
}

TEST_F(AppFilesTest, IniReaderGivesTheDefaultForALongFolder) {
  fs::path deep = programFolder;
  while (deep.string().size() + std::string("zov.ini").size() < 260) deep /= "deeper-folder";
  fs::create_directories(deep);
  // The file exists and says 1, so the 0 read below can only be the default given for the path's
  // length.
  WriteText(deep / "zov.ini", "[zov]\nUseVsync=1\n");
  files().SetExecutablePath((deep / "tiwara").string());
  EXPECT_EQ(ReadIniInt("UseVsync", 0, "zov.ini"), 0);
}

TEST_F(AppFilesTest, LogLinesCarryTheAscTimeStampAndANewRunStartsEmpty) {
  fs::path logFile = SaveFolder() / "zovLog.txt";
  fs::create_directories(SaveFolder());
  WriteText(logFile, "old run\n");
  Log::Instance()->Printf("Loading %s", "a.png");
  Log::Instance()->Printf("%i crops grew!", 3);
  std::string text = ReadText(logFile);  // readable before shut-down: flushed per line
  // Each line: "Www Mmm dd hh:mm:ss yyyy: " (asctime without its newline), then the message.
  auto stamped = [](const std::string& l) {
    // A, a and 9 stand for an upper-case letter, a lower-case letter and a digit; # allows a blank
    // or a digit, as asctime pads days below 10 with a space. Other characters must match exactly.
    const std::string shape = "Aaa Aaa #9 99:99:99 9999: ";
    if (l.size() < shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(l[i]);
      char want = shape[i];
      bool ok = want == 'A'   ? std::isupper(c) != 0
                : want == 'a' ? std::islower(c) != 0
                : want == '9' ? std::isdigit(c) != 0
                : want == '#' ? (c == ' ' || std::isdigit(c))
                              : c == static_cast<unsigned char>(want);
      if (!ok) return false;
    }
    return true;
  };
  std::vector<std::string> messages;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    std::string l = text.substr(pos, end - pos);
    // Must come before the cut at 26, the length of the stamp (24 characters of asctime plus colon
    // and space): substr throws on a shorter line, and such lines are rejected here.
    ASSERT_TRUE(stamped(l)) << l;
    messages.push_back(l.substr(26));
    pos = end + 1;
  }
  EXPECT_EQ(messages, (std::vector<std::string>{"Loading a.png", "3 crops grew!"}));
}

TEST_F(AppFilesTest, LogReopenedInTheSameRunAppends) {
  Log::Instance()->Printf("one");
  // Closing the log does not end the run, so the next use must keep "one", unlike the first
  // opening of a run, which empties the file.
  Log::Destroy();
  Log::Instance()->Printf("two");
  std::string text = ReadText(SaveFolder() / "zovLog.txt");
  EXPECT_NE(text.find("one"), std::string::npos);
  EXPECT_NE(text.find("two"), std::string::npos);
}

TEST(LogTest, AscTimeLayout) {
  // In UTC for the test alone: the later tests of the process keep the local zone.
  const char* zone = std::getenv("TZ");
  // Copied into a string because setenv may invalidate the pointer from getenv. The optional keeps
  // an unset TZ apart from an empty one, so that the restoring code can unset it again.
  const std::optional<std::string> saved = zone ? std::optional<std::string>(zone) : std::nullopt;
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(Log::AscTime(0), "Thu Jan  1 00:00:00 1970");
  EXPECT_EQ(Log::AscTime(1'800'000'000), "Fri Jan 15 08:00:00 2027");
  if (saved) {
    setenv("TZ", saved->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
