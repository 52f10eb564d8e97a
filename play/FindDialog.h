#pragma once
#include <cstdint>
#include <string>

#include "play/ChoiceDialog.h"

// What was found, and how big it is.
namespace find_kind_enum {
enum FindKind : int32_t {
  PlasticSack = 0,
  SealedSack = 1,
  CompromisedSack = 2,
  CanvasSack = 3,
  BurlapSack = 4,
  GreenVial = 5,
  OrangeVial = 6,
  FragrantVial = 7,
};
}  // namespace find_kind_enum
using find_kind_enum::FindKind;
inline constexpr int kFindKindCount = 8;

namespace find_size_enum {
enum FindSize : int32_t { Small = 1, Normal = 2, Large = 3 };
}  // namespace find_size_enum
using find_size_enum::FindSize;

// A mysterious find: a villager, the finder, comes upon a sack washed up on
// the shore or a vial in the sand. The first answer opens the sack or drinks
// the vial, and what happens depends on what was found and how big it is; the
// second leaves it alone and changes nothing. The finder becomes the selected
// villager. With nobody alive the dialog closes by itself.
//
//   FindDialog find;
//   find.DoModal(mainScreen, false);
class FindDialog : public ChoiceDialog {
 public:
  FindDialog();

  FindKind GetKind() const { return kind_; }
  FindSize GetSize() const { return size_; }

  // The expanders of the find's texts. Marks: "*" the finder's name, "^"
  // he/she, "&" He/She, "+" him/her (male for sex 1, female otherwise); "|",
  // "~" and "#" the texts given, their own pronoun marks filled in first; "@"
  // the number. Everything inserted stands as it is, never read for marks
  // again, and the result holds at most 9,998 characters.
  std::string ExpandPronouns(const char* text) const;
  std::string ExpandTemplate(const char* text, const char* pipe, const char* tilde) const;
  std::string ExpandTemplateWithNumber(const char* text, const char* pipe, const char* tilde,
                                       int number) const;
  std::string ExpandHashTemplate(const char* text, const char* hash) const;

 private:
  // Draws the size, the kind and the finder and fills the texts; false when
  // nobody is alive to find anything.
  bool Setup();
  void ApplyOutcome() override;
  // The gain line: "Your villagers gain n food." or "... tech points."
  std::string GainLine(int32_t noun, int amount) const;
  // The finder's pronoun marks of the text filled in, and the texts given put
  // in for "|", "~" and "#" as they stand; null leaves a mark as it is.
  struct Inserts {
    const char* pipe = nullptr;
    const char* tilde = nullptr;
    const char* hash = nullptr;
    const int* number = nullptr;
  };
  std::string Fill(const char* text, const Inserts& inserts) const;

  FindKind kind_ = FindKind::PlasticSack;
  FindSize size_ = FindSize::Small;
};
