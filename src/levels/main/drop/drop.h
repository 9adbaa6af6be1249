// Two things are dropped into place, and then a lever is pulled down: toast.
#pragma once

#include <array>

#include "core/level_base.h"
#include "engine/animation/animator.h"
#include "toolkit/drag_object.h"

namespace kk {

class Level18 : public LevelBase {
 public:
  Ref<Animator> animDrop;  // enabled at the end
  Ref<DragObject2D> drag;  // disabled in the scene until both drops have happened
  Ref<Object> faceOn, faceOff;
  float minY = 11.7f;  // world y below which the dragged object wins
  std::array<bool, 2> dropped{};

  void OnDrop(int index);  // 0 or 1, once for each thing dropped

 protected:
  void OnUpdate() override;
};

}  // namespace kk
