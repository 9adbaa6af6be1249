// A peeling drag with two marks of its own: a circle that it may not be pulled out of, and a spot
// that it reports whenever the drag point lies on it. Both are children of the same parent as the
// sheet's pin and drag points, so their local positions are in the sheet's own space.
#pragma once

#include "utilities/fold_drag.h"

namespace kk::Kelmar {

class ModifiedMeshFoldDraggable : public FoldDragOf<ModifiedMeshFoldDraggable> {
 public:
  Event<> OnReachLimitOnce;  // the first time a pull leaves the circle; never again after that
  Event<> OnReachTarget;     // in every frame that ends with the drag point on the target
  // The circle is centred here and passes through the pin point. Without it there is no limit.
  Ref<Object> LimitPointTransform;
  Ref<Object> TargetPointTransform;  // ignored while its object is inactive
  float MinDistanceToTarget = 0.01f;

  bool HasReachedLimit() const { return limitReached_; }

 protected:
  // Unlike the library's sheet, this one refuses a press while it is prevented.
  bool AcceptsPress() const override { return !IsPreventDrag.Value(); }
  Vec2 GrabPoint(Vec2 pressed) const override { return PulledInside(pressed); }
  void OnDragging() override;

 private:
  bool IsBeyondLimit(Vec3 point) const;
  bool limitReached_ = false;
};

}  // namespace kk::Kelmar
