/*
 * Converts bitmaps to and from PNG and Zstandard frames. The encoders first check that the buffer
 * fits the stated size, and the decoders check the size before they allocate pixels. The PNG
 * functions convert the alpha on the way, while the texture functions store the bytes untouched. A
 * texture frame does not carry its width and height here, so the caller must supply them.
 */
#include "engine/content/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zstd.h>

#include <algorithm>

#include "engine/base/error.h"

namespace kk {
namespace {

constexpr int kChannels = 4;
constexpr int kCompressionLevel = 9;

size_t ByteCount(int width, int height) {
  // The check comes first so that the product below stays positive and bounded: at most 8192 *
  // 8192 * 4 = 268435456 bytes.
  CheckTextureSize(width, height);
  return static_cast<size_t>(width) * height * kChannels;
}

void CheckWhole(const Bitmap& bitmap) {
  if (bitmap.pixels.size() != ByteCount(bitmap.width, bitmap.height)) {
    Fail("a bitmap's pixels do not match its size");
  }
}

// Replaces each colour channel by convert(channel, alpha).
template <class Convert>
void ConvertColors(std::vector<uint8_t>& pixels, Convert convert) {
  for (size_t i = 0; i < pixels.size(); i += kChannels) {
    const int alpha = pixels[i + 3];
    // At full alpha, straight and premultiplied colours are equal, so opaque pixels can be
    // skipped.
    if (alpha == 255) continue;
    for (size_t c = i; c < i + 3; ++c) pixels[c] = convert(pixels[c], alpha);
  }
}

}  // namespace

void CheckTextureSize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxTextureSize) {
    Fail("a picture cannot be {} x {} pixels", width, height);
  }
}

std::string EncodePng(const Bitmap& bitmap) {
  CheckWhole(bitmap);
  std::vector<uint8_t> straight = bitmap.pixels;
  ConvertColors(straight, [](int value, int alpha) {
    // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. Zero alpha would divide by zero, and a colour greater than its alpha would exceed 255
    // without the cap.
    return alpha == 0 ? 0 : std::min(255, (value * 255 + alpha / 2) / alpha);
  });
  std::string png;
  const auto append = [](void* to, void* bytes, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
  };
  if (!stbi_write_png_to_func(append, &png, bitmap.width, bitmap.height, kChannels, straight.data(),
                              0)) {
    Fail("cannot encode a PNG");
  }
  return png;
}

Bitmap DecodePng(std::string_view bytes) {
  // stb_image also reads other formats, which this signature test keeps out.
  if (!bytes.starts_with("\x89PNG")) Fail("not a PNG");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  Bitmap bitmap;
  // Reads only the header, so that ByteCount can refuse an excessive size before the whole picture
  // is unpacked.
  if (!stbi_info_from_memory(data, size, &bitmap.width, &bitmap.height, nullptr)) {
    Fail("a damaged PNG");
  }
  const size_t count = ByteCount(bitmap.width, bitmap.height);
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(data, size, &bitmap.width, &bitmap.height, nullptr, kChannels),
      stbi_image_free);
  if (!pixels) Fail("a damaged PNG");
  bitmap.pixels.assign(pixels.get(), pixels.get() + count);
  // Rounds to the nearest value, undoing the example in EncodePng: 128 at alpha 128 gives (16384 +
  // 127) / 255 = 64.
  ConvertColors(bitmap.pixels, [](int value, int alpha) { return (value * alpha + 127) / 255; });
  return bitmap;
}

std::string EncodeTexture(const Bitmap& bitmap) {
  CheckWhole(bitmap);
  // The bound is the worst case for incompressible data, so the buffer is large enough; it is
  // trimmed to the real size below.
  std::string bytes(ZSTD_compressBound(bitmap.pixels.size()), '\0');
  const size_t size = ZSTD_compress(bytes.data(), bytes.size(), bitmap.pixels.data(),
                                    bitmap.pixels.size(), kCompressionLevel);
  if (ZSTD_isError(size)) Fail("cannot encode a texture: {}", ZSTD_getErrorName(size));
  bytes.resize(size);
  return bytes;
}

Bitmap DecodeTexture(std::string_view bytes, int width, int height) {
  Bitmap bitmap{width, height, std::vector<uint8_t>(ByteCount(width, height))};
  const size_t size =
      ZSTD_decompress(bitmap.pixels.data(), bitmap.pixels.size(), bytes.data(), bytes.size());
  // Zstandard reports an error as a huge size, so this one comparison catches both damaged frames
  // and frames that hold too few pixels.
  if (size != bitmap.pixels.size()) Fail("a damaged texture");
  return bitmap;
}

}  // namespace kk
