/*
 * Creates the one TextManager on first use and deletes it with its font; Instance after Destroy
 * builds a new one without a font.
 */
#include "game/TextManager.h"

#include "game/GameFonts.h"

TextManager* TextManager::instance_ = nullptr;

TextManager* TextManager::Instance() {
  if (instance_ == nullptr) instance_ = new TextManager();
  return instance_;
}

void TextManager::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

TextManager::~TextManager() { delete font_; }

void TextManager::CreateFont() {
  if (font_ == nullptr) font_ = new ArialBoldFont();
}
