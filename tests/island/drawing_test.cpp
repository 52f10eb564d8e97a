// The villagers as they are drawn: the layers of every pose in the island
// view, the overview map's quarter-sized figures, the detail screen's
// portrait and parents and the dialogs' still figure.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "engine/Image.h"
#include "game/EffectSprites.h"
#include "tests/island/support/IslandTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using island_testing::kStartClock;
using testing_support::ScriptedRandom;

// One drawing request, reduced to what a layer decides: the sheet, the cell
// (row and column, an index with column -1, or -1 -1 for a whole picture),
// the point and the scale.
struct Drawn {
  // Sheets are compared by address, so an expected layer has to name the very sheet object the
  // village holds; another sheet with the same picture would not match.
  const Image* sheet;
  int a, b;
  int x, y;
  // Left out of an expected layer it means full size, so a figure drawn scaled by mistake fails
  // even where the test says nothing of scale.
  int percent = 100;
  bool operator==(const Drawn&) const = default;
};

// GoogleTest finds this printer by argument-dependent lookup, which is why it stands in the same
// namespace as Drawn. Without it a failed comparison would print the raw bytes of the struct.
void PrintTo(const Drawn& d, std::ostream* os) {
  *os << "{" << d.sheet << " " << d.a << "," << d.b << " at (" << d.x << ", " << d.y << ") " << d.percent
      << "%}";
}

// Opacity is dropped here, so tests that care about it read the DrawCall itself. The unused cell
// fields become -1, which keeps a cell given by index from equalling one given by row and column,
// even where both name the same picture.
Drawn Reduce(const DrawCall& c) {
  switch (c.kind) {
    case DrawCall::Cell:
      return {c.image, c.row, c.column, c.x, c.y, c.percent};
    case DrawCall::CellIndex:
      return {c.image, c.index, -1, c.x, c.y, c.percent};
    default:
      return {c.image, -1, -1, c.x, c.y, c.percent};
  }
}

class Drawing : public IslandTest {
 public:
  // Set in the constructor because GoogleTest runs SetUp after it, so both flags already hold when
  // the base class sets up.
  Drawing() {
    withGraphics = true;
    withPictures = true;
  }

 protected:
  void SetUp() override {
    IslandTest::SetUp();
    // A screen point is the world point minus the camera: world (500, 600) less (100, 200) gives
    // the (400, 400) that the expected layers are measured from.
    record().cameraX = 100;
    record().cameraY = 200;
    // Plain ground where the tests stand their villagers, water where they swim.
    grid().FillRect(Rect(0, 0, 1680, 1680), PlaceCode::Free);
  }

  // A villager at world (500, 600), on screen at (400, 400), walking towards
  // the viewer empty-handed.
  int Add(int32_t sex, int32_t age) {
    // The look is fixed so that the tables can be read: body variant 6 and head variant 9 return
    // as the sheet rows, head cell 4 as the head's column in the upright poses. Tests overwrite
    // only the fields they are about.
    const int i = AddVillager(500, 600, sex, age);
    Villager& v = villager(i);
    v.facing = Facing::DownRight;
    v.frame = 2;
    v.headCell = 4;
    v.bodyVariant = 6;
    v.headVariant = 9;
    v.animState = AnimState::Normal;
    v.heldItem = HeldItem::Nothing;
    return i;
  }
  // Changes the single ground point 20 right of and 65 below the villager's position, for (500,
  // 600) the point (520, 665). The position is read at the time of the call, so a villager moved
  // afterwards no longer stands on that ground.
  void Under(int i, int32_t code) {
    const Villager& v = villager(i);
    grid().FillRect(Rect(v.x + 20, v.y + 65, v.x + 21, v.y + 66), code);
  }

  // The recorder is cleared first, so the result holds just the calls made by this one draw. It is
  // returned as a copy and outlives the next Clear.
  std::vector<DrawCall> Calls(const std::function<void()>& draw) {
    drawing()->Clear();
    draw();
    return drawing()->calls;
  }
  std::vector<Drawn> Reduced(const std::function<void()>& draw) {
    std::vector<Drawn> out;
    for (const DrawCall& c : Calls(draw)) out.push_back(Reduce(c));
    return out;
  }
  std::vector<Drawn> World() {
    return Reduced([&] { village().DrawWorld(); });
  }
  std::vector<Drawn> Overview() {
    return Reduced([&] { village().DrawOverview(); });
  }

