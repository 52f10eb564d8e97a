#pragma once
#include <cstdint>
#include <string>

#include "engine/Types.h"
#include "engine/frame/FrameTimer.h"
#include "engine/kit/Surface.h"
#include "engine/platform/EventSource.h"

namespace platform {
class Display;
class EventSource;
}  // namespace platform

// What the graphics facade tells the frame once, at construction.
struct AppFrameConfig {
  std::string title;
  uint32_t framesPerSecond = 30;
  // 64, plus 16 for full screen or 32 for a window, plus 0x1000 for vertical sync.
  uint32_t displayFlags = 64 | 32;
  uint32_t orientation = 1;
  uint32_t doubleClicks = 0;
  uint32_t runWhenInactive = 0;
  uint32_t reserved = 0;
  uint32_t displayWidth = 800, displayHeight = 600;
  uint32_t clientWidth = 0, clientHeight = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t refreshRate = 0;
  uint32_t icon = 101;
  uint32_t windowStyle = 0x400000;
  uint32_t hideCursor = 0;
};

// The one main window and what ties it to the display: start-up, the message
// pump that runs once per frame, the 30 frames per second pacing, minimising and
// focus, the mode switch and the error box. GraphicsFrame turns its input hooks
// into engine events.
class AppFrame {
 public:
  static constexpr uint32_t kFail = 0x80004005;
  static constexpr uint32_t kMissingInputLibrary = 0xC8660120;

  explicit AppFrame(const AppFrameConfig& config);
  AppFrame(const AppFrame&) = delete;
  AppFrame& operator=(const AppFrame&) = delete;
  virtual ~AppFrame();

  virtual int32_t Quit();
  virtual void RequestMinimize();
  virtual int32_t SetExtraFrames(uint32_t count);
  virtual int32_t SetFrameRate(uint32_t rate);
  virtual int32_t SetOrientation(uint32_t orientation);
  virtual int32_t SetError(const char* text, uint32_t code);
  virtual int32_t OnInit() { return 0; }
  virtual int32_t OnExit() { return 0; }
  virtual int32_t OnSuspend() { return 0; }
  virtual int32_t OnResume() { return 0; }
  virtual int32_t OnKeyDown(int /*windowsKeyCode*/) { return 0; }
  virtual int32_t OnKeyUp(int /*windowsKeyCode*/) { return 0; }
  virtual void OnChar(int /*character*/) {}
  virtual int32_t OnMouseDown(int /*x*/, int /*y*/) { return 0; }
  virtual int32_t OnMouseUp(int /*x*/, int /*y*/) { return 0; }
  virtual int32_t OnDoubleClick(int /*x*/, int /*y*/) { return 0; }
  virtual int32_t OnMouseMove(int /*x*/, int /*y*/) { return 0; }
  // The window procedure: one message, handled as the window system's own would be.
  virtual int32_t WindowProc(const platform::WindowMessage& message);

  // Handles every pending message (after the frame wait when withFrame) and
  // returns the back buffer to draw the next frame into; null while the display
  // is closed. Re-entrant: a handler may run a modal loop that pumps again.
  kit::Surface* Pump(bool withFrame);
  // 0, or a negative code when the display could not be reopened.
  int32_t SwitchMode(bool toFullScreen);
  bool IsFrameLate() const { return (frameStatus_ & 1) != 0; }
  // The pointer in window-client coordinates.
  Point GetCursorClientPos() const;
  bool IsFullScreen() const { return (config_.displayFlags & 16) != 0; }
  bool IsQuitRequested() const { return quit_; }
  // The quit flag without the table's return value (Graphics::RequestQuit).
  void RequestQuit() { quit_ = true; }
  bool IsActive() const { return active_; }
  const std::string& GetErrorText() const { return errorText_; }
  // The 16-bit frame the display shows, drawn by the engine; null while the
  // display is closed.
  kit::Surface* GetBackBuffer();
  FrameTimer& GetFrameTimer() { return timer_; }

 protected:
  // The start-up, run by the most derived frame's constructor so that the
  // hooks it calls are that frame's.
  void Startup();

 private:
  int32_t CreateMainWindow();
  int32_t OpenDisplay();
  void CloseDisplay();
  void DestroyMainWindow();
  int32_t DefaultHandling(const platform::WindowMessage& message);
  int32_t Idle();
  int32_t WaitFrame();
  void ServeFrontRequest();

  platform::Display* display_ = nullptr;
  platform::EventSource* events_ = nullptr;
  bool windowCreated_ = false;
  bool displayOpen_ = false;
  bool destroying_ = false;
  bool active_ = true;
  bool pendingOrientation_ = false;
  uint32_t extraFrames_ = 0;
  bool quit_ = false;
  bool pendingMinimize_ = false;
  std::string errorText_;
  // The text last shown in the error box: each text is shown once.
  std::string shownErrorText_;
  std::string className_;
  uint32_t frameStatus_ = 0;
  bool vsyncGranted_ = false;
  AppFrameConfig config_;
  FrameTimer timer_;
  kit::Surface backBuffer_;
};
