// One picture decoder, chosen by the build (ZOV_FUZZ_DECODER): a picture comes
// back whole and of an accepted size, or not at all.
#include "engine/kit/Decode.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  kit::Picture picture;
  if (kit::ZOV_FUZZ_DECODER(data, size, picture) == kit::kOk) {
    FUZZ_REQUIRE(kit::AcceptableSize(picture.width, picture.height));
    FUZZ_REQUIRE(picture.rgba.size() == size_t(picture.width) * size_t(picture.height) * 4);
  }
  return 0;
}
