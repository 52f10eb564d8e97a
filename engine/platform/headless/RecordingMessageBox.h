#pragma once
#include <string>
#include <vector>

#include "engine/platform/MessageBox.h"

namespace platform::headless {

// Keeps every box it was asked to show; never blocks.
class RecordingMessageBox : public MessageBox {
 public:
  struct Box {
    std::string title, text;
  };
  void ShowError(const std::string& title, const std::string& text) override { boxes.push_back({title, text}); }
  std::vector<Box> boxes;
};

}  // namespace platform::headless
