#pragma once
#include <cstddef>
#include <string>

// What the marks of an event text stand for. A mark whose text is null (or,
// for "=", whose flag is off) stays as it is.
struct TextMarks {
  const char* name = nullptr;  // "*"
  int sex = 0;                 // "^ & + =": the male words for sex 1, the female ones otherwise
  bool possessive = false;     // "=" becomes his or her (the story events' texts)
  // Texts put in for "|", "~" and "#", as they stand (a caller expands their
  // own marks first), each cut to kInsertCapacity characters.
  const char* pipe = nullptr;
  const char* tilde = nullptr;
  const char* hash = nullptr;
  const int* number = nullptr;  // "@", in signed decimal
};

// Builds the texts that carry markers: the amount line of the events ("Your
// villagers | @ ~", text 642) and the pronoun templates of story texts. Names,
// nouns and table texts are inserted as they stand, never read as a format,
// and nothing inserted is scanned for markers again.
//
// The forms that write into a caller's buffer take its capacity, cut the text
// to fit (always terminated) and return false when they had to cut.
class TextFormatter {
 public:
  // Room for any table text with its markers expanded and two amount lines
  // appended; event dialogs build their texts in buffers of this size.
  static constexpr size_t kTextCapacity = 2048;

  static TextFormatter* Instance();
  static void Destroy();

  // The amount template: "|" the verb ("gain" for a sign of 1 or more, else
  // "lose"), "@" the amount in decimal, "~" the noun.
  std::string FormatAmount(int sign, const char* noun, int amount) const;
  bool FormatAmount(char* out, size_t capacity, int sign, const char* noun, int amount) const;
  // The amount line with the noun "food." or "tech points.", appended right
  // after the text already in the buffer.
  bool AppendFoodChange(char* buffer, size_t capacity, int sign, int amount) const;
  bool AppendTechPointChange(char* buffer, size_t capacity, int sign, int amount) const;

  // "*" the villager's name, "^" he/she, "&" He/She, "+" him/her: the male
  // words for sex 1, the female ones for any other value.
  std::string ExpandPronouns(const char* text, const char* name, int sex) const;
  bool ExpandPronouns(char* out, size_t capacity, const char* text, const char* name, int sex) const;

  // The most an event page holds, and the most one inserted text adds to it.
  static constexpr size_t kPageCapacity = 9998;
  static constexpr size_t kInsertCapacity = 999;
  // Every mark of the text in one pass; the result is cut to kPageCapacity
  // characters. A player's name full of marks ("Ann|~#@") reads as it stands.
  std::string Expand(const char* text, const TextMarks& marks) const;

 private:
  TextFormatter() = default;
  bool Append(char* buffer, size_t capacity, int sign, int amount, int nounText) const;
  static TextFormatter* instance_;
};
