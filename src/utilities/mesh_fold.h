#pragma once

#include "engine/scene/object.h"
#include "utilities/geometry.h"

namespace kk {

// A rectangular sheet, around its object's origin, with a part folded over. The point of it that
// lies at the pin point when it is flat has been carried to the drag point, so the fold runs half
// way between the two. It fills the MeshRenderer of its object. All points are in local space.
class MeshFold : public Component {
 public:
  static constexpr Vec3 MainNormal{0, 0, 1}, BackNormal{0, 0, -1};
  // Given to a renderer that has neither a back picture nor a pallor of its own.
  static constexpr float kBackPallor = 0.55f;

  Vec2 bound{0};  // its size; left at zero, that of the renderer's sprite
  Ref<Object> pinPointTransform, dragPointTransform;  // direct children
  Ref<Object> detachPointTransform;  // optional: no fold can be made that lifts this point
  Vec2 currentPinPoint{0}, currentDragPoint{0};  // as of the last GenerateMesh()
  bool isAutoUpdateMeshWhenPinPointOrDragPointChange = false;

  // When no fold can be made, they return false and the last one stays in view.
  bool GenerateMesh();
  bool GenerateMesh(Vec2 size, Vec2 pinPoint, Vec2 dragPoint);

  Vec2 PinPoint() const { return Vec2(pinPointTransform->LocalPosition()); }
  Vec2 DragPoint() const { return Vec2(dragPointTransform->LocalPosition()); }
  WorldPlane MeshPlane() const { return meshPlane_; }  // as of the last GenerateMesh()

  // The fold line is that of the last attempt, whether or not it succeeded.
  float GetDistancToFoldLine(Vec2 point) const;
  Vec2 GetProjectedPointToFoldLine(Vec2 point) const;
  Vec2 GetMirrorPointByFoldLine(Vec2 point) const;

  bool IsPointInsideBound(Vec2 point) const { return IsPointInsideExtrudedBound(point, 0); }
  bool IsPointInsideExtrudedBound(Vec2 point, float extrudedRadius) const;
  Vec2 ClampPointToBound(Vec2 point, float extrudedRadius) const;

 private:
  void OnCreate() override;
  void OnStart() override { GenerateMesh(); }
  void OnUpdate() override;

  Rect Area(float margin) const { return Rect::FromCenter(Vec2(0), bound).Expanded(margin); }

  Vec2 _foldLineCenter{0}, _foldLineDirectionNorm{0};
  WorldPlane meshPlane_;
};

// Whether `point` is strictly nearer to `a` than to `b`.
inline bool IsNearerTo(Vec2 point, Vec2 a, Vec2 b) {
  return SqrLength(point - a) < SqrLength(point - b);
}

}  // namespace kk
