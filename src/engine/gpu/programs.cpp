/*
 * Makes shader programs out of two fixed sources with a few #define lines in front, and selects
 * one for each DrawState. Programs::Use reduces the state to a Features key, builds that key's
 * program if the map has none, and sets the uniforms that change between batches. The programs
 * stay until the Programs object is destroyed, which needs their context to be current.
 */
#include "engine/gpu/programs.h"

#include "engine/base/error.h"

namespace kk::gpu {
namespace {

// Positions arrive in clip space already. The locations must equal kPositionAttribute,
// kUvAttribute and kColorAttribute, and TINT must be the same in both shaders or they do not link.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
TINT out vec4 tint;

void main() {
  gl_Position = position;
  uv = vertexUv;
  tint = vertexColor;
})";

// ramp makes t a linear function of uv. SHINE is strongest where t is 0, with 0.75 of the way to
// white, and ends where it reaches 1 or -1; white is color.aaa because colours are premultiplied.
// CUT divides t by its change per pixel, which gives a distance in pixels: half a pixel inside the
// edge keeps 0.5. An outsideMask of 0 keeps the mask's alpha a, and 1 keeps 1 - a.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec2 maskOrigin;
uniform float outsideMask;
uniform vec3 ramp;
in vec2 uv;
TINT in vec4 tint;
out vec4 color;

const float kShineStrength = 0.75;

void main() {
  color = tint;
#if TEXTURED
  color *= texture(picture, uv, MIPMAP_BIAS);
#endif
  float t = dot(ramp, vec3(uv, 1.0));
#if SHINE
  color.rgb = mix(color.rgb, color.aaa, kShineStrength * (1.0 - smoothstep(0.3, 1.0, abs(t))));
#elif PALE
  color.rgb = mix(color.rgb, color.aaa, t);
#elif CUT
  color *= clamp(t / max(fwidth(t), 1e-6), 0.0, 1.0);
#endif
#if MASKED
  color *= abs(outsideMask - texelFetch(mask, ivec2(gl_FragCoord.xy - maskOrigin), 0).a);
#endif
})";

void Attach(GLuint program, GLenum kind, const std::string& source) {
  // #version has to come before the defines that source begins with.
  const char* parts[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, std::size(parts), parts, nullptr);
  // A shader that does not compile makes the link fail, where LinkProgram checks.
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on with the program.
}

}  // namespace

GLuint LinkProgram(const std::string& vertexSource, const std::string& fragmentSource) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, vertexSource);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  char message[512] = "";
  glGetProgramInfoLog(program, sizeof message, nullptr, message);
  glDeleteProgram(program);
  Fail("the graphics driver refused a shader: {}", message);
}

Programs::~Programs() {
  for (const auto& [features, program] : programs_) glDeleteProgram(program.id);
}

Programs::Program Programs::Build(const Features& features) {
  std::string defines;
  const auto define = [&](const char* name, auto value) {
    defines += fmt::format("#define {} {}\n", name, value);
  };
  define("TINT", features.even ? "flat" : "smooth");
  define("MIPMAP_BIAS", DrawState::kMipmapBias);
  // As an int, because fmt would write a bool as a word, which #if cannot evaluate.
  define("TEXTURED", int{features.textured});
  define("MASKED", int{features.masked});
  define("SHINE", int{features.effect == DrawState::Effect::Shine});
  define("PALE", int{features.effect == DrawState::Effect::Pale});
  define("CUT", int{features.effect == DrawState::Effect::Cut});
  const GLuint id = LinkProgram(defines + kVertexShader, defines + kFragmentShader);
  // glUniform1i writes to the program in use, which then keeps the value, so the units are set
  // just once.
  glUseProgram(id);
  glUniform1i(glGetUniformLocation(id, "picture"), kPictureUnit);
  glUniform1i(glGetUniformLocation(id, "mask"), kMaskUnit);
  return {id, glGetUniformLocation(id, "ramp"), glGetUniformLocation(id, "maskOrigin"),
          glGetUniformLocation(id, "outsideMask")};
}

void Programs::Use(const DrawState& state, Vec2 origin) {
  const Features features{state.texture != nullptr, state.evenMipmap.has_value(),
                          state.mask != DrawState::kNoMask, state.effect};
  // Build runs before anything is stored, so if it throws, the map has no entry for these
  // features.
  if (!programs_.contains(features)) programs_.emplace(features, Build(features));
  const Program& program = programs_.at(features);
  glUseProgram(program.id);
  // A uniform that the variant does not use has location -1, which glUniform ignores.
  glUniform3f(program.ramp, state.ramp.x, state.ramp.y, state.ramp.z);
  glUniform2f(program.maskOrigin, origin.x, origin.y);
  glUniform1f(program.outsideMask, state.outsideMask);
}

}  // namespace kk::gpu
