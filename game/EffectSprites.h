#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Types.h"

class GridImage;

// Which sheet an effect shows and how many frames it has.
namespace effect_kind_enum {
enum EffectKind : int32_t {
  Waves = 2,
  YellowSparkle = 3,
  SparkleStrip2 = 4,
  SparkleStrip = 5,
  Dust = 6,
  Algae = 7,
  Rainbow = 8,
  Bubble = 9,
  Candle = 10,
  Fire = 11,
  Petals = 12,
  WaterfallA = 14,
  WaterfallB = 15,
  Foam = 16,
  CarriedItem = 17,  // shows one cell of its sheet and fades
  Spray = 18,
  SharpSparkle = 19,
  BlurrySparkle = 20,
  Collectable = 21,  // shows one cell of its sheet and fades
};
}  // namespace effect_kind_enum
using effect_kind_enum::EffectKind;

// How an effect moves on each new frame; any other value keeps it in place.
namespace effect_motion_enum {
enum EffectMotion : int32_t {
  Rise = 0,       // 2 pixels up
  Fall = 1,       // 2 pixels down
  Ballistic = 2,  // a random throw that gravity bends down
  Still = 4,
};
}  // namespace effect_motion_enum
using effect_motion_enum::EffectMotion;

// Where an effect is drawn: on the island under or over the villagers, or on the screen.
namespace effect_layer_enum {
enum EffectLayer : int32_t {
  WorldFront = 0,  // world pixels, drawn after the villagers
  WorldBack = 1,   // world pixels, drawn before the villagers
  Screen = 2,      // screen pixels, drawn over the HUD
};
}  // namespace effect_layer_enum
using effect_layer_enum::EffectLayer;

// One pooled effect.
struct EffectSlot {
  int32_t kind = 0;
  int32_t motion = EffectMotion::Still;
  Point position;  // world pixels, or screen pixels on the screen layer
  int32_t frame = 0;
  int32_t finalFrame = 0;
  int32_t ticksPerFrame = 1;
  int32_t tickCounter = 0;
  Point offset;    // movement added to the position
  Point velocity;  // of a ballistic effect
  int32_t cell = -1;  // the one cell a CarriedItem or Collectable shows; -1 otherwise
  uint8_t loop = 0;
  uint8_t inUse = 0;
  int32_t layer = EffectLayer::WorldFront;
  GridImage* sheet = nullptr;  // the pool's, for its kind; null for a kind without one
};

// Short sprite-sheet animations anywhere on the island or the screen: any part
// of the game spawns one with a call and forgets it; the pool animates, moves
// and frees it. The pool steps on every seventh draw call, whatever its layer,
// and not at all while the game is paused.
class EffectSprites {
 public:
  static constexpr int kSlots = 512;
  static constexpr int kStepEvery = 7;

  // Built on first use, with every sheet loaded.
  static EffectSprites* Instance();
  static void Destroy();

  // Starts an effect in the first free slot; false while paused (except for
  // candles and fire) and when all slots are taken. For CarriedItem and
  // Collectable the motion argument is the cell to show, and they stay still.
  bool Spawn(int kind, int x, int y, int ticksPerFrame, bool loop, int motion, int layer);
  bool SpawnDefault(int kind, int x, int y) { return Spawn(kind, x, y, 1, false, EffectMotion::Still, 0); }
  bool SpawnWithRate(int kind, int x, int y, int ticksPerFrame) {
    return Spawn(kind, x, y, ticksPerFrame, false, EffectMotion::Still, 0);
  }

  // Draws the layer's effects and, on every seventh call, steps them.
  void DrawLayer(int layer);
  // Frees every algae, candle and fire effect, looping or not.
  void ClearLooping();
  // Frees one slot; whether it was in use.
  bool FreeSlot(int index);

  const EffectSlot& Slot(int index) const { return slots_[index]; }
  int InUseCount() const;

  // The sheet of a kind, and its final frame (0 for a kind without a sheet).
  GridImage* SheetOf(int kind) const;
  static int FinalFrameOf(int kind);

 private:
  EffectSprites();
  ~EffectSprites();
  EffectSprites(const EffectSprites&) = delete;
  EffectSprites& operator=(const EffectSprites&) = delete;

  void Draw(const EffectSlot& slot, Point camera);
  void Step(int layer);
  static void Move(EffectSlot& slot);
  static void Free(EffectSlot& slot);

  static EffectSprites* instance_;

  static constexpr int kKindLimit = 22;  // kinds are below it

  int stepCounter_ = 0;
  std::array<EffectSlot, kSlots> slots_{};
  std::array<std::unique_ptr<GridImage>, kKindLimit> sheets_;
};
