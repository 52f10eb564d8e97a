/*
 * Simulates the window and display in plain fields, without a window system. Many calls append
 * their name to a log, and fields such as the failure codes, cursor position and surfacesLost
 * steer the results. Flip copies frames only between Open and Close, but the last frame stays
 * readable through PixelAt and WritePng afterwards.
 */
#include "engine/platform/headless/HeadlessDisplay.h"

#include <cstring>

namespace platform::headless {

bool HeadlessDisplay::CreateWindow(const std::string& windowTitle, bool fullScreen) {
  calls.push_back(std::string("CreateWindow ") + (fullScreen ? "full" : "windowed"));
  windowExists = true;
  windowFullScreen = fullScreen;
  title = windowTitle;
  return true;
}

void HeadlessDisplay::DestroyWindow() {
  calls.push_back("DestroyWindow");
  Close();
  windowExists = false;
}

int32_t HeadlessDisplay::SetOrientation(uint32_t /*orientation*/) {
  return static_cast<int32_t>(orientationFailCode);
}

int32_t HeadlessDisplay::Open(uint32_t flags, int w, int h) {
  calls.push_back("Open " + std::to_string(flags));
  // With openFailFlags 0 the failure code hits every Open; otherwise only one that shares a flag,
  // so 16 fails full screen while windowed (32) still opens. A failed Open is logged but leaves
  // the earlier state unchanged.
  if (openFailCode != 0 && (openFailFlags == 0 || (flags & openFailFlags) != 0))
    return static_cast<int32_t>(openFailCode);
  open = true;
  openFlags = flags;
  if ((flags & kDisplayFullScreen) && (flags & kDisplayVsync)) openFlags |= kDisplayVsyncGranted;
  windowFullScreen = (flags & kDisplayFullScreen) != 0;
  width = w;
  height = h;
  return 0;
}

void HeadlessDisplay::Close() {
  if (open) calls.push_back("Close");
  open = false;
}

void HeadlessDisplay::Flip(const uint16_t* pixels, int pitchBytes, int w, int h) {
  if (!open || !pixels) return;
  ++flips;
  frameWidth = w;
  frameHeight = h;
  frame.resize(static_cast<size_t>(w) * h);
  // Copied row by row because the source pitch may exceed w * 2, while frame is packed with no gap
  // between rows.
  for (int y = 0; y < h; ++y)
    std::memcpy(frame.data() + static_cast<size_t>(y) * w,
                reinterpret_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * pitchBytes,
                static_cast<size_t>(w) * 2);
  dump_.OnFlip(pixels, pitchBytes, w, h);
}

int32_t HeadlessDisplay::SurfacesLost() { return surfacesLost ? static_cast<int32_t>(kSurfacesLost) : 0; }

void HeadlessDisplay::RestoreSurfaces() {
  ++restoredSurfaces;
  surfacesLost = false;
}

void HeadlessDisplay::Suspend() {
  calls.push_back("Suspend");
  suspended = true;
}

void HeadlessDisplay::Resume() {
  calls.push_back("Resume");
  suspended = false;
}

// Leaves the point as it is, so window and frame coordinates coincide here; only a closed display
// refuses the mapping.
bool HeadlessDisplay::WindowToDisplay(int& /*x*/, int& /*y*/) { return open; }

bool HeadlessDisplay::GetCursorClientPos(int& x, int& y) {
  x = cursorX;
  y = cursorY;
  return true;
}

void HeadlessDisplay::Minimize() {
  calls.push_back("Minimize");
  minimized = true;
}

void HeadlessDisplay::Restore() {
  calls.push_back("Restore");
  minimized = false;
}

void HeadlessDisplay::Raise() { ++raises; }

void HeadlessDisplay::Reset() { *this = HeadlessDisplay(); }

uint16_t HeadlessDisplay::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= frameWidth || y >= frameHeight) return 0;
  return frame[static_cast<size_t>(y) * frameWidth + x];
}

bool HeadlessDisplay::WritePng(const std::string& path) const {
  return WritePng565(path, frame.data(), frameWidth * 2, frameWidth, frameHeight);
}

}  // namespace platform::headless