  const VillagerSheets& s() { return village().sheets; }
  Drawn Shadow(int x, int y) { return {s().shadow.get(), -1, -1, x, y}; }
  Drawn Ring(int x, int y) { return {s().focusCircle.get(), -1, -1, x, y}; }
  // Carried items are asked for by a single index, hence the -1 in the column's place; the shadow
  // and the ring are whole pictures and have -1 twice.
  Drawn Item(int cell, int x, int y, int percent = 100) {
    return {s().carriedItems.get(), cell, -1, x, y, percent};
  }
};

// Each case filters the frame down to the shadow and the ring. Lifting a selected villager moves
// the shadow 20 pixels down, from 419 to 439, and takes the ring away; climbing or being dead
// removes both, though the villager is still selected.
TEST_F(Drawing, TheGroundLayerShowsTheShadowTheRingAndTheLift) {
  const int v = Add(2, 400);
  Villager& w = villager(v);
  struct Case {
    const char* what;
    bool selected, dragged;
    int32_t animState, health;
    std::vector<Drawn> ground;  // what comes before the figure
  };
  const std::vector<Case> cases = {
      {"standing", false, false, AnimState::Normal, 90, {Shadow(387, 419)}},
      {"selected", true, false, AnimState::Normal, 90, {Shadow(387, 419), Ring(387, 419)}},
      {"lifted", true, true, AnimState::Normal, 90, {Shadow(387, 439)}},
      {"climbing", true, false, AnimState::Climb, 90, {}},
      {"dead", true, false, AnimState::Normal, 0, {}},
  };
  for (const Case& c : cases) {
    w.selected = c.selected;
    w.dragged = c.dragged;
    w.animState = c.animState;
    w.health = c.health;
    const std::vector<DrawCall> calls = Calls([&] { village().DrawWorld(); });
    std::vector<Drawn> ground;
    for (const DrawCall& call : calls) {
      // Body and head are left out of the comparison here, so a change to the figure's own layers
      // does not disturb this test.
      if (call.image == s().shadow.get() || call.image == s().focusCircle.get())
        ground.push_back(Reduce(call));
    }
    EXPECT_EQ(ground, c.ground) << c.what;
    if (c.dragged) {
      // Stops the test before front() is called on an empty vector, which would be undefined.
      ASSERT_FALSE(calls.empty());
      EXPECT_FLOAT_EQ(calls.front().opacity, 0.5f) << "the lifted villager's shadow is faint";
    }
  }
}

TEST_F(Drawing, TotemsRemainsAndTheHidden) {
  const int totem = village().MakeElderTotem(Add(1, 900));
  // The name index chooses the carving: 13 gives cell 5 of the totem sheet.
  villager(totem).firstNameIndex = 13;
  // Slot 0 is taken out of use because the totem has a slot of its own, and any other figure would
  // add its layers to the frame.
  villager(0).inUse = 0;
  EXPECT_EQ(World(), (std::vector<Drawn>{Shadow(400 - 17, 410 + 59), {s().totems.get(), 5, -1, 400, 410}}));

  villager(totem).inUse = 0;
  const int corpse = AddCorpse(500, 600, 400);
  villager(corpse).firstNameIndex = 5;
  // Selecting the remains shows that they get neither ring nor shadow: the skeleton is the whole
  // expected frame.
  villager(corpse).selected = 1;
  EXPECT_EQ(World(), (std::vector<Drawn>{{s().skeleton.get(), 1, -1, 400, 400}}));

  // A hidden villager draws nothing at all, whatever it is.
  villager(totem).inUse = 1;
  villager(totem).animState = AnimState::Hidden;
  villager(corpse).animState = AnimState::Hidden;
  const int living = Add(2, 400);
  villager(living).animState = AnimState::Hidden;
  EXPECT_TRUE(World().empty());
}

