/*
 * Runs PosixFileSystem against real folders. One test writes different user-dirs.dirs files into a
 * made-up home and checks which documents folder comes out; the other writes, rereads and lists a
 * file, including the cases that must fail.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/posix/PosixFileSystem.h"
#include "tests/support/TestFolders.h"

namespace {

namespace fs = std::filesystem;
using platform::posix::PosixFileSystem;

TEST(PosixFilesTest, DocumentsFolderFromUserDirs) {
  PosixFileSystem files;
  fs::path home = testing_support::FreshFolder("home");
  struct Case { const char* dirs; std::string expected; };
  // $HOME is replaced by the home folder and an absolute path is taken as it is. No file, a
  // relative path and the bare home folder all fall back to Documents.
  std::vector<Case> cases = {
      {nullptr, home.string() + "/Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", home.string() + "/Dokumente"},
      {"# comment\nXDG_DOCUMENTS_DIR=\"/srv/docs\"\n", "/srv/docs"},
      {"XDG_DOCUMENTS_DIR=\"relative\"\n", home.string() + "/Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", home.string() + "/Documents"},
  };
  for (const Case& c : cases) {
    // Clears the previous case's file, so that the null case really finds none.
    fs::remove_all(home / ".config");
    if (c.dirs) testing_support::WriteText(home / ".config" / "user-dirs.dirs", c.dirs);
    EXPECT_EQ(PosixFileSystem::DocumentsFolderFor(home.string(), "", files), c.expected)
        << (c.dirs ? c.dirs : "(none)");
  }
}

TEST(PosixFilesTest, AtomicWriteReplacesAndReadHonoursTheLimit) {
  PosixFileSystem files;
  fs::path folder = testing_support::FreshFolder("files");
  std::string path = (folder / "f.bin").string();
  // The second content is shorter, so any bytes left over from the first would show.
  std::vector<uint8_t> a(100, 1), b(50, 2);
  ASSERT_TRUE(files.WriteFileAtomically(path, a));
  ASSERT_TRUE(files.WriteFileAtomically(path, b));
  EXPECT_EQ(*files.ReadFile(path, SIZE_MAX), b);
  // The limit cuts the result instead of failing: 10 of the 50 bytes come back.
  EXPECT_EQ(files.ReadFile(path, 10)->size(), 10u);
  EXPECT_FALSE(files.ReadFile((folder / "none").string(), SIZE_MAX).has_value());
  EXPECT_FALSE(files.ReadFile(folder.string(), SIZE_MAX).has_value()) << "a folder is no file";
  EXPECT_FALSE(files.WriteFileAtomically((folder / "no" / "such" / "f").string(), a));
  // The failed write and the two good ones leave no temporary file in the folder.
  EXPECT_EQ(files.ListFolder(folder.string()), std::vector<std::string>{"f.bin"});
}

}  // namespace
