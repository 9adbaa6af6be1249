// Beans and the boxes they belong in. A box hears beans of its own type come and go, and tells the
// scene through its events; a body drag of the bean's own does the carrying.
#pragma once

#include "engine/physics2d/collider.h"
#include "engine/physics2d/contact.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/drag_object.h"

namespace kk::WqScripts {

class BeanController : public Component {
 public:
  int typeBean = 0;  // the `typeBox` of the box it belongs in
  Ref<SpriteRenderer> spriteRenderer;

 private:
  void OnCreate() override { spriteRenderer = Get<SpriteRenderer>(); }
};

// A trigger. Beans of other types pass unheard.
class BoxController : public Component, public ContactListener2D {
 public:
  int typeBox = 0;
  Ref<Object> tf;
  Color color;
  Event<Ref<BeanController>> OnAddBeans, OnRemoveBeans;
  bool isDestroy = false;  // pulls the beans it accepts in, out of sight behind it

 private:
  void OnCreate() override { tf = object(); }
  void OnTriggerEnter(Ref<Collider2D> other) override;
  void OnTriggerExit(Ref<Collider2D> other) override;

  Ref<BeanController> Accepted(const Ref<Collider2D>& other) const;
};

// Against the border it only goes up and down; off centre, only up.
class SandalController : public DragObject2D, public ContactListener2D {
 public:
  Ref<Collider2D> colliderBorder;
  Rect startRect;

 private:
  static constexpr float kHighest = 7;  // world y

  void OnStart() override;
  void OnTriggerEnter(Ref<Collider2D> other) override;
  void OnTriggerExit(Ref<Collider2D> other) override;
};

}  // namespace kk::WqScripts
