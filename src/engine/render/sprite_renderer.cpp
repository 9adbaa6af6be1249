/*
 * Draws a sprite plain, sliced or tiled, and reports its bounds. Both start from one signed area,
 * which keeps a flip as a negative side for the pen.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/pen.h"
#include "engine/scene/describe.h"

namespace kk {

KK_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);
KK_CLASS(SpriteRenderer, Renderer, sprite, flipX, flipY, drawMode, size);
KK_CLASS(SpriteMask, Component, sprite, isCustomRangeActive, frontSortingOrder, backSortingOrder);

// A flipped side is negative. The pivot keeps its share of the size.
Rect SpriteRenderer::Area() const {
  if (!sprite) return {};
  Vec2 scale(flipX ? -1 : 1, flipY ? -1 : 1);
  // Bounds from -0.5 to 1.5 at a width of 4 scale by 2, to -1 and 3; flipped, they run from 1 to
  // -3.
  if (drawMode != SpriteDrawMode::Simple && size != Vec2()) scale *= size / sprite->bounds.Size();
  return Rect::FromCorners(sprite->bounds.Min() * scale, sprite->bounds.Max() * scale);
}

Rect SpriteRenderer::LocalBounds() const {
  const Rect area = Area();
  // Starts at one corner and grows to the other, so a flipped area still gives an upright
  // rectangle.
  return Rect{area.x, area.y}.Including(area.Max());
}

void SpriteRenderer::Draw(Pen& pen) const {
  if (!sprite) return;
  switch (drawMode) {
    case SpriteDrawMode::Simple: return pen.Quad(sprite, Area(), color);
    case SpriteDrawMode::Sliced: return pen.Sliced(sprite, Area(), color);
    case SpriteDrawMode::Tiled: return pen.Tiled(sprite, Area(), color);
  }
}

}  // namespace kk
