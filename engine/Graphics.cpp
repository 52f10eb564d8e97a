#include "engine/Graphics.h"

Graphics* Graphics::instance_ = nullptr;

Graphics::Graphics(int width, int height) : width_(width), height_(height) {}

Graphics* Graphics::Create(int width, int height, const char* /*title*/, bool /*windowed*/,
                           int /*colourDepth*/) {
  if (!instance_) instance_ = new Graphics(width, height);
  return instance_;
}

Graphics* Graphics::Instance() { return instance_; }

void Graphics::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

void Graphics::Present() {}
