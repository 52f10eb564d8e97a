#pragma once
#include <string>

#include "engine/platform/Backend.h"
#include "engine/platform/PointerState.h"
#include "engine/platform/headless/HeadlessDisplay.h"
#include "engine/platform/headless/HeadlessEvents.h"
#include "engine/platform/headless/HeadlessFileSystem.h"
#include "engine/platform/headless/RecordingAudio.h"
#include "engine/platform/headless/RecordingMessageBox.h"
#include "engine/platform/headless/VirtualClock.h"
#include "engine/platform/posix/PosixInstanceLock.h"

namespace platform::headless {

class HeadlessPointer : public PointerState {
 public:
  bool IsLeftButtonDown() override { return leftDown; }
  bool leftDown = false;
};

// The headless devices, one of each; tests reach them to steer time and input.
struct HeadlessBackend {
  VirtualClock clock;
  HeadlessFileSystem files;
  HeadlessPointer pointer;
  HeadlessDisplay display;
  HeadlessEvents events{clock, pointer};
  RecordingAudio audio;
  RecordingMessageBox messageBox;
  // The real lock, in XDG_RUNTIME_DIR (the test run's own folder).
  posix::PosixInstanceLock instanceLock;

  // Back to a fresh window, queue, sound device and message box.
  void ResetDevices();
};

// Installs the headless backend (created on first use) and returns it. The
// program folder and documents folder are set by the caller.
HeadlessBackend& InstallHeadlessBackend();

// The installed headless backend; aborts when another backend runs.
HeadlessBackend& Headless();

}  // namespace platform::headless
