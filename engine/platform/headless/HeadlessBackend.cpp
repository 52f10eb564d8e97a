#include "engine/platform/headless/HeadlessBackend.h"

#include <cstdio>
#include <cstdlib>

namespace platform::headless {
namespace {
HeadlessBackend* g_headless = nullptr;
}

HeadlessBackend& InstallHeadlessBackend() {
  if (!g_headless) g_headless = new HeadlessBackend();
  Backend backend;
  backend.clock = &g_headless->clock;
  backend.files = &g_headless->files;
  backend.pointer = &g_headless->pointer;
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
