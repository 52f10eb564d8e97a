#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "screens/score/ScoreUploader.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/ScriptedHttp.h"

namespace score_test {

// The figures of one tribe, with a name that needs encoding.
inline ScoreSubmission Tribe(std::string name = "Sun & Sea") {
  ScoreSubmission s;
  s.name = std::move(name);
  s.score = 888;
  s.hoursPlayed = 5;
  s.stats = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};
  s.gameStartTime = 86400;
  s.version = 1015;
  s.puzzlesSolved = 2;
  return s;
}

// The upload on the headless backend, a scripted transport and settings that
// name a server; the log is read back to check what an upload tells it.
class ScoreTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetScoreServerNotice();
    logFile = root / "score-log.txt";
    Log::Create(logFile.c_str(), false);
    settings.address = "http://scores.example.org/scoresKH2.php";
  }

  std::string LogText() {
    Log::Instance()->Flush();
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  std::filesystem::path logFile;
  ScoreServerSettings settings;
  testing_support::ScriptedHttp http;
};

}  // namespace score_test
