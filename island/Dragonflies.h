#pragma once
#include <array>
#include <cstdint>
#include <memory>

class EffectSprites;
class Graphics;
class GridImage;
class SoundBank;

namespace dragonfly_state_enum {
enum DragonflyState : int32_t { FollowMouse = 0, FlyToRest = 1, Resting = 2 };
}  // namespace dragonfly_state_enum
using dragonfly_state_enum::DragonflyState;

// One dragonfly, in screen pixels of the title screen.
struct Dragonfly {
  int32_t x = 0, y = 0;
  int32_t unused[2] = {};
  int32_t targetX = 0, targetY = 0;  // its resting place
  int32_t vx = 0, vy = 0;            // pixels per frame
  int32_t row = 0;                   // which of the sheet's four it is
  int32_t frame = 0;                 // 0 or 1
  int32_t tick = 0;
  int32_t size = 100;  // drawing scale in percent
  int32_t state = DragonflyState::Resting;
};

// Five dragonflies on the title screen: they rest at its bottom left, chase
// the pointer when it moves over that corner, chime and sparkle over the
// title picture's pond, and drift back to rest when the pointer stays still.
class Dragonflies {
 public:
  static constexpr int kFlies = 5;
  static constexpr int32_t kChimeSounds[2] = {92, 93};
  static constexpr float kChimeVolume = 0.3f;

  // The one set, made when there is none yet: drawn through graphics (none:
  // not drawn), sparkling through the effects, chiming through the sound
  // bank; the sheet loaded, every dragonfly at rest at (0, 0).
  static Dragonflies& Make(Graphics* graphics, EffectSprites& effects, SoundBank& sounds);
  // The one set; made on first use over the services that exist then.
  static Dragonflies* Instance();
  static void Destroy();

  // The first built is the instance; a null effects pool or sound bank leaves
  // out the sparkles or the chimes.
  Dragonflies(Graphics* graphics, EffectSprites* effects, SoundBank* sounds);
  ~Dragonflies();
  Dragonflies(const Dragonflies&) = delete;
  Dragonflies& operator=(const Dragonflies&) = delete;

  // The five at rest in the title screen's bottom-left corner. The game
  // always places them there, inWorld or not.
  void Init(bool inWorld);
  // Every dragonfly in that state; nothing else changes.
  void SetState(int32_t state, bool scatter);
  // One frame, with the pointer's last position.
  void Update(int mouseX, int mouseY);
  // Mode 0 draws the five where they are; other modes draw nothing.
  void Draw(int mode);

  const Dragonfly& Get(int index) const { return flies_.at(static_cast<size_t>(index)); }
  Dragonfly& Get(int index) { return flies_.at(static_cast<size_t>(index)); }
  GridImage* Sheet() const { return sheet_.get(); }

 private:
  void SteerToward(Dragonfly& fly, int px, int py);
  void OverThePond(const Dragonfly& fly);

  Graphics* graphics_;
  EffectSprites* effects_;
  SoundBank* sounds_;
  std::unique_ptr<GridImage> sheet_;  // 6 x 4: a row per dragonfly
  std::array<Dragonfly, kFlies> flies_{};
  static Dragonflies* instance_;
};
