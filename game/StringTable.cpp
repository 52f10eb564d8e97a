#include "game/StringTable.h"

namespace {

const StringTableRow kRows[] = {
#include "game/TextTableData.inc"
};

}  // namespace

std::span<const StringTableRow> StringTable::Rows() { return kRows; }

const char* StringTable::Lookup(int id) const {
  if (id < 0 || id > kMaxId) return kUnknown;
  // A plain walk in table order: the first row of an id wins.
  for (const StringTableRow& row : kRows) {
    if (row.id == id) return language_ == Language::German ? row.german : row.english;
  }
  return kUnknown;
}
