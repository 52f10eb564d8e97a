/*
 * Moves and draws five dragonflies that follow the pointer, fly to a resting spot or rest there.
 * Init places them; after that each Update moves them by their velocity, turns them back at the
 * edges and, on a slower tick, lets SteerToward choose a new velocity. Resting and FlyToRest lead
 * into each other here, while FollowMouse is entered and left through SetState. Draw changes
 * nothing and shows the position, state and frame that Update left.
 */
#include "island/Dragonflies.h"

#include <cstdlib>

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "game/EffectSprites.h"
#include "game/ImageLoad.h"
#include "game/SoundBank.h"

Dragonflies* Dragonflies::instance_ = nullptr;

namespace {

// The resting corner of the title screen: x 20 + Random(120), y 535 + Random(30).
constexpr int32_t kRestX = 20, kRestWidth = 120, kRestY = 535, kRestHeight = 30;

// The pond of the title picture.
bool OverPond(const Dragonfly& fly) { return fly.x > 30 && fly.x < 270 && fly.y > 30 && fly.y < 170; }

// Sheet cells of a dragonfly's row.
constexpr int kCellsPerRow = 6;
constexpr int kFlyingRight = 0, kFlyingLeft = 3, kRestingA = 1, kRestingB = 4;

}  // namespace

Dragonflies& Dragonflies::Make(Graphics* graphics, EffectSprites& effects, SoundBank& sounds) {
  // The constructor stores itself in instance_, so the result of new needs no keeping.
  if (instance_ == nullptr) new Dragonflies(graphics, &effects, &sounds);
  return *instance_;
}

Dragonflies* Dragonflies::Instance() {
  return instance_ ? instance_
                   : &Make(Graphics::Instance(), *EffectSprites::Instance(), *SoundBank::Instance());
}

// The destructor clears instance_, so a later Make builds a new set; with none, delete on null
// does nothing.
void Dragonflies::Destroy() { delete instance_; }

Dragonflies::Dragonflies(Graphics* graphics, EffectSprites* effects, SoundBank* sounds)
    : graphics_(graphics), effects_(effects), sounds_(sounds) {
  if (instance_ == nullptr) instance_ = this;
  sheet_ = LoadGrid(Images::Dragonflies);
}

Dragonflies::~Dragonflies() {
  if (instance_ == this) instance_ = nullptr;
}

void Dragonflies::Init(bool) {
  for (Dragonfly& fly : flies_) {
    fly.x = kRestX + Random(kRestWidth);
    fly.y = kRestY + Random(kRestHeight);
    fly.vx = fly.vy = 0;
    fly.row = Random(4);
    fly.size = 70 + Random(60);
    fly.state = DragonflyState::Resting;
    fly.targetX = fly.x;
    fly.targetY = fly.y;
  }
}

void Dragonflies::SetState(int32_t state, bool) {
  for (Dragonfly& fly : flies_) fly.state = state;
}

void Dragonflies::SteerToward(Dragonfly& fly, int px, int py) {
  const int aimX = px + 120 - Random(240);
  const int aimY = py + 120 - Random(240);
  // A new velocity covers the way in about 50 frames: from x 100 to an aim of 500 it is 400 / 50 =
  // 8. The division drops the remainder, so less than 50 pixels gives 0.
  fly.vx = (aimX - fly.x) / 50;
  fly.vy = (aimY - fly.y) / 50;
  // Chasing flies may go at double speed on either axis; those going to rest keep the plain step,
  // so they are less likely to overshoot.
  if (fly.state != DragonflyState::FlyToRest) {
    fly.vx *= Random(2) + 1;
    fly.vy *= Random(2) + 1;
  }
  // Arrival is tested against the true target, not the scattered aim, and only when steering, so a
  // fly may pass its spot between two thoughts.
  if (fly.state == DragonflyState::FlyToRest && std::abs(fly.x - fly.targetX) < 6 &&
      std::abs(fly.y - fly.targetY) < 6) {
    fly.state = DragonflyState::Resting;
    fly.vx = fly.vy = 0;
  }
}

