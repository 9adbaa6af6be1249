// Handlers that write the points of the collider on their object, so that nobody need type them.
// They do nothing by themselves: bind them to an event, such as a QxDelayedAction's.
#pragma once

#include "engine/scene/object.h"

namespace kk {

// These two copy the first outline of the object's sprite. `detailLevel` runs from 1, every tenth
// point, to 10, all of them.
class AutoEdgeCollider : public Component {
 public:
  int detailLevel = 1;

  void UpdateCollider();
};

class AutoPolygonCollider : public Component {
 public:
  int detailLevel = 1;

  void UpdateCollider();
};

// Replaces each segment of the edge with pieces of a curve through its points.
class EdgeColliderSmoother : public Component {
 public:
  int subdivisions = 2;

  void Smooth();
};

// These two write a closed edge, counter-clockwise around the object's origin.
class EllipseColliderCreator : public Component {
 public:
  float width = 1, height = 2;
  int pointCount = 32;

  void Create() { CreateEllipse(width, height, pointCount); }
  void CreateEllipse(float fullWidth, float fullHeight, int count);
};

class RoundedRectangleColliderCreator : public Component {
 public:
  float width = 1, height = 2;
  int cornerPointCount = 10;
  float roundness = 0.5f;  // the corners' radius, as far as it fits

  void Create() { CreateRoundedRectangle(width, height, cornerPointCount, roundness); }
  void CreateRoundedRectangle(float fullWidth, float fullHeight, int pointsPerCorner, float radius);
};

}  // namespace kk
