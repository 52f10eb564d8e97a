/*
 * Translates single keys by a switch and function keys by an offset; GraphicsFrame sends no key
 * event for a result of 0.
 */
#include "engine/frame/KeyTable.h"

#include "engine/Input.h"

int EngineKeyCode(int vk) {
  switch (vk) {
    case 8: return Backspace;
    case 9: return Tab;
    case 13: return Enter;
    case 27: return Escape;
    case 33: return PageUp;
    case 34: return PageDown;
    case 35: return End;
    case 36: return Home;
    case 37: return Left;
    case 38: return Up;
    case 39: return Right;
    case 40: return Down;
    case 45: return Insert;
    case 46: return Delete;
    case 160: return LeftShift;
    case 161: return RightShift;
    case 162: return LeftControl;
    case 163: return RightControl;
    default: break;
  }
  // Needs the engine's codes from F1 on to be consecutive: 114 gives F1 + 2.
  if (vk >= 112 && vk <= 121) return F1 + (vk - 112);
  return 0;
}
