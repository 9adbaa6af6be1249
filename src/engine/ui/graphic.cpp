/*
 * Finds a graphic's RectTransform, adding one to the object if needed, even through a const
 * graphic.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(Graphic, Component, color, raycastTarget, hitMargin);

Ref<RectTransform> Graphic::rectTransform() const {
  const Ref<RectTransform> rect = Get<RectTransform>();
  return rect ? rect : object()->Add<RectTransform>();
}

}  // namespace kk
