/*
 * Shows finished RGB565 frames in one window, either through a renderer and a streaming texture or
 * by blitting into the window's own surface. CreateWindow only notes the title; Open makes the
 * window, sets its mode and lets CreateRenderer choose the way, which useWindowSurface_ records.
 * Flip, RestoreSurfaces and the mouse mapping all branch on that choice. MarkLost notes a loss,
 * SurfacesLost reports it, and RestoreSurfaces rebuilds what was dropped.
 */
#include "engine/platform/sdl/SdlDisplay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::sdl {

namespace {
constexpr int32_t kFailed = static_cast<int32_t>(kResultFail);

int32_t Failure(const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
  return kFailed;
}

// The way the environment asks for ("renderer", "surface"), or empty.
std::string ForcedPresentation() {
  const char* way = std::getenv("ZOV_PRESENT");
  return way ? way : "";
}

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

}  // namespace

// Compares the two shapes by cross-multiplying in 64 bits, which avoids both rounding and
// overflow. For an 800 x 600 frame in a 1920 x 1080 window, 1920 * 600 exceeds 1080 * 800, so the
// height is filled, the width becomes 800 * 1080 / 600 = 1440, and the result is {240, 0, 1440,
// 1080}. A size of zero or less gives an empty rectangle.
SDL_Rect LetterboxRect(int windowW, int windowH, int frameW, int frameH) {
  if (windowW <= 0 || windowH <= 0 || frameW <= 0 || frameH <= 0) return SDL_Rect{0, 0, 0, 0};
  int w = windowW, h = windowH;
  if (int64_t{windowW} * frameH > int64_t{windowH} * frameW)
    w = static_cast<int>(int64_t{frameW} * windowH / frameH);  // bars left and right
  else
    h = static_cast<int>(int64_t{frameH} * windowW / frameW);  // bars above and below
  return SDL_Rect{(windowW - w) / 2, (windowH - h) / 2, w, h};
}

// The renderer's name must match exactly, but the GL string is searched, because drivers add
// versions and other details around the rasteriser's name. Either argument may be null.
bool IsSoftwareRenderer(const char* rendererName, const char* glRenderer) {
  if (rendererName && std::strcmp(rendererName, "software") == 0) return true;
  if (!glRenderer) return false;
  for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (std::strstr(glRenderer, rasteriser)) return true;
  return false;
}

bool SdlDisplay::CreateWindow(const std::string& title, bool /*fullScreen*/) {
  // The window itself appears when the display opens: only then is its size known.
  title_ = title;
  // HasWindow answers true from here on, although window_ stays null until Open.
  hasWindow_ = true;
  return true;
}

void SdlDisplay::DestroyWindow() {
  // The renderer draws into the window, so it goes first.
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
  // A window left from an earlier Open is reused. A new one starts hidden and is shown once its
  // mode and renderer are ready.
  if (!window_) {
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                               height, SDL_WINDOW_HIDDEN);
    if (!window_) return Failure("Could not create the window");
  }
  if (fullScreen) {
    SDL_DisplayMode wanted{0, width, height, 0, nullptr};
    SDL_DisplayMode closest;
    int screen = SDL_GetWindowDisplayIndex(window_);
    int r;
    // SDL may offer a larger mode than the one wanted, for example 1024 x 768 for 800 x 600. Only
    // an exact match switches the screen; otherwise the desktop's mode stays and the picture is
    // letterboxed.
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
  // Set before CreateRenderer, which sizes the texture, the logical size and the letterbox from
  // them.
  width_ = width;
  height_ = height;
  // Vertical sync only in full screen, and only when asked.
  vsync_ = fullScreen && (flags & kDisplayVsync) != 0;
  if (!CreateRenderer(vsync_)) {
    // A failed open must not leave an empty window covering the screen.
    if (fullScreen) SDL_SetWindowFullscreen(window_, 0);
    return Failure("Could not create the renderer");
  }
  openFlags_ = flags;
  SDL_RendererInfo info;
  // Vertical sync counts as granted only when the renderer itself reports it. With the window
  // surface there is no renderer to ask, so the flag stays unset.
  if (vsync_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC))
    openFlags_ |= kDisplayVsyncGranted;
  SDL_ShowCursor(SDL_DISABLE);
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  return 0;
}

bool SdlDisplay::RendererIsSoftware() {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return false;
  const char* glRenderer = nullptr;
  // Six letters also match the OpenGL ES renderers, whose names begin the same way. Other
  // renderers have no GL string, and their name alone decides.
  if (std::strncmp(info.name, "opengl", 6) == 0) {
    // The renderer's context is current once it is made.
    using GetString = const unsigned char* (*)(unsigned);
    if (auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
      glRenderer = reinterpret_cast<const char*>(getString(kGlRenderer));
  }
  return IsSoftwareRenderer(info.name, glRenderer);
}

// Chooses how frames are shown, for Open and again for RestoreSurfaces after a device reset. It
// tries SDL's preferred renderer, then the software one. A renderer that proves to draw on the
// processor is dropped for the window surface, unless the environment insists on a renderer.
bool SdlDisplay::CreateRenderer(bool vsync) {
  lost_ = false;
  deviceReset_ = false;
  const std::string forced = ForcedPresentation();
  useWindowSurface_ = forced == "surface";
  if (!useWindowSurface_) {
    Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, vsyncFlag);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
    if (!renderer_) return false;
    if (forced != "renderer" && RendererIsSoftware()) {
      // SDL does not allow a window's surface to be used alongside a renderer on the same window.
      DestroyRenderer();
      useWindowSurface_ = true;
    }
  }
  if (useWindowSurface_) {
    // Else SDL would make the window's surface a texture of a renderer again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Forgetting the last target makes the next flip paint the bars again.
    lastTarget_ = nullptr;
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return false;
    picture_ = LetterboxRect(target->w, target->h, width_, height_);
    return true;
  }
  // With a logical size set, the renderer scales and letterboxes by itself, so picture_ serves
  // only the window surface's way.
  SDL_RenderSetLogicalSize(renderer_, width_, height_);
  texture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width_, height_);
  if (!texture_) {
    DestroyRenderer();
    return false;
  }
  return true;
}

