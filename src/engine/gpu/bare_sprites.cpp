#include "engine/gpu/bare_sprites.h"

#include <GLES3/gl3.h>

#include "engine/gpu/programs.h"
#include "engine/gpu/texture_cache.h"

namespace kk::gpu {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() {
  gl_Position = vec4(corner.xy, 0.0, 1.0);
  uv = corner.zw;
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform vec4 tint;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv) * tint; })";

constexpr int kQuadCorners = 6;

}  // namespace

struct BareSprites::State {
  void AddQuad(Vec2 center, Vec2 size) {
    static const Vec2 kCorners[kQuadCorners] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (const Vec2& corner : kCorners) {
      const Vec2 clip = (center + (corner - 0.5f) * size) / screen * 2.f - 1.f;
      corners.emplace_back(clip, corner.x, 1 - corner.y);
    }
  }

  Vec2 screen, pictureSize;
  Color tint;
  GLuint backdrop, picture;
  GLuint program = LinkProgram(kVertexShader, kFragmentShader);
  GLuint vertexArray = 0, buffer = 0;
  std::vector<Vec4> corners;
};

BareSprites::BareSprites(const Bitmap& backdrop, const Bitmap& picture, Color tint)
    : state_(new State{Vec2(backdrop.width, backdrop.height), Vec2(picture.width, picture.height),
                       tint.WithAlpha(1) * tint.a, MakeTexture(backdrop), MakeTexture(picture)}) {
  glGenVertexArrays(1, &state_->vertexArray);
  glGenBuffers(1, &state_->buffer);
}

BareSprites::~BareSprites() {
  glDeleteBuffers(1, &state_->buffer);
  glDeleteVertexArrays(1, &state_->vertexArray);
  glDeleteProgram(state_->program);
  for (const GLuint texture : {state_->backdrop, state_->picture}) glDeleteTextures(1, &texture);
}

void BareSprites::Paint(std::span<const Vec2> centers) {
  State& s = *state_;
  s.corners.clear();
  s.AddQuad(s.screen / 2.f, s.screen);
  for (const Vec2& center : centers) s.AddQuad(center, s.pictureSize);

  glViewport(0, 0, s.screen.x, s.screen.y);
  glBindVertexArray(s.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, s.buffer);
  glBufferData(GL_ARRAY_BUFFER, s.corners.size() * sizeof(Vec4), s.corners.data(), GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
  glUseProgram(s.program);
  const GLint tint = glGetUniformLocation(s.program, "tint");

  glDisable(GL_BLEND);
  glUniform4f(tint, 1, 1, 1, 1);
  glBindTexture(GL_TEXTURE_2D, s.backdrop);
  glDrawArrays(GL_TRIANGLES, 0, kQuadCorners);

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUniform4f(tint, s.tint.r, s.tint.g, s.tint.b, s.tint.a);
  glBindTexture(GL_TEXTURE_2D, s.picture);
  glDrawArrays(GL_TRIANGLES, kQuadCorners, s.corners.size() - kQuadCorners);
}

}  // namespace kk::gpu
