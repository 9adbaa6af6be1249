#pragma once

#include "engine/animation/skeleton.h"
#include "engine/paint/paintable.h"

namespace kk {

// Has a skeleton drawn with the painted clone of one of its materials.
class OverrideSpineMaterialFromPaint3d : public Component {
 public:
  Ref<Skeleton> skeletonRenderer;
  Ref<MaterialCloner> materialCloner;

  void SetUp();  // once, when the painting is set up
};

}  // namespace kk
