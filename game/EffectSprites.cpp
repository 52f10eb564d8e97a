/*
 * Plays sprite animations from a fixed pool of slots. Spawn fills the first free slot from the
 * kind table; DrawLayer then draws the slots of one layer and, at intervals while the game runs,
 * has Step advance them. A slot that passes its final frame starts again or is freed. The slots
 * point into sheets loaded by the constructor, so those must live as long as the slots do.
 */
#include "game/EffectSprites.h"

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/ImageLoad.h"

EffectSprites* EffectSprites::instance_ = nullptr;

namespace {

struct KindInfo {
  int32_t kind;
  const ImageFile& sheet;
  // The last frame's index, not a count: 10 means eleven frames, 0 to 10.
  int32_t finalFrame;
  int randomStart;  // the start frame is Random(randomStart); 0 starts at frame 0
};

constexpr KindInfo kKinds[] = {
    {EffectKind::Waves, Images::Waves, 10, 0},
    {EffectKind::YellowSparkle, Images::YellowSparkle, 9, 0},
    {EffectKind::SparkleStrip2, Images::SparkleStrip2, 10, 0},
    {EffectKind::SparkleStrip, Images::SparkleStrip, 10, 0},
    {EffectKind::Dust, Images::Dust, 8, 0},
    {EffectKind::Algae, Images::Algae, 15, 0},
    {EffectKind::Rainbow, Images::Rainbow, 10, 0},
    {EffectKind::Bubble, Images::Bubble, 10, 0},
    {EffectKind::Candle, Images::Candle, 8, 8},
    {EffectKind::Fire, Images::Fire, 7, 0},
    {EffectKind::Petals, Images::Petals, 35, 0},
    {EffectKind::WaterfallA, Images::WaterfallA, 23, 6},
    {EffectKind::WaterfallB, Images::WaterfallB, 7, 6},
    {EffectKind::Foam, Images::Foam, 7, 6},
    {EffectKind::CarriedItem, Images::CarriedItems, 10, 0},
    {EffectKind::Spray, Images::Spray, 11, 10},
    {EffectKind::SharpSparkle, Images::SharpSparkle, 10, 0},
    {EffectKind::BlurrySparkle, Images::BlurrySparkle, 10, 0},
    {EffectKind::Collectable, Images::Collectables, 10, 0},
};

const KindInfo* InfoOf(int kind) {
  for (const KindInfo& info : kKinds)
    if (info.kind == kind) return &info;
  return nullptr;
}

// The kinds that show one fixed cell, fading out over their frames.
bool ShowsOneCell(int kind) { return kind == EffectKind::CarriedItem || kind == EffectKind::Collectable; }

// Candles and the fire burn on while the game is paused.
bool StartsWhilePaused(int kind) { return kind == EffectKind::Candle || kind == EffectKind::Fire; }

bool IsLoopingScenery(int kind) {
  return kind == EffectKind::Algae || kind == EffectKind::Candle || kind == EffectKind::Fire;
}

// True when the sheet has that cell.
bool HasCell(const GridImage* sheet, int cell) {
  // Cells are numbered from 0, so a sheet of 5 by 2 has cells 0 to 9 and 10 is refused.
  return sheet && cell >= 0 && cell < sheet->GetColumns() * sheet->GetRows();
}

}  // namespace

EffectSprites* EffectSprites::Instance() {
  if (instance_ == nullptr) instance_ = new EffectSprites();
  return instance_;
}

// Clearing the pointer lets a later Instance() build a new object, with its sheets loaded again.
void EffectSprites::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

EffectSprites::EffectSprites() {
  // Sheets are stored by kind, so a kind added to the table must lie below kKindLimit, the bound
  // SheetOf checks.
  for (const KindInfo& info : kKinds) sheets_[info.kind] = LoadGrid(info.sheet);
}

EffectSprites::~EffectSprites() = default;

GridImage* EffectSprites::SheetOf(int kind) const {
  return kind >= 0 && kind < kKindLimit ? sheets_[kind].get() : nullptr;
}

int EffectSprites::FinalFrameOf(int kind) {
  const KindInfo* info = InfoOf(kind);
  return info ? info->finalFrame : 0;
}

bool EffectSprites::Spawn(int kind, int x, int y, int ticksPerFrame, bool loop, int motion, int layer) {
  // False means either that the game is paused or that the pool is full; a running effect is never
  // pushed out.
  if (IsPaused(Game::Instance()->record.gameSpeed) && !StartsWhilePaused(kind)) return false;
  int index = 0;
  while (index < kSlots && slots_[index].inUse) ++index;
  if (index == kSlots) return false;

  EffectSlot& slot = slots_[index];
  // A kind without a sheet lives one frame and draws nothing.
  const KindInfo* info = InfoOf(kind);
  slot.sheet = SheetOf(kind);
  slot.finalFrame = info ? info->finalFrame : 0;
  // For these kinds the motion argument carries the cell to show. It is moved to the slot's cell,
  // and the sprite itself stays still.
  if (ShowsOneCell(kind)) {
    slot.cell = motion;
    motion = EffectMotion::Still;
  } else {
    slot.cell = -1;
  }
  slot.kind = kind;
  slot.position = Point(x, y);
  slot.tickCounter = 0;
  slot.ticksPerFrame = ticksPerFrame;
  slot.loop = loop ? 1 : 0;
  slot.inUse = 1;
  slot.frame = info && info->randomStart > 0 ? Random(info->randomStart) : 0;
  slot.motion = motion;
  if (motion == EffectMotion::Ballistic) {
    // Two statements fix which random number becomes x: C++ leaves the order of arguments open, so
    // drawing both inside the Point call could swap them.
    int vx = Random(20) - 10;
    int vy = Random(20) - 10;
    slot.velocity = Point(vx, vy);
  } else {
    slot.velocity = Point(0, 0);
  }
  slot.offset = Point(0, 0);
  slot.layer = layer;
  return true;
}