// The comparison covers the order as well as the layers, since a later call paints over an earlier
// one. An item listed before the body is therefore behind the figure, one listed after the head in
// front of it.
TEST_F(Drawing, EachAdultPoseHasItsLayersInOrder) {
  const int i = Add(2, 400);
  Villager& v = villager(i);
  GridImage* bodies = s().femaleBodies.get();
  GridImage* actions = s().femaleActions.get();
  GridImage* heads = s().femaleHeads.get();
  const Drawn shadow = Shadow(387, 419);
  struct Case {
    const char* what;
    // animA is the height in the climb and the jump. With 10 the working pose's item, body and
    // head at 421, 403 and 390 move up to 411, 393 and 380; with 6 the jumper's body and head are
    // at 397 and 384.
    int32_t animState, facing, frame, held, babyCount, animA, firstName;
    std::vector<Drawn> expected;
  };
  // A walking body's column is the frame plus 0 for UpRight, 8 for DownRight, 16 for DownLeft and
  // 24 for UpLeft, so frame 5 facing UpLeft is column 29. Working, climbing and jumping use 4 plus
  // the frame whatever the facing. A baby count of 0 with a baby in the arms still draws one.
  const std::vector<Case> cases = {
      {"walking towards the viewer with triplets",
       AnimState::Normal,
       Facing::DownRight,
       2,
       HeldItem::Baby,
       3,
       0,
       2,
       {shadow,
        {bodies, 6, 8 + 2, 400, 403},
        {heads, 9, 4, 400, 391},
        Item(3, 400, 425),
        Item(3, 395, 418),
        Item(3, 400, 413)}},
      {"walking away with twins, the babies behind her",
       AnimState::FacingAway,
       Facing::UpLeft,
       5,
       HeldItem::Baby,
       2,
       0,
       2,
       {shadow,
        Item(3, 400, 416),
        Item(3, 395, 410),
        {bodies, 6, 24 + 5, 400, 403},
        {heads, 9, 4, 400, 391}}},
      {"one baby",
       AnimState::Normal,
       Facing::DownLeft,
       0,
       HeldItem::Baby,
       0,
       0,
       2,
       {shadow, {bodies, 6, 16, 400, 403}, {heads, 9, 4, 400, 391}, Item(3, 400, 425)}},
      {"a diver with an odd name sits on the ledge",
       AnimState::Dive,
       Facing::DownRight,
       1,
       HeldItem::Fish,
       0,
       0,
       7,
       {shadow, {actions, 6, 8, 400, 403}, {heads, 9, 4, 400, 399}, Item(8, 400, 425)}},
      {"a diver with an even name",
       AnimState::Dive,
       Facing::UpRight,
       1,
       HeldItem::Nothing,
       0,
       0,
       8,
       {shadow, {bodies, 6, 1, 400, 403}, {heads, 9, 4, 400, 391}}},
      {"crouching: one baby, the head bent",
       AnimState::Crouch,
       Facing::DownRight,
       2,
       HeldItem::Baby,
       3,
       0,
       2,
       {shadow, Item(3, 395, 433), {actions, 6, 2, 400, 403}, {heads, 9, 3, 394, 403}}},
      {"seated towards the viewer with triplets",
       AnimState::Sit,
       Facing::DownLeft,
       0,
       HeldItem::Baby,
       3,
       0,
       2,
       {shadow,
        {actions, 6, 8, 400, 403},
        {heads, 9, 4, 400, 399},
        Item(3, 400, 420),
        Item(3, 395, 425),
        Item(3, 400, 429)}},
      {"seated facing away: no babies",
       AnimState::Sit,
       Facing::UpRight,
       0,
       HeldItem::Baby,
       3,
       0,
       2,
       {shadow, {actions, 6, 8, 400, 403}, {heads, 9, 4, 400, 399}}},
      {"working",
       AnimState::Work,
       Facing::UpRight,
       1,
       HeldItem::Wood,
       0,
       0,
       2,
       {shadow, Item(1, 400, 421), {actions, 6, 5, 400, 403}, {heads, 9, 3, 400, 390}}},
      {"climbing: no shadow, lifted",
       AnimState::Climb,
       Facing::UpRight,
       3,
       HeldItem::Coconuts,
       0,
       10,
       2,
       {Item(16, 400, 411), {actions, 6, 7, 400, 393}, {heads, 9, 1, 400, 380}}},
      {"jumping",
       AnimState::Jump,
       Facing::UpRight,
       0,
       HeldItem::Nothing,
       0,
       6,
       2,
       {shadow, {bodies, 6, 4, 400, 397}, {heads, 9, 3, 400, 384}}},
      {"in the sixth pose only the shadow",
       AnimState::PoseSix,
       Facing::DownRight,
       0,
       HeldItem::Wood,
       0,
       0,
       2,
       {shadow}},
      {"in the seventh too", AnimState::PoseSeven, Facing::DownRight, 0, HeldItem::Wood, 0, 0, 2, {shadow}},
  };
  // One villager serves all the cases, so each pass sets every field the table varies; a field
  // left out would carry over from the case before.
  for (const Case& c : cases) {
    v.animState = c.animState;
    v.facing = c.facing;
    v.frame = c.frame;
    v.heldItem = c.held;
    v.babyCount = c.babyCount;
    v.animA = c.animA;
    v.firstNameIndex = c.firstName;
    EXPECT_EQ(World(), c.expected) << c.what;
  }
}

