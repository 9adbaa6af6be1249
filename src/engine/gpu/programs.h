#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>

#include "engine/render/draw_list.h"

namespace kk::gpu {

inline constexpr GLuint kPositionAttribute = 0, kUvAttribute = 1, kColorAttribute = 2;
inline constexpr GLint kPictureUnit = 0, kMaskUnit = 1;

// Throws with the driver's message.
GLuint LinkProgram(const std::string& vertexSource, const std::string& fragmentSource);

// One small program for each combination of features, made when it is first needed: a software
// rasteriser pays for every instruction at every pixel.
class Programs {
 public:
  Programs() = default;
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;
  ~Programs();

  // `origin` is the framebuffer's pixel at the picture's bottom left.
  void Use(const DrawState& state, Vec2 origin);

 private:
  struct Features {
    bool textured, even, masked;
    DrawState::Effect effect;

    auto operator<=>(const Features&) const = default;
  };
  struct Program {
    GLuint id;
    GLint ramp, maskOrigin, outsideMask;
  };

  static Program Build(const Features& features);

  std::map<Features, Program> programs_;
};

}  // namespace kk::gpu
