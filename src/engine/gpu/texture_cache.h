#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <optional>

#include "engine/content/assets.h"
#include "engine/render/draw_list.h"

namespace kk::gpu {

// A new, bound, bilinear texture; undefined inside when the bitmap has only a size.
GLuint MakeTexture(const Bitmap& bitmap, bool repeats = false, int coarsestMipmap = 0);

// How many of a texture's finest mipmaps a picture that many pixels wide can do without, when the
// art is drawn for a screen `designWidth` wide and the texture keeps mipmaps down to `coarsest`.
int SkippedMipmaps(float designWidth, int pictureWidth, int width, int height, int coarsest);

// The GPU's copies of the textures that are being drawn.
class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // Uploads it when it is new or has changed. One that cannot be read is logged, and drawn clear.
  // Without a `mipmap`, each pixel picks its own.
  void Bind(const std::shared_ptr<const Texture>& texture, std::optional<int> mipmap);

  // Before a frame's first upload: frees what it does not draw beyond the budget, so that a new
  // scene's textures do not come in while all of the old one's are still held.
  void BeginFrame(const DrawList& list);
  // Frees what no longer exists, and the longest unused beyond a budget.
  void EndFrame();

  size_t Bytes() const;

 private:
  struct Entry {
    GLuint id = 0;
    uint32_t revision = 0;
    int coarsestMipmap = 0;  // of those it holds
    int skipped = 0;         // finest mipmaps that it leaves out
    // The finest mipmap that it has been drawn with; once drawn larger, it keeps what it needs.
    int finestDrawn = DrawState::kCoarsestMipmap;
    size_t bytes = 0;
    uint64_t lastFrame = 0;
    // As last set on it, so that an unchanged sampler is not set again.
    GLint baseLevel = 0, minFilter = GL_LINEAR;
  };
  using Entries = std::map<std::weak_ptr<const Texture>, Entry, std::owner_less<>>;

  void Upload(const Texture& texture, Entry& entry) const;
  void NoteFinestDrawn(const DrawList& list, const DrawBatch& batch);
  void FreeIdle();
  Entries::iterator Free(Entries::iterator entry);

  Entries entries_;
  uint64_t frame_ = 0;
  int pictureWidth_ = 0;
};

}  // namespace kk::gpu
