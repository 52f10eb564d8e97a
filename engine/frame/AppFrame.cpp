/*
 * Brings up a window, its display and its key input, then runs the program frame by frame. Startup
 * opens them in that order and takes the earlier ones down when a later one fails. From then on
 * the caller draws into the buffer that Pump returns and calls Pump again, which shows the
 * drawing, waits for the next tick and hands queued messages to WindowProc until Idle lets a new
 * frame begin. Minimise and orientation requests are only noted when made and taken up in Idle.
 * The end of the program runs through quit_, which stops Pump's loop.
 */
#include "engine/frame/AppFrame.h"

#include <cstdio>

#include "engine/platform/Backend.h"
#include "engine/platform/Display.h"
#include "engine/platform/EventSource.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/SystemClock.h"

using platform::Msg;
using platform::WindowMessage;

namespace {
// IsFullScreen in the header tests this bit as a plain 16, so the two must change together.
constexpr uint32_t kFullScreenFlag = 16;
constexpr uint32_t kWindowedFlag = 32;
constexpr uint32_t kVsyncFlag = 0x1000;
constexpr uint32_t kVsyncGranted = 0x10000;
constexpr uint32_t kSurfacesLost = 0xC8660150;

WindowMessage Message(Msg kind) {
  WindowMessage m;
  m.kind = kind;
  return m;
}
}  // namespace

AppFrame::AppFrame(const AppFrameConfig& config) : config_(config) {}

void AppFrame::Startup() {
  active_ = true;
  className_ = config_.title.empty() ? "" : config_.title + " WndCls";

  platform::Backend& backend = platform::Get();
  display_ = backend.display;
  events_ = backend.events;
  if (!display_ || !events_ || !backend.clock) {
    SetError("Out of memory.", 0);
    quit_ = true;
    return;
  }
  if (config_.title.empty()) {
    SetError("Invalid configuration.", 0);
    quit_ = true;
    return;
  }
  if (CreateMainWindow() < 0) {
    quit_ = true;
    return;
  }
  int32_t opened = OpenDisplay();
  if (opened < 0 && IsFullScreen()) {
    // A full screen that cannot be had must not lock the player out: play in a
    // window instead.
    std::fprintf(stderr, "%s\nPlaying in a window instead.\n", errorText_.c_str());
    // The fallback replaces this failure, so its text must not reach the error box later. Flags of
    // 80 (64 + 16) become 96 (64 + 32).
    errorText_.clear();
    config_.displayFlags = (config_.displayFlags & ~kFullScreenFlag) | kWindowedFlag;
    opened = OpenDisplay();
  }
  if (opened < 0) {
    DestroyMainWindow();
    quit_ = true;
    return;
  }
  if (!events_->OpenKeyInput()) {
    CloseDisplay();
    DestroyMainWindow();
    quit_ = true;
    return;
  }
  backend.clock->Sleep(100);
  quit_ = false;
  // A failed OnInit only sets the flag; window, display and key input stay open until the
  // destructor.
  if (OnInit() < 0) quit_ = true;
  timer_.Start(config_.framesPerSecond);
  Pump(false);
}

AppFrame::~AppFrame() {
  OnExit();
  if (display_) CloseDisplay();
  if (events_) events_->CloseKeyInput();
  // Set before the window goes, so that its Destroy message does not post a Quit.
  destroying_ = true;
  DestroyMainWindow();
}

int32_t AppFrame::CreateMainWindow() {
  if (!display_->CreateWindow(config_.title, IsFullScreen())) {
    SetError("Could not create main window.", 0);
    return static_cast<int32_t>(kFail);
  }
  windowCreated_ = true;
  // Later copies of the program may now ask this one to the front.
  if (platform::InstanceLock* lock = platform::Get().instanceLock) lock->Publish();
  return 0;
}

