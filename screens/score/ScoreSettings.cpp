/*
 * Reads the score upload's settings from the ini file and replaces or rejects values that do not
 * fit. A timeout out of range is logged and gives way to its default. A malformed digest key
 * clears digestKeyValid, and ScoreUploader then sends nothing.
 */
#include "screens/score/ScoreSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/App.h"
#include "engine/Log.h"

namespace {

constexpr const char* kIniFile = "zov.ini";

int SecondsSetting(const char* key, int defaultValue) {
  int seconds = ReadIniInt(key, defaultValue, kIniFile);
  if (seconds >= 1 && seconds <= 300) return seconds;
  Log::Instance()->Printf("Score upload: %s=%d is not 1 to 300 seconds; %d are used", key, seconds,
                          defaultValue);
  return defaultValue;
}

}  // namespace

ScoreServerSettings ScoreServerSettings::Load() {
  ScoreServerSettings settings;
  settings.address = CompleteAddress(ReadIniString("ScoreServer", "", kIniFile));
  std::string key = ReadIniString("ScoreDigestKey", "", kIniFile);
  // An absent or empty setting keeps the built-in key and counts as valid.
  if (!key.empty() && !ParseDigestKey(key, settings.digestKey)) {
    // The key itself stays out of the log.
    Log::Instance()->Printf("Score upload: ScoreDigestKey is not 31 numbers from 1 to 255");
    settings.digestKeyValid = false;
  }
  settings.limits.connectTimeoutSeconds =
      SecondsSetting("ScoreConnectTimeout", settings.limits.connectTimeoutSeconds);
  settings.limits.totalTimeoutSeconds = SecondsSetting("ScoreTimeout", settings.limits.totalTimeoutSeconds);
  return settings;
}

std::string ScoreServerSettings::CompleteAddress(std::string_view address) {
  std::string out(address);
  if (out.empty()) return out;
  size_t scheme = out.find("://");
  // Searching from behind "://" keeps the scheme's own slashes from passing for a path. A single
  // slash after the host does count as one, and nothing is added.
  size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  if (out.find('/', hostStart) == std::string::npos) out += kScoreScriptPath;
  return out;
}

bool ScoreServerSettings::ParseDigestKey(std::string_view text, ScoreDigestKey& key) {
  ScoreDigestKey parsed{};
  size_t count = 0;
  size_t i = 0;
  auto separator = [](char c) { return c == ',' || c == ' ' || c == '\t'; };
  while (i < text.size()) {
    while (i < text.size() && separator(text[i])) ++i;
    if (i == text.size()) break;
    int value = 0;
    size_t digits = 0;
    // Four digits at most keep value small: 0007 is read as 7, while a fifth digit fails the
    // separator test below.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 4) {
      value = value * 10 + (text[i++] - '0');
      ++digits;
    }
    if (digits == 0 || (i < text.size() && !separator(text[i]))) return false;
    if (value < 1 || value > 255 || count == parsed.size()) return false;
    parsed[count++] = static_cast<uint8_t>(value);
  }
  if (count != parsed.size()) return false;
  // Written only once all 31 numbers have passed, so a failed parse leaves the caller's key
  // unchanged.
  key = parsed;
  return true;
}
