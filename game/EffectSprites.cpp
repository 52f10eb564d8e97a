#include "game/EffectSprites.h"

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "game/Game.h"

EffectSprites* EffectSprites::instance_ = nullptr;

namespace {

struct KindInfo {
  int32_t kind;
  const char* sheet;
  int columns, rows;
  int32_t finalFrame;
  int randomStart;  // the start frame is Random(randomStart); 0 starts at frame 0
};

constexpr KindInfo kKinds[] = {
    {EffectKind::Waves, "waves_proto.png", 10, 1, 10, 0},
    {EffectKind::YellowSparkle, "yellow_sparkle.png", 10, 1, 9, 0},
    {EffectKind::SparkleStrip2, "sparklestrip2.png", 10, 1, 10, 0},
    {EffectKind::SparkleStrip, "sparklestrip.png", 10, 1, 10, 0},
    {EffectKind::Dust, "dust2.png", 9, 1, 8, 0},
    {EffectKind::Algae, "algae.png", 4, 4, 15, 0},
    {EffectKind::Rainbow, "rainbow.png", 10, 1, 10, 0},
    {EffectKind::Bubble, "bubble.png", 10, 1, 10, 0},
    {EffectKind::Candle, "candlestrip.png", 9, 1, 8, 8},
    {EffectKind::Fire, "firestrip.png", 4, 2, 7, 0},
    {EffectKind::Petals, "petalstrip.png", 12, 3, 35, 0},
    {EffectKind::WaterfallA, "waterfallanimA.png", 8, 4, 23, 6},
    {EffectKind::WaterfallB, "waterfallanimb.png", 4, 2, 7, 6},
    {EffectKind::Foam, "foam.png", 4, 2, 7, 6},
    {EffectKind::CarriedItem, "carrying.png", 13, 2, 10, 0},
    {EffectKind::Spray, "spray.png", 12, 1, 11, 10},
    {EffectKind::SharpSparkle, "sharp_sparkle.png", 10, 1, 10, 0},
    {EffectKind::BlurrySparkle, "blurry_sparkle.png", 10, 1, 10, 0},
    {EffectKind::Collectable, "collectables_images.png", 6, 9, 10, 0},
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
  return sheet && cell >= 0 && cell < sheet->GetColumns() * sheet->GetRows();
}

}  // namespace

EffectSprites* EffectSprites::Instance() {
  if (instance_ == nullptr) instance_ = new EffectSprites();
  return instance_;
}

void EffectSprites::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

EffectSprites::EffectSprites() {
  for (const KindInfo& info : kKinds)
    sheets_[info.kind] = std::make_unique<GridImage>(info.sheet, info.columns, info.rows);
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
  if (IsPaused(Game::Instance()->record.gameSpeed) && !StartsWhilePaused(kind)) return false;
  int index = 0;
  while (index < kSlots && slots_[index].inUse) ++index;
  if (index == kSlots) return false;

  EffectSlot& slot = slots_[index];
  // A kind without a sheet lives one frame and draws nothing.
  const KindInfo* info = InfoOf(kind);
  slot.sheet = SheetOf(kind);
  slot.finalFrame = info ? info->finalFrame : 0;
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
  Point camera = layer == EffectLayer::Screen ? Point(0, 0) : Point(record.cameraX, record.cameraY);
  for (const EffectSlot& slot : slots_)
    if (slot.inUse && slot.layer == layer) Draw(slot, camera);
  if (IsPaused(record.gameSpeed)) return;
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
    slot.tickCounter = 0;
    if (slot.frame < slot.finalFrame) {
      ++slot.frame;
      Move(slot);
    } else if (slot.loop) {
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
      slot.offset.x += slot.velocity.x;
      slot.offset.y += slot.velocity.y;
      slot.velocity.y += 1;
      break;
    default:
      break;
  }
}

void EffectSprites::Free(EffectSlot& slot) {
  slot.inUse = 0;
  slot.frame = 0;
  slot.offset = Point(0, 0);
  slot.velocity = Point(0, 0);
  slot.cell = -1;
}

void EffectSprites::ClearLooping() {
  for (EffectSlot& slot : slots_)
    if (IsLoopingScenery(slot.kind)) Free(slot);
}

bool EffectSprites::FreeSlot(int index) {
  if (index < 0 || index >= kSlots) return false;
  bool wasInUse = slots_[index].inUse != 0;
  Free(slots_[index]);
  return wasInUse;
}

int EffectSprites::InUseCount() const {
  int n = 0;
  for (const EffectSlot& slot : slots_) n += slot.inUse;
  return n;
}