int32_t AppFrame::OpenDisplay() {
  if (config_.orientation != 0) {
    int32_t r = display_->SetOrientation(config_.orientation);
    if (r < 0) {
      SetError("Could not change display mode.", static_cast<uint32_t>(r));
      return r;
    }
  }
  int32_t r = display_->Open(config_.displayFlags, static_cast<int>(config_.displayWidth),
                             static_cast<int>(config_.displayHeight));
  if (r < 0) {
    SetError("Could not open display.", static_cast<uint32_t>(r));
    return r;
  }
  // Reopening at the same size keeps the buffer and its pixels.
  int w = static_cast<int>(config_.displayWidth), h = static_cast<int>(config_.displayHeight);
  if (backBuffer_.GetWidth() != w || backBuffer_.GetHeight() != h) backBuffer_.Create(kit::kSystemMemory, w, h);
  displayOpen_ = true;
  // Asking is not enough: vertical sync counts only when the opened display reports it.
  // SetFrameRate then leaves the pacing to the display.
  if (config_.displayFlags & kVsyncFlag) vsyncGranted_ = (display_->GetOpenFlags() & kVsyncGranted) != 0;
  return 0;
}

// Clearing the flag makes GetBackBuffer return null and WaitFrame skip the flip, though the
// buffer's memory stays.
void AppFrame::CloseDisplay() {
  display_->Close();
  displayOpen_ = false;
}

void AppFrame::DestroyMainWindow() {
  // Comes before the window check, so a start-up that failed without a window still shows its text
  // when the frame is destroyed.
  if (!errorText_.empty() && errorText_ != shownErrorText_) {
    // Shown once per text: a display failure would otherwise show the same box
    // again when the frame is destroyed at shut-down.
    shownErrorText_ = errorText_;
    if (platform::MessageBox* box = platform::IsInstalled() ? platform::Get().messageBox : nullptr)
      box->ShowError("Error", errorText_);
    else
      std::fprintf(stderr, "Error: %s\n", errorText_.c_str());
  }
  // Makes a second call harmless, and keeps a null display_ from being used, since the flag is set
  // only after the display has made a window.
  if (!windowCreated_) return;
  windowCreated_ = false;
  displayOpen_ = false;
  display_->DestroyWindow();
  WindowProc(Message(Msg::Destroy));
}

kit::Surface* AppFrame::GetBackBuffer() { return displayOpen_ ? &backBuffer_ : nullptr; }

Point AppFrame::GetCursorClientPos() const {
  Point p;
  if (display_) display_->GetCursorClientPos(p.x, p.y);
  return p;
}

int32_t AppFrame::Quit() {
  quit_ = true;
  return 0;
}

void AppFrame::RequestMinimize() { pendingMinimize_ = true; }

// Holds back the next count frames from the caller: with 2, two idle rounds go to WaitFrame, which
// flips the same buffer again while active, and the third returns it for drawing. Zero is refused.
int32_t AppFrame::SetExtraFrames(uint32_t count) {
  if (count == 0) return static_cast<int32_t>(kFail);
  extraFrames_ = count;
  return 0;
}

int32_t AppFrame::SetFrameRate(uint32_t rate) {
  // Rate 0 turns the timer's waiting off; the asked rate is still kept in config_.
  timer_.Start(vsyncGranted_ ? 0 : rate);
  config_.framesPerSecond = rate;
  return 0;
}

// Returns 0 before anything is tried. Idle makes the change, and a failure there ends the program.
int32_t AppFrame::SetOrientation(uint32_t orientation) {
  config_.orientation = orientation;
  pendingOrientation_ = true;
  return 0;
}

// Keeps one text, the latest, for DestroyMainWindow to show. A null text is refused before the
// code is looked at, and kMissingInputLibrary overrides the caller's text.
int32_t AppFrame::SetError(const char* text, uint32_t code) {
  if (!text) {
    errorText_ = "Invalid error code description.";
    return static_cast<int32_t>(kFail);
  }
  if (code == kMissingInputLibrary) {
    errorText_ =
        "Missing or incorrect file: \"gx.dll\". Please copy this file to the \\windows folder on this device.";
    return 0;
  }
  errorText_ = text;
  if (code != 0) {
    // The longest suffix, with eight hex digits, takes 23 characters and the terminator.
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "\nError code=0x%x.", code);
    errorText_ += suffix;
  }
  return 0;
}

