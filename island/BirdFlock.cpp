/*
 * Moves and draws a small flock of birds as decoration over the island. InitPerched or InitFlying
 * places the birds, ScareByVillagers turns a perched flock to Scared, and Update lets each bird
 * take off in its own time until the whole flock is Gone. The first bird stands for the flock: its
 * position in ScareAt, its state in IsPerched and Draw. The constructor registers the shared
 * instance, so Make need not keep the result of new.
 */
#include "island/BirdFlock.h"

#include <algorithm>

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/ImageLoad.h"
#include "game/SoundBank.h"
#include "island/village/Village.h"

BirdFlock* BirdFlock::instance_ = nullptr;

namespace {

// Where a flock perches: x0 + Random(w), y0 + Random(h).
struct Perch {
  int32_t x0, w, y0, h;
};
constexpr Perch kField = {1111, 120, 1111, 120};
constexpr Perch kPerches[] = {{531, 140, 357, 130},  {997, 150, 360, 130},  {943, 160, 1440, 130},
                              {310, 140, 1430, 130}, {159, 200, 1147, 150}, {256, 100, 684, 210}};

// Tags to compare, not cell offsets: Draw adds 2 or 4 itself for a bird that faces left.
constexpr int32_t kFacingRight = 0, kFacingLeft = 3;

}  // namespace

BirdFlock& BirdFlock::Make(Game& game, Graphics* graphics, Village& village, SoundBank& sounds) {
  if (instance_ == nullptr) new BirdFlock(&game, graphics, &village, &sounds);
  return *instance_;
}

BirdFlock* BirdFlock::Instance() {
  return instance_
             ? instance_
             : &Make(*Game::Instance(), Graphics::Instance(), *Village::Instance(), *SoundBank::Instance());
}

void BirdFlock::Destroy() { delete instance_; }

BirdFlock::BirdFlock(Game* game, Graphics* graphics, Village* village, SoundBank* sounds)
    : game_(game), graphics_(graphics), village_(village), sounds_(sounds) {
  if (instance_ == nullptr) instance_ = this;
  birdSheet_ = LoadGrid(Images::Bird);
  shadow_ = LoadGrid(Images::BirdShadow);
  Reset();
}

BirdFlock::~BirdFlock() {
  // A second flock built directly is not the instance, so its end must leave the pointer alone.
  if (instance_ == this) instance_ = nullptr;
}

void BirdFlock::Reset() {
  for (Bird& bird : birds_) bird = Bird{};
}

void BirdFlock::PickFlightTarget(Bird& bird) {
  bird.targetX = 300 + Random(1000);
  bird.targetY = -300;
  // Whole-number division drops the remainder: from y 1611 the way is -1911, so vy is -19 and 100
  // frames end at -289, still well past the -20 where Update stops the bird.
  bird.vx = (bird.targetX - bird.x) / 100;
  bird.vy = (bird.targetY - bird.y) / 100;
}

void BirdFlock::InitFlying() {
  for (Bird& bird : birds_) {
    bird = Bird{};
    bird.x = 211 + Random(120);
    bird.y = 1611 + Random(120);
    bird.size = 80 + Random(40);
    bird.state = BirdState::Flying;
    PickFlightTarget(bird);
    bird.facing = bird.vx > 0 ? kFacingRight : kFacingLeft;
  }
}

void BirdFlock::InitPerched(bool atField) {
  const Perch perch = atField ? kField : kPerches[Random(6)];
  for (Bird& bird : birds_) {
    bird = Bird{};
    bird.x = perch.x0 + Random(perch.w);
    bird.y = perch.y0 + Random(perch.h);
    bird.size = 80 + Random(40);
    bird.state = BirdState::Perched;
    bird.facing = Random(100) < 50 ? kFacingLeft : kFacingRight;
  }
  // Lower birds are drawn over higher ones.
  std::stable_sort(birds_.begin(), birds_.end(), [](const Bird& a, const Bird& b) { return a.y < b.y; });
}

void BirdFlock::SetState(int32_t state) {
  for (Bird& bird : birds_) bird.state = state;
}

bool BirdFlock::ScareAt(int x, int y) {
  const Bird& first = birds_[0];
  if (x < first.x - kScareDistance || x > first.x + kScareDistance || y < first.y - kScareDistance ||
      y > first.y + kScareDistance) {
    return false;
  }
  SetState(BirdState::Scared);
  return true;
}

void BirdFlock::ScareByVillagers() {
  if (!IsPerched() || village_ == nullptr) return;
  for (const Villager& v : village_->villagers) {
    // The perched test is made once, before the loop, so two villagers in reach during one call
    // play the sound twice.
    if (v.inUse != 0 && ScareAt(v.x, v.y) && sounds_ != nullptr)
      sounds_->PlaySoundScaled(kScareSound, kScareVolume);
  }
}

void BirdFlock::Update() {
  for (Bird& bird : birds_) {
    switch (bird.state) {
      case BirdState::Perched:
        if (Random(100) < 3) bird.frame = bird.frame == 0 ? 1 : 0;
        break;
      case BirdState::Scared:
        // Each bird draws its own 5 percent chance per frame, so the flock leaves scattered, not
        // at once.
        if (Random(100) < 5) {
          bird.state = BirdState::Flying;
          PickFlightTarget(bird);
          bird.facing = bird.vx > 0 ? kFacingRight : kFacingLeft;
        }
        break;
      case BirdState::Flying:
        bird.x += bird.vx;
        bird.y += bird.vy;
        if (bird.y < -20) {
          bird.vx = bird.vy = 0;
          // A bird past the top waits there without speed until no bird has y above 10; one still
          // Scared on its perch holds back the end.
          const bool allOff =
              std::none_of(birds_.begin(), birds_.end(), [](const Bird& b) { return b.y > 10; });
          if (allOff) {
            SetState(BirdState::Gone);
            return;
          }
        }
        if (++bird.animTick > 2) {
          bird.animTick = 0;
          if (++bird.frame >= 4) bird.frame = 0;
        }
        break;
      default:
        break;
    }
  }
}

void BirdFlock::Draw(int pass) {
  const int32_t flock = birds_[0].state;
  if (graphics_ == nullptr || flock == BirdState::Gone) return;
  if ((flock == BirdState::Perched && pass == 0) || (flock == BirdState::Flying && pass == 1)) return;
  const int32_t cameraX = game_->record.cameraX, cameraY = game_->record.cameraY;
  for (const Bird& bird : birds_) {
    const int x = bird.x - cameraX, y = bird.y - cameraY;
    const bool left = bird.facing == kFacingLeft;
    if (bird.state == BirdState::Perched || bird.state == BirdState::Scared) {
      graphics_->DrawImageCellIndexScaled(shadow_.get(), x, y + 3, 0, bird.size);
      graphics_->DrawImageCellIndexScaled(birdSheet_.get(), x, y, bird.frame + (left ? 2 : 0), bird.size);
    } else if (bird.state == BirdState::Flying) {
      graphics_->DrawImageCellIndexScaled(shadow_.get(), x, y + 37, 0, bird.size);
      // Flying cells are 4 to 7 facing right and 8 to 11 facing left; the shadow lies 37 pixels
      // down instead of 3, which makes the bird look high up.
      graphics_->DrawImageCellIndexScaled(birdSheet_.get(), x, y, 4 + bird.frame + (left ? 4 : 0), bird.size);
    }
  }
}
