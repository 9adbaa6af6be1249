#include "engine/gpu/texture_cache.h"

#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/screen.h"

namespace kk::gpu {
namespace {

constexpr size_t kIdleBudget = 8 << 20;  // bytes kept for textures that may come back
// Smaller ones cost little, and their mipmaps are the first to blur.
constexpr int kSmallestSkipped = 64;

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

// The next mipmap, filtered as the driver's own are: each pixel is the blend of those around its
// centre, so that an even side averages pairs.
Bitmap Halve(const Bitmap& bitmap) {
  struct Tap {
    int first, second;
    uint32_t weight;  // of the second, in 256ths
  };
  const auto taps = [](int from, int to) {
    std::vector<Tap> result(to);
    for (int i = 0; i < to; ++i) {
      const float at = std::max((i + 0.5f) * from / to - 0.5f, 0.f);
      const int first = std::min(static_cast<int>(at), from - 1);
      const auto weight = static_cast<uint32_t>(std::lround((at - first) * 256));
      result[i] = {first, std::min(first + 1, from - 1), weight};
    }
    return result;
  };
  Bitmap half{std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1), {}};
  half.pixels.resize(size_t{4} * half.width * half.height);
  const auto columns = taps(bitmap.width, half.width), rows = taps(bitmap.height, half.height);
  const auto blend = [](uint32_t a, uint32_t b, uint32_t weight) {
    return (a * (256 - weight) + b * weight + 128) >> 8;
  };
  uint8_t* out = half.pixels.data();
  for (const Tap& row : rows) {
    const uint8_t* above = bitmap.pixels.data() + size_t{4} * bitmap.width * row.first;
    const uint8_t* below = bitmap.pixels.data() + size_t{4} * bitmap.width * row.second;
    for (const Tap& column : columns) {
      for (int channel = 0; channel < 4; ++channel) {
        const int left = 4 * column.first + channel, right = 4 * column.second + channel;
        *out++ = static_cast<uint8_t>(blend(blend(above[left], above[right], column.weight),
                                            blend(below[left], below[right], column.weight),
                                            row.weight));
      }
    }
  }
  return half;
}

// The finest mipmap that the pixels of these triangles may pick. Where they lean away from the
// viewer, the nearest part counts for all.
int FinestMipmap(const DrawList& list, const DrawBatch& batch, Vec2 texels) {
  const Vec2 toPixels = Vec2(list.width, list.height) / 2.f;
  int finest = DrawState::kCoarsestMipmap;
  for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount && finest > 0;
       i += 3) {
    const DrawVertex* corner[3];
    float nearest = std::numeric_limits<float>::max(), farthest = 0;
    for (int c = 0; c < 3; ++c) {
      corner[c] = &list.vertices[list.indices[i + c]];
      nearest = std::min(nearest, corner[c]->position.w);
      farthest = std::max(farthest, corner[c]->position.w);
    }
    if (!(nearest > 0)) return 0;
    const auto pixel = [&](int c) {
      return Vec2(corner[c]->position) / corner[c]->position.w * toPixels;
    };
    const Vec2 p1 = pixel(1) - pixel(0), p2 = pixel(2) - pixel(0);
    const Vec2 t1 = (corner[1]->uv - corner[0]->uv) * texels,
               t2 = (corner[2]->uv - corner[0]->uv) * texels;
    const float area = p1.x * p2.y - p2.x * p1.y;
    if (std::abs(area) < 1e-6f) continue;
    // Texels per pixel along the picture's x and y.
    const Vec2 alongX = (t1 * p2.y - t2 * p1.y) / area, alongY = (t2 * p1.x - t1 * p2.x) / area;
    const float texelsPerPixel = std::max(Length(alongX), Length(alongY)) * nearest / farthest;
    // As the driver picks: the level nearest log2 of it, with the same bias as the pen's.
    const float level = std::log2(texelsPerPixel) + DrawState::kMipmapBias - 0.5f;
    finest = std::min(finest, std::max(static_cast<int>(std::ceil(level)), 0));
  }
  return finest;
}

}  // namespace

int SkippedMipmaps(float designWidth, int pictureWidth, int width, int height, int coarsest) {
  if (pictureWidth <= 0 || std::min(width, height) < kSmallestSkipped) return 0;
  const int fewer = static_cast<int>(std::floor(std::log2(designWidth / pictureWidth)));
  return std::clamp(fewer, 0, coarsest);
}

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
  const GLint baseLevel = std::clamp(mipmap.value_or(0) - entry.skipped, 0, entry.coarsestMipmap);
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

void TextureCache::Upload(const Texture& texture, Entry& entry) const {
  auto bitmap = PixelsOf(texture);
  const int halvings = std::bit_width<unsigned>(std::max(bitmap->width, bitmap->height)) - 1;
  // A texture that has changed once will change again, so mipmaps would be wasted on it.
  const int coarsest = texture.revision == 0 ? std::min(halvings, DrawState::kCoarsestMipmap) : 0;
  // A picture narrower than the art's screen never picks the finest mipmaps of what is drawn at
  // its own size or smaller; the software driver would keep them in memory all the same.
  entry.skipped = std::min(
      SkippedMipmaps(Screen::kWidth, pictureWidth_, bitmap->width, bitmap->height, coarsest),
      entry.finestDrawn);
  for (int i = 0; i < entry.skipped; ++i) {
    bitmap = std::make_shared<const Bitmap>(Halve(*bitmap));  // and frees the finer one
  }
  entry.coarsestMipmap = coarsest - entry.skipped;
  entry.revision = texture.revision;
  entry.bytes = bitmap->pixels.size() * (entry.coarsestMipmap > 0 ? 4 : 3) / 3;
  glDeleteTextures(1, &entry.id);
  entry.id = MakeTexture(*bitmap, texture.repeats, entry.coarsestMipmap);
  entry.baseLevel = 0;
  entry.minFilter = GL_LINEAR;
}

void TextureCache::BeginFrame(const DrawList& list) {
  pictureWidth_ = list.width;
  const bool maySkip = SkippedMipmaps(Screen::kWidth, list.width, kSmallestSkipped,
                                      kSmallestSkipped, DrawState::kCoarsestMipmap) > 0;
  const auto markDrawn = [&](const std::vector<DrawBatch>& batches) {
    for (const DrawBatch& batch : batches) {
      if (!batch.state.texture) continue;
      if (maySkip && batch.state.texture->revision == 0) NoteFinestDrawn(list, batch);
      const auto entry = entries_.find(batch.state.texture);
      if (entry != entries_.end()) entry->second.lastFrame = frame_;
    }
  };
  markDrawn(list.batches);
  for (const auto& mask : list.masks) markDrawn(mask);
  FreeIdle();
}

void TextureCache::NoteFinestDrawn(const DrawList& list, const DrawBatch& batch) {
  Entry& entry = entries_[batch.state.texture];
  // Only a texture that has left mipmaps out, or may yet, needs to know.
  if (entry.id != 0 ? entry.skipped == 0 : entry.finestDrawn == 0) return;
  const Texture& texture = *batch.state.texture;
  const int finest = batch.state.evenMipmap
                         ? *batch.state.evenMipmap
                         : FinestMipmap(list, batch, Vec2(texture.width, texture.height));
  if (finest >= entry.finestDrawn) return;
  entry.finestDrawn = finest;
  // Drawn larger than it can be now: it comes back with what it needs.
  if (entry.skipped > finest) {
    glDeleteTextures(1, &entry.id);
    entry.id = 0;
  }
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
