// The first-name lists and the villager's texts built from lists.
#include <cstring>
#include <string_view>

#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/village/Village.h"

namespace {

// 125 names each, every name followed by a comma.
constexpr const char* kFemaleNames =
    "Aba,Agate,Aida,Aika,Aisha,Aki,Akika,Alana,Amaci,Amina,Aponi,Atepa,Aziza,Baba,Banga,Bati,Bes,Beta,Bibi,"
    "Bindi,"
    "Bixa,Boga,Bora,Caia,Cape,Chimba,Chirita,City,Coral,Dada,Ebi,Ema,Fatai,Fiji,Ginger,Hakea,Hawa,Hebe,Hika,"
    "Hoya,"
    "Huka,Hula,Huma,Ikai,Ima,Itchi,Jade,Jem,Kaana,Kai,Kaia,Kaila,Kaki,Kalea,Kali,Kamea,Kappa,Kiki,Kinga,Kini,"
    "Kiri,"
    "Kissa,Kiti,Koa,Kora,Lakia,Lala,Latipa,Lelei,Lulu,Luna,Lupa,Mali,Mamba,Mani,Moma,Mua,Mucha,Napuka,Nina,"
    "Nishi,"
    "Noa,Nunai,Okai,Onawa,Paima,Pana,Papa,Papaya,Pinky,Pippa,Pita,Pupa,Puya,Rapa,Safari,Sake,Shuka,Soda,Suki,"
    "Sun,"
    "Sutai,Tapa,Tapiwa,Tara,Tarita,Tatoa,Thema,Tipa,Tiki,Titta,Tonga,Topa,Topaz,Tuna,Ulla,Uma,Unagi,Vava,"
    "Waiata,"
    "Yucca,Zea,Zen,Zola,Zuna,";
// A villager keeps only a position in its list (firstNameIndex, a saved field), so inserting,
// removing or reordering names would rename villagers in existing saves. The literal pieces join
// into one string, so each piece must end in a comma or two names would run together.
constexpr const char* kMaleNames =
    "Achak,Ahi,Ahote,Akiko,Akio,Alohi,Amago,Amiri,Azizi,Ayu,Babaco,Babu,Bali,Balun,Bass,Bobo,Buru,Chip,Coen,"
    "Coho,"
    "Daku,Dodo,Ecco,Elaku,Fungo,Goby,Guapi,Hiji,Hokou,Hong,Hoto,Ipo,Gin,Jak,Joop,Kaki,Kamin,Kanyu,Kato,Kayak,"
    "Kazuo,Kenji,Kei,Keli,Kenobi,Koi,Koko,Kokopu,Kon,Kumi,Kuruk,Laki,Lapis,Leiko,Lelu,Lenok,Lock,Luc,Lupo,"
    "Mahalo,"
    "Mahoi,Mali,Malo,Maui,Mem,Masao,Mau,Miki,Miro,Molo,Momo,Nani,Nanu,Nofo,Nono,Nonolo,Noriko,Nuku,Obi,Okau,"
    "Olu,"
    "Ongo,Paco,Papago,Papu,Pepe,Piku,Polo,Ponui,Popo,Popoki,Rangi,Rongo,Saku,Salak,Samar,Seven,Solo,Sulu,"
    "Tabu,"
    "Tafu,Tamil,Tappo,Tapu,Tarik,Taro,Tatau,Tatoo,Tepoto,Tin,Tobi,Tocai,Toki,Tomil,Top,Torak,Tutuni,Uan,Uru,"
    "Wabu,"
    "Wan,Weeko,Yap,Yori,Zuri,";

// Entry `index` (from 0) of a comma list: from after the index-th comma to
// the next comma or the end. Empty when the list has fewer entries.
std::string_view ListEntry(std::string_view list, int index) {
  // A negative index would skip the loop below and wrongly give the first entry.
  if (index < 0) return {};
  size_t start = 0;
  // Each pass steps over one comma. For index 2 in "Aba,Agate,Aida," start goes 0, 4, 10, which is
  // where Aida begins.
  for (int i = 0; i < index; ++i) {
    size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
  // After a trailing comma start may equal the list's size; substr accepts that and gives an empty
  // entry.
  size_t end = list.find(',', start);
  return list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// Cuts text that is too long and still ends it with a zero: "Agate" into a capacity of 4 becomes
// "Aga".
void CopyOut(const std::string& text, char* out, size_t capacity) {
  // A capacity of 0 has no room for the closing zero, and capacity - 1 would wrap to a huge size.
  if (out == nullptr || capacity == 0) return;
  size_t n = std::min(text.size(), capacity - 1);
  std::memcpy(out, text.data(), n);
  out[n] = 0;
}

}  // namespace

// Sex 2 reads the female list and any other value the male one; an index outside 0 to 124 gives an
// empty string.
std::string Village::FirstName(int32_t sex, int32_t index) {
  constexpr int kNamesPerList = 125;
  if (index < 0 || index >= kNamesPerList) return {};
  return std::string(ListEntry(sex == 2 ? kFemaleNames : kMaleNames, index));
}

// When Get finds no villager, the caller's buffer still receives an empty string instead of
// keeping its old content.
void Village::GetFirstName(int villager, char* out, size_t capacity) const {
  const Villager* v = Get(villager);
  CopyOut(v ? FirstName(v->sex, v->firstNameIndex) : std::string(), out, capacity);
}

// Joins the entries in slot order: ids 3, -1, 0 with the list "A,B,C,D" give "D,A".
std::string Village::FormatInterests(const int32_t (&ids)[kInterestSlots], const char* list) {
  std::string text;
  for (int32_t id : ids) {
    if (id < 0) continue;
    std::string_view entry = ListEntry(list, id);
    // An id past the end of the list is dropped here, so it leaves no stray comma.
    if (entry.empty()) continue;
    text.append(entry);
    text.push_back(',');
  }
  // Removes the comma after the last entry; pop_back on an empty string would be undefined.
  if (!text.empty()) text.pop_back();
  return text;
}

void Village::FormatLikes(int villager, char* out, size_t capacity) const {
  const Villager* v = Get(villager);
  CopyOut(v ? FormatInterests(v->likes, text_->GetString(TextId::LikesList)) : std::string(), out, capacity);
}

// The ids are positions in the text fetched here, so the order of that text's entries must match
// them.
void Village::FormatDislikes(int villager, char* out, size_t capacity) const {
  const Villager* v = Get(villager);
  CopyOut(v ? FormatInterests(v->dislikes, text_->GetString(TextId::DislikesList)) : std::string(), out,
          capacity);
}
