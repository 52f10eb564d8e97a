#pragma once
// What every fuzz target shares: the headless backend with the log sent nowhere,
// and a check that turns a broken promise of a reader into a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace fuzz {

// Installs the headless backend once and points the log at /dev/null.
void Prepare();

// The input cut or padded with zeros to exactly `size` bytes.
std::vector<uint8_t> Sized(const uint8_t* data, size_t length, size_t size);

#define FUZZ_REQUIRE(condition)                                                            \
  do {                                                                                     \
    if (!(condition)) {                                                                    \
      std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                        \
    }                                                                                      \
  } while (0)

}  // namespace fuzz