// The sizes follow the age in whole numbers, 50 + age / 7 percent for the body and 80 + age / 14
// for the head. At 140 that is 70 and 90, at 279 it is 89 and 99. A walking child is also drawn 5
// pixels further right and 10 lower than an adult.
TEST_F(Drawing, AChildIsDrawnSmallerFromTheSameSheets) {
  const int i = Add(1, 0);
  Villager& v = villager(i);
  GridImage* bodies = s().maleBodies.get();
  GridImage* heads = s().maleHeads.get();
  const Drawn shadow = Shadow(387, 419);
  struct Case {
    const char* what;
    // A held value of 42 is a find and comes from the collectables sheet at cell 12, not from the
    // carried items.
    int32_t age, animState, facing, frame, held, animA;
    std::vector<Drawn> expected;
  };
  const std::vector<Case> cases = {
      {"a newborn at half size, its head at 80 percent",
       0,
       AnimState::Normal,
       Facing::DownRight,
       2,
       HeldItem::Nothing,
       0,
       {shadow, {bodies, 6, 10, 405, 413, 50}, {heads, 9, 4, 405, 406, 80}}},
      {"at 279 nearly grown",
       279,
       AnimState::Normal,
       Facing::DownRight,
       2,
       HeldItem::Nothing,
       0,
       {shadow, {bodies, 6, 10, 405, 413, 89}, {heads, 9, 4, 405, 406, 99}}},
      {"walking towards the viewer with a find in front",
       140,
       AnimState::Normal,
       Facing::DownLeft,
       1,
       42,
       0,
       {shadow,
        {bodies, 6, 17, 405, 413, 70},
        {heads, 9, 4, 405, 406, 90},
        {s().collectables.get(), 12, -1, 405, 436}}},
      {"walking away with it behind",
       140,
       AnimState::Normal,
       Facing::UpLeft,
       1,
       42,
       0,
       {shadow,
        {s().collectables.get(), 12, -1, 405, 436},
        {bodies, 6, 25, 405, 413, 70},
        {heads, 9, 4, 405, 406, 90}}},
      {"crouching over it",
       140,
       AnimState::Crouch,
       Facing::DownLeft,
       2,
       42,
       0,
       {shadow,
        {s().collectables.get(), 12, -1, 395, 433},
        {s().maleActions.get(), 6, 2, 400, 413, 70},
        {heads, 9, 3, 394, 414, 90}}},
      {"in the sixth pose it walks",
       140,
       AnimState::PoseSix,
       Facing::DownRight,
       0,
       HeldItem::Nothing,
       0,
       {shadow, {bodies, 6, 8, 405, 413, 70}, {heads, 9, 4, 405, 406, 90}}},
      {"jumping",
       140,
       AnimState::Jump,
       Facing::DownRight,
       3,
       HeldItem::Wood,
       4,
       {shadow, Item(1, 400, 417), {bodies, 6, 7, 400, 409, 70}, {heads, 9, 1, 400, 401, 90}}},
      {"seated",
       140,
       AnimState::Sit,
       Facing::DownRight,
       0,
       HeldItem::Wood,
       0,
       {shadow, {s().maleActions.get(), 6, 8, 400, 410, 70}, {heads, 9, 4, 400, 409, 90}, Item(1, 400, 420)}},
  };
  for (const Case& c : cases) {
    v.age = c.age;
    v.animState = c.animState;
    v.facing = c.facing;
    v.frame = c.frame;
    v.heldItem = c.held;
    v.animA = c.animA;
    EXPECT_EQ(World(), c.expected) << c.what;
  }

  // Grown up the same villager is drawn at full size; old, with the old heads.
  v.animState = AnimState::Normal;
  v.facing = Facing::DownRight;
  v.heldItem = HeldItem::Nothing;
  v.frame = 2;
  // 280 is the first adult age: one less gave 89 and 99 percent at x 405 above, here the scale is
  // gone and the figure is back at x 400.
  v.age = 280;
  EXPECT_EQ(World(), (std::vector<Drawn>{shadow, {bodies, 6, 10, 400, 403}, {heads, 9, 4, 400, 391}}));
  // Only the head's sheet changes with old age; the body keeps its sheet, cell and place.
  v.age = 1100;
  EXPECT_EQ(World(), (std::vector<Drawn>{
                         shadow, {bodies, 6, 10, 400, 403}, {s().oldMaleHeads.get(), 9, 4, 400, 391}}));
}