void EffectSprites::DrawLayer(int layer) {
  const GameRecord& record = Game::Instance()->record;
  // Screen effects keep their place while the others scroll with the camera.
  Point camera = layer == EffectLayer::Screen ? Point(0, 0) : Point(record.cameraX, record.cameraY);
  for (const EffectSlot& slot : slots_)
    if (slot.inUse && slot.layer == layer) Draw(slot, camera);
  // A paused game still draws the effects but leaves before the step, so they hold their frame.
  if (IsPaused(record.gameSpeed)) return;
  // The counter is shared by the layers: a call for any of them counts, and the call that reaches
  // the limit steps only its own layer. With a kStepEvery of 3, two calls count and the third
  // steps.
  if (stepCounter_ < kStepEvery - 1) {
    ++stepCounter_;
    return;
  }
  Step(layer);
  stepCounter_ = 0;
}

void EffectSprites::Draw(const EffectSlot& slot, Point camera) {
  Graphics* graphics = Graphics::Instance();
  if (!graphics) return;
  int x = slot.position.x + slot.offset.x - camera.x;
  int y = slot.position.y + slot.offset.y - camera.y;
  // Opacity falls by a tenth with each frame: frame 3 is drawn at 0.7 and frame 10 at about 0.
  if (ShowsOneCell(slot.kind)) {
    // Fades out over its eleven frames.
    if (HasCell(slot.sheet, slot.cell))
      graphics->DrawImageCellIndexAlpha(slot.sheet, x, y, slot.cell, 1.0f - static_cast<float>(slot.frame) * 0.1f);
  } else if (HasCell(slot.sheet, slot.frame)) {
    graphics->DrawImageCellIndex(slot.sheet, x, y, slot.frame);
  }
}

void EffectSprites::Step(int layer) {
  for (EffectSlot& slot : slots_) {
    if (!slot.inUse || slot.layer != layer) continue;
    // Fewer than one tick per frame advances on every step.
    if (++slot.tickCounter < slot.ticksPerFrame) continue;
    // With 3 ticks per frame, the counter passes 1 and 2 without effect and the third step gets
    // here.
    slot.tickCounter = 0;
    // The final frame is shown for its full ticks too, since the slot restarts or is freed only on
    // the advance after it.
    if (slot.frame < slot.finalFrame) {
      ++slot.frame;
      Move(slot);
    } else if (slot.loop) {
      // A restart begins at frame 0 even for kinds that spawn at a random frame, and a moving
      // sprite returns to where it was spawned.
      slot.frame = 0;
      if (slot.motion != EffectMotion::Still) {
        slot.offset = Point(0, 0);
        slot.velocity = Point(0, 0);
      }
    } else {
      Free(slot);
    }
  }
}

void EffectSprites::Move(EffectSlot& slot) {
  switch (slot.motion) {
    case EffectMotion::Rise:
      slot.offset.y -= 2;
      break;
    case EffectMotion::Fall:
      slot.offset.y += 2;
      break;
    case EffectMotion::Ballistic:
      // The offset uses the present speed before gravity adds 1: from -3 the sprite rises by 3, 2
      // and 1, rests for one move, then falls.
      slot.offset.x += slot.velocity.x;
      slot.offset.y += slot.velocity.y;
      slot.velocity.y += 1;
      break;
    default:
      break;
  }
}

// Kind, layer and sheet keep their old values until the next Spawn, so inUse must be tested before
// they are relied on.
void EffectSprites::Free(EffectSlot& slot) {
  slot.inUse = 0;
  slot.frame = 0;
  slot.offset = Point(0, 0);
  slot.velocity = Point(0, 0);
  slot.cell = -1;
}

void EffectSprites::ClearLooping() {
  // The kind decides, not the loop flag: a fire that plays once goes too, while looping waves
  // stay. Slots already free may match by their old kind, and freeing them again changes nothing.
  for (EffectSlot& slot : slots_)
    if (IsLoopingScenery(slot.kind)) Free(slot);
}

bool EffectSprites::FreeSlot(int index) {
  // False covers both a bad index and a slot that was already free.
  if (index < 0 || index >= kSlots) return false;
  bool wasInUse = slots_[index].inUse != 0;
  Free(slots_[index]);
  return wasInUse;
}

int EffectSprites::InUseCount() const {
  int n = 0;
  // The sum is a count because inUse is only set to 0 or 1.
  for (const EffectSlot& slot : slots_) n += slot.inUse;
  return n;
}
