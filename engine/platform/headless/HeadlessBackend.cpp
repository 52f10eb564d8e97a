/*
 * Creates the headless device set on first install and never frees it, so references to it stay
 * valid for the whole process.
 */
#include "engine/platform/headless/HeadlessBackend.h"

#include <cstdio>
#include <cstdlib>

namespace platform::headless {
namespace {
HeadlessBackend* g_headless = nullptr;
}

// The clock, files and pointer keep their state.
void HeadlessBackend::ResetDevices() {
  display.Reset();
  events.Reset();
  audio.Reset();
  messageBox.boxes.clear();
  instanceLock.Release();
}

HeadlessBackend& InstallHeadlessBackend() {
  if (!g_headless) g_headless = new HeadlessBackend();
  Install(BackendOf(*g_headless));
  return *g_headless;
}

HeadlessBackend& Headless() {
  if (!g_headless) {
    std::fputs("headless backend not installed\n", stderr);
    std::abort();
  }
  return *g_headless;
}

}  // namespace platform::headless
