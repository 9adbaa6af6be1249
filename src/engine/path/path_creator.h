#pragma once

#include <vector>

#include "engine/path/polyline.h"
#include "engine/render/renderer.h"

namespace kk {

// A smooth open Bezier path through anchors. It moves with its object.
class PathCreator : public Component {
 public:
  std::vector<Vec3> anchors;  // in the object's space; they may be changed at any time

  std::vector<Vec3> WorldAnchors() const;
  void SetWorldAnchors(const std::vector<Vec3>& points);

  // In the world. `time` is the share of the length travelled, held at the ends.
  Vec3 PointAtTime(float time) const;
  const Polyline& LocalLine() const;

 private:
  mutable std::vector<Vec3> lineAnchors_;  // what `line_` was made from
  mutable Polyline line_;
};

// Draws a band along a path: a hose, a rope or a road. It follows the path by itself.
class RoadMeshCreator : public Renderer {
 public:
  Ref<PathCreator> path;   // the one on its own object when not set
  float width = 0.4f;      // world units
  Sprite sprite;           // a tile, repeated along the band; plain `color` without one
  float outlineWidth = 0;  // added on each side
  Color outlineColor{0.29f, 0.2f, 0.25f};

  Rect LocalBounds() const override;
  void Draw(Pen& pen) const override;

 private:
  Polyline WorldLine() const;
};

}  // namespace kk
