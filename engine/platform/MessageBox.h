#pragma once
#include <string>

namespace platform {

// A modal message box with one OK button, brought to the foreground. Every box
// also goes to stderr; ZOV_NO_MESSAGEBOX=1 sends it to stderr only.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void ShowError(const std::string& title, const std::string& text) = 0;
};

}  // namespace platform
