// The frame's part of the graphics facade: creating and destroying it with the
// main window and display, the end of every frame, the window or full-screen
// switch and the pointer.
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Graphics.h"
#include "engine/frame/GraphicsFrame.h"

Graphics* Graphics::Create(int width, int height, const char* title, bool windowed, int /*colourDepth*/) {
  if (!instance_) {
    instance_ = new Graphics(width, height);
    instance_->OpenFrame(title, windowed);
  }
  return instance_;
}

void Graphics::OpenFrame(const char* title, bool windowed) {
  // The application object has the last word on the title and the mode.
  App* app = App::Instance();
  if (app) {
    title = app->GetTitle();
    windowed = app->IsWindowed();
  }
  AppFrameConfig config;
  config.title = title ? title : "";
  config.framesPerSecond = 30;
  config.displayFlags = 64 | (windowed ? 32 : 16);
  if (ReadIniInt("UseVsync", 0, "zov.ini") != 0) config.displayFlags |= 0x1000;
  config.orientation = 1;
  config.displayWidth = static_cast<uint32_t>(width_);
  config.displayHeight = static_cast<uint32_t>(height_);
  config.icon = 101;
  config.windowStyle = 0x400000;
  frame_ = new GraphicsFrame(config);
  // The frame plays in a window when full screen could not be had.
  windowed_ = !frame_->IsFullScreen();
  ResetClipRect();
  backBuffer_ = frame_->Pump(false);
}

Graphics::~Graphics() {
  if (frame_) {
    frame_->RequestQuit();
    delete frame_;
  }
}

void Graphics::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

void Graphics::Present() {
  if (frame_) DrawSoftwareCursor(frame_->GetCursorClientPos());
  if (sleepMs_) Clock::Sleep(sleepMs_);
  if (frameSink_ && backBuffer_) frameSink_(*backBuffer_);
  if (frame_) backBuffer_ = frame_->Pump(true);
}

bool Graphics::IsQuitRequested() const { return quitRequested_ || (frame_ && frame_->IsQuitRequested()); }

void Graphics::RequestQuit() {
  quitRequested_ = true;
  if (frame_) frame_->RequestQuit();
}

bool Graphics::IsFrameLate() const { return frame_ && frame_->IsFrameLate(); }

void Graphics::SetWindowed() {
  if (!windowed_) SwitchMode(false);
}

void Graphics::SetFullScreen() {
  if (windowed_) SwitchMode(true);
}

void Graphics::SwitchMode(bool toFullScreen) {
  if (!frame_) return;
  // A switch that failed leaves the frame in the mode that works, and the flag
  // with it: a stored full-screen choice that cannot open must not lock the
  // player out.
  frame_->SwitchMode(toFullScreen);
  windowed_ = !frame_->IsFullScreen();
  backBuffer_ = frame_->GetBackBuffer();
}

void Graphics::GetCursorPos(Point& position) const {
  position = frame_ ? frame_->GetCursorClientPos() : Point();
}
