#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Types.h"
#include "engine/WStr.h"
#include "engine/kit/Surface.h"

class Font;
class GraphicsFrame;
class GridImage;
class Image;
class ImageData;
class StripImage;

// One drawing request as its caller made it. A test installs an observer to
// check what is drawn (which picture and cell, where, at what scale and
// opacity) rather than reading pixels back; only the outermost call is told,
// so a call made through another (a cell by index, a coloured fill) is one
// request.
struct DrawCall {
  enum Kind : int {
    Picture,             // a whole picture: DrawImage and its alpha and scaled forms
    PictureRect,         // DrawImageRect; rect is the source
    Frame,               // DrawImageFrame; index is the frame
    Cell,                // DrawImageCell and its scaled form: row and column
    CellIndex,           // DrawImageCellIndex and its alpha and scaled forms
    Fill,                // FillRect; rect is the whole back buffer for a null one
    Line,                // DrawLine: rect holds the ends (left, top) and (right, bottom)
    Outline,             // DrawRect
    Text,                // DrawText: the text starts at x
    TextRight,           // DrawTextRight: the text ends at x
    TextCentred,         // DrawTextCentred: centred on x
    TextCentredBetween,  // DrawTextCentredBetween: rect.left and rect.right are x1 and x2
  };
  Kind kind = Picture;
  const Image* image = nullptr;  // the picture, strip or grid
  int x = 0, y = 0;
  int row = 0, column = 0, index = 0;
  int percent = 100;
  float opacity = 1.0f;
  Rect rect;
  float red = 0, green = 0, blue = 0, alpha = 1;  // fills, lines and outlines
  Color colour;                                   // texts
  std::string text;                               // 16-bit texts keep their low bytes
};

class DrawObserver {
 public:
  virtual ~DrawObserver() = default;
  virtual void OnDraw(const DrawCall& call) = 0;
};

// The engine's drawing facade and the end of every frame. Every picture, cell,
// fill, line and text reaches the back buffer through it, in the order of the
// calls. Opacities are fractions 0 to 1, scales are percentages (100 = natural
// size), colour channels fractions 0 to 1.
class Graphics {
 public:
  // Creates the one object (later calls return the existing one).
  static Graphics* Create(int width, int height, const char* title, bool windowed, int colourDepth);
  static Graphics* Instance();
  static void Destroy();

  // ---- End of frame ----------------------------------------------------------

  // Ends the frame: draws the cursor, flips, waits for the next frame tick and
  // handles the pending window messages.
  void Present();
  void SetFrameRate(int /*framesPerSecond*/) {}
  // Milliseconds slept in each Present before the frame is shown (0: none).
  void SetSleepMs(uint32_t ms) { sleepMs_ = ms; }

  bool IsQuitRequested() const;
  void RequestQuit();
  // The last frame overran its 1/30 s.
  bool IsFrameLate() const;

