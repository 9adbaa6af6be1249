#include "engine/gpu/texture_cache.h"

#include <malloc.h>

#include <algorithm>
#include <bit>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace kk::gpu {
namespace {

constexpr size_t kIdleBudget = 8 << 20;  // bytes kept for textures that may come back

std::shared_ptr<const Bitmap> PixelsOf(const Texture& texture) {
  try {
    const auto bitmap = texture.pixels ? texture.pixels() : nullptr;
    if (!bitmap || bitmap->pixels.empty() ||
        bitmap->pixels.size() != size_t{4} * bitmap->width * bitmap->height) {
      Fail("its pixels are missing");
    }
    return bitmap;
  } catch (const std::exception& error) {
    log::Error("Cannot draw a texture: {}", error.what());
    return std::make_shared<Bitmap>(Bitmap{1, 1, {0, 0, 0, 0}});
  }
}

}  // namespace

GLuint MakeTexture(const Bitmap& bitmap, bool repeats, int coarsestMipmap) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexStorage2D(GL_TEXTURE_2D, coarsestMipmap + 1, GL_RGBA8, bitmap.width, bitmap.height);
  if (bitmap.pixels.empty()) return texture;

  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
  if (coarsestMipmap > 0) glGenerateMipmap(GL_TEXTURE_2D);
  return texture;
}

TextureCache::~TextureCache() {
  while (!entries_.empty()) Free(entries_.begin());
}

void TextureCache::Bind(const std::shared_ptr<const Texture>& texture, std::optional<int> mipmap) {
  Entry& entry = entries_[texture];
  if (entry.id == 0 || entry.revision != texture->revision) Upload(*texture, entry);
  entry.lastFrame = frame_;
  glBindTexture(GL_TEXTURE_2D, entry.id);
  const GLint baseLevel = std::min(mipmap.value_or(0), entry.coarsestMipmap);
  const GLint minFilter =
      mipmap || entry.coarsestMipmap == 0 ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  // A change of either makes a software driver build the texture's sampler anew.
  if (baseLevel != entry.baseLevel) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, entry.baseLevel = baseLevel);
  }
  if (minFilter != entry.minFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, entry.minFilter = minFilter);
  }
}

void TextureCache::Upload(const Texture& texture, Entry& entry) {
  const auto bitmap = PixelsOf(texture);
  const int halvings = std::bit_width<unsigned>(std::max(bitmap->width, bitmap->height)) - 1;
  // A texture that has changed once will change again, so mipmaps would be wasted on it.
  entry.coarsestMipmap = texture.revision == 0 ? std::min(halvings, DrawState::kCoarsestMipmap) : 0;
  entry.revision = texture.revision;
  entry.bytes = bitmap->pixels.size() * (entry.coarsestMipmap > 0 ? 4 : 3) / 3;
  glDeleteTextures(1, &entry.id);
  entry.id = MakeTexture(*bitmap, texture.repeats, entry.coarsestMipmap);
  entry.baseLevel = 0;
  entry.minFilter = GL_LINEAR;
}

void TextureCache::BeginFrame(const DrawList& list) {
  const auto markDrawn = [&](const std::vector<DrawBatch>& batches) {
    for (const DrawBatch& batch : batches) {
      if (!batch.state.texture) continue;
      const auto entry = entries_.find(batch.state.texture);
      if (entry != entries_.end()) entry->second.lastFrame = frame_;
    }
  };
  markDrawn(list.batches);
  for (const auto& mask : list.masks) markDrawn(mask);
  FreeIdle();
}

void TextureCache::EndFrame() {
  FreeIdle();
  ++frame_;
}

void TextureCache::FreeIdle() {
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
    // A software driver's textures lie in the heap, whose holes would add up from level to level.
    if (idle <= kIdleBudget) malloc_trim(0);
  }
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
