#pragma once

#include "engine/scene/object.h"

namespace kk {

// Compares the length of `offset` with `distance`, exactly. Greater and equal together mean "at
// least"; equal alone passes at that very distance only; neither means "less".
bool PassesDistance(Vec3 offset, float distance, bool checksGreater, bool checksEqual);

// Fires one of two events by the object's distance from a target, or else from its parent's origin.
class CheckDistanceAction : public Component {
 public:
  Event<> actionTrue, actionFalse;
  Ref<Object> target;
  bool checksGreater = true, checksEqual = true;
  float distance = 1;
  bool checkOnEnable = true;

  void Check();

 protected:
  void OnEnable() override;
};

}  // namespace kk
