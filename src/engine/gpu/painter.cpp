/*
 * Draws a DrawList from one vertex and one index buffer: first each mask into a texture of its
 * own, then the visible batches into the framebuffer that was bound on entry. Paint wraps this in
 * the texture cache's BeginFrame and EndFrame, and State::Apply turns a batch's DrawState into a
 * program, bindings and switches just before its draw call. The vertex layout and the blend and
 * depth functions are set once, in the constructor, so other code in the same context must leave
 * them as they are.
 */
#include "engine/gpu/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <deque>

#include "engine/gpu/programs.h"
#include "engine/gpu/texture_cache.h"

namespace kk::gpu {
namespace {

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// The vertex array records the layout together with the buffer bound to GL_ARRAY_BUFFER at this
// moment. Types other than GL_FLOAT are normalized: a colour byte of 255 reaches the shader as
// 1.0.
void Describe(GLuint attribute, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawVertex),
                        reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer);
  glBufferData(target, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

// Masks are textures, not stencils, so that their edges are as smooth as their sprites'.
class MaskTarget {
 public:
  MaskTarget() { glGenFramebuffers(1, &framebuffer_); }
  // A copy would delete the same GL names a second time.
  MaskTarget(const MaskTarget&) = delete;
  MaskTarget& operator=(const MaskTarget&) = delete;
  ~MaskTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
  }

  void BeginDrawing(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The texture is kept from frame to frame until the picture's size changes.
    if (size_ != std::pair(width, height)) {
      size_ = {width, height};
      glDeleteTextures(1, &texture_);
      texture_ = MakeTexture({width, height});
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void BindForReading() const {
    glActiveTexture(GL_TEXTURE0 + kMaskUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // TextureCache::Bind and MakeTexture bind to whichever unit is active, so the picture's has to
    // be active again.
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
  }

 private:
  GLuint texture_ = 0, framebuffer_ = 0;
  std::pair<int, int> size_;
};

}  // namespace

struct Painter::State {
  void Upload(const DrawList& list) const {
    glBindVertexArray(vertexArray);
    Fill(GL_ARRAY_BUFFER, vertexBuffer, list.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, list.indices);
  }

  void DrawMasks(const DrawList& list) {
    // Targets are reused by position; a list with fewer masks frees those at the end.
    masks.resize(list.masks.size());
    if (masks.empty()) return;
    // The caller's framebuffer need not be number 0, so it is asked for and bound again after the
    // masks.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    for (size_t i = 0; i < masks.size(); ++i) {
      masks[i].BeginDrawing(list.width, list.height);
      // A mask's texture begins at the picture's bottom left, so no origin is added here; the
      // fragment shader subtracts it when reading.
      Draw(list, list.masks[i], {});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target);
  }

  void Draw(const DrawList& list, const std::vector<DrawBatch>& batches, Vec2 origin) {
    glViewport(origin.x, origin.y, list.width, list.height);
    for (const DrawBatch& batch : batches) {
      Apply(batch.state, origin);
      // GL wants the offset into the index buffer in bytes: a firstIndex of 6 becomes 24.
      glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    }
    // Both would get in the way of the next clearing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
  }

  void Apply(const DrawState& state, Vec2 origin) {
    programs.Use(state, origin);
    if (state.texture) textures.Bind(state.texture, state.evenMipmap);
    if (state.mask != DrawState::kNoMask) masks.at(state.mask).BindForReading();
    Switch(GL_BLEND, !state.opaque);
    Switch(GL_DEPTH_TEST, state.depth != DrawState::Depth::Ignore);
    glDepthMask(state.depth == DrawState::Depth::TestAndWrite);
    Switch(GL_SCISSOR_TEST, state.clip.has_value());
    if (const auto& clip = state.clip) {
      // The clip counts from the picture's corner, glScissor from the framebuffer's: with an
      // origin x of 100, a clip at 20 starts at 120.
      glScissor(origin.x + clip->x, origin.y + clip->y, clip->width, clip->height);
    }
  }

  GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
  Programs programs;
  TextureCache textures;
  // A deque grows and shrinks at its end without moving the other elements, and a MaskTarget
  // cannot be moved.
  std::deque<MaskTarget> masks;
};

Painter::Painter() : state_(std::make_unique<State>()) {
  glGenVertexArrays(1, &state_->vertexArray);
  glGenBuffers(1, &state_->vertexBuffer);
  glGenBuffers(1, &state_->indexBuffer);
  // Leaves the vertex array and both buffers bound, as the calls of Describe need.
  state_->Upload({});
  Describe(kPositionAttribute, 4, GL_FLOAT, offsetof(DrawVertex, position));
  Describe(kUvAttribute, 2, GL_FLOAT, offsetof(DrawVertex, uv));
  Describe(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
  // Colours count as premultiplied: one with an alpha of 0.25 is added to 0.75 of what lies behind
  // it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

Painter::~Painter() {
  // The programs, textures and masks delete theirs when state_ goes, after this body, so the
  // context must be current until then.
  glDeleteVertexArrays(1, &state_->vertexArray);
  glDeleteBuffers(1, &state_->vertexBuffer);
  glDeleteBuffers(1, &state_->indexBuffer);
}

void Painter::Paint(const DrawList& list, int left, int bottom) {
  // Comes first because it also notes the picture's width, by which Bind decides how many mipmaps
  // to upload.
  state_->textures.BeginFrame(list);
  state_->Upload(list);
  state_->DrawMasks(list);

  const bool usesDepth = std::ranges::any_of(list.batches, [](const DrawBatch& batch) {
    return batch.state.depth != DrawState::Depth::Ignore;
  });
  glClearColor(list.background.r, list.background.g, list.background.b, 1);
  // glClear ignores the viewport, so the background also covers what lies around the picture.
  glClear(GL_COLOR_BUFFER_BIT | (usesDepth ? GL_DEPTH_BUFFER_BIT : 0));
  state_->Draw(list, list.batches, Vec2(left, bottom));
  state_->textures.EndFrame();
}

size_t Painter::TextureBytes() const { return state_->textures.Bytes(); }

}  // namespace kk::gpu
