#pragma once
#include <cstdint>
#include <memory>

#include "engine/Types.h"

class Graphics;
class GridImage;
class NinePatch;
class TextManager;

// One text of the text table in a small green frame in the middle of the
// screen, for two to three seconds of the wall clock: the clock counts whole
// seconds, and the text goes with the first draw after its second is past.
class NoticePanel {
 public:
  static constexpr int kWidth = 320, kHeight = 64;  // asked for; the frame rounds up to whole cells
  static constexpr int64_t kShownSeconds = 2;

  // Draws through graphics (none: draws nothing) in the texts' font.
  NoticePanel(Graphics* graphics, TextManager* texts);
  ~NoticePanel();
  NoticePanel(const NoticePanel&) = delete;
  NoticePanel& operator=(const NoticePanel&) = delete;

  // A new text shows from now for two seconds; the text already shown keeps its time.
  void Show(int32_t textId);
  // While the text's time lasts: the frame and the text, and true. After it:
  // the text is forgotten, nothing is drawn, false.
  bool Draw();

  int32_t GetTextId() const { return textId_; }
  const Rect& GetRect() const { return rect_; }

 private:
  Graphics* graphics_;
  TextManager* texts_;
  std::unique_ptr<GridImage> cells_;
  std::unique_ptr<NinePatch> frame_;
  Rect rect_;
  int32_t textId_ = -1;  // -1: nothing to show
  int64_t expiry_ = 0;   // wall-clock second
};

// The statistics dialog's notice while the score upload runs and when it ends;
// it draws the banner every frame from its overlay. A service made on first use.
class NoticeBanner {
 public:
  static NoticeBanner* Instance();
  static void Destroy();

  void Show(int32_t textId) { panel_.Show(textId); }
  bool Draw() { return panel_.Draw(); }
  NoticePanel& Panel() { return panel_; }

 private:
  NoticeBanner();
  ~NoticeBanner() = default;
  NoticeBanner(const NoticeBanner&) = delete;
  NoticeBanner& operator=(const NoticeBanner&) = delete;

  NoticePanel panel_;
  static NoticeBanner* instance_;
};
