#pragma once
#include <string>

#include "Canvas.h"

namespace artgen {

// PNG with straight (non-premultiplied) alpha.
bool WritePng(const std::string& path, const Canvas& canvas);
// Opaque JPEG: the picture is laid over black first, so nothing of the alpha
// survives; no chroma subsampling, so lettering stays crisp.
bool WriteJpeg(const std::string& path, const Canvas& canvas, int quality = 92);

}  // namespace artgen
