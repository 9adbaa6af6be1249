#include "toolkit/rect_insets.h"

namespace kk::QxExtensionMethods {

void AddAnchoredPosition(Ref<RectTransform> rect, float x, float y) {
  rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(x, y));
}

void AddAnchoredPositionX(Ref<RectTransform> rect, float value) {
  AddAnchoredPosition(rect, value, 0);
}

void AddAnchoredPositionY(Ref<RectTransform> rect, float value) {
  AddAnchoredPosition(rect, 0, value);
}

void SetLeft(Ref<RectTransform> rect, float val) { rect->SetOffsetMin({val, GetBottom(rect)}); }
void SetBottom(Ref<RectTransform> rect, float val) { rect->SetOffsetMin({GetLeft(rect), val}); }
void SetRight(Ref<RectTransform> rect, float val) { rect->SetOffsetMax({-val, -GetTop(rect)}); }
void SetTop(Ref<RectTransform> rect, float val) { rect->SetOffsetMax({-GetRight(rect), -val}); }

void SetLeftRightTopBottom(Ref<RectTransform> rect, float left, float right, float top,
                           float bottom) {
  rect->SetOffsetMin({left, bottom});
  rect->SetOffsetMax({-right, -top});
}

}  // namespace kk::QxExtensionMethods

namespace kk::QxUtils {

void UIDrawLine(Vec3 pointA, Vec3 pointB, Ref<RectTransform> imageRectTransform, float lineWidth,
                bool repos) {
  const Ref<Object> line = imageRectTransform->object();
  imageRectTransform->size = Vec2(Distance(pointA, pointB) / line->Scale().y, lineWidth);
  imageRectTransform->pivot = Vec2(0, 0.5f);
  if (repos) line->SetPosition(pointA);
  line->SetAngle(AngleOf(Vec2(pointB - pointA)));
}

}  // namespace kk::QxUtils