TEST_F(Drawing, ACellOutsideItsSheetIsNotDrawn) {
  // A child that grew up while carrying its find: the adult pictures look it
  // up in the carried-items sheet, which has no such cell.
  const int i = Add(2, 400);
  Villager& v = villager(i);
  // The same kind of item that a child shows from the collectables sheet. The three babies are set
  // as well, so a wrong turn into the baby layers would also show up as a carried item.
  v.heldItem = HeldItem::FirstCollectable + 12;
  v.babyCount = 3;
  for (int32_t state : {AnimState::Normal, AnimState::Sit, AnimState::Work, AnimState::Crouch}) {
    v.animState = state;
    // Only the item's sheet is ruled out, since the figure itself is drawn as usual in these
    // poses.
    for (const Drawn& d : World()) EXPECT_NE(d.sheet, s().carriedItems.get()) << "state " << state;
  }
  // Nor does a look from outside the sheets (a damaged record).
  v.animState = AnimState::Normal;
  v.heldItem = HeldItem::Nothing;
  // The body variant and the head cell are both out of range, so each layer must be dropped on its
  // own while the shadow, which needs no cell, remains.
  v.bodyVariant = 30;
  v.headCell = -1;
  EXPECT_EQ(World(), (std::vector<Drawn>{Shadow(387, 419)}));
}

TEST_F(Drawing, ASwimmerShowsItsHeadInARipple) {
  const int i = Add(2, 400);
  Under(i, PlaceCode::Water);
  // The clock is set to a known second because the ripple's cell is the clock modulo 4.
  SetGameClock(kStartClock + 2);
  {
    ScriptedRandom draws;
    // A draw of 99 out of 100 is too high for a splash, so this frame needs no further draws for
    // the offsets.
    draws.Then(100, 99);
    const std::vector<DrawCall> calls = Calls([&] { village().DrawWorld(); });
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(Reduce(calls[1]),
              (Drawn{s().ripple.get(), static_cast<int>((kStartClock + 2) % 4), -1, 388, 428}));
    EXPECT_FLOAT_EQ(calls[1].opacity, 0.4f);
    // The swimmer's head is 40 pixels lower than the 391 of a standing adult, and no body is
    // drawn.
    EXPECT_EQ(Reduce(calls[2]), (Drawn{s().femaleHeads.get(), 9, 4, 400, 431}));
  }
  AdvanceGameClock(1);
  {
    // One frame in twenty a splash, its offsets drawn y first.
    ScriptedRandom draws;
    // The 4 is low enough for a splash, and the two draws out of 7 then place it.
    draws.Then(100, 4).Then(7, 6).Then(7, 1);
    const std::vector<Drawn> drawn = World();
    EXPECT_EQ(drawn[1].a, static_cast<int>((kStartClock + 3) % 4)) << "the ripple turns with the clock";
  }
  const EffectSprites* effects = EffectSprites::Instance();
  // A count of one also proves that the first frame, with its 99, left no splash behind.
  ASSERT_EQ(effects->InUseCount(), 1);
  EXPECT_EQ(effects->Slot(0).kind, EffectKind::Waves);
  // Effects are placed in world coordinates, without the camera. The 6 goes to y and the 1 to x,
  // giving (493, 639); taken in the other order the draws would give (498, 634).
  EXPECT_EQ(effects->Slot(0).position, (Point{500 - 8 + 1, 600 + 33 + 6}));
  EXPECT_EQ(effects->Slot(0).layer, EffectLayer::WorldBack);

  // Diving, or lifted over the water, the figure shows, and nothing is drawn at random.
  villager(i).animState = AnimState::Dive;
  {
    ScriptedRandom none;
    EXPECT_EQ(World().size(), 3u);
  }
  villager(i).animState = AnimState::Normal;
  villager(i).dragged = 1;
  {
    ScriptedRandom none;
    const std::vector<Drawn> drawn = World();
    ASSERT_EQ(drawn.size(), 3u);
    // A swimmer also takes three calls, so the count alone would not tell the two apart; the body
    // in second place does.
    EXPECT_EQ(drawn[1].sheet, s().femaleBodies.get());
  }
}