// Now and then a chime, and often a sparkle that falls, rises or is thrown.
void Dragonflies::OverThePond(const Dragonfly& fly) {
  if (Random(100) < 5) {
    const int32_t chime = kChimeSounds[Random(100) < 50 ? 0 : 1];
    if (sounds_ != nullptr) sounds_->PlaySoundScaled(chime, kChimeVolume);
  }
  if (Random(1000) < 250) {
    static constexpr int32_t kKinds[] = {EffectKind::SharpSparkle, EffectKind::BlurrySparkle,
                                         EffectKind::SparkleStrip2};
    // One roll decides both: k / 3 picks the motion and k % 3 the picture, so 5 gives Rise with
    // the third kind.
    const int k = Random(9);
    const int32_t motion = k < 3 ? EffectMotion::Fall : k < 6 ? EffectMotion::Rise : EffectMotion::Ballistic;
    const int ticksPerFrame = Random(3);
    if (effects_ != nullptr) {
      effects_->Spawn(kKinds[k % 3], fly.x - 10, fly.y - 12, ticksPerFrame, false, motion,
                      EffectLayer::Screen);
    }
  }
}

void Dragonflies::Update(int mouseX, int mouseY) {
  for (Dragonfly& fly : flies_) {
    fly.x += fly.vx;
    fly.y += fly.vy;
    if (OverPond(fly)) OverThePond(fly);

    // Off an edge: back by twice the step, and the other way.
    if (fly.x < 20 || fly.x > 750) {
      // At x 745 with a step of 8 it reaches 753, is put back to 737 and leaves with -8.
      fly.x -= 2 * fly.vx;
      fly.vx = -fly.vx;
    }
    if (fly.y < 20 || fly.y > 570) {
      fly.y -= 2 * fly.vy;
      fly.vy = -fly.vy;
    }

    // A resting dragonfly moves its wings, and thinks, far less often.
    ++fly.tick;
    // Thinking falls on every third frame in flight and every 41st at rest.
    if (fly.tick <= (fly.state == DragonflyState::Resting ? 40 : 2)) continue;
    fly.tick = 0;
    fly.frame += Random(3);
    // Sums of 2 and 3 wrap to 0, which keeps frame within the two wing cells Draw adds.
    if (fly.frame > 1) fly.frame = 0;

    if (fly.state == DragonflyState::Resting && Random(100) < 3) {
      fly.state = DragonflyState::FlyToRest;
      fly.targetX = kRestX + Random(kRestWidth);
      fly.targetY = kRestY + Random(kRestHeight);
      SteerToward(fly, fly.targetX, fly.targetY);
    }
    if (fly.state == DragonflyState::FollowMouse) {
      if (Random(100) < 30) SteerToward(fly, mouseX, mouseY);
    } else if (fly.state == DragonflyState::FlyToRest) {
      if (Random(100) < 50) SteerToward(fly, fly.targetX, fly.targetY);
    }
  }
}

void Dragonflies::Draw(int mode) {
  if (mode != 0 || graphics_ == nullptr) return;
  for (int i = 0; i < kFlies; ++i) {
    const Dragonfly& fly = flies_[i];
    int cell;
    if (fly.state == DragonflyState::Resting) {
      // Odd indexes use cells 1 and 2, even ones 4 and 5, so that resting neighbours differ. Row 2
      // with cell 2 is sheet cell 14.
      cell = fly.frame + (i % 2 == 1 ? kRestingA : kRestingB);
    } else {
      cell = fly.vx >= 0 ? kFlyingRight : kFlyingLeft;
    }
    graphics_->DrawImageCellIndexScaled(sheet_.get(), fly.x, fly.y, fly.row * kCellsPerRow + cell, fly.size);
  }
}
