/*
 * Gives each test its own folder tree and puts the shared backend, log and random generator back
 * to a known state, so that nothing one test changed there reaches the next.
 */
#include "tests/support/HeadlessTest.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "tests/support/TestFolders.h"

namespace testing_support {

void HeadlessTest::SetUp() {
  platform::headless::HeadlessBackend& b = platform::headless::InstallHeadlessBackend();
  root = FreshFolder("test");
  programFolder = root / "program";
  documentsFolder = root / "home" / "Documents";
  std::filesystem::create_directories(programFolder);
  // Only the parent is made here; documentsFolder itself is left to the code under test.
  std::filesystem::create_directories(documentsFolder.parent_path());
  b.clock.Reset();
  b.files.SetExecutablePath((programFolder / "tiwara").string());
  b.files.SetDocumentsFolder(documentsFolder.string());
  b.files.FailWritesAfter(-1);
  b.pointer.leftDown = false;
  b.ResetDevices();
  Log::Destroy();
  Log::ResetRun();
  SetRandomSource(nullptr);
  SeedRandom(12345);
}

void HeadlessTest::TearDown() {
  Log::Destroy();
  Log::ResetRun();
  SetRandomSource(nullptr);
}

}  // namespace testing_support
