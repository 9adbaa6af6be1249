#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace kk {

// Triangles made by code. Those that the viewer sees counter-clockwise show their front.
struct Mesh {
  std::vector<Vec3> vertices;
  // The next three are empty, or hold one entry for each vertex.
  std::vector<Vec2> uv;       // over the sprite: (0, 0) is its bottom left and (1, 1) its top right
  std::vector<Vec3> normals;  // kept for whoever builds the mesh; drawing is unlit
  std::vector<Color> colors;
  std::vector<int> triangles;  // three indices each
};

}  // namespace kk
