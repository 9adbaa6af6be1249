/*
 * Turns the pointer's state in each Pointer phase into calls on one object. The press picks it and
 * held_ keeps it, so drags and the release need no new pick to find their target.
 */
#include "engine/pointer/pointer.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace kk {

KK_CLASS(Pointer, Component, press, drag, release, click);

namespace {

class PointerDispatch : public System {
 public:
  void Run(Phase phase) override {
    if (phase != Phase::Pointer) return;
    if (input::PointerPressed()) {
      held_ = pointer::Pick(input::PointerPosition());
      Tell(held_, &PointerListener::OnPointerDown);
    } else if (input::PointerHeld()) {
      Tell(held_, &PointerListener::OnPointerDrag);
    } else if (const Ref<Object> released = std::exchange(held_, {})) {
      // Picked again only to tell a click from a release elsewhere. held_ is already empty here,
      // so the release is told once.
      if (pointer::Pick(input::PointerPosition()) == released) {
        Tell(released, &PointerListener::OnPointerClick);
      }
      Tell(released, &PointerListener::OnPointerUp);
    }
  }

 private:
  static void Tell(Ref<Object> object, void (PointerListener::*method)()) {
    if (object) object->Send(method);
  }

  Ref<Object> held_;
};

}  // namespace

// Called for its effect alone: the first listener brings the dispatcher into the World.
PointerListener::PointerListener() { World::Get<PointerDispatch>(); }

}  // namespace kk
