#pragma once
#include <cstdint>
#include <span>

#include "game/GameEnums.h"

// One row of the game's text table.
struct StringTableRow {
  int32_t id;
  const char* english;
  const char* german;
};

// The game's texts, compiled in (TextTableData.inc) and looked up by id. The
// rows are in no order of ids; where an id has two rows the first one counts.
class StringTable {
 public:
  static constexpr const char* kUnknown = "Unknown String Id!!!!";
  static constexpr int32_t kMaxId = 897;
  // A text still to be written holds this word: alone with its id, or where
  // the missing part of a partly known text goes. Easy to find, and it cannot
  // pass for finished text.
  static constexpr const char* kPlaceholderMark = "PLACEHOLDER";

  // The text of an id in the selected language, or kUnknown for an id below 0,
  // above kMaxId or without a row. Never null; static storage.
  const char* Lookup(int id) const;

  Language GetLanguage() const { return language_; }

  // Every row in table order.
  static std::span<const StringTableRow> Rows();

 private:
  Language language_ = Language::English;  // the English column is the one shown
};
