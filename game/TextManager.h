#pragma once
#include "game/StringTable.h"

class Font;

// Answers every text look-up of the game and owns the game's UI font.
class TextManager {
 public:
  static TextManager* Instance();
  static void Destroy();

  // Makes the UI font (the shell does, once the display exists); until then
  // GetFont returns null.
  void CreateFont();
  Font* GetFont() const { return font_; }

  // The text of an id ("Unknown String Id!!!!" when there is none); never null,
  // never to be modified or freed.
  const char* GetString(int id) const { return table_.Lookup(id); }

 private:
  TextManager() = default;
  ~TextManager();

  Font* font_ = nullptr;
  StringTable table_;
  static TextManager* instance_;
};