TEST_F(Drawing, VillagersInShallowWaterSplash) {
  const int child = Add(1, 100);
  Under(child, PlaceCode::OtherWater);
  {
    ScriptedRandom draws;
    // For a child 9 brings a splash and the 10 below does not, a chance of ten in a hundred. There
    // are no draws for offsets here, so the position is fixed.
    draws.Then(100, 9);
    village().DrawWorld();
  }
  const EffectSprites* effects = EffectSprites::Instance();
  ASSERT_EQ(effects->InUseCount(), 1);
  EXPECT_EQ(effects->Slot(0).position, (Point{500 - 2, 600 + 42}));
  {
    ScriptedRandom draws;
    // One answer is scripted for two frames: the first uses it up, and the lifted child in the
    // second must ask for none.
    draws.Then(100, 10);
    village().DrawWorld();
    villager(child).dragged = 1;
    village().DrawWorld();  // no draw for a lifted child
  }
  EXPECT_EQ(effects->InUseCount(), 1);

  // An adult splashes only in its walking poses.
  villager(child).inUse = 0;
  // The adult stands on the same spot as the child did, so the ground set by Under still applies.
  // The child's splash is still in use, which puts the adult's in slot 1.
  const int adult = Add(2, 400);
  {
    ScriptedRandom draws;
    // Even the lowest draw, 0, serves just the walking frame; the working pose after it must not
    // ask for another.
    draws.Then(100, 0);
    village().DrawWorld();
    villager(adult).animState = AnimState::Work;
    village().DrawWorld();
  }
  ASSERT_EQ(effects->InUseCount(), 2);
  EXPECT_EQ(effects->Slot(1).position, (Point{500 - 7, 600 + 37}));
}

TEST_F(Drawing, TheRestoredGongGrantsAVision) {
  record().projects[WorkTarget::RestoredGong].done = 1;
  // The vision is drawn while the clock is before this time and cleared once the clock is past it.
  // The second in which both are equal is a case of its own, tested below.
  game().apparitionUntil = static_cast<int32_t>(GameClock() + 10);
  const std::vector<DrawCall> calls = Calls([&] { village().DrawWorld(); });
  ASSERT_EQ(calls.size(), 2u);
  // The cell is a plain index into a sheet 32 columns wide, so 234 is row 7, column 10. The place
  // is a fixed world point less the camera, here (1285, -150).
  EXPECT_EQ(Reduce(calls[0]), (Drawn{s().femaleBodies.get(), 234, -1, 1385 - 100, 50 - 200}));
  EXPECT_EQ(Reduce(calls[1]), (Drawn{s().oldFemaleHeads.get(), 175, -1, 1385 - 100, 37 - 200}));
  EXPECT_FLOAT_EQ(calls[0].opacity, 0.5f);
  EXPECT_FLOAT_EQ(calls[1].opacity, 0.5f);

  // Its last second neither draws nor ends it; the next frame after ends it.
  AdvanceGameClock(10);
  EXPECT_TRUE(World().empty());
  EXPECT_NE(game().apparitionUntil, 0);
  AdvanceGameClock(1);
  village().DrawWorld();
  EXPECT_EQ(game().apparitionUntil, 0);

  // A passed vision ends even without the gong.
  record().projects[WorkTarget::RestoredGong].done = 0;
  game().apparitionUntil = static_cast<int32_t>(GameClock() - 1);
  village().DrawWorld();
  EXPECT_EQ(game().apparitionUntil, 0);
}

