#pragma once
#include <cstddef>
#include <string>

// Builds the texts that carry markers: the amount line of the events ("Your
// villagers | @ ~", text 642) and the pronoun templates of story texts. Names,
// nouns and table texts are inserted as they stand, never read as a format.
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

 private:
  TextFormatter() = default;
  bool Append(char* buffer, size_t capacity, int sign, int amount, int nounText) const;
  static TextFormatter* instance_;
};
