/*
 * Fits canvases to the screen, places what is on them and draws it. In the Present phase a system
 * lays out each running canvas: Fit sets the root's transform first, then PlaceTree works
 * downwards from it. Drawing goes through Appearances, from Draw or DrawOverlay depending on the
 * mode, so just one of the two draws a given canvas. The same system holds the safe area's insets.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/pen.h"
#include "engine/scene/describe.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/appearance.h"

namespace kk {
namespace {

struct CanvasSystem : System {
  void Run(Phase phase) override {
    if (phase != Phase::Present) return;
    World::ForEachRunning<Canvas>(
        [](Canvas& canvas) { Guard(typeid(Canvas), [&] { canvas.LayOut(); }); });
  }

  // In Screen pixels, as SafeArea subtracts them from the Screen's size.
  float topInset = 0, bottomInset = 0;
};

// Goes from parent to child, so that an object is placed only after those above it. Inactive
// children are skipped with all under them.
void PlaceTree(const Object& object) {
  for (const Ref<Component> component : object.GetAll<Component>()) {
    if (const auto rect = component.As<RectTransform>()) {
      rect->Place();
    } else if (const auto group = component.As<LayoutGroup>(); group && group->IsRunning()) {
      group->Arrange();
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i)->IsActive()) PlaceTree(*object.Child(i));
  }
}

}  // namespace

KK_ENUM(CanvasMode, Overlay, Camera, World);
KK_CLASS(Canvas, Renderer, mode, referenceSize);
KK_CLASS(CanvasGroup, Component, alpha, blocksRaycasts);
KK_CLASS(RectMask, Component);

bool Canvas::IsInView() const { return mode == CanvasMode::Overlay || Camera::Main(); }

float Canvas::ScaleFactor() const {
  if (mode == CanvasMode::World) {
    // The length on screen of one local unit along x.
    return Distance(ToScreen(object()->Position()), ToScreen(object()->TransformPoint({1, 0, 0})));
  }
  const Vec2 room = Screen::Size() / referenceSize;
  // The smaller ratio keeps all of `referenceSize` in view. A 1080 by 2400 screen against 900 by
  // 1600 gives 1.2 and 1.5, so 1.2, and Size() becomes 900 by 2000.
  return std::min(room.x, room.y);
}

Vec2 Canvas::DisplaySize() const {
  return mode == CanvasMode::World ? referenceSize * ScaleFactor() : Screen::Size();
}

Vec2 Canvas::Size() const {
  return mode == CanvasMode::World ? referenceSize : Screen::Size() / ScaleFactor();
}

Vec2 Canvas::ToScreen(Vec3 position) const {
  return Vec2(mode == CanvasMode::Overlay ? position : Camera::Main()->WorldToScreen(position));
}

Vec3 Canvas::FromScreen(Vec2 point) const {
  if (mode == CanvasMode::Overlay) return {point, 0};
  const Ref<Camera> camera = Camera::Main();
  // Takes the canvas's own depth, so that the point lands at its distance from the camera.
  return camera->ScreenToWorld(Vec3(point, camera->DepthOf(object()->Position())));
}

void Canvas::OnCreate() {
  World::Get<CanvasSystem>();
  Fit();
}

void Canvas::LayOut() {
  Fit();
  PlaceTree(*object());
}

void Canvas::Fit() {
  if (mode == CanvasMode::World || !IsInView()) return;

  const Vec3 min = FromScreen({0, 0}), max = FromScreen(Screen::Size());
  const Vec3 center = (min + max) / 2.f;
  // The ratio of the diagonals, world to canvas units. For an overlay of 1080 by 2400 pixels and
  // 900 by 2000 units it is 1.2, the same as ScaleFactor().
  const Vec3 scale(Distance(min, max) / Length(Size()));
  // Writing a transform would disturb the bodies under it.
  if (!Approximately(object()->Position(), center)) object()->SetPosition(center);
  if (!Approximately(object()->LocalScale(), scale)) object()->SetLocalScale(scale);
}

void Canvas::Draw(Pen& pen) const {
  if (mode != CanvasMode::Overlay) DrawGraphics(pen);
}

void Canvas::DrawOverlay(Pen& pen) const {
  if (mode == CanvasMode::Overlay) DrawGraphics(pen);
}

void Canvas::DrawGraphics(Pen& pen) const {
  for (const ui::Appearance& look : ui::Appearances(*this)) {
    const Graphic& graphic = *look.graphic;
    const Color tint = graphic.color * look.shade * color;
    // Only drawing is skipped. Hit testing does not look at the tint, so an invisible graphic can
    // still take presses.
    if (tint.a <= 0) continue;
    pen.SetClip(look.clip);
    // The push is in world space, so it has to apply after the object's own matrix.
    pen.SetMatrix(look.push * graphic.object()->Matrix());
    pen.SetMaterial(material);
    Guard(typeid(graphic), [&] { graphic.Draw(pen, look.area, tint); });
  }
  // Otherwise the last graphic's clip would stay on the pen for whatever is drawn next.
  pen.SetClip({});
}

namespace ui {

Rect ScreenRect(Ref<const Object> object) {
  const Ref<Canvas> canvas = object->GetInParent<Canvas>();
  if (!canvas) Fail("'{}' is not on a canvas", object->Path());

  const Rect world = LocalRect(object).Transformed(object->Matrix());
  const float z = object->Position().z;
  return Rect::FromCorners(canvas->ToScreen({world.Min(), z}), canvas->ToScreen({world.Max(), z}));
}

Rect SafeArea() {
  const CanvasSystem& system = World::Get<CanvasSystem>();
  // The y axis runs upwards: with a height of 1920, a top of 80 and a bottom of 40, it spans 40 to
  // 1840.
  return Rect::FromCorners({0, system.bottomInset}, Screen::Size() - Vec2(0, system.topInset));
}

void SetSafeInsets(float top, float bottom) {
  CanvasSystem& system = World::Get<CanvasSystem>();
  system.topInset = top;
  system.bottomInset = bottom;
}

}  // namespace ui
}  // namespace kk
