#pragma once

#include <memory>
#include <string_view>

#include "engine/base/color.h"
#include "engine/content/assets.h"

namespace kk {

namespace colors {
inline constexpr Color kInk{0.290f, 0.2f, 0.251f};  // of outlines, shadows and text
}  // namespace colors

enum class Shader {
  Default,
  Additive,  // adds light: glows and sparks
  Shine,     // a slanted band of light at `shineLocation`
  Fill,      // shows only what lies below a surface at `clipUvUp`, turned by `rotation`
};

// How a renderer's picture is shaded. Each renderer has its own, by value.
struct Material {
  Shader shader = Shader::Default;
  Color color;  // multiplies everything drawn

  // "_ShineLocation": the band enters on the left at 0 and has left on the right at 1.
  float shineLocation = 0;
  float clipUvUp = 1;  // "_ClipUvUp": 1 is full, 0 is empty
  float rotation = 0;  // "_Rotation": degrees

  // When set, it is drawn in place of the sprite's picture, stretched over the same quad.
  std::shared_ptr<const Texture> texture;

  // By the names quoted above. Any other name throws.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  bool operator==(const Material&) const = default;
};

}  // namespace kk
