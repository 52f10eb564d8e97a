#pragma once
#include <SDL.h>

#include <string>

#include "engine/platform/Display.h"
#include "engine/platform/FrameDump.h"

namespace platform::sdl {

// Where a frame of frameW x frameH goes in a window of windowW x windowH: as
// large as fits with its shape kept, centred, the rest black (letterboxing).
SDL_Rect LetterboxRect(int windowW, int windowH, int frameW, int frameH);

// Whether a renderer of that name, over a GL of that renderer string (empty
// when it is none), draws on the processor: SDL's own software renderer, or
// a GL whose rasteriser is software (as on an X server without a GPU).
bool IsSoftwareRenderer(const char* rendererName, const char* glRenderer);

// The main window over SDL: one window, a renderer and an RGB565 texture that
// each finished frame is uploaded into. Full screen takes an 800 x 600 mode
// where the screen has one, else the desktop's mode with the picture scaled and
// letterboxed. The system cursor is hidden over the picture.
//
// Where no renderer draws with a GPU, the frame goes to the window's own
// surface instead (converted, and scaled when letterboxed), which costs far
// less than a renderer rasterising on the processor. ZOV_PRESENT=renderer or
// ZOV_PRESENT=surface in the environment forces one way.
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
  // The frame goes to the window's surface, not through a renderer.
  bool PresentsToWindowSurface() const { return useWindowSurface_; }
  // The renderer's resources were dropped (deviceReset: the renderer too).
  void MarkLost(bool deviceReset);
  // True when a window-client point lies over the picture.
  bool IsOverPicture(int x, int y);

 private:
  bool CreateRenderer(bool vsync);
  void DestroyRenderer();
  // Whether this renderer (just made) rasterises on the processor.
  bool RendererIsSoftware();
  void FlipToWindowSurface(const uint16_t* pixels, int pitchBytes);

  std::string title_;
  bool hasWindow_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool useWindowSurface_ = false;
  SDL_Rect picture_{};                 // the frame's place in the window (the window surface's way)
  SDL_Surface* lastTarget_ = nullptr;  // the window surface last drawn into
  int lastTargetW_ = 0, lastTargetH_ = 0;
  uint32_t openFlags_ = 0;
  int width_ = 0, height_ = 0;
  bool vsync_ = false;
  bool lost_ = false;
  bool deviceReset_ = false;
  FrameDump dump_;
};

}  // namespace platform::sdl
