/*
 * Supplies App with fixed title, save name and display size, and reports every load and save as
 * failed.
 */
#pragma once
#include "engine/App.h"

namespace testing_support {

// The smallest application object: the game's constant answers, no saving.
class TestApp : public App {
 public:
  const char* GetTitle() override { return "Tiwara: Sundrift"; }
  const char* GetSaveBaseName() override { return "Orvia2"; }
  int GetWidth() override { return 800; }
  int GetHeight() override { return 600; }
  int GetColourDepth() override { return 32; }
  int GetState() override { return state; }
  bool IsWindowed() override { return windowed; }
  bool Load(int) override { return false; }
  bool Save(int) override { return false; }

  // Tests set these two directly to change what GetState and IsWindowed answer.
  int state = 0;
  bool windowed = true;
};

}  // namespace testing_support
