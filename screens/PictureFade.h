#pragma once

// The fade of the picture stories (the intro pages and the ending): in from
// black over 50 frames, shown until the player asks to leave, then out to
// black over 50 frames. A request made while fading in is remembered and the
// fade-out follows as soon as the picture is fully shown.
class PictureFade {
 public:
  static constexpr float kStep = 0.02f;
  static constexpr int kFrames = 50;

  // What a frame brought.
  enum class Event { None, FadeInEnded, FadedOut };

  // endAtZero: the fade-in also ends as soon as the veil reaches 0 (the first
  // intro page's rule; with these steps it is the same frame).
  explicit PictureFade(bool endAtZero = false) : endAtZero_(endAtZero) {}

  // One frame. A late first frame counts double for that frame only. After
  // FadedOut the fade is back at its start.
  Event Update(bool frameLate);
  void RequestLeave() { leaveRequested_ = true; }
  // The next frame starts the fade-in afresh, from black.
  void Restart() { *this = PictureFade(endAtZero_); }

  // The black veil's opacity over the picture.
  float GetLevel() const { return level_; }
  bool IsStarted() const { return started_; }
  bool IsFadeInDone() const { return fadeInDone_; }
  bool IsLeaveRequested() const { return leaveRequested_; }

 private:
  bool endAtZero_;
  bool started_ = false;
  float level_ = 1.0f;
  int fadeInFrames_ = 0;
  bool fadeInDone_ = false;
  bool leaveRequested_ = false;
  int fadeOutFrames_ = 0;
};
