#pragma once

#include "engine/physics2d/rigidbody.h"
#include "engine/pointer/pointer.h"
#include "engine/render/guides.h"

namespace kk {

// A handle that slides along a line. Held low for long enough, it brings its parent down.
class DragBone : public Component, public PointerListener, public GuideDrawer {
 public:
  Ref<Object> boneDrag, boneTarget;
  Vec2 dragDirection;
  float limitLowerY = 0, limitUpperY = 0;  // world
  Ref<Object> parent;                      // what falls
  std::vector<Ref<Object>> shits;          // shown after a while
  float cdTime = 0;                        // seconds still to be held below the lower limit
  bool IsFinished = false;

  Routine IEStart();

 private:
  void OnStart() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnDrawGuides() override;

  Vec3 mOffset;
  Vec2 initPos;
};

// A body that is led by the pointer.
class WormController : public Component, public PointerListener {
 public:
  Ref<Rigidbody2D> Rb;

 private:
  void OnCreate() override { Rb = Get<Rigidbody2D>(); }
  void OnPointerDown() override;
  void OnPointerDrag() override;

  Vec2 _offsetDragKinematic;
};

}  // namespace kk
