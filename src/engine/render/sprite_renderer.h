#pragma once

#include "engine/render/renderer.h"

namespace kk {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;                      // Without one, nothing is drawn.
  bool flipX = false, flipY = false;  // about the pivot
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size;  // in local units, when sliced or tiled; zero for the sprite's own

  Rect LocalBounds() const override;
  void Draw(Pen& pen) const override;

 private:
  Rect Area() const;
};

// Its sprite is never seen: it shows or hides the renderers that have a `maskInteraction`. Inside
// a sorting group it acts on that group only.
class SpriteMask : public Component {
 public:
  Sprite sprite;
  // With a range, it acts on sorting orders above the back one, up to and with the front one.
  bool isCustomRangeActive = false;
  int frontSortingOrder = 0, backSortingOrder = 0;
};

}  // namespace kk
