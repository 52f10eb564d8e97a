#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "screens/score/WebClient.h"

// The 31 constants the digest is keyed with, shared with the server.
using ScoreDigestKey = std::array<uint8_t, 31>;

// The built-in key: the first 31 primes.
constexpr ScoreDigestKey kDefaultScoreDigestKey = {2,  3,  5,  7,   11,  13,  17,  19,  23, 29, 31,
                                                   37, 41, 43, 47,  53,  59,  61,  67,  71, 73, 79,
                                                   83, 89, 97, 101, 103, 107, 109, 113, 127};

// The script a server address without a path points at.
inline constexpr std::string_view kScoreScriptPath = "/scoresKH2.php";

// Where and how the score upload talks to its server. No server comes with the
// game, so the address starts empty and nothing is sent until a player sets one.
struct ScoreServerSettings {
  std::string address;
  ScoreDigestKey digestKey = kDefaultScoreDigestKey;
  bool digestKeyValid = true;  // false: the setting is not 31 numbers from 1 to 255
  WebLimits limits;

  // From section "zov" of "zov.ini" beside the program: ScoreServer (an address;
  // a bare host gets the script path), ScoreDigestKey (31 numbers 1 to 255,
  // separated by commas or blanks), ScoreConnectTimeout and ScoreTimeout
  // (seconds, 1 to 300).
  static ScoreServerSettings Load();

  // The address with the script path added when it names a host alone.
  static std::string CompleteAddress(std::string_view address);
  // The key a ScoreDigestKey value holds; false when it holds anything else.
  static bool ParseDigestKey(std::string_view text, ScoreDigestKey& key);
};
