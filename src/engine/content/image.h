// Bitmaps as bytes. Decoding throws when the bytes are not what they should be.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/assets.h"

namespace kk {

inline constexpr int kMaxTextureSize = 8192;  // pixels a side

// Throws unless a texture can have that size.
void CheckTextureSize(int width, int height);

// PNG holds straight alpha; these convert from and to a bitmap's premultiplied alpha.
std::string EncodePng(const Bitmap& bitmap);
Bitmap DecodePng(std::string_view bytes);

// The package's own format: the pixels as the GPU takes them, in one Zstandard frame. Flat art
// shrinks about as well as in a PNG, and unpacks many times faster.
std::string EncodeTexture(const Bitmap& bitmap);
Bitmap DecodeTexture(std::string_view bytes, int width, int height);

}  // namespace kk
