#include "utilities/painted_skeleton.h"

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(OverrideSpineMaterialFromPaint3d, Component, skeletonRenderer, materialCloner, SetUp);

void OverrideSpineMaterialFromPaint3d::SetUp() {
  skeletonRenderer->AddMaterialOverride(materialCloner->Source(), materialCloner->Current());
}

}  // namespace kk
