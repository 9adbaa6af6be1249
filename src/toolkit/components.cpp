/*
 * Helpers for finding components, placing prefab copies, shaping curves and reading layer masks.
 */
#include "toolkit/components.h"

#include <algorithm>
#include <cmath>

#include "toolkit/hierarchy.h"

namespace kk::QxExtensionMethods {

bool HasComponent(Ref<const Object> obj, const std::type_info& ClassType) {
  return std::ranges::any_of(obj->GetAll<Component>(), [&](Ref<Component> ref) {
    // typeid needs the component itself, not the Ref, to yield its dynamic class. A class derived
    // from ClassType does not count.
    const Component& component = *ref;
    return typeid(component) == ClassType;
  });
}

Ref<Object> InstantiatePrefab(Ref<Object> go, Ref<Object> itemPrefab, bool resetScale,
                              bool resetPos) {
  // Checked before the copy is made, so that a failure leaves no stray object in the scene.
  if (!go) Fail("there is no object to put the copy under");
  const Ref<Object> item = Instantiate(itemPrefab);
  item->SetParent(go);
  ZeroToParent(item, resetPos, false, resetScale);
  return item;
}

void SetTangents(Curve& curve, int index, float inTangent, float outTangent) {
  Keyframe& key = curve.keys.at(index);
  key.inTangent = inTangent;
  key.outTangent = outTangent;
}

// Starts steep and levels off at the second key. With one key alone, the first call has already
// changed it when the second throws.
void EaseIn(Curve& curve) {
  SetTangents(curve, 0, 2, 2);
  SetTangents(curve, 1, 0, 0);
}

void EaseOut(Curve& curve) {
  SetTangents(curve, 0, 0, 0);
  SetTangents(curve, 1, 2, 2);
}

// A lone bit 256 gives 8. The mask must hold one layer: 6, which is layers 1 and 2, would round to
// 3.
int ToLayer(LayerMask layerMask) {
  if (layerMask.bits == 0) Fail("an empty mask has no layer");
  return RoundToInt(std::log2(static_cast<float>(layerMask.bits)));
}

}  // namespace kk::QxExtensionMethods
