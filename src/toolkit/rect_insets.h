// Rectangles of the interface. An inset is how far an edge lies inside its anchor.
#pragma once

#include "engine/ui/rect_transform.h"

namespace kk::QxExtensionMethods {

void AddAnchoredPosition(Ref<RectTransform> rect, float x, float y);
void AddAnchoredPositionX(Ref<RectTransform> rect, float value);
void AddAnchoredPositionY(Ref<RectTransform> rect, float value);

inline float GetLeft(Ref<const RectTransform> rect) { return rect->OffsetMin().x; }
inline float GetBottom(Ref<const RectTransform> rect) { return rect->OffsetMin().y; }
inline float GetRight(Ref<const RectTransform> rect) { return -rect->OffsetMax().x; }
inline float GetTop(Ref<const RectTransform> rect) { return -rect->OffsetMax().y; }

void SetLeft(Ref<RectTransform> rect, float val);
void SetBottom(Ref<RectTransform> rect, float val);
void SetRight(Ref<RectTransform> rect, float val);
void SetTop(Ref<RectTransform> rect, float val);
void SetLeftRightTopBottom(Ref<RectTransform> rect, float left, float right, float top,
                           float bottom);

}  // namespace kk::QxExtensionMethods

namespace kk::QxUtils {

// Stretches and turns the rectangle into a line between two world points. Without `repos` it
// starts where the rectangle is.
void UIDrawLine(Vec3 pointA, Vec3 pointB, Ref<RectTransform> imageRectTransform, float lineWidth,
                bool repos = true);

}  // namespace kk::QxUtils
