/*
 * Keeps a held button at full depth, lets a released one rise steadily, and passes clicks on only
 * while it is interactable.
 */
#include "engine/ui/button.h"

#include "engine/scene/describe.h"

namespace kk {
namespace {

constexpr float kSpringBackSeconds = 0.1f;

}  // namespace

KK_CLASS(Button, Component, interactable, targetImage, onClick);

void Button::OnUpdate() {
  // Real time: a frame of 0.02 seconds takes off 0.2.
  depth_ = held_ ? 1 : MoveTowards(depth_, 0, Time::RealDelta() / kSpringBackSeconds);
}

void Button::OnDisable() {
  held_ = false;
  depth_ = 0;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick();
}

}  // namespace kk
