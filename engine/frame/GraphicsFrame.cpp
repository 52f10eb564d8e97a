/*
 * Overrides the hooks that AppFrame::WindowProc calls and passes each input on to the shared
 * InputDispatcher, translating key codes on the way.
 */
#include "engine/frame/GraphicsFrame.h"

#include "engine/InputDispatcher.h"
#include "engine/frame/KeyTable.h"

// Runs while the object is still a GraphicsFrame, so hooks overridden in a further derived class
// would not be called during start-up.
GraphicsFrame::GraphicsFrame(const AppFrameConfig& config) : AppFrame(config) { Startup(); }

int32_t GraphicsFrame::OnSuspend() {
  InputDispatcher::Instance()->DispatchNotify(FocusChanged, 0);
  return 0;
}

int32_t GraphicsFrame::OnResume() {
  InputDispatcher::Instance()->DispatchNotify(FocusChanged, 1);
  return 0;
}

int32_t GraphicsFrame::OnKeyDown(int windowsKeyCode) {
  // A key without an engine code gives 0 and sends nothing; its text still comes through OnChar,
  // which sends key code 0 with the character.
  if (int code = EngineKeyCode(windowsKeyCode)) InputDispatcher::Instance()->DispatchKey(KeyDown, code, 0);
  return 0;
}

int32_t GraphicsFrame::OnKeyUp(int windowsKeyCode) {
  if (int code = EngineKeyCode(windowsKeyCode)) InputDispatcher::Instance()->DispatchKey(KeyUp, code, 0);
  return 0;
}

void GraphicsFrame::OnChar(int character) { InputDispatcher::Instance()->DispatchKey(Char, 0, character); }

int32_t GraphicsFrame::OnMouseDown(int x, int y) {
  InputDispatcher::Instance()->DispatchMouse(MouseDown, x, y);
  return 0;
}

int32_t GraphicsFrame::OnMouseUp(int x, int y) {
  InputDispatcher::Instance()->DispatchMouse(MouseUp, x, y);
  return 0;
}

int32_t GraphicsFrame::OnMouseMove(int x, int y) {
  InputDispatcher::Instance()->DispatchMouse(MouseMove, x, y);
  return 0;
}
