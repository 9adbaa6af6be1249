#include "engine/gpu/texture_cache.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace kk::gpu {
namespace {

constexpr size_t kIdleBudget = 32 << 20;  // bytes kept for textures that may come back
constexpr GLint kCoarsestMipmap = 3;      // Beyond it, neighbours in an atlas would run together.

std::shared_ptr<const Bitmap> PixelsOf(const Texture& texture) {
  try {
    const auto bitmap = texture.pixels ? texture.pixels() : nullptr;
    if (!bitmap || bitmap->pixels.size() != size_t{4} * bitmap->width * bitmap->height) {
      Fail("its pixels are missing");
    }
    return bitmap;
  } catch (const std::exception& error) {
    log::Error("Cannot draw a texture: {}", error.what());
    return std::make_shared<Bitmap>(Bitmap{1, 1, {0, 0, 0, 0}});
  }
}

}  // namespace

void UploadTexture(const Bitmap& bitmap, bool repeats, bool mipmaps) {
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmaps ? kCoarsestMipmap : 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

TextureCache::~TextureCache() {
  while (!entries_.empty()) Free(entries_.begin());
}

void TextureCache::Bind(const std::shared_ptr<const Texture>& texture) {
  const auto [found, added] = entries_.try_emplace(texture);
  Entry& entry = found->second;
  if (added) glGenTextures(1, &entry.id);
  glBindTexture(GL_TEXTURE_2D, entry.id);
  entry.lastFrame = frame_;
  if (!added && entry.revision == texture->revision) return;

  // A texture that has changed once will change again, so mipmaps would be wasted on it.
  const bool mipmaps = texture->revision == 0;
  const auto bitmap = PixelsOf(*texture);
  UploadTexture(*bitmap, texture->repeats, mipmaps);
  entry.revision = texture->revision;
  entry.bytes = bitmap->pixels.size() * (mipmaps ? 4 : 3) / 3;
}

void TextureCache::EndFrame() {
  size_t idle = 0;
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    if (entry->first.expired()) {
      entry = Free(entry);
      continue;
    }
    if (entry->second.lastFrame != frame_) idle += entry->second.bytes;
    ++entry;
  }
  while (idle > kIdleBudget) {
    const auto oldest =
        std::ranges::min_element(entries_, {}, [](auto& entry) { return entry.second.lastFrame; });
    idle -= oldest->second.bytes;
    Free(oldest);
  }
  ++frame_;
}

size_t TextureCache::Bytes() const {
  size_t bytes = 0;
  for (const auto& [texture, entry] : entries_) bytes += entry.bytes;
  return bytes;
}

TextureCache::Entries::iterator TextureCache::Free(Entries::iterator entry) {
  glDeleteTextures(1, &entry->second.id);
  return entries_.erase(entry);
}

}  // namespace kk::gpu
