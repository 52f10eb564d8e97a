// The save container: a payload comes back only of the size asked for, from a
// file with the magic that holds it all.
#include "engine/SaveHeader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const std::span<const uint8_t> file(data, size);
  for (size_t payloadSize : {size_t(0), size_t(196), size > 12 ? size - 12 : size_t(1)}) {
    uint32_t epoch = 0;
    std::optional<std::span<const uint8_t>> payload = SavePayload(file, payloadSize, epoch);
    if (payload) {
      FUZZ_REQUIRE(payload->size() == payloadSize);
      FUZZ_REQUIRE(payload->data() == data + SaveHeader::kSize);
      FUZZ_REQUIRE(SaveHeader::Decode(file)->HasMagic());
    }
  }
  return 0;
}
