#pragma once

// The bars that show a villager's health, age and skills.
//
// Not built yet: it shows nothing.
class StatusMeters {
 public:
  static StatusMeters* Instance() {
    if (instance_ == nullptr) instance_ = new StatusMeters();
    return instance_;
  }
  static void Destroy() {
    delete instance_;
    instance_ = nullptr;
  }

 private:
  StatusMeters() = default;
  ~StatusMeters() = default;
  StatusMeters(const StatusMeters&) = delete;
  StatusMeters& operator=(const StatusMeters&) = delete;

  static inline StatusMeters* instance_ = nullptr;
};
