#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Display.h"
#include "engine/platform/FrameDump.h"

namespace platform::headless {

// A display without a screen: it keeps the last frame it was shown, records what
// the frame asked of it and can be told to fail.
class HeadlessDisplay : public Display {
 public:
  bool CreateWindow(const std::string& title, bool fullScreen) override;
  void DestroyWindow() override;
  bool HasWindow() override { return windowExists; }
  int32_t SetOrientation(uint32_t orientation) override;
  int32_t Open(uint32_t flags, int width, int height) override;
  void Close() override;
  uint32_t GetOpenFlags() override { return openFlags; }
  void Flip(const uint16_t* pixels, int pitchBytes, int width, int height) override;
  int32_t SurfacesLost() override;
  void RestoreSurfaces() override;
  void Suspend() override;
  void Resume() override;
  bool WindowToDisplay(int& x, int& y) override;
  bool GetCursorClientPos(int& x, int& y) override;
  void Minimize() override;
  bool IsMinimized() override { return minimized; }
  void Restore() override;
  void Raise() override;

  void Reset();
  // The last frame shown, as RGB565; 0 outside it or before the first flip.
  uint16_t PixelAt(int x, int y) const;
  bool WritePng(const std::string& path) const;

  // Failures to act out: Open fails with openFailCode (a negative code) while it
  // is non-zero and the flags hold openFailFlags (0: any flags).
  uint32_t openFailCode = 0;
  uint32_t openFailFlags = 0;
  uint32_t orientationFailCode = 0;
  bool surfacesLost = false;
  // Where the pointer is, in frame pixels.
  int cursorX = 0, cursorY = 0;

  // What happened.
  bool windowExists = false;
  bool windowFullScreen = false;
  std::string title;
  bool open = false;
  uint32_t openFlags = 0;
  int width = 0, height = 0;
  bool suspended = false;
  bool minimized = false;
  int flips = 0;
  int restoredSurfaces = 0;
  int raises = 0;
  std::vector<std::string> calls;
  std::vector<uint16_t> frame;
  int frameWidth = 0, frameHeight = 0;

 private:
  FrameDump dump_;
};

}  // namespace platform::headless
