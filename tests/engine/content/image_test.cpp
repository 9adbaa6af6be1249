/*
 * Sends one small bitmap through both encoders and back, then gives the decoders damaged input
 * that must throw.
 */
#include "engine/content/image.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace kk {
namespace {

// Four RGBA pixels whose colours never exceed their alpha, as premultiplied ones must not.
const Bitmap kBitmap{2, 2, {255, 0, 0, 255, 10, 64, 128, 128, 0, 0, 0, 0, 1, 2, 3, 3}};

TEST(Image, BothFormatsKeepPremultipliedPixels) {
  EXPECT_EQ(DecodePng(EncodePng(kBitmap)).pixels, kBitmap.pixels);
  EXPECT_EQ(DecodeTexture(EncodeTexture(kBitmap), 2, 2).pixels, kBitmap.pixels);
}

TEST(Image, DamagedBytesAndWrongSizesThrow) {
  const std::string texture = EncodeTexture(kBitmap);
  EXPECT_THROW(DecodeTexture(texture, 2, 1), Error);
  EXPECT_THROW(DecodeTexture(texture, 2, 3), Error);
  EXPECT_THROW(DecodeTexture(texture, -2, -2), Error);
  EXPECT_THROW(DecodeTexture(texture.substr(0, 12), 2, 2), Error);
  EXPECT_THROW(DecodePng(texture), Error);
  // The signature and header chunk of a PNG take 33 bytes, so this cut falls behind them.
  EXPECT_THROW(DecodePng(EncodePng(kBitmap).substr(0, 45)), Error);
  EXPECT_THROW(EncodePng({3, 3, kBitmap.pixels}), Error);
}

}  // namespace
}  // namespace kk
