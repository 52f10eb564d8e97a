#pragma once
#include "engine/frame/AppFrame.h"

// The frame of the graphics facade: window input becomes engine events through
// the InputDispatcher, in back-buffer pixels, and losing or regaining the
// keyboard focus becomes FocusChanged.
class GraphicsFrame : public AppFrame {
 public:
  // The whole start-up of window, display, input and timer; on return the quit
  // flag tells whether it worked.
  explicit GraphicsFrame(const AppFrameConfig& config);

  int32_t OnSuspend() override;
  int32_t OnResume() override;
  int32_t OnKeyDown(int windowsKeyCode) override;
  int32_t OnKeyUp(int windowsKeyCode) override;
  void OnChar(int character) override;
  int32_t OnMouseDown(int x, int y) override;
  int32_t OnMouseUp(int x, int y) override;
  int32_t OnMouseMove(int x, int y) override;
};
