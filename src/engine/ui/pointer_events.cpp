/*
 * Turns the raw pointer into hover, press, click and drag calls on components. In the Interface
 * phase a system finds the object under the pointer, a graphic before any 2D collider, and climbs
 * from it to the nearest listener of each kind. The listeners found at a press are kept until the
 * release, so a drag stays with its object wherever the pointer goes. Both ray casters ask the
 * World for this system when they are created.
 */
#include "engine/ui/pointer_events.h"

#include "engine/input/input.h"
#include "engine/physics2d/queries.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace kk {
namespace {

template <class Listener>
Listener* AsRunning(Ref<Component> component) {
  // The listener interfaces are no Components, so this casts across the bases of the actual class.
  return component && component->IsRunning() ? dynamic_cast<Listener*>(component.get()) : nullptr;
}

// The nearest object at or above `object` that listens.
template <class Listener>
Ref<Object> ListenerFor(Ref<Object> object) {
  for (; object; object = object->Parent()) {
    for (const Ref<Component> component : object->GetAll<Component>()) {
      if (AsRunning<Listener>(component)) return object;
    }
  }
  return {};
}

Ref<Object> ColliderObjectAt(Vec2 point) {
  LayerMask layers;
  // The masks of all running ray casters are pooled; without one, no collider is looked for.
  World::ForEachRunning<Physics2DRaycaster>(
      [&](const Physics2DRaycaster& raycaster) { layers = layers | raycaster.eventMask; });
  const Ref<Camera> camera = Camera::Main();
  if (layers == LayerMask{} || !camera) return {};
  Ref<Object> top;
  for (const auto collider : physics2d::OverlapPointAll(camera->ScreenToWorld(point), layers)) {
    // On equal draw order the collider found first stays on top.
    if (!top || DrawOrderOf(collider->object()) > DrawOrderOf(top)) top = collider->object();
  }
  return top;
}

// Follows one press from the thing it lands on to its release.
class InterfacePointer : public System {
 public:
  void Run(Phase phase) override {
    if (phase != Phase::Interface) return;

    const ButtonState button = input::RawPointer();
    // The difference must be taken before the old position is overwritten.
    event_.delta = input::PointerPosition() - event_.position;
    event_.position = input::PointerPosition();
    const bool moved = event_.delta != Vec2(0);
    if (!moved && !button.pressed && !button.released) return;

    const Ref<Object> graphic = ui::HitTest(event_.position);
    const Ref<Object> under = graphic ? graphic : ColliderObjectAt(event_.position);
    Hover(ListenerFor<HoverListener>(under));
    if (input::PointerPressed()) {
      if (graphic) input::TakePointer();
      Press(under);
    } else if (moved) {
      Drag();
    }
    // This comes after Press, so a press and release within one frame can still make a click.
    if (button.released) Release(under);
  }

 private:
  template <class Listener>
  void Tell(Ref<Object> object, void (Listener::*method)(const PointerEvent&)) const {
    if (!object) return;
    for (const Ref<Component> component : object->GetAll<Component>()) {
      // Asked just before each call, so a component that an earlier listener has stopped is
      // skipped.
      if (Listener* listener = AsRunning<Listener>(component)) {
        Guard(typeid(*listener), [&] { (listener->*method)(event_); });
      }
    }
  }

  void Hover(Ref<Object> object) {
    if (object == hovered_) return;
    Tell(std::exchange(hovered_, object), &HoverListener::OnPointerExit);
    Tell(hovered_, &HoverListener::OnPointerEnter);
  }

  // The three targets are sought separately: on a button in a list, the button can get the press
  // and click while the list gets the drag.
  void Press(Ref<Object> under) {
    event_.pressPosition = event_.position;
    pressed_ = ListenerFor<PressListener>(under);
    clicked_ = ListenerFor<ClickListener>(under);
    dragged_ = ListenerFor<DragListener>(under);
    dragging_ = false;
    Tell(pressed_, &PressListener::OnPointerDown);
  }

  void Drag() {
    if (!dragged_) return;
    if (!dragging_) {
      // The straight distance counts: 9 across and 10 up is about 13.5 and does nothing yet, 10
      // and 10 is about 14.1 and begins. After that it is not tested again.
      if (Distance(event_.position, event_.pressPosition) < DragListener::kThreshold) return;
      dragging_ = true;
      // Dragging a list is no press of the button on which it began.
      if (pressed_ != dragged_) Tell(std::exchange(pressed_, {}), &PressListener::OnPointerUp);
      if (clicked_ != dragged_) clicked_ = {};
      Tell(dragged_, &DragListener::OnBeginDrag);
    }
    Tell(dragged_, &DragListener::OnDrag);
  }

  void Release(Ref<Object> under) {
    Tell(pressed_, &PressListener::OnPointerUp);
    // Both sides may be missing and so equal; Tell then does nothing.
    if (clicked_ == ListenerFor<ClickListener>(under)) {
      Tell(clicked_, &ClickListener::OnPointerClick);
    }
    if (dragging_) Tell(dragged_, &DragListener::OnEndDrag);
    pressed_ = clicked_ = dragged_ = {};
    dragging_ = false;
  }

  PointerEvent event_;
  Ref<Object> hovered_, pressed_, clicked_, dragged_;
  bool dragging_ = false;
};

}  // namespace

KK_CLASS(GraphicRaycaster, Component);
KK_CLASS(Physics2DRaycaster, Component, eventMask);

void GraphicRaycaster::OnCreate() { World::Get<InterfacePointer>(); }
void Physics2DRaycaster::OnCreate() { World::Get<InterfacePointer>(); }

}  // namespace kk