// The map begins at (175, 41) and world distances are divided by 4: world x 500 is drawn at 175 +
// 125 = 300. Scales are quartered too, so an adult is drawn at 25 percent.
TEST_F(Drawing, TheOverviewPutsEveryoneAtAQuarterFromItsCorner) {
  const int i = Add(2, 400);
  Villager& v = villager(i);
  GridImage* bodies = s().femaleBodies.get();
  GridImage* heads = s().femaleHeads.get();
  struct Case {
    const char* what;
    int32_t x, y, animState, frame;
    std::vector<Drawn> expected;
  };
  // The head's height is added in world pixels before the division. At the top edge that makes -9
  // / 4, which C++ cuts to -2 and not -3, so the head is at 39.
  const std::vector<Case> cases = {
      {"at the world's corner",
       0,
       0,
       AnimState::Normal,
       2,
       {{bodies, 6, 10, 175, 41, 25}, {heads, 9, 4, 175, 41 + (-9) / 4, 25}}},
      {"at the far corner",
       1680,
       1680,
       AnimState::Normal,
       2,
       {{bodies, 6, 10, 595, 461, 25}, {heads, 9, 4, 595, 41 + 1671 / 4, 25}}},
      {"truncated toward zero",
       1,
       0,
       AnimState::Crouch,
       1,
       {{s().femaleActions.get(), 6, 1, 175, 41, 25}, {heads, 9, 3, 175, 41, 25}}},
  };
  for (const Case& c : cases) {
    v.x = c.x, v.y = c.y, v.animState = c.animState, v.frame = c.frame;
    EXPECT_EQ(Overview(), c.expected) << c.what;
  }

  // A swimmer shows only its head, diving or not; an item adds 60 world pixels.
  v.x = 500, v.y = 600, v.frame = 2;
  // Called after the position is set, because Under marks the ground below where the villager is
  // at that moment.
  Under(i, PlaceCode::Water);
  v.animState = AnimState::Dive;
  // Unlike the island view, where a diver over water keeps its figure, the map leaves the body
  // out. The head is at 41 + 157 = 198.
  EXPECT_EQ(Overview(), (std::vector<Drawn>{{heads, 9, 4, 300, 41 + 631 / 4, 25}}));
  Under(i, PlaceCode::Free);
  v.animState = AnimState::Normal;
  v.heldItem = HeldItem::Wood;
  // The item is the last layer because the villager faces the viewer. 685 is 600 plus the 25 of
  // the island view plus the extra 60, which gives 41 + 171 = 212.
  EXPECT_EQ(Overview().back(), (Drawn{s().carriedItems.get(), 1, -1, 300, 41 + 685 / 4, 25}));

  // A totem stands 65 world pixels higher, without its shadow.
  const int totem = village().MakeElderTotem(i);
  v.inUse = 0;
  villager(totem).firstNameIndex = 3;
  EXPECT_EQ(Overview(), (std::vector<Drawn>{{s().totems.get(), 3, -1, 300, 41 + (610 - 65) / 4, 25}}));
}

TEST_F(Drawing, AChildOnTheOverviewWalksEvenWhenItCrouches) {
  const int i = Add(1, 210);  // body (30 + 50) / 4, head (15 + 80) / 4
  Villager& v = villager(i);
  v.animState = AnimState::Crouch;
  v.heldItem = 42;
  v.facing = Facing::UpRight;
  v.frame = 3;
  // The crouch is ignored: the body comes from the walking sheet at column 3 and the head keeps
  // its cell 4. The child's shift of 5 makes x 175 + 505 / 4 = 301, and the head's 95 / 4 is cut
  // to 23 percent. The find comes first because the child faces away.
  EXPECT_EQ(Overview(), (std::vector<Drawn>{{s().collectables.get(), 12, -1, 301, 41 + 656 / 4, 25},
                                            {s().maleBodies.get(), 6, 3, 301, 41 + 613 / 4, 20},
                                            {s().maleHeads.get(), 9, 4, 301, 41 + 605 / 4, 23}}));
}