void SdlDisplay::DestroyRenderer() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

// The window itself stays, ready for the next Open; DestroyWindow is what removes it.
void SdlDisplay::Close() {
  DestroyRenderer();
  useWindowSurface_ = false;
  lastTarget_ = nullptr;
  openFlags_ = 0;
}

void SdlDisplay::Flip(const uint16_t* pixels, int pitchBytes, int width, int height) {
  // The upload and the blit both read width_ x height_ pixels from the caller's buffer, so a frame
  // of another size is dropped.
  if (!pixels || width != width_ || height != height_) return;
  if (useWindowSurface_) {
    dump_.OnFlip(pixels, pitchBytes, width, height);
    FlipToWindowSurface(pixels, pitchBytes);
    return;
  }
  if (!texture_) return;
  dump_.OnFlip(pixels, pitchBytes, width, height);
  SDL_UpdateTexture(texture_, nullptr, pixels, pitchBytes);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clearing paints the bars, and the back buffer's contents cannot be relied on after a present.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlDisplay::FlipToWindowSurface(const uint16_t* pixels, int pitchBytes) {
  // The surface is made anew when the window's size changes.
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return;
  // This wraps the caller's pixels without copying them, and freeing the wrapper leaves them
  // alone. The cast only satisfies SDL's signature, as the blit just reads from them.
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint16_t*>(pixels), width_, height_, 16,
                                                          pitchBytes, SDL_PIXELFORMAT_RGB565);
  if (!frame) return;
  // The size is compared as well as the pointer, because a new surface may land at the old one's
  // address. The bars need painting only on a change, since each frame covers the same rectangle
  // between them.
  if (target != lastTarget_ || target->w != lastTargetW_ || target->h != lastTargetH_) {
    picture_ = LetterboxRect(target->w, target->h, width_, height_);
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));  // the bars
    lastTarget_ = target;
    lastTargetW_ = target->w;
    lastTargetH_ = target->h;
  }
  // The blit writes the clipped rectangle back into its argument, so it gets a copy and picture_
  // stays intact.
  SDL_Rect to = picture_;
  if (to.w == width_ && to.h == height_)
    SDL_BlitSurface(frame, nullptr, target, &to);
  else
    SDL_BlitScaled(frame, nullptr, target, &to);
  SDL_FreeSurface(frame);
  SDL_UpdateWindowSurface(window_);
}

void SdlDisplay::MarkLost(bool deviceReset) {
  lost_ = true;
  // A device reset sticks until the renderer is remade; a lesser loss reported after it must not
  // hide it.
  deviceReset_ = deviceReset_ || deviceReset;
}

int32_t SdlDisplay::SurfacesLost() { return lost_ ? static_cast<int32_t>(kSurfacesLost) : 0; }

void SdlDisplay::RestoreSurfaces() {
  if (!window_) return;
  if (useWindowSurface_) {
    // Nothing of the window's surface is the renderer's to lose.
    lost_ = false;
    lastTarget_ = nullptr;
    return;
  }
  // A device reset takes the renderer with it, so everything is made anew. Otherwise the renderer
  // is kept and only the texture is replaced.
  if (deviceReset_ || !renderer_) {
    DestroyRenderer();
    if (!CreateRenderer(vsync_)) std::fprintf(stderr, "Could not restore the renderer: %s\n", SDL_GetError());
    return;
  }
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width_, height_);
  // If the texture could not be made, the loss stays reported and the caller can try again.
  lost_ = texture_ == nullptr;
}

// Turns a window point into frame coordinates in place. With the picture at {240, 0, 1440, 1080}
// and an 800 x 600 frame, x = 960 gives (960 - 240) * 800 / 1440 = 400. Rounding down matters just
// outside the picture: x = 239 gives -0.56, which becomes -1, where a plain cast would give 0 and
// seem inside.
bool SdlDisplay::WindowToDisplay(int& x, int& y) {
  if (useWindowSurface_) {
    if (picture_.w <= 0 || picture_.h <= 0) return true;  // before the first frame: as the window
    x = static_cast<int>(std::floor(double(x - picture_.x) * width_ / picture_.w));
    y = static_cast<int>(std::floor(double(y - picture_.y) * height_ / picture_.h));
    return true;
  }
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
  // Before a way of showing frames is chosen there is no picture to test against, so the whole
  // window counts.
  if (!renderer_ && !useWindowSurface_) return true;
  int lx = x, ly = y;
  WindowToDisplay(lx, ly);
  return lx >= 0 && ly >= 0 && lx < width_ && ly < height_;
}

bool SdlDisplay::GetCursorClientPos(int& x, int& y) {
  if (!window_) return false;
  int gx = 0, gy = 0, wx = 0, wy = 0;
  // Screen coordinates less the window's position give a client position even while the pointer is
  // outside the window.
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