  // The window or full screen. A switch that cannot be made keeps the mode in force.
  bool IsWindowed() const { return windowed_; }
  bool IsFullScreen() const { return !windowed_; }
  void SetWindowed();
  void SetFullScreen();
  // The pointer over the main window, in back-buffer pixels.
  void GetCursorPos(Point& position) const;

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }

  // ---- The back buffer -------------------------------------------------------

  // The surface all drawing goes to; null while there is none (nothing is then
  // drawn). Graphics owns a width x height buffer and draws there until the
  // display hands over its own with SetBackBuffer; SetBackBuffer(nullptr) means
  // no display, UseOwnBackBuffer goes back to the owned one.
  kit::Surface* BackBuffer() { return backBuffer_; }
  void SetBackBuffer(kit::Surface* surface) { backBuffer_ = surface; }
  void UseOwnBackBuffer() { backBuffer_ = &ownBackBuffer_; }
  // Until the display exists, Present hands each finished frame here.
  void SetFrameSink(std::function<void(const kit::Surface&)> sink) { frameSink_ = std::move(sink); }

  // ---- Pictures --------------------------------------------------------------
  // Unscaled copies are clipped to the clip rectangle; PNG pictures keep their
  // per-pixel alpha. A picture that failed to load draws nothing.

  void DrawImage(Image* image, int x, int y);
  void DrawImageAtOrigin(Image* image);
  void DrawImageAlpha(Image* image, int x, int y, float opacity);
  void DrawImageRect(Image* image, int x, int y, const Rect* source);
  void DrawImageFrame(StripImage* strip, int x, int y, int frame);
  void DrawImageCell(GridImage* grid, int x, int y, int row, int column);
  void DrawImageCellIndex(GridImage* grid, int x, int y, int index);
  void DrawImageCellIndexAlpha(GridImage* grid, int x, int y, int index, float opacity);

  // Scaled copies are centred on the rectangle the unscaled picture would
  // cover and clipped to the back buffer, not to the clip rectangle; exactly
  // 100 percent is an unscaled copy that skips the clip rectangle too.
  void DrawImageScaled(Image* image, int x, int y, int percent);
  void DrawImageScaledAlpha(Image* image, int x, int y, float opacity, int percent);
  void DrawImageCellScaled(GridImage* grid, int x, int y, int row, int column, int percent);
  void DrawImageCellIndexScaled(GridImage* grid, int x, int y, int index, int percent);
  void DrawImageCellIndexScaledAlpha(GridImage* grid, int x, int y, int index, float opacity, int percent);

  Image* CreateEmptyImage();

  // ---- Fills and lines (not clipped to the clip rectangle) -------------------

  // A solid fill (null: the whole back buffer); translucent unless alpha is exactly 1.
  void FillRect(const Rect* rect, float red, float green, float blue, float alpha);
  void FillRectColor(const Rect* rect, Color colour);
  // A one-pixel line, both ends included; alpha is ignored.
  void DrawLine(int x1, int y1, int x2, int y2, float red, float green, float blue, float alpha);
  void DrawLineColor(int x1, int y1, int x2, int y2, Color colour);
  // An outline: top, right, bottom and left edges on the rectangle's own coordinates.
  void DrawRect(const Rect* rect, float red, float green, float blue, float alpha);
  void DrawRectColor(const Rect* rect, Color colour);

  // ---- Text ------------------------------------------------------------------
  // A null font means the default font; a colour of alpha 0 means white. Line
  // feeds start a new line one line height lower; nothing else wraps.

  void DrawText(const char* text, int x, int y, Color colour, Font* font = nullptr);
  void DrawTextW(const WChar* text, int x, int y, Color colour, Font* font = nullptr);
  // Ending at x.
  void DrawTextRight(const char* text, int x, int y, Color colour, Font* font = nullptr);
  void DrawTextRightW(const WChar* text, int x, int y, Color colour, Font* font = nullptr);
  // The widest line centred on x.
  void DrawTextCentred(const char* text, int x, int y, Color colour, Font* font = nullptr);
  void DrawTextCentredW(const WChar* text, int x, int y, Color colour, Font* font = nullptr);
  // Centred between x1 and x2 (a text wider than the span starts left of x1).
  void DrawTextCentredBetween(const char* text, int x1, int x2, int y, Color colour, Font* font = nullptr);
  void DrawTextCentredBetweenW(const WChar* text, int x1, int x2, int y, Color colour, Font* font = nullptr);

  void SetDefaultFont(Font* font) { defaultFont_ = font; }
  Font* GetDefaultFont() const { return defaultFont_; }

  // ---- Clip rectangle (right and bottom exclusive) ----------------------------

  void SetClipRect(int left, int top, int right, int bottom) { clip_ = Rect(left, top, right, bottom); }
  void ResetClipRect() { clip_ = Rect(0, 0, width_, height_); }
  Rect GetClipRect() const { return clip_; }

  // ---- Software cursor ---------------------------------------------------------

  void SetCursorImage(Image* image, int hotX, int hotY);
  void ShowSoftwareCursor(bool on);
  // The cursor part of the end of a frame, given the pointer in back-buffer
  // coordinates: outside the back buffer the cursor hides; inside it is drawn
  // (under the clip rectangle in force) while an image is set and it is on.
  void DrawSoftwareCursor(Point pointer);
  bool IsCursorHidden() const { return cursorHidden_; }

  // Every drawing request goes to the observer (null: none) before it is drawn.
  void SetDrawObserver(DrawObserver* observer) { observer_ = observer; }

  // The opacity byte of image copies: the nearest byte, clamped to 0..255.
  static uint8_t ImageOpacity(float opacity);
  // The opacity byte of fills: truncated, clamped to 0..255.
  static uint8_t FillOpacity(float alpha);

 private:
  Graphics(int width, int height);
  ~Graphics();
  // Opens the window and the display through the frame (the frame's part of Create).
  void OpenFrame(const char* title, bool windowed);
  void SwitchMode(bool toFullScreen);

  // Unscaled copy of source from a picture, clipped to the clip rectangle
  // unless told otherwise.
  void DrawImageData(const ImageData* data, int x, int y, Rect source, uint8_t opacity, bool clip);
  void DrawImageDataScaled(const ImageData* data, int x, int y, Rect source, uint8_t opacity, int percent);
  // Trims a copy to the clip rectangle; false when nothing of it is left.
  bool ClipToClipRect(Rect& source, int& x, int& y) const;
  template <typename Ch>
  void DrawTextImpl(const Ch* text, int x, int y, Color colour, Font* font);
  // Tells the observer of a request unless it comes from inside another one;
  // the call is only made up when someone listens.
  template <typename Make>
  void Report(Make make) {
    if (observer_ && drawDepth_ == 0) observer_->OnDraw(make());
  }
  struct Nested {
    explicit Nested(int& depth) : depth_(depth) { ++depth_; }
    ~Nested() { --depth_; }
    int& depth_;
  };

  static Graphics* instance_;
  int width_;
  int height_;
  bool quitRequested_ = false;
  bool windowed_ = true;
  uint32_t sleepMs_ = 0;
  GraphicsFrame* frame_ = nullptr;  // owned

  kit::Surface ownBackBuffer_;
  kit::Surface* backBuffer_ = nullptr;
  std::function<void(const kit::Surface&)> frameSink_;

  Rect clip_;
  Font* defaultFont_ = nullptr;   // not owned
  Image* cursorImage_ = nullptr;  // not owned
  int cursorHotX_ = 0, cursorHotY_ = 0;
  bool showCursor_ = true;
  bool cursorHidden_ = true;
  DrawObserver* observer_ = nullptr;  // not owned
  int drawDepth_ = 0;
};
