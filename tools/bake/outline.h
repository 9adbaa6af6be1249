#pragma once

#include "engine/content/assets.h"

namespace kk::bake {

using Polygon = std::vector<Vec2>;

// A simple polygon of at most 40 corners around each island of ink, the largest first, in texels
// from the top left and counter-clockwise as seen. Holes and specks are ignored. So is anything
// faint, such as a shadow or a glow, unless there is little else.
std::vector<Polygon> TraceOutline(const Bitmap& bitmap);

}  // namespace kk::bake
