#pragma once

// The engine's drawing facade and the end of every frame.
class Graphics {
 public:
  // Creates the one object (later calls return the existing one).
  static Graphics* Create(int width, int height, const char* title, bool windowed, int colourDepth);
  static Graphics* Instance();
  static void Destroy();

  // Ends the frame: draws the cursor, flips, waits for the next frame tick and
  // handles the pending window messages.
  void Present();
  void SetFrameRate(int /*framesPerSecond*/) {}

  bool IsQuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }
  void ClearQuit() { quitRequested_ = false; }

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }

 private:
  Graphics(int width, int height);
  ~Graphics() = default;

  static Graphics* instance_;
  int width_;
  int height_;
  bool quitRequested_ = false;
};
