/*
 * Checks how SDL events turn into the game's window messages. Small builders make one SDL_Event
 * each, Translate runs it through TranslateEvent with an 800x600 picture, and Describe writes the
 * resulting messages as one line of text, so a test compares whole sequences, order included. An
 * empty string means that the event was dropped. The last test goes through SdlEvents instead: it
 * raises real signals and polls for the message they cause.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlDisplay.h"
#include "engine/platform/sdl/SdlEvents.h"
#include "engine/platform/sdl/SdlTranslate.h"

namespace {

using platform::Msg;
using platform::WindowMessage;
using platform::sdl::TranslateContext;
using platform::sdl::TranslateEvent;

// Messages are joined by spaces, each a word and its parameter, such as "down8 char8". Kinds
// without a word of their own print "other", so an unexpected message still breaks the comparison.
std::string Describe(const std::vector<WindowMessage>& messages) {
  std::string s;
  for (const WindowMessage& m : messages) {
    if (!s.empty()) s += ' ';
    switch (m.kind) {
      case Msg::KeyDown: s += "down" + std::to_string(m.param); break;
      case Msg::KeyUp: s += "up" + std::to_string(m.param); break;
      case Msg::Char: s += "char" + std::to_string(m.param); break;
      case Msg::SysCommand: s += "sys" + std::to_string(m.param); break;
      case Msg::Quit: s += "quit"; break;
      case Msg::Size: s += "size" + std::to_string(m.param); break;
      case Msg::Activate: s += "activate" + std::to_string(m.param); break;
      case Msg::SetFocus: s += "setfocus"; break;
      case Msg::KillFocus: s += "killfocus"; break;
      case Msg::MouseMove: s += "move"; break;
      case Msg::LButtonDown: s += "press"; break;
      case Msg::LButtonUp: s += "release"; break;
      default: s += "other"; break;
    }
    // Mouse messages add the place and the left button's state: "move@10,20+" is a move to 10,20
    // with the button held, "-" one without.
    if (m.kind == Msg::MouseMove || m.kind == Msg::LButtonDown || m.kind == Msg::LButtonUp)
      s += "@" + std::to_string(m.x) + "," + std::to_string(m.y) + (m.leftDown ? "+" : "-");
  }
  return s;
}

std::string Translate(const SDL_Event& e) {
  // Stands in for the display's own test of whether a point is over the picture; the right and
  // bottom edges, 800 and 600, are already outside.
  TranslateContext context{[](int x, int y) { return x >= 0 && y >= 0 && x < 800 && y < 600; }};
  std::vector<WindowMessage> out;
  TranslateEvent(e, context, out);
  return Describe(out);
}

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event e;
  // SDL_Event is a union; clearing all of it gives the fields a builder does not set a known
  // value. The other builders do the same.
  std::memset(&e, 0, sizeof e);
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Text(const char* utf8) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_TEXTINPUT;
  // Copies at most one byte less than the buffer holds, so the cleared last byte still ends the
  // string.
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}

SDL_Event Window(Uint8 event) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

SDL_Event Motion(int x, int y, Uint32 state) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  // For a motion, state is the mask of the buttons held during it, not a single button.
  e.motion.state = state;
  return e;
}

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  // The event's pressed state stays 0 for press and release alike, so the "+" and "-" the tests
  // expect have to follow from the event's type.
  e.button.button = button;
  return e;
}

TEST(SdlTranslate, KeysGetTheirWindowsKeyCodes) {
  // The same key can differ by modifier. Keypad 7 is Home (36) without Num Lock and 103 with it;
  // Ctrl+C adds character 3, the letter's place in the alphabet; left Alt+F4 becomes the close
  // command, while left Alt+X gives nothing and right Alt+X still arrives as a key.
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    const char* down;
  } cases[] = {
      {SDLK_BACKSPACE, 0, "down8 char8"},   {SDLK_TAB, 0, "down9 char9"},
      {SDLK_RETURN, 0, "down13 char13"},    {SDLK_KP_ENTER, 0, "down13 char13"},
      {SDLK_ESCAPE, 0, "down27 char27"},    {SDLK_PAGEUP, 0, "down33"},
      {SDLK_PAGEDOWN, 0, "down34"},         {SDLK_END, 0, "down35"},
      {SDLK_HOME, 0, "down36"},             {SDLK_LEFT, 0, "down37"},
      {SDLK_UP, 0, "down38"},               {SDLK_RIGHT, 0, "down39"},
      {SDLK_DOWN, 0, "down40"},             {SDLK_INSERT, 0, "down45"},
      {SDLK_DELETE, 0, "down46"},           {SDLK_F1, 0, "down112"},
      {SDLK_F9, 0, "down120"},              {SDLK_F11, 0, "down122"},
      {SDLK_F12, 0, "down123"},             {SDLK_a, 0, "down65"},
      {SDLK_z, KMOD_SHIFT, "down90"},       {SDLK_5, 0, "down53"},
      {SDLK_SPACE, 0, "down32"},            {SDLK_LSHIFT, 0, "down16"},
      {SDLK_RSHIFT, 0, "down16"},           {SDLK_RCTRL, 0, "down17"},
      {SDLK_KP_7, 0, "down36"},             {SDLK_KP_0, 0, "down45"},
      {SDLK_KP_PERIOD, 0, "down46"},        {SDLK_KP_7, KMOD_NUM, "down103"},
      {SDLK_c, KMOD_LCTRL, "down67 char3"}, {SDLK_x, KMOD_RALT, "down88"},
      {SDLK_F10, 0, ""},                    {SDLK_F4, KMOD_LALT, "sys1"},
      {SDLK_x, KMOD_LALT, ""},              {SDLK_LALT, 0, ""},
      {SDLK_PRINTSCREEN, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Translate(Key(SDL_KEYDOWN, c.sym, c.mod)), c.down) << SDL_GetKeyName(c.sym);
    std::string up = Translate(Key(SDL_KEYUP, c.sym, c.mod));
    // The expected release is cut from the press: "down8 char8" gives "up8". Without a space, find
    // returns npos and the huge length is clipped at the end, so "down33" gives "up33". Cases that
    // do not begin with "down", such as "sys1", expect no release.
    std::string expectedUp = std::string(c.down).rfind("down", 0) == 0
                                 ? "up" + std::string(c.down).substr(4, std::string(c.down).find(' ') - 4)
                                 : "";
    EXPECT_EQ(up, expectedUp) << SDL_GetKeyName(c.sym);
  }
  EXPECT_EQ(Translate(Key(SDL_KEYDOWN, SDLK_BACKSPACE, 0, true)), "down8 char8") << "repeats repeat both";
}

TEST(SdlTranslate, TextBecomesOneByteACharacter) {
  EXPECT_EQ(Translate(Text("a")), "char97");
  EXPECT_EQ(Translate(Text(" ")), "char32");
  // The UTF-8 pairs C3 A9 and C3 9F decode to 233 and 223, which fit in one byte.
  EXPECT_EQ(Translate(Text("\xC3\xA9\xC3\x9F")), "char233 char223") << "Latin-1 letters";
  // The literal is split because a hex escape takes as many hex digits as follow, and "b" is one.
  // The euro sign is U+20AC, above 255, so it goes while the letter after it stays.
  EXPECT_EQ(Translate(Text("\xE2\x82\xAC" "b")), "char98") << "beyond one byte: dropped";
  EXPECT_EQ(Translate(Text("\xF0\x9F\x99\x82")), "");
  EXPECT_EQ(Translate(Text("\xC3")), "") << "a broken sequence";
}

TEST(SdlTranslate, WindowEventsBecomeTheWindowMessages) {
  // The same message as Alt+F4, so both ways of closing the window look alike to the game.
  EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_CLOSE)), "sys1");
  EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_MINIMIZED)), "size1");
  EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_RESTORED)), "activate1");
  // Activation comes before the focus message, both when focus is gained and when it is lost.
  EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_FOCUS_GAINED)), "activate1 setfocus");
  EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST)), "activate0 killfocus");
  EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_EXPOSED)), "");
  // Built by hand, as Window would make it a window event.
  SDL_Event quit;
  std::memset(&quit, 0, sizeof quit);
  quit.type = SDL_QUIT;
  EXPECT_EQ(Translate(quit), "quit");
}

TEST(SdlTranslate, MovesAndReleasesOutsideThePictureAreDropped) {
  EXPECT_EQ(Translate(Motion(10, 20, SDL_BUTTON_LMASK)), "move@10,20+");
  // The last pixel of the picture still counts; the next column does not.
  EXPECT_EQ(Translate(Motion(799, 599, 0)), "move@799,599-");
  EXPECT_EQ(Translate(Motion(800, 20, SDL_BUTTON_LMASK)), "");
  EXPECT_EQ(Translate(Motion(-1, 20, 0)), "");
  EXPECT_EQ(Translate(Button(SDL_MOUSEBUTTONDOWN, 5, 6)), "press@5,6+");
  EXPECT_EQ(Translate(Button(SDL_MOUSEBUTTONUP, 5, 6)), "release@5,6-");
  // The release follows the same bounds as the moves: x 900 is beyond the picture.
  EXPECT_EQ(Translate(Button(SDL_MOUSEBUTTONUP, 900, 6)), "");
  EXPECT_EQ(Translate(Button(SDL_MOUSEBUTTONDOWN, 5, 6, SDL_BUTTON_RIGHT)), "") << "the left button only";
}

}  // namespace

namespace {

TEST(SdlEvents, QuitSignalsArriveAsTheQuitMessage) {
  platform::sdl::SdlDisplay display;
  platform::sdl::SdlPointer pointer;
  // Made after the display and the pointer it is given, so it is destroyed before them. The
  // display needs no window for this test.
  platform::sdl::SdlEvents events(display, pointer);
  // Has to come before the first raise: the default action of these signals would end the test
  // process.
  platform::sdl::SdlEvents::InstallSignalHandlers();
  for (int sig : {SIGHUP, SIGTERM, SIGINT}) {
    // raise returns only after the handler has run, so the Poll that follows needs no waiting.
    std::raise(sig);
    WindowMessage m;
    ASSERT_TRUE(events.Poll(m)) << sig;
    EXPECT_EQ(m.kind, Msg::Quit) << sig;
    // One signal gives one message; the request is used up by the first Poll.
    EXPECT_FALSE(events.Poll(m));
  }
  // Back to the default actions, so that Ctrl+C or a kill ends the test process again.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGHUP, SIG_DFL);
}

}  // namespace
