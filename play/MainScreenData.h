#pragma once
// The main screen's fixed data: its buttons and labels, the island's fixed
// sounds and falling water, and the messages' sounds and celebrations.
#include <cstdint>
#include <span>

#include "engine/TextField.h"
#include "game/SoundBank.h"

struct GameRecord;

namespace main_screen_data {

struct HudButton {
  int id;
  const char* picture;
  int x, y;
  int32_t textId;
};
// In the order they are made (each new child goes first in the list).
extern const HudButton kHudButtons[6];

struct HudCaption {
  int x, y;
  TextAlignment alignment;
  int32_t textId;
};
extern const HudCaption kHudCaptions[6];

// A value label: its text at creation fixes its rectangle.
struct HudValueLabel {
  int x, y;
  TextAlignment alignment;
  const char* sizingText;
};
// Population, food, tech points, name, skill, action.
extern const HudValueLabel kHudValues[6];

// A positional sound at a fixed world point.
struct AmbientSound {
  SoundId sound;
  int32_t mode;  // EmitterMode
  int x, y;
  int interval;  // seconds, or the chance per pass in thousandths
  float volume;
};
extern const AmbientSound kAmbientSounds[9];
// Heard while the tribe has uncovered the ruins.
extern const AmbientSound kRuinsChime;
// The fire's crackle while it burns.
extern const AmbientSound kFireCrackle;

// One looping sprite of the waterfall in the north-east.
struct FallingWater {
  int32_t kind;  // EffectKind
  int ticksPerFrame;
  int x, y;
};
std::span<const FallingWater> FallingWaterEffects();

// A sparkle over the stew pot for some recipes.
struct StewSparkle {
  int32_t recipes[3];  // 0: none
  int32_t kind;        // EffectKind
  int count;
  int x, rangeX, y, rangeY;
};
extern const StewSparkle kStewSparkles[4];

inline constexpr SoundId kCelebrationSound = 80;
// The project whose completion a milestone message celebrates (a WorkTarget);
// 0 for a message that is no milestone. The new hut's is the last one built.
int32_t CelebrationSite(int32_t messageId, const GameRecord& record);
// The sound a message without the message sound opens with.
inline constexpr SoundId kPlainMessageSound = 101;

}  // namespace main_screen_data
