#pragma once
#include "game/StringTable.h"

class Font;

// Answers every text look-up of the game and will own the game's UI font.
class TextManager {
 public:
  static TextManager* Instance();
  static void Destroy();

  // The UI font is made here once the game fonts exist; until then there is no
  // UI font and GetFont returns null.
  void CreateFont();
  Font* GetFont() const { return font_; }

  // The text of an id ("Unknown String Id!!!!" when there is none); never null,
  // never to be modified or freed.
  const char* GetString(int id) const { return table_.Lookup(id); }

 private:
  TextManager() = default;
  ~TextManager() = default;

  Font* font_ = nullptr;
  StringTable table_;
  static TextManager* instance_;
};
