/*
 * Prepares the process once, however many inputs the fuzzer runs in it, and fits raw input to
 * fixed record sizes.
 */
#include "fuzz/FuzzSupport.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/platform/headless/HeadlessBackend.h"

namespace fuzz {

void Prepare() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  platform::headless::InstallHeadlessBackend();
  Log::Create("/dev/null", true);
}

std::vector<uint8_t> Sized(const uint8_t* data, size_t length, size_t size) {
  std::vector<uint8_t> out(size, 0);
  // The smaller length keeps the copy within both buffers.
  std::copy_n(data, std::min(length, size), out.begin());
  return out;
}

}  // namespace fuzz
