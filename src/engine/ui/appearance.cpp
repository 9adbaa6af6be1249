/*
 * Walks a canvas's objects from the root down and lists the running graphics with the shade, push,
 * clip and press state gathered on the way. Each object first folds its own components into the
 * inherited state, then lists its graphics, then hands the state to its children. The state is
 * passed by value, so one branch cannot affect its siblings. Parents come before children, which
 * gives the back to front order.
 */
#include "engine/ui/appearance.h"

#include "engine/ui/button.h"

namespace kk::ui {
namespace {

constexpr float kHeldScale = 0.93f;
constexpr Color kHeldShade{0.9f, 0.88f, 0.9f, 1};
constexpr float kUnavailableAlpha = 0.5f;

struct Inherited {
  Appearance look;
  bool raycasting = false, blocking = true;
};

void ApplyButton(const Button& button, Appearance& look) {
  if (!button.interactable) look.shade.a *= kUnavailableAlpha;
  if (button.Depth() == 0) return;

  const float scale = Lerp(1, kHeldScale, button.Depth());
  const Vec3 center = button.object()->Position();
  // Scales about the button's centre: with a scale of 0.93 and a centre at x 100 the shift is 7,
  // so 100 stays at 100 and 200 goes to 193.
  look.push *= Compose(center * (1 - scale), RotationZ(0), Vec3(scale));
  look.shade = look.shade * Lerp(colors::kWhite, kHeldShade, button.Depth());
}

void ApplyMask(Ref<const Object> object, Appearance& look) {
  const Rect own = LocalRect(object).Transformed(object->Matrix());
  // Clamping both corners intersects the masks. Where they lie apart the result is an empty
  // rectangle, not an inverted one: 120 to 150 within 0 to 100 becomes 100 to 100.
  look.clip =
      look.clip ? Rect::FromCorners(look.clip->Clamp(own.Min()), look.clip->Clamp(own.Max())) : own;
}

void Apply(const Component& component, Inherited& state) {
  // Comes before the running check, so that a raycaster that is not running turns presses off.
  if (Cast<const GraphicRaycaster>(&component)) state.raycasting = component.IsRunning();
  if (!component.IsRunning()) return;

  if (const auto* group = Cast<const CanvasGroup>(&component)) {
    state.look.shade.a *= Clamp01(group->alpha);
    state.blocking &= group->blocksRaycasts;
  } else if (const auto* button = Cast<const Button>(&component)) {
    ApplyButton(*button, state.look);
  } else if (Cast<const RectMask>(&component)) {
    ApplyMask(component.object(), state.look);
  }
}

void Collect(Ref<const Object> object, Inherited state, std::vector<Appearance>& found) {
  // A pass of its own, so that a group or mask also affects graphics listed before it on the same
  // object.
  object->ForEachComponent([&](const Component& component) { Apply(component, state); });

  object->ForEachComponent([&](Component& component) {
    Graphic* const graphic = Cast<Graphic>(&component);
    if (!graphic || !graphic->IsRunning()) return;

    Appearance look = state.look;
    look.graphic = graphic;
    look.area = LocalRect(object);
    look.takesPresses = state.raycasting && state.blocking && graphic->raycastTarget;
    // One without a size may still draw around its position.
    const bool clipped = look.clip && look.area.width > 0 &&
                         !look.clip->Overlaps(look.area.Transformed(object->Matrix()));
    if (!clipped) found.push_back(look);
  });
  for (int i = 0; i < object->ChildCount(); ++i) {
    const Ref<Object> child = object->Child(i);
    // A nested canvas is left out with all under it, as it collects its own graphics.
    if (child->IsActive() && !child->Get<Canvas>()) Collect(child, state, found);
  }
}

}  // namespace

std::vector<Appearance> Appearances(const Canvas& canvas) {
  std::vector<Appearance> found;
  Collect(canvas.object(), {}, found);
  return found;
}

}  // namespace kk::ui