TEST_F(Drawing, ThePortraitIsTwiceTheIslandsSizeWithTheNursedBabies) {
  const int i = Add(2, 0);
  Villager& v = villager(i);
  // Only a child's portrait uses the frame, as column 11 + 3 = 14; the adult below keeps the 3 and
  // is still drawn from column 11.
  v.frame = 3;
  auto portrait = [&] {
    ScriptedRandom draws;
    // Each portrait draws once out of 1000. 21 is the first value that leaves the head alone, as
    // the 20 further down turns it.
    draws.Then(1000, 21);  // the head stays as it is
    return Reduced([&] { village().DrawPortrait(i); });
  };
  EXPECT_EQ(portrait(), (std::vector<Drawn>{{s().femaleBodies.get(), 6, 14, 120, 253, 100},
                                            {s().femaleHeads.get(), 9, 2, 120, 242, 160}}))
      << "a newborn";

  v.age = 1100;
  v.heldItem = HeldItem::Baby;
  // A value other than 0 is needed for the babies to appear at all.
  v.babySince = 500;
  struct Case {
    int32_t babyCount;
    int babies;
  } cases[] = {{0, 1}, {2, 2}, {3, 3}};
  for (const Case& c : cases) {
    v.babyCount = c.babyCount;
    std::vector<Drawn> expected = {{s().femaleBodies.get(), 6, 11, 120, 233, 200},
                                   {s().oldFemaleHeads.get(), 9, 2, 120, 212, 200}};
    // The places of the first, second and third baby; each case takes as many from the front as it
    // needs, and a count of 0 still takes one.
    const Drawn babies[] = {Item(3, 120, 253, 200), Item(3, 115, 245, 200), Item(3, 120, 240, 200)};
    for (int b = 0; b < c.babies; ++b) expected.push_back(babies[b]);
    EXPECT_EQ(portrait(), expected) << "baby count " << c.babyCount;
  }
  // The held baby and the count of 3 are left as they were, so it is babySince alone that removes
  // the babies.
  v.babySince = 0;
  EXPECT_EQ(portrait().size(), 2u) << "no baby";

  // Now and then the head turns; a dialog's figure sets it back to 2.
  {
    ScriptedRandom draws;
    draws.Then(1000, 20).Then(7, 5);
    village().DrawPortrait(i);
  }
  // The turned head is kept in the village, not in the villager, so it lasts from one portrait to
  // the next until something resets it.
  EXPECT_EQ(village().portraitHeadCell, 5);
  village().DrawIcon(i, 365, 200);
  EXPECT_EQ(village().portraitHeadCell, 2);
}

TEST_F(Drawing, TheParentsShowOnlyWhenBothAreKnown) {
  const int i = Add(1, 100);
  Villager& v = villager(i);
  EXPECT_TRUE(Reduced([&] { village().DrawParents(i); }).empty()) << "a founder";
  CopyText(v.fatherName, "Kalo");
  EXPECT_TRUE(Reduced([&] { village().DrawParents(i); }).empty());
  CopyText(v.motherName, "Mele");
  // The child's record holds its own copy of each parent's body and head numbers, so no villager
  // has to exist for the parents to be drawn.
  v.fatherBody = 3, v.fatherHead = 4, v.motherBody = 20, v.motherHead = 21;
  const std::vector<DrawCall> calls = Calls([&] { village().DrawParents(i); });
  std::vector<Drawn> drawn;
  for (const DrawCall& c : calls) {
    drawn.push_back(Reduce(c));
    EXPECT_FLOAT_EQ(c.opacity, 0.8f);
  }
  // Cells are given as row times columns plus column, with 32 columns to a body sheet and 7 to a
  // head sheet: the father's body is 3 * 32 + 11 = 107, his head 4 * 7 + 1 = 29.
  EXPECT_EQ(drawn, (std::vector<Drawn>{{s().maleBodies.get(), 3 * 32 + 11, -1, 80, 170},
                                       {s().maleHeads.get(), 4 * 7 + 1, -1, 80, 160},
                                       {s().femaleBodies.get(), 20 * 32 + 11, -1, 160, 170},
                                       {s().femaleHeads.get(), 21 * 7 + 2, -1, 160, 160}}));
}

// The point passed in is the shadow's; an adult's body is 20 right of it and 20 above. At 70 the
// child's scales are 50 + 10 and 80 + 5 percent, and its column is 11 plus the frame.
TEST_F(Drawing, TheDialogFigureStandsOnItsShadow) {
  const int adult = Add(2, 1200);
  EXPECT_EQ(Reduced([&] { village().DrawIcon(adult, 365, 300); }),
            (std::vector<Drawn>{Shadow(365, 300),
                                {s().femaleBodies.get(), 6, 11, 385, 280, 100},
                                {s().oldFemaleHeads.get(), 9, 2, 385, 270, 100}}));
  const int child = Add(1, 70);
  villager(child).frame = 1;
  villager(child).heldItem = HeldItem::Wood;
  EXPECT_EQ(Reduced([&] { village().DrawIcon(child, 365, 300); }),
            (std::vector<Drawn>{Shadow(365, 290),
                                {s().maleBodies.get(), 6, 12, 385, 290, 60},
                                {s().maleHeads.get(), 9, 2, 385, 282, 85}}))
      << "a child 10 pixels higher, scaled, no item";
}

}  // namespace
