/*
 * Checks the small building blocks of the engine: rectangles, colours, the random generator,
 * 16-bit string helpers, the clock and the left button. The first four groups call plain functions
 * directly. The clock and button cases need the headless platform, where the tick and the pointer
 * are set by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Types.h"
#include "engine/WStr.h"
#include "tests/support/HeadlessTest.h"

namespace {

TEST(RectTest, EdgesCountAsInsideAndSizesAreDifferences) {
  // Contains takes in the right and bottom edges, so this rectangle covers 21 columns although
  // Width, as 30 - 10, is 20.
  Rect r(10, 20, 30, 40);
  struct Case { int x, y; bool inside; };
  for (Case c : std::vector<Case>{{10, 20, true}, {30, 40, true}, {30, 20, true}, {10, 40, true},
                                  {31, 40, false}, {30, 41, false}, {9, 20, false}, {10, 19, false}}) {
    EXPECT_EQ(r.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
  }
  EXPECT_EQ(r.Width(), 20);
  EXPECT_EQ(r.Height(), 20);
  EXPECT_EQ(Rect(), Rect(0, 0, 0, 0));
  EXPECT_EQ(Point(), Point(0, 0));
}

TEST(ColorTest, DefaultIsOpaqueBlackAndOnlyClearIsTransparent) {
  EXPECT_EQ(Color(), Color(0, 0, 0, 255));
  EXPECT_EQ(ColorClear.a, 0);
  for (Color c : {ColorBlack, ColorWhite, ColorLightGray, ColorRed, ColorGreen, ColorBlue}) {
    EXPECT_EQ(c.a, 255);
  }
  EXPECT_EQ(ColorLightGray, Color(220, 220, 220, 255));
  EXPECT_DOUBLE_EQ(Color(255, 0, 51, 0).RedFraction(), 1.0);
  // Fractions are parts of 255, so 51 gives 0.2; the alpha of 0 does not come into it.
  EXPECT_DOUBLE_EQ(Color(255, 0, 51, 0).BlueFraction(), 0.2);
}

TEST(RandomTest, ReproducesTheClassicFifteenBitSequence) {
  // The classic C runtime's rand() after srand(1).
  SetRandomSource(nullptr);
  SeedRandom(1);
  // Raw values run from 0 to 32767, so an argument of 32768 shows them unreduced.
  EXPECT_EQ(Random(32768), 41);
  EXPECT_EQ(Random(32768), 18467);
  EXPECT_EQ(Random(32768), 6334);
  EXPECT_EQ(Random(32768), 26500);
  // Results never reach 32768, whatever n is.
  SeedRandom(99);
  for (int i = 0; i < 10000; ++i) EXPECT_LT(Random(40000), 32768);
}

TEST(RandomTest, ZeroAndOne) {
  SeedRandom(7);
  uint32_t before = RandomState();
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(RandomState(), before) << "Random(0) must not advance the generator";
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random(1), 0);
}

TEST(WStrTest, CopyNKeepsCapacityMinusOneUnits) {
  const WChar five[] = u"abcde";
  struct Case { size_t capacity; std::u16string expected; };
  // The capacity counts the terminator: with 5, "abcde" becomes "abcd" and a 0 in out[4], and
  // out[5] keeps its mark. Filling the buffer with '#' first is what makes a write too far
  // visible.
  for (const Case& c : std::vector<Case>{{6, u"abcde"}, {5, u"abcd"}, {1, u""}, {2, u"a"}}) {
    WChar out[8];
    std::fill(std::begin(out), std::end(out), u'#');
    WStrCopyN(out, five, c.capacity);
    EXPECT_EQ(std::u16string(out), c.expected) << "capacity " << c.capacity;
    EXPECT_EQ(out[c.expected.size()], 0);
    EXPECT_EQ(out[c.capacity], u'#') << "nothing written past the capacity";
  }
  WChar out[4] = {u'x', u'x', u'x', u'x'};
  WStrCopyN(out, u"", 4);
  EXPECT_EQ(out[0], 0);
  // A capacity of 0 writes nothing.
  WStrCopyN(out + 1, five, 0);
  EXPECT_EQ(out[1], u'x');
}

TEST(WStrTest, AppendNarrowCompareAndFind) {
  WChar text[8];
  WStrCopyNFromNarrow(text, "ab\xE9", 8);
  EXPECT_EQ(text[2], 0xE9) << "bytes widen unsigned";
  // The capacity is that of the whole buffer, not of the room left. Three of the seven usable
  // units are taken, so "cdef" fits and "gh" is cut; the buffer is then full and the next append
  // changes nothing.
  WStrAppendNFromNarrow(text, "cdefgh", 8);
  EXPECT_EQ(std::u16string(text), u"ab\u00E9cdef");
  EXPECT_EQ(WStrLength(text), 7u);
  WStrAppendN(text, u"zz", 8);
  EXPECT_EQ(WStrLength(text), 7u);
  EXPECT_EQ(WStrCompare(u"abc", u"abc"), 0);
  EXPECT_EQ(WStrCompare(u"abd", u"abc"), 1);
  EXPECT_LT(WStrCompare(u"ab", u"abc"), 0);
  EXPECT_EQ(WStrFindChar(text, 'c'), text + 3);
  EXPECT_EQ(WStrFindChar(text, 'q'), nullptr);
}

class ClockTest : public testing_support::HeadlessTest {};

TEST_F(ClockTest, DeadlineWrapsWithTheTick) {
  clock().SetMilliseconds(0xFFFFFF00u);
  // The sum 0xFFFFFF00 + 0x200 passes 32 bits and leaves 0x100. The tick wraps in the same way, to
  // 0x80, so the deadline is still 0x80 ms ahead, and centiseconds are counted from the wrapped
  // tick.
  EXPECT_EQ(Clock::DeadlineMs(0x200), 0x100u);
  clock().AdvanceMs(0x180);
  EXPECT_EQ(Clock::Milliseconds(), 0x80u);
  EXPECT_EQ(Clock::Centiseconds(), 0x80u / 10);
}

TEST_F(ClockTest, LeftButtonComesFromThePlatform) {
  EXPECT_FALSE(IsLeftButtonDown());
  backend().pointer.leftDown = true;
  EXPECT_TRUE(IsLeftButtonDown());
}

}  // namespace
