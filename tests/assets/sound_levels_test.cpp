// The sounds as a player hears them: levelled without clipping, soft-edged,
// and the ambience and music loops joining their end to their start without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/SoundFiles.h"
#include "tests/assets/AssetReaders.h"

namespace {

// Mono samples (the first channel) of a WAV or Ogg Vorbis file.
std::vector<float> Decode(const std::string& name) {
  assets::Samples all = assets::ReadSamples(assets::SoundsDir() / name);
  std::vector<float> out;
  for (size_t i = 0; i < all.Frames(); ++i) out.push_back(all.values[i * all.channels]);
  return out;
}

float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

std::vector<std::string> AllSounds() {
  std::vector<std::string> names;
  for (const SoundFile& f : kSoundFiles) names.push_back(f.file);
  for (const char* m : kMusicFiles) names.push_back(m);
  return names;
}

TEST(AssetSounds, EverySoundIsAudibleWithoutClippingAndStartsAndEndsSoftly) {
  for (const std::string& name : AllSounds()) {
    SCOPED_TRACE(name);
    std::vector<float> s = Decode(name);
    ASSERT_GT(s.size(), 100u);
    float peak = Peak(s);
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 0.99f);
    // No click: the first and last samples sit near silence, or (for a loop)
    // near each other, which the loop test below checks.
    bool loop = name == "ocean.ogg" || name == "waterfall.ogg" || name == "fire.ogg" || name == "insect.ogg" ||
                name.rfind("song", 0) == 0 || name == "menu.ogg";
    if (!loop) {
      EXPECT_LT(std::fabs(s.front()), 0.05f);
      EXPECT_LT(std::fabs(s.back()), 0.05f);
    }
  }
}

TEST(AssetSounds, LoopsJoinTheirEndToTheirStartWithoutASeam) {
  for (const char* name : {"ocean.ogg", "waterfall.ogg", "fire.ogg", "insect.ogg", "menu.ogg", "song1.ogg",
                           "song2.ogg", "song3.ogg", "song4.ogg"}) {
    SCOPED_TRACE(name);
    std::vector<float> s = Decode(name);
    ASSERT_GT(s.size(), 4096u);
    // The step from the last sample to the first is no bigger than the steps
    // the sound makes anyway around its end.
    float roughness = 0;
    for (size_t i = s.size() - 256; i + 1 < s.size(); ++i) roughness = std::max(roughness, std::fabs(s[i + 1] - s[i]));
    for (size_t i = 0; i + 1 < 256; ++i) roughness = std::max(roughness, std::fabs(s[i + 1] - s[i]));
    EXPECT_LE(std::fabs(s.front() - s.back()), 2 * roughness + 0.01f);
  }
}

}  // namespace