int32_t AppFrame::WindowProc(const WindowMessage& m) {
  switch (m.kind) {
    case Msg::Create:
      return 0;
    case Msg::Destroy:
      if (!destroying_) events_->Post(Message(Msg::Quit));
      return 0;
    case Msg::Size:
      if (m.param == 1 || m.param == 4) events_->Post(Message(Msg::Minimise));
      return 0;
    case Msg::Activate:
      // Undoes Minimise, and only after one, because active_ must be false. The timer restarts
      // since its old deadline passed long ago and the first wait would report a late frame.
      if (m.param != 0 && !active_) {
        events_->OpenKeyInput();
        display_->Resume();
        active_ = true;
        OnResume();
        timer_.Start(config_.framesPerSecond);
      }
      return 0;
    case Msg::SetFocus:
      OnResume();
      return 0;
    case Msg::KillFocus:
      OnSuspend();
      return 0;
    case Msg::KeyDown:
      OnKeyDown(static_cast<int>(m.param));
      return 0;
    case Msg::KeyUp:
      OnKeyUp(static_cast<int>(m.param));
      return 0;
    case Msg::Char:
      // Keeps the low eight bits: 0x1E9 arrives as 0xE9.
      OnChar(static_cast<int>(m.param & 0xFF));
      return 0;
    case Msg::SysCommand:
      switch (m.param) {
        case platform::SysClose:
          // The close command ends the program through the quit flag; the
          // window stays until shut-down.
          quit_ = true;
          return 0;
        case platform::SysMove:
        case platform::SysSize:
        case platform::SysMaximize:
        case platform::SysKeyMenu:
        case platform::SysMonitorPower:
          // In full screen the answer is 1 and default handling is passed over.
          if (IsFullScreen()) return 1;
          return DefaultHandling(m);
        default:
          return DefaultHandling(m);
      }
    case Msg::MouseMove: {
      if (!active_) return DefaultHandling(m);
      int x = m.x, y = m.y;
      display_->WindowToDisplay(x, y);
      OnMouseMove(x, y);
      return 0;
    }
    case Msg::LButtonDown:
    case Msg::LButtonUp:
    case Msg::LButtonDblClk: {
      int x = m.x, y = m.y;
      display_->WindowToDisplay(x, y);
      if (m.kind == Msg::LButtonDown)
        OnMouseDown(x, y);
      else if (m.kind == Msg::LButtonUp)
        OnMouseUp(x, y);
      else
        OnDoubleClick(x, y);
      return 0;
    }
    case Msg::Minimise:
      // A repeated Minimise finds active_ false and does nothing, so a Size message caused by the
      // minimising cannot suspend twice. OnSuspend runs first, while the frame still counts as
      // active.
      if (active_) {
        OnSuspend();
        active_ = false;
        display_->Minimize();
        events_->CloseKeyInput();
        display_->Suspend();
      }
      return 0;
    default:
      return DefaultHandling(m);
  }
}

int32_t AppFrame::DefaultHandling(const WindowMessage& m) {
  // A close request from outside destroys the window, whose end then ends the
  // program through the quit message.
  if (m.kind == Msg::Close) DestroyMainWindow();
  return 0;
}

void AppFrame::ServeFrontRequest() {
  platform::InstanceLock* lock = platform::Get().instanceLock;
  // The order matters: a request is taken from the lock even when there is no window to raise.
  if (!lock || !lock->TakeFrontRequest() || !windowCreated_) return;
  if (display_->IsMinimized()) display_->Restore();
  display_->Raise();
}

