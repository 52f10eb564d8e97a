#pragma once
#include <SDL.h>

#include <string>

#include "engine/platform/Display.h"
#include "engine/platform/FrameDump.h"

namespace platform::sdl {

// The main window over SDL: one window, a renderer and an RGB565 texture that
// each finished frame is uploaded into. Full screen takes an 800 x 600 mode
// where the screen has one, else the desktop's mode with the picture scaled and
// letterboxed. The system cursor is hidden over the picture.
class SdlDisplay : public Display {
 public:
  bool CreateWindow(const std::string& title, bool fullScreen) override;
  void DestroyWindow() override;
  bool HasWindow() override { return hasWindow_; }
  int32_t SetOrientation(uint32_t orientation) override;
  int32_t Open(uint32_t flags, int width, int height) override;
  void Close() override;
  uint32_t GetOpenFlags() override { return openFlags_; }
  void Flip(const uint16_t* pixels, int pitchBytes, int width, int height) override;
  int32_t SurfacesLost() override;
  void RestoreSurfaces() override;
  void Suspend() override {}
  void Resume() override {}
  bool WindowToDisplay(int& x, int& y) override;
  bool GetCursorClientPos(int& x, int& y) override;
  void Minimize() override;
  bool IsMinimized() override;
  void Restore() override;
  void Raise() override;

  SDL_Window* window() const { return window_; }
  // The renderer's resources were dropped (deviceReset: the renderer too).
  void MarkLost(bool deviceReset);
  // True when a window-client point lies over the picture.
  bool IsOverPicture(int x, int y);

 private:
  bool CreateRenderer(bool vsync);
  void DestroyRenderer();

  std::string title_;
  bool hasWindow_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  uint32_t openFlags_ = 0;
  int width_ = 0, height_ = 0;
  bool vsync_ = false;
  bool lost_ = false;
  bool deviceReset_ = false;
  FrameDump dump_;
};

}  // namespace platform::sdl
