#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/solid_shape.h"

namespace kk {

class Camera;

enum class SolidFace { Left, Right, Bottom, Top, Front, Back };  // -x, +x, -y, +y, -z, +z

// A lit toy block. Solids hide each other by depth, and so do flat renderers of their layer and
// order; flat renderers of another order are simply under or over them.
class Solid : public Renderer {
 public:
  SolidShape shape = SolidShape::Box;
  Vec3 center;
  Vec3 size{1};            // of the box that it fills, in local units
  float rounding = 0.08f;  // the radius of a box's or cylinder's edges
  float outline = 5;       // the ink line's width, in Screen pixels

  // A picture stretched over those sides of its box, or over a plane; a tile is repeated. It is
  // tinted by the material's colour, but not by `color`.
  Sprite sprite;
  std::vector<SolidFace> faces{SolidFace::Front};

  bool castsShadow = true;
  bool receivesShadows = false;  // on the side of its box that catches the most light

  Rect LocalBounds() const override;
  void Draw(Pen& pen) const override;  // alone, as the main camera sees it

  // Solids that are drawn together cast shadows on each other.
  static void DrawTogether(std::span<const Solid* const> solids, const Camera& camera, Pen& pen);
};

}  // namespace kk
