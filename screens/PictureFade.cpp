#include "screens/PictureFade.h"

PictureFade::Event PictureFade::Update(bool frameLate) {
  float step = kStep;
  int frames = kFrames;
  if (!started_) {
    started_ = true;
    level_ = 1.0f;
    if (frameLate) step = 2 * kStep, frames = kFrames / 2;
  }
  Event event = Event::None;
  if (!fadeInDone_) {
    ++fadeInFrames_;
    level_ = 1.0f - fadeInFrames_ * step;
    if ((fadeInFrames_ >= frames && fadeOutFrames_ == 0) || (endAtZero_ && level_ <= 0.0f)) {
      fadeInDone_ = true;
      level_ = 0.0f;
      event = Event::FadeInEnded;
    }
  }
  if (fadeInDone_ && leaveRequested_) {
    level_ = fadeOutFrames_ * step;
    if (++fadeOutFrames_ >= frames) {
      started_ = fadeInDone_ = leaveRequested_ = false;
      fadeInFrames_ = fadeOutFrames_ = 0;
      event = Event::FadedOut;
    }
  }
  return event;
}
