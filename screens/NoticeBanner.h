#pragma once

// A short notice in a small frame across the middle of the screen, gone after two seconds.
//
// Not built yet: it shows nothing.
class NoticeBanner {
 public:
  static NoticeBanner* Instance() {
    if (instance_ == nullptr) instance_ = new NoticeBanner();
    return instance_;
  }
  static void Destroy() {
    delete instance_;
    instance_ = nullptr;
  }

 private:
  NoticeBanner() = default;
  ~NoticeBanner() = default;
  NoticeBanner(const NoticeBanner&) = delete;
  NoticeBanner& operator=(const NoticeBanner&) = delete;

  static inline NoticeBanner* instance_ = nullptr;
};
