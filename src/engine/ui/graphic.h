#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace kk {

class Pen;

// Something that a canvas draws, and that a press can land on.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
  float hitMargin = 0;  // canvas units around its rectangle in which a press still lands

  // Its object's, which gets one if it has none.
  Ref<RectTransform> rectTransform() const;

  // `area` is the object's rectangle. `tint` is `color` with the fades and shading above it.
  virtual void Draw(Pen& pen, const Rect& area, Color tint) const = 0;
};

}  // namespace kk
