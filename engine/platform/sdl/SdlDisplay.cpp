#include "engine/platform/sdl/SdlDisplay.h"

#include <cmath>
#include <cstdio>

namespace platform::sdl {

namespace {
constexpr int32_t kFailed = static_cast<int32_t>(kResultFail);

int32_t Failure(const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
  return kFailed;
}
}  // namespace

bool SdlDisplay::CreateWindow(const std::string& title, bool /*fullScreen*/) {
  // The window itself appears when the display opens: only then is its size known.
  title_ = title;
  hasWindow_ = true;
  return true;
}

void SdlDisplay::DestroyWindow() {
  Close();
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  hasWindow_ = false;
}

int32_t SdlDisplay::SetOrientation(uint32_t /*orientation*/) { return 0; }

int32_t SdlDisplay::Open(uint32_t flags, int width, int height) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return Failure("Could not start the video system");
  bool fullScreen = (flags & kDisplayFullScreen) != 0;
  if (!window_) {
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                               SDL_WINDOW_HIDDEN);
    if (!window_) return Failure("Could not create the window");
  }
  if (fullScreen) {
    SDL_DisplayMode wanted{0, width, height, 0, nullptr};
    SDL_DisplayMode closest;
    int screen = SDL_GetWindowDisplayIndex(window_);
    int r;
    if (SDL_GetClosestDisplayMode(screen < 0 ? 0 : screen, &wanted, &closest) && closest.w == width &&
        closest.h == height && SDL_SetWindowDisplayMode(window_, &closest) == 0) {
      r = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
    } else {
      r = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    if (r != 0) return Failure("Could not switch to full screen");
    SDL_DisableScreenSaver();
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
    SDL_EnableScreenSaver();
  }
  width_ = width;
  height_ = height;
  // Vertical sync only in full screen, and only when asked.
  vsync_ = fullScreen && (flags & kDisplayVsync) != 0;
  if (!CreateRenderer(vsync_)) {
    if (fullScreen) SDL_SetWindowFullscreen(window_, 0);
    return Failure("Could not create the renderer");
  }
  openFlags_ = flags;
  SDL_RendererInfo info;
  if (vsync_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC))
    openFlags_ |= kDisplayVsyncGranted;
  SDL_ShowCursor(SDL_DISABLE);
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  return 0;
}

bool SdlDisplay::CreateRenderer(bool vsync) {
  Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_ = SDL_CreateRenderer(window_, -1, vsyncFlag);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
  if (!renderer_) return false;
  SDL_RenderSetLogicalSize(renderer_, width_, height_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width_, height_);
  if (!texture_) {
    DestroyRenderer();
    return false;
  }
  lost_ = false;
  deviceReset_ = false;
  return true;
}

void SdlDisplay::DestroyRenderer() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

void SdlDisplay::Close() {
  DestroyRenderer();
  openFlags_ = 0;
}

void SdlDisplay::Flip(const uint16_t* pixels, int pitchBytes, int width, int height) {
  if (!texture_ || !pixels || width != width_ || height != height_) return;
  dump_.OnFlip(pixels, pitchBytes, width, height);
  SDL_UpdateTexture(texture_, nullptr, pixels, pitchBytes);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlDisplay::MarkLost(bool deviceReset) {
  lost_ = true;
  deviceReset_ = deviceReset_ || deviceReset;
}

int32_t SdlDisplay::SurfacesLost() { return lost_ ? static_cast<int32_t>(kSurfacesLost) : 0; }

void SdlDisplay::RestoreSurfaces() {
  if (!window_) return;
  if (deviceReset_ || !renderer_) {
    DestroyRenderer();
    if (!CreateRenderer(vsync_)) std::fprintf(stderr, "Could not restore the renderer: %s\n", SDL_GetError());
    return;
  }
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width_, height_);
  lost_ = texture_ == nullptr;
}

bool SdlDisplay::WindowToDisplay(int& x, int& y) {
  if (!renderer_) return false;
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(renderer_, x, y, &lx, &ly);
  x = static_cast<int>(std::floor(lx));
  y = static_cast<int>(std::floor(ly));
  return true;
}

bool SdlDisplay::IsOverPicture(int x, int y) {
  if (!window_) return false;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (x < 0 || y < 0 || x >= w || y >= h) return false;
  if (!renderer_) return true;
  int lx = x, ly = y;
  WindowToDisplay(lx, ly);
  return lx >= 0 && ly >= 0 && lx < width_ && ly < height_;
}

bool SdlDisplay::GetCursorClientPos(int& x, int& y) {
  if (!window_) return false;
  int gx = 0, gy = 0, wx = 0, wy = 0;
  SDL_GetGlobalMouseState(&gx, &gy);
  SDL_GetWindowPosition(window_, &wx, &wy);
  x = gx - wx;
  y = gy - wy;
  // Under letterboxing the picture does not start at the client's corner.
  WindowToDisplay(x, y);
  return true;
}

void SdlDisplay::Minimize() {
  if (window_) SDL_MinimizeWindow(window_);
}

bool SdlDisplay::IsMinimized() { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED); }

void SdlDisplay::Restore() {
  if (window_) SDL_RestoreWindow(window_);
}

void SdlDisplay::Raise() {
  if (window_) SDL_RaiseWindow(window_);
}

}  // namespace platform::sdl
