#include "game/StringTable.h"

#include <array>

namespace {

const StringTableRow kRows[] = {
#include "game/TextTableData.inc"
};

// The row of each id, the first of the table's rows with it; null for none.
// The simulation looks texts up by the hundred thousand in a long catch-up.
const StringTableRow* RowOf(int id) {
  static const std::array<const StringTableRow*, StringTable::kMaxId + 1> rows = [] {
    std::array<const StringTableRow*, StringTable::kMaxId + 1> byId{};
    for (const StringTableRow& row : kRows)
      if (row.id >= 0 && row.id <= StringTable::kMaxId && byId[row.id] == nullptr) byId[row.id] = &row;
    return byId;
  }();
  return rows[id];
}

}  // namespace

std::span<const StringTableRow> StringTable::Rows() { return kRows; }

const char* StringTable::Lookup(int id) const {
  if (id < 0 || id > kMaxId) return kUnknown;
  const StringTableRow* row = RowOf(id);
  if (row == nullptr) return kUnknown;
  return language_ == Language::German ? row->german : row->english;
}
