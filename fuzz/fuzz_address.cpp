// The score server's address and digest key as a player may write them.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "screens/score/ScoreSettings.h"
#include "screens/score/WebClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Both the raw text and its completed form are tried; a refused address is a valid outcome and
  // is skipped.
  for (const std::string& address : {text, ScoreServerSettings::CompleteAddress(text)}) {
    std::optional<ServerAddress> split = WebClient::SplitAddress(address);
    if (!split) continue;
    FUZZ_REQUIRE(!split->host.empty());
    FUZZ_REQUIRE(split->port >= 0 && split->port <= 65535);
    FUZZ_REQUIRE(!split->path.empty() && split->path[0] == '/');
    // Space is 0x20 and DEL is 0x7f, so only visible ASCII passes, less the two excluded marks.
    for (unsigned char c : split->path + split->host)
      FUZZ_REQUIRE(c > 0x20 && c < 0x7f && c != '#' && c != '?');
    // What goes to the transport splits back to itself.
    std::string rebuilt = (split->secure ? "https://" : "http://") + split->HostAndPort() + split->path;
    std::optional<ServerAddress> again = WebClient::SplitAddress(rebuilt);
    // The test of the optional comes first because the comparisons dereference it.
    FUZZ_REQUIRE(again && again->host == split->host && again->port == split->port &&
                 again->path == split->path && again->secure == split->secure);
  }
  ScoreDigestKey key = kDefaultScoreDigestKey;
  // The key is checked only after a successful parse, when no byte of it may be zero.
  if (ScoreServerSettings::ParseDigestKey(text, key)) {
    for (uint8_t b : key) FUZZ_REQUIRE(b >= 1);
  }
  return 0;
}
