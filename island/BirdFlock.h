#pragma once
#include <array>
#include <cstdint>
#include <memory>

class Game;
class Graphics;
class GridImage;
class SoundBank;
class Village;

// The state of one bird; the flock's is that of its first bird.
namespace bird_state_enum {
enum BirdState : int32_t { Gone = 0, Perched = 1, Scared = 2, Flying = 3 };
}  // namespace bird_state_enum
using bird_state_enum::BirdState;

// One bird, in world pixels.
struct Bird {
  int32_t x = 0, y = 0;              // top left of its picture
  int32_t targetX = 0, targetY = 0;  // where it flies to
  int32_t vx = 0, vy = 0;            // pixels per frame
  int32_t unused = 0;
  int32_t facing = 0;  // 0 right, 3 left
  int32_t animTick = 0;
  int32_t frame = 0;
  int32_t size = 100;  // drawing scale in percent
  int32_t state = BirdState::Perched;
};

// Nine birds over the island view: now and then perched somewhere (at the
// field while they eat the crops) or flying across from the south-west; perched
// birds hop, take fright when a villager comes near and fly off the top of the
// island. They never touch the simulation and are not saved.
class BirdFlock {
 public:
  static constexpr int kBirds = 9;
  static constexpr int kScareDistance = 200;
  static constexpr int32_t kScareSound = 83;  // the parrots' cry
  static constexpr float kScareVolume = 0.3f;

  // The one flock, made when there is none yet: drawn through graphics
  // (none: not drawn), scared by the village's people, crying through the
  // sound bank; the pictures loaded, the flock reset.
  static BirdFlock& Make(Game& game, Graphics* graphics, Village& village, SoundBank& sounds);
  // The one flock; made on first use over the services that exist then.
  static BirdFlock* Instance();
  static void Destroy();

  // The first flock built is the instance; a null village or sound bank
  // leaves the flock unscared or silent.
  BirdFlock(Game* game, Graphics* graphics, Village* village, SoundBank* sounds);
  ~BirdFlock();
  BirdFlock(const BirdFlock&) = delete;
  BirdFlock& operator=(const BirdFlock&) = delete;

  // Every bird perched at the world's top-left corner, still.
  void Reset();
  // The flock flies in from the south-west corner towards the top.
  void InitFlying();
  // The flock perches at the field or at one of six spots of the island.
  void InitPerched(bool atField);
  void SetState(int32_t state);
  bool IsPerched() const { return birds_[0].state == BirdState::Perched; }
  // True, and every bird scared, when the point lies within 200 pixels of
  // the first bird in x and in y (edges included).
  bool ScareAt(int x, int y);
  // The main screen's slow tick: every villager in use tries to scare the
  // perched flock, and each that does makes the birds cry out.
  void ScareByVillagers();
  // One frame: hops, take-offs and flight.
  void Update();
  // Pass 1 under the villagers (perched and scared birds), pass 0 over them
  // (flying and scared birds).
  void Draw(int pass);

  const Bird& GetBird(int index) const { return birds_.at(static_cast<size_t>(index)); }
  Bird& GetBird(int index) { return birds_.at(static_cast<size_t>(index)); }
  GridImage* BirdSheet() const { return birdSheet_.get(); }
  GridImage* ShadowSheet() const { return shadow_.get(); }

 private:
  // A straight line off the top of the island, reached in 100 frames.
  static void PickFlightTarget(Bird& bird);

  Game* game_;
  Graphics* graphics_;
  Village* village_;
  SoundBank* sounds_;
  std::array<Bird, kBirds> birds_{};
  std::unique_ptr<GridImage> birdSheet_;  // 12 x 1: perched right, perched left, flying right, flying left
  std::unique_ptr<GridImage> shadow_;
  static BirdFlock* instance_;
};
