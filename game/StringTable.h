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
  // Rows whose text is still to be written begin with this, so they are easy
  // to find and cannot pass for finished text.
  static constexpr const char* kPlaceholderPrefix = "PLACEHOLDER";

  // The text of an id in the selected language, or kUnknown for an id below 0,
  // above kMaxId or without a row. Never null; static storage.
  const char* Lookup(int id) const;

  Language GetLanguage() const { return language_; }

  // Every row in table order.
  static std::span<const StringTableRow> Rows();

 private:
  Language language_ = Language::English;  // the English column is the one shown
};
