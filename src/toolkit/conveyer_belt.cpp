/*
 * Moves the listed objects along x each frame and wraps them at the ends of a span centred on the
 * belt, which may itself move.
 */
#include "toolkit/conveyer_belt.h"

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(ConveyerBelt, Component, speed, length, items, conveyerAnim);

void ConveyerBelt::OnUpdate() {
  // Empty references must go first, because the loop below uses each item unchecked.
  std::erase_if(items, [](Ref<Object> item) { return !item; });

  const float middle = object()->Position().x;
  const float left = middle - length / 2, right = middle + length / 2;
  for (const Ref<Object> item : items) {
    Vec3 position = item->Position();
    position.x += speed * Time::Delta();
    // The overshoot is dropped: with ends at -5 and 5, an item reaching 5.04 restarts at -5.
    if (speed > 0 && position.x > right) position.x = left;
    if (speed <= 0 && position.x < left) position.x = right;
    item->SetPosition(position);
  }
}

void ConveyerBelt::OnDrawGuides() {
  const Vec3 half(length / 2, 0, 0);
  guides::SetColor(colors::kRed);
  guides::Line(object()->Position() - half, object()->Position() + half);
}

}  // namespace kk
