#include "game/TextFormatter.h"

#include <cstring>

#include "game/TextIds.h"
#include "game/TextManager.h"

TextFormatter* TextFormatter::instance_ = nullptr;

namespace {

const char* Text(int id) { return TextManager::Instance()->GetString(id); }

// Copies text into out (capacity bytes, at least 1), cut to fit; false when cut.
bool CopyOut(char* out, size_t capacity, const std::string& text) {
  if (out == nullptr || capacity == 0) return false;
  size_t length = text.size() < capacity ? text.size() : capacity - 1;
  std::memcpy(out, text.data(), length);
  out[length] = 0;
  return length == text.size();
}

}  // namespace

TextFormatter* TextFormatter::Instance() {
  if (instance_ == nullptr) instance_ = new TextFormatter();
  return instance_;
}

void TextFormatter::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

std::string TextFormatter::FormatAmount(int sign, const char* noun, int amount) const {
  const char* verb = Text(sign >= 1 ? TextId::Gain : TextId::Lose);
  std::string number = std::to_string(amount);
  std::string out;
  for (const char* p = Text(TextId::AmountTemplate); *p != 0; ++p) {
    switch (*p) {
      case '|':
        out += verb;
        break;
      case '@':
        out += number;
        break;
      case '~':
        out += noun != nullptr ? noun : "";
        break;
      default:
        out += *p;
    }
  }
  return out;
}

bool TextFormatter::FormatAmount(char* out, size_t capacity, int sign, const char* noun, int amount) const {
  return CopyOut(out, capacity, FormatAmount(sign, noun, amount));
}

bool TextFormatter::Append(char* buffer, size_t capacity, int sign, int amount, int nounText) const {
  if (buffer == nullptr || capacity == 0) return false;
  size_t used = strnlen(buffer, capacity);
  if (used == capacity) {  // no terminator inside the buffer: make one, nothing fits
    buffer[capacity - 1] = 0;
    return false;
  }
  return CopyOut(buffer + used, capacity - used, FormatAmount(sign, Text(nounText), amount));
}

bool TextFormatter::AppendFoodChange(char* buffer, size_t capacity, int sign, int amount) const {
  return Append(buffer, capacity, sign, amount, TextId::FoodNoun);
}

bool TextFormatter::AppendTechPointChange(char* buffer, size_t capacity, int sign, int amount) const {
  return Append(buffer, capacity, sign, amount, TextId::TechPointsNoun);
}

std::string TextFormatter::ExpandPronouns(const char* text, const char* name, int sex) const {
  const bool male = sex == 1;
  std::string out;
  if (text == nullptr) return out;
  for (const char* p = text; *p != 0; ++p) {
    switch (*p) {
      case '*':
        out += name != nullptr ? name : "";
        break;
      case '^':
        out += Text(male ? TextId::HeLower : TextId::SheLower);
        break;
      case '&':
        out += Text(male ? TextId::He : TextId::She);
        break;
      case '+':
        out += Text(male ? TextId::Him : TextId::Her);
        break;
      default:
        out += *p;
    }
  }
  return out;
}

bool TextFormatter::ExpandPronouns(char* out, size_t capacity, const char* text, const char* name,
                                   int sex) const {
  return CopyOut(out, capacity, ExpandPronouns(text, name, sex));
}
