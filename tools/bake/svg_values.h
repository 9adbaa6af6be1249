// The values of SVG attributes. A malformed one throws, naming its element's line.
#pragma once

#include <glm/mat3x3.hpp>
#include <optional>

#include "bake/xml.h"
#include "engine/base/math.h"

namespace kk::bake {

std::vector<float> Numbers(const Element& element, std::string_view attribute);
// Exactly `count` numbers.
std::vector<float> Numbers(const Element& element, std::string_view attribute, size_t count);

float Number(const Element& element, std::string_view attribute);  // 0 when absent
float PositiveNumber(const Element& element, std::string_view attribute, float fallback);
std::optional<Vec2> Point(const Element& element, std::string_view attribute);
std::optional<Rect> Box(const Element& element, std::string_view attribute);  // "x y width height"

glm::mat3 Transform(const Element& element);

// The ids that a node itself points at, by href or url(#id).
std::vector<std::string> References(const Element& node);

}  // namespace kk::bake
