#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Flags of Display::Open, as the frame builds them.
inline constexpr uint32_t kDisplayBase = 64;
inline constexpr uint32_t kDisplayFullScreen = 16;
inline constexpr uint32_t kDisplayWindowed = 32;
inline constexpr uint32_t kDisplayVsync = 0x1000;
// Set in GetOpenFlags when vertical sync was granted (only full screen grants it).
inline constexpr uint32_t kDisplayVsyncGranted = 0x10000;

// Result codes of the display, negative as 32-bit values.
inline constexpr uint32_t kResultFail = 0x80004005;
inline constexpr uint32_t kSurfacesLost = 0xC8660150;

// The main window and the display that shows the finished frame in it. The frame
// is drawn by the engine into a buffer of its own; the display only shows it, so
// every backend shows the same pixels.
class Display {
 public:
  virtual ~Display() = default;

  // The main window: remembered here, made visible by the first Open.
  virtual bool CreateWindow(const std::string& title, bool fullScreen) = 0;
  virtual void DestroyWindow() = 0;
  virtual bool HasWindow() = 0;

  // 0, or a negative code (as int32) when the orientation cannot be set.
  virtual int32_t SetOrientation(uint32_t orientation) = 0;
  // Opens the display at width x height with the kDisplay* flags: a window with
  // that client size, or full screen. 0 on success, a negative code on failure.
  virtual int32_t Open(uint32_t flags, int width, int height) = 0;
  virtual void Close() = 0;
  virtual uint32_t GetOpenFlags() = 0;

  // Shows a finished RGB565 frame (pitch in bytes). Failures are ignored.
  virtual void Flip(const uint16_t* pixels, int pitchBytes, int width, int height) = 0;
  // kSurfacesLost (as int32) when the system dropped what the display shows with.
  virtual int32_t SurfacesLost() = 0;
  virtual void RestoreSurfaces() = 0;
  virtual void Suspend() = 0;
  virtual void Resume() = 0;

  // Window-client coordinates to frame coordinates, in place; false when the
  // point cannot be mapped.
  virtual bool WindowToDisplay(int& x, int& y) = 0;
  // The pointer's position in frame coordinates; false when it cannot be had.
  virtual bool GetCursorClientPos(int& x, int& y) = 0;

  // Window state requests.
  virtual void Minimize() = 0;
  virtual bool IsMinimized() = 0;
  virtual void Restore() = 0;
  virtual void Raise() = 0;
};

}  // namespace platform
