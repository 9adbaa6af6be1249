#pragma once

#include "engine/content/assets.h"
#include "engine/ui/graphic.h"

namespace kk {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };
// Where a fill begins. A straight one runs from the left or the bottom unless this is the far side.
enum class FillOrigin { Bottom, Right, Top, Left };

// A sprite over its object's rectangle; plain colour when it has none.
class Image : public Graphic {
 public:
  Sprite sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;  // for Simple and Filled
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  bool fillClockwise = true;
  float fillAmount = 1;  // drawn as if clamped to [0, 1]

  // Gives the rectangle the size at which the sprite was drawn.
  void SetNativeSize();

  void Draw(Pen& pen, const Rect& area, Color tint) const override;
};

}  // namespace kk
