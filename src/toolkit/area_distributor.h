#pragma once

#include <vector>

#include "engine/physics2d/collider.h"
#include "engine/render/guides.h"
#include "toolkit/float_range.h"

namespace kk {

// Scatters copies of a prefab, as its children, over a jittered grid. Cells that fall outside the
// area make none, so there may be fewer than `minObjects`.
class AreaDistributor : public Component, public GuideDrawer {
 public:
  Ref<Object> prefab;
  Ref<PolygonCollider2D> spawnArea;
  int minObjects = 10, maxObjects = 100;  // both included
  FloatRange rotationRange;               // degrees
  bool spawnOnStart = true;
  float randomnessFactor = 0.5f;  // the jitter's radius, in cells
  std::vector<Ref<Object>> spawnedObjects;

  void SpawnObjects();  // in place of the last ones

 protected:
  void OnStart() override;
  void OnDrawGuides() override;
};

}  // namespace kk
