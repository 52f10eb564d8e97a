#pragma once
#include <cstdint>

// Colour of four bytes in the order red, green, blue, alpha; alpha 255 is opaque.
struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  constexpr Color() = default;  // opaque black
  constexpr Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}

  constexpr double RedFraction() const { return r / 255.0; }
  constexpr double GreenFraction() const { return g / 255.0; }
  constexpr double BlueFraction() const { return b / 255.0; }
  constexpr double AlphaFraction() const { return a / 255.0; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color ColorClear{0, 0, 0, 0};
inline constexpr Color ColorBlack{0, 0, 0, 255};
inline constexpr Color ColorWhite{255, 255, 255, 255};
inline constexpr Color ColorLightGray{220, 220, 220, 255};
inline constexpr Color ColorRed{255, 0, 0, 255};
inline constexpr Color ColorGreen{0, 255, 0, 255};
inline constexpr Color ColorBlue{0, 0, 255, 255};

struct Point {
  int32_t x = 0, y = 0;
  constexpr Point() = default;
  constexpr Point(int32_t px, int32_t py) : x(px), y(py) {}
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

// A rectangle. As a source or fill rectangle its right and bottom edges are
// exclusive; as a hit area (Contains) all four edges count as inside.
struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  constexpr Rect() = default;
  constexpr Rect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}

  constexpr bool Contains(int32_t x, int32_t y) const {
    return left <= x && x <= right && top <= y && y <= bottom;
  }
  constexpr int32_t Width() const { return right - left; }
  constexpr int32_t Height() const { return bottom - top; }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A fraction of 0 to 1 as an integer of 0 to scale: fraction x scale truncated
// toward zero. The product is held to 0..scale before it becomes an integer, so
// a fraction far out of range (or not a number) never makes a conversion that
// does not fit.
inline int FractionToInt(float fraction, int scale) {
  const float v = fraction * static_cast<float>(scale);
  if (!(v > 0.0f)) return 0;
  if (v >= static_cast<float>(scale)) return scale;
  return static_cast<int>(v);
}
