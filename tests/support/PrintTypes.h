#pragma once
// Readable test failures for the engine's value types.
#include <ostream>

#include "engine/Types.h"

inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "Rect(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const Point& p, std::ostream* os) { *os << "Point(" << p.x << ", " << p.y << ")"; }
