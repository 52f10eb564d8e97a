#include "game/TextManager.h"

TextManager* TextManager::instance_ = nullptr;

TextManager* TextManager::Instance() {
  if (instance_ == nullptr) instance_ = new TextManager();
  return instance_;
}

void TextManager::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

void TextManager::CreateFont() {}
