/*
 * Turns one SDL event into the messages a Windows program would receive, appended in the order
 * they are to be handled. Keys are mapped to Windows key codes, and a few of them add a character
 * message; printable text comes separately, from SDL's text input, and is reduced to single bytes.
 * Nothing is remembered between calls, so the result depends on the event and the context's
 * picture test alone.
 */
#include "engine/platform/sdl/SdlTranslate.h"

namespace platform::sdl {

namespace {

WindowMessage Make(Msg kind, uint32_t param = 0) {
  WindowMessage m;
  m.kind = kind;
  m.param = param;
  return m;
}

WindowMessage Mouse(Msg kind, int x, int y, bool leftDown) {
  WindowMessage m;
  m.kind = kind;
  m.x = x;
  m.y = y;
  m.leftDown = leftDown;
  return m;
}

// The keypad with NumLock off gives the navigation keys, as on Windows.
int KeypadCode(SDL_Keycode key, bool numLock) {
  // SDL numbers keypad 1 to 9 in sequence with 0 after them, so 0 needs a line of its own. Keypad
  // 5 gives 97 + 4 = 101.
  if (numLock) {
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + static_cast<int>(key - SDLK_KP_1);
    if (key == SDLK_KP_0) return 96;
    if (key == SDLK_KP_PERIOD) return 110;
    return 0;
  }
  switch (key) {
    case SDLK_KP_7: return 36;
    case SDLK_KP_1: return 35;
    case SDLK_KP_9: return 33;
    case SDLK_KP_3: return 34;
    case SDLK_KP_4: return 37;
    case SDLK_KP_8: return 38;
    case SDLK_KP_6: return 39;
    case SDLK_KP_2: return 40;
    case SDLK_KP_0: return 45;
    case SDLK_KP_PERIOD: return 46;
    // Keypad 5 has no navigation key here and ends up with no key message. Enter also gives 0, and
    // the switch in WindowsKeyCode then resolves it.
    default: return 0;
  }
}

// Windows turns these keys into characters of their own besides the key message.
int CharacterOfKey(int vk) {
  switch (vk) {
    // Backspace, Tab, Enter and Escape have key codes equal to their control characters, so the
    // code serves as both. Space is left out because it comes as text input and would be typed
    // twice.
    case 8: case 9: case 13: case 27: return vk;
    default: return 0;
  }
}

// Each code point of 0x20 to 0xFF becomes one byte; the game's text is 8-bit.
void AppendText(const char* utf8, std::vector<WindowMessage>& out) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
  while (*p) {
    uint32_t cp;
    int extra;
    // The lead byte tells how many continuation bytes follow and gives the top bits. For bytes C3
    // A9, C3 leaves 3 and A9 adds six bits: (3 << 6) | 0x29 = 0xE9.
    if (*p < 0x80) {
      cp = *p;
      extra = 0;
    } else if ((*p & 0xE0) == 0xC0) {
      cp = *p & 0x1F;
      extra = 1;
    } else if ((*p & 0xF0) == 0xE0) {
      cp = *p & 0x0F;
      extra = 2;
    } else if ((*p & 0xF8) == 0xF0) {
      cp = *p & 0x07;
      extra = 3;
    } else {
      // A continuation byte without a lead, or 0xF8 and above, cannot start a character; skipping
      // one byte finds the next start.
      ++p;
      continue;
    }
    ++p;
    bool valid = true;
    for (int i = 0; i < extra; ++i, ++p) {
      // The closing zero fails this test too, so a sequence cut short never reads past the string.
      // The failing byte is not consumed and is tried as a new lead.
      if ((*p & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (*p & 0x3F);
    }
    // Control characters are dropped here because key messages supply them. A character beyond one
    // byte, such as U+20AC, is dropped rather than replaced.
    if (valid && cp >= 0x20 && cp <= 0xFF && cp != 0x7F) out.push_back(Make(Msg::Char, cp));
  }
}

}  // namespace

// Letters give the capital's code with or without Shift, and F1 to F12 give 112 to 123. The keypad
// goes before the switch because its codes depend on NumLock.
int WindowsKeyCode(SDL_Keycode key, Uint16 mod) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<int>(key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + static_cast<int>(key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + static_cast<int>(key - SDLK_F1);
  if (int k = KeypadCode(key, (mod & KMOD_NUM) != 0)) return k;
  switch (key) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    // Key messages name shift and control without their side.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_CAPSLOCK: return 20;
    default: return 0;
  }
}

void TranslateEvent(const SDL_Event& e, const TranslateContext& context, std::vector<WindowMessage>& out) {
  // A context without a test function counts the whole window as picture.
  auto inside = [&](int x, int y) { return !context.inside || context.inside(x, y); };
  switch (e.type) {
    case SDL_QUIT:
      out.push_back(Make(Msg::Quit));
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          // The close button sends a system command; only SDL_QUIT becomes a quit message here.
          out.push_back(Make(Msg::SysCommand, SysClose));
          return;
        case SDL_WINDOWEVENT_MINIMIZED:
          out.push_back(Make(Msg::Size, 1));
          return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          out.push_back(Make(Msg::Activate, 1));
          return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.push_back(Make(Msg::Activate, 1));
          out.push_back(Make(Msg::SetFocus));
          return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.push_back(Make(Msg::Activate, 0));
          out.push_back(Make(Msg::KillFocus));
          return;
        default:
          return;
      }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      SDL_Keycode key = e.key.keysym.sym;
      Uint16 mod = e.key.keysym.mod;
      int vk = WindowsKeyCode(key, mod);
      // Keys held with the left Alt, F10 and Alt itself are system keys: the
      // window system keeps them, and makes Alt+F4 the close command.
      bool alt = (mod & KMOD_LALT) != 0 || key == SDLK_LALT;
      // F10 is 112 + 9 = 121 and F4 is 112 + 3 = 115. Only the press of F4 closes, so its release
      // does not send a second command.
      if (alt || vk == 121) {
        if (down && alt && vk == 115) out.push_back(Make(Msg::SysCommand, SysClose));
        return;
      }
      if (vk == 0) return;
      out.push_back(Make(down ? Msg::KeyDown : Msg::KeyUp, static_cast<uint32_t>(vk)));
      if (!down) return;
      if (int ch = CharacterOfKey(vk)) {
        out.push_back(Make(Msg::Char, static_cast<uint32_t>(ch)));
      } else if ((mod & KMOD_CTRL) && !(mod & KMOD_ALT) && vk >= 'A' && vk <= 'Z') {
        out.push_back(Make(Msg::Char, static_cast<uint32_t>(vk - 'A' + 1)));
      }
      return;
    }
    case SDL_TEXTINPUT:
      AppendText(e.text.text, out);
      return;
    case SDL_MOUSEMOTION:
      if (!inside(e.motion.x, e.motion.y)) return;
      out.push_back(Mouse(Msg::MouseMove, e.motion.x, e.motion.y, (e.motion.state & SDL_BUTTON_LMASK) != 0));
      return;
    case SDL_MOUSEBUTTONDOWN:
      // A press is passed on wherever it lands, without the picture test that moves and releases
      // must pass.
      if (e.button.button != SDL_BUTTON_LEFT) return;
      out.push_back(Mouse(Msg::LButtonDown, e.button.x, e.button.y, true));
      return;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || !inside(e.button.x, e.button.y)) return;
      out.push_back(Mouse(Msg::LButtonUp, e.button.x, e.button.y, false));
      return;
    default:
      return;
  }
}

}  // namespace platform::sdl
