/*
 * Keeps one process-wide copy of the backend's device pointers; Install overwrites it, and Get
 * aborts until the first Install has run.
 */
#include "engine/platform/Backend.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
Backend g_backend;
bool g_installed = false;
}  // namespace

void Install(const Backend& backend) {
  g_backend = backend;
  g_installed = true;
}

Backend& Get() {
  if (!g_installed) {
    std::fputs("platform::Get: no platform backend installed\n", stderr);
    std::abort();
  }
  return g_backend;
}

bool IsInstalled() { return g_installed; }

}  // namespace platform
