#include "engine/platform/headless/HeadlessBackend.h"

#include <cstdio>
#include <cstdlib>

namespace platform::headless {
namespace {
HeadlessBackend* g_headless = nullptr;
}

void HeadlessBackend::ResetDevices() {
  display.Reset();
  events.Reset();
  audio.Reset();
  messageBox.boxes.clear();
  instanceLock.Release();
}

HeadlessBackend& InstallHeadlessBackend() {
  if (!g_headless) g_headless = new HeadlessBackend();
  Backend backend;
  backend.clock = &g_headless->clock;
  backend.files = &g_headless->files;
  backend.pointer = &g_headless->pointer;
  backend.display = &g_headless->display;
  backend.events = &g_headless->events;
  backend.audio = &g_headless->audio;
  backend.messageBox = &g_headless->messageBox;
  backend.instanceLock = &g_headless->instanceLock;
  Install(backend);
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
