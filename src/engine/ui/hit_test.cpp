/*
 * Finds the topmost object under a Screen point by going through canvases and their appearances in
 * drawing order. Each canvas first turns the point into its own world position, which needs it to
 * be in view.
 */
#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/appearance.h"
#include "engine/ui/pointer_events.h"

namespace kk::ui {
namespace {

// Solved in the plane, so that a z scale of 0 does no harm. Nothing lies inside a flat object.
bool Covers(const Appearance& look, Vec2 point) {
  if (look.clip && !look.clip->Contains(point)) return false;

  // The push is left out, so a held button keeps its full hit area while drawn smaller.
  const Mat4& matrix = look.graphic->object()->Matrix();
  const Vec2 right(matrix[0]), up(matrix[1]), offset = point - Vec2(matrix[3]);
  const float area = Cross(right, up);
  if (area == 0) return false;
  const Vec2 local = Vec2(Cross(offset, up), Cross(right, offset)) / area;
  return look.area.Expanded(look.graphic->hitMargin).Contains(local);
}

std::vector<Canvas*> CanvasesBackToFront() {
  std::vector<Canvas*> canvases;
  World::ForEachRunning<Canvas>([&](Canvas& canvas) { canvases.push_back(&canvas); });
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
    // False sorts before true, so overlays come last, on top.
    return std::pair(canvas->mode == CanvasMode::Overlay, canvas->sortingOrder);
  });
  return canvases;
}

}  // namespace

Ref<Object> HitTest(Vec2 point) {
  Ref<Object> hit;
  for (Canvas* canvas : CanvasesBackToFront()) {
    if (!canvas->IsInView()) continue;
    const Vec2 position(canvas->FromScreen(point));
    for (const Appearance& look : Appearances(*canvas)) {
      // A later hit replaces an earlier one, as it is drawn over it.
      if (look.takesPresses && Covers(look, position)) hit = look.graphic->object();
    }
  }
  return hit;
}

// Tests only the centre, and a hit on a descendant counts. An active object must be on a canvas,
// or ScreenRect throws.
bool IsPressable(Ref<const Object> object) {
  if (!object || !object->IsActive()) return false;
  const Ref<Object> hit = HitTest(ScreenRect(object).Center());
  return hit && hit->IsWithin(object);
}

}  // namespace kk::ui
