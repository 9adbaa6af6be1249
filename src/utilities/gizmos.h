// Shapes for OnDrawGuides. They leave the guides' colour and matrix as they were, unless said.
#pragma once

#include "engine/render/guides.h"
#include "engine/scene/object.h"
#include "utilities/geometry.h"

namespace kk::GizmoUtility {

void DrawPoint(Vec3 position, Color color = guides::CurrentColor());
void DrawLocalPoint(Ref<const Object> space, Vec3 position, Color color = guides::CurrentColor());
void DrawLineToPoint(Vec3 start, Vec3 position, Color color = guides::CurrentColor());
void DrawRect(const Rect& rect, Color color = guides::CurrentColor());

// These two leave the colour set.
void DrawPlane(const WorldPlane& plane, Vec3 center, Color color);
// A sector around the origin: `range` degrees wide, and centred on the angle `anchor`.
void DrawAngleRangeWithAnchor(float anchor, float range, Color color);

}  // namespace kk::GizmoUtility
