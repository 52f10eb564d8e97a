// The settings file reader: any text, any key.
#include <string>

#include "engine/App.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* key : {"UseVsync", "ForceFullScreen", "ScoreServer", "ScoreDigestKey"}) {
    // The number is ignored: this call is made only to catch a crash in the parser.
    ParseIniInt(text, "zov", key, 7);
    const std::string value = ParseIniString(text, "zov", key, "default");
    // An empty value is skipped because front() and back() need a character; the fallback is
    // skipped because it did not come from the input.
    if (!value.empty() && value != "default") {
      FUZZ_REQUIRE(value.front() != ' ' && value.back() != ' ' && value.find('\n') == std::string::npos);
    }
  }
  return 0;
}
