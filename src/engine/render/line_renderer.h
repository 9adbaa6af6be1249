#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/render/renderer.h"

namespace kk {

// A line through points, with round joins. Its width is in world units, whatever the scale.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;  // Otherwise the points are local.
  bool roundCaps = true;
  float widthMultiplier = 0.1f;
  // Over the length, from 0 to 1, read at the points. They multiply the width and the colour.
  Curve widthCurve = Curve::Constant(1);
  Gradient colorGradient;
  // Its width runs along the line: stretched, or repeated in proportion when it is a tile.
  Sprite sprite;

  Rect LocalBounds() const override;
  void Draw(Pen& pen) const override;

 private:
  std::vector<Vec3> WorldPositions() const;
};

}  // namespace kk