kit::Surface* AppFrame::Pump(bool withFrame) {
  if (!events_) return nullptr;
  // Finishes the previous frame first: WaitFrame flips what the caller has drawn since the last
  // Pump.
  if (withFrame && WaitFrame() < 0) quit_ = true;
  while (!quit_) {
    ServeFrontRequest();
    WindowMessage m;
    // Each message restarts the loop, so Idle is reached only once the queue is empty. A nested
    // Pump shares quit_, so a quit seen there ends the outer loop too.
    if (events_->Poll(m)) {
      if (m.kind == Msg::Quit) {
        quit_ = true;
        break;
      }
      WindowProc(m);
      continue;
    }
    // 1 hands the caller a frame, 0 waits and goes round again, and a negative code ends the
    // program.
    int32_t r = Idle();
    if (r == 1) return GetBackBuffer();
    if (r == 0) {
      if (WaitFrame() < 0) quit_ = true;
      continue;
    }
    quit_ = true;
  }
  // A quit does not make the result null while the display is open; callers must ask
  // IsQuitRequested.
  return GetBackBuffer();
}

int32_t AppFrame::Idle() {
  if (pendingOrientation_) {
    int32_t r = display_->SetOrientation(config_.orientation);
    if (r < 0) {
      SetError("Could not change display mode.", static_cast<uint32_t>(r));
      return r;
    }
    // The pointer now lies over a different display position, so a move is reported without the
    // mouse having moved.
    int x = 0, y = 0;
    if (display_->GetCursorClientPos(x, y)) {
      display_->WindowToDisplay(x, y);
      OnMouseMove(x, y);
    }
    timer_.Start(config_.framesPerSecond);
    pendingOrientation_ = false;
  }
  // The message waits in the queue while Idle goes on, so when a frame is due it is handled only
  // in the next Pump.
  if (pendingMinimize_) {
    events_->Post(Message(Msg::Minimise));
    pendingMinimize_ = false;
  }
  if (active_ || config_.runWhenInactive) {
    if (extraFrames_ > 0) {
      --extraFrames_;
      return 0;
    }
    return 1;
  }
  return 0;
}

int32_t AppFrame::WaitFrame() {
  bool paced = active_ || config_.runWhenInactive;
  // An inactive frame that keeps running is still paced but not flipped.
  if (active_ && displayOpen_)
    display_->Flip(backBuffer_.Row(0), backBuffer_.GetPitch(), backBuffer_.GetWidth(), backBuffer_.GetHeight());
  // Bit 0 speaks for this wait alone, so it is cleared before the timer can set it again.
  frameStatus_ &= ~1u;
  if (paced && timer_.WaitForNextFrame() == FrameTimer::kLate) frameStatus_ |= 1;
  // With no frames to pace, a wait on the events keeps Pump's loop from spinning.
  if (!paced) events_->WaitMs(250);
  if (active_ && static_cast<uint32_t>(display_->SurfacesLost()) == kSurfacesLost) display_->RestoreSurfaces();
  platform::Get().clock->Sleep(0);
  return 0;
}

int32_t AppFrame::SwitchMode(bool toFullScreen) {
  if (toFullScreen == IsFullScreen()) return 0;
  uint32_t previousFlags = config_.displayFlags;
  CloseDisplay();
  events_->CloseKeyInput();
  if (toFullScreen)
    config_.displayFlags = (config_.displayFlags & ~kWindowedFlag) | kFullScreenFlag;
  else
    config_.displayFlags = (config_.displayFlags & ~kFullScreenFlag) | kWindowedFlag;
  config_.displayWidth = 800;
  config_.displayHeight = 600;
  config_.clientWidth = 0;
  config_.clientHeight = 0;
  int32_t r = OpenDisplay();
  // r stays negative even when the old mode opens again, so the caller learns that the switch
  // failed.
  if (r < 0) {
    // Keep playing in the mode that worked rather than ending the program.
    std::fprintf(stderr, "%s\nKeeping the previous display mode.\n", errorText_.c_str());
    errorText_.clear();
    config_.displayFlags = previousFlags;
    if (OpenDisplay() < 0) {
      quit_ = true;
      DestroyMainWindow();
      return r;
    }
  }
  if (!events_->OpenKeyInput()) {
    quit_ = true;
    CloseDisplay();
    DestroyMainWindow();
    return static_cast<int32_t>(kFail);
  }
  // Reopening took time that must not count as a late frame.
  timer_.Start(config_.framesPerSecond);
  return r;
}
