/*
 * Text is built in two steps: a walk over the template copies plain characters and swaps marks for
 * words into a growing std::string, then CopyOut moves the result into the caller's buffer where
 * one was given. The amount line and the story texts have separate walks because they read "|",
 * "~" and "@" differently. Verbs, pronouns and nouns come from TextManager at each call, and the
 * formatter keeps no state between calls.
 */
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
  // One byte is kept for the terminator, so a text exactly as long as the capacity is cut too:
  // with capacity 8, 7 characters fit and an 8-character text loses its last.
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

// Pointers from Instance() dangle after this; the next Instance() call builds a new object.
void TextFormatter::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

std::string TextFormatter::FormatAmount(int sign, const char* noun, int amount) const {
  // The sign picks only the verb; the amount prints with its own sign, so sign 0 and amount 5 give
  // the "lose" word and "5".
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
  // Writing starts on the old terminator, and only the rest of the buffer counts: with 2040 of
  // 2048 bytes used, 7 more characters fit.
  return CopyOut(buffer + used, capacity - used, FormatAmount(sign, Text(nounText), amount));
}

bool TextFormatter::AppendFoodChange(char* buffer, size_t capacity, int sign, int amount) const {
  return Append(buffer, capacity, sign, amount, TextId::FoodNoun);
}

bool TextFormatter::AppendTechPointChange(char* buffer, size_t capacity, int sign, int amount) const {
  return Append(buffer, capacity, sign, amount, TextId::TechPointsNoun);
}

std::string TextFormatter::ExpandPronouns(const char* text, const char* name, int sex) const {
  TextMarks marks;
  marks.name = name != nullptr ? name : "";
  marks.sex = sex;
  return Expand(text, marks);
}

std::string TextFormatter::Expand(const char* text, const TextMarks& marks) const {
  const bool male = marks.sex == 1;
  std::string out;
  if (text == nullptr) return out;
  for (const char* p = text; *p != 0 && out.size() < kPageCapacity; ++p) {
    const char* word = nullptr;
    // Declared outside the switch because word may point into it until the append below.
    std::string piece;
    switch (*p) {
      case '*':
        word = marks.name;
        break;
      case '^':
        word = Text(male ? TextId::HeLower : TextId::SheLower);
        break;
      case '&':
        word = Text(male ? TextId::He : TextId::She);
        break;
      case '+':
        word = Text(male ? TextId::Him : TextId::Her);
        break;
      case '=':
        if (marks.possessive) word = Text(male ? TextId::His : TextId::Her);
        break;
      case '|':
      case '~':
      case '#': {
        const char* source = *p == '|' ? marks.pipe : *p == '~' ? marks.tilde : marks.hash;
        if (source != nullptr) {
          // strnlen stops at the limit, so a longer source is read only as far as it is used.
          piece.assign(source, strnlen(source, kInsertCapacity));
          word = piece.c_str();
        }
        break;
      }
      case '@':
        if (marks.number != nullptr) {
          piece = std::to_string(*marks.number);
          word = piece.c_str();
        }
        break;
      default:
        break;
    }
    // A null word means an ordinary character or a mark without a value; both are copied
    // unchanged.
    if (word != nullptr) {
      out += word;
    } else {
      out += *p;
    }
  }
  // The loop tests the size only before each character, so the last insert can overshoot: 9997
  // characters plus an insert of 999 make 10996, cut here to 9998.
  if (out.size() > kPageCapacity) out.resize(kPageCapacity);
  return out;
}

bool TextFormatter::ExpandPronouns(char* out, size_t capacity, const char* text, const char* name,
                                   int sex) const {
  return CopyOut(out, capacity, ExpandPronouns(text, name, sex));
}
