/*
 * Builds the shapes of the 2D colliders on demand. Each kind describes itself as an Outline, from
 * its own fields or from a sprite; LocalShape cuts that into convex pieces, and WorldShape places
 * them by the object's transform. Both results are cached in mutable fields with no dirty flag:
 * every query gathers the inputs afresh and compares them with the ones last used. That is why
 * fields may change without any notice to this code, and why any new input of a shape must join
 * the comparison.
 */
#include "engine/physics2d/collider.h"

#include "engine/physics/checks.h"
#include "engine/physics2d/polygon.h"
#include "engine/physics2d/simulation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"

namespace kk {

using physics::CheckRange;
using physics::CheckSize;
using physics::kMaxLength;
using physics2d::Piece;
using physics2d::Placement;
using physics2d::Shape;

KK_CLASS(Collider2D, Component, isTrigger, offset, friction, bounciness, padding);
KK_CLASS(BoxCollider2D, Collider2D, size, rect, edgeRadius);
KK_CLASS(CircleCollider2D, Collider2D, radius);
KK_CLASS(EdgeCollider2D, Collider2D, points, edgeRadius);
KK_CLASS(PolygonCollider2D, Collider2D, points);

bool Collider2D::IsLive() const {
  if (!IsRunning()) return false;
  const auto body = AttachedBody();
  // A collider without a body is static and counts as live.
  return !body || body->IsSimulated();
}

bool Collider2D::IsTouching(Ref<const Collider2D> other) const {
  return World::Get<physics2d::Simulation>().AreTouching(*this, *other);
}

const Shape& Collider2D::LocalShape() const {
  Outline outline = Describe();
  if (outline == outline_ && offset == offset_) return local_;

  // The inputs are stored before the build, so when a check fails the shape stays empty and is not
  // tried again until a field changes.
  outline_ = std::move(outline);
  offset_ = offset;
  // WorldShape compares only placements, so without this reset it would keep serving the old shape
  // of an object that has not moved.
  placement_.reset();
  local_ = {};
  Guard(typeid(*this), [&] {
    local_ = Shape(Cut(outline_))
                 .Placed({.right = {outline_.flip.x, 0},
                          .up = {0, outline_.flip.y},
                          .origin = CheckSize("offset", offset, kMaxLength)});
  });
  return local_;
}

const Shape& Collider2D::WorldShape() const {
  // This must come before the comparison below, since it may reset placement_.
  const Shape& local = LocalShape();
  const Placement placement = Placement::Of(*object());
  if (placement == placement_) return world_;

  placement_ = placement;
  world_ = {};
  Guard(typeid(*this), [&] {
    // Built aside and moved in only after both checks, so a shape that reaches too far leaves
    // world_ empty.
    Shape placed = local.Placed(placement);
    CheckSize("a collider's corner", placed.Bounds().Min(), kMaxLength);
    CheckSize("a collider's corner", placed.Bounds().Max(), kMaxLength);
    world_ = std::move(placed);
  });
  return world_;
}

std::vector<Piece> Collider2D::Cut(const Outline& outline) {
  const std::span points = outline.points;
  for (const Vec2 point : points) CheckSize("a collider's point", point, kMaxLength);
  const float radius = CheckRange("a collider's radius", outline.radius, 0, kMaxLength);

  std::vector<Piece> pieces;
  const auto addPolygon = [&](const physics2d::Polygon& polygon) {
    for (const auto& convex : physics2d::ConvexPieces(polygon, Piece::kMaxCorners)) {
      pieces.emplace_back(convex, radius);
    }
  };
  switch (outline.kind) {
    case Outline::Kind::Disc:
      // A disc of radius 0 yields no piece, and so an empty shape.
      if (radius > 0) pieces.emplace_back(points, radius);
      break;
    case Outline::Kind::Line:
      // Each pair of consecutive points makes one piece: three points give 0-1 and 1-2, and fewer
      // than two give nothing.
      for (size_t i = 1; i < points.size(); ++i)
        pieces.emplace_back(points.subspan(i - 1, 2), radius);
      break;
    case Outline::Kind::Polygons:
      // A sprite's outline arrives with no points of its own; an empty polygon adds no pieces, so
      // this call needs no test.
      addPolygon(outline.points);
      if (!outline.sprite) break;
      for (const auto& island : outline.sprite->outline) addPolygon(island);
      break;
  }
  return pieces;
}

Collider2D::Outline Collider2D::SpriteOutline() const {
  const auto renderer = Get<SpriteRenderer>();
  if (!renderer) return {.sprite = lastSprite_};
  // Remembering the sprite keeps the shape when the renderer later shows none. The flip is not
  // remembered: without a renderer it falls back to 1.
  if (renderer->sprite) lastSprite_ = renderer->sprite;
  return {.sprite = lastSprite_, .flip = {renderer->flipX ? -1 : 1, renderer->flipY ? -1 : 1}};
}

Rect Collider2D::SpriteBounds() const {
  const Outline outline = SpriteOutline();
  if (!outline.sprite) return Rect::FromCenter({0, 0}, {1, 1});

  std::optional<Rect> bounds;
  for (const auto& island : outline.sprite->outline) {
    for (const Vec2 point : island) {
      bounds = bounds ? bounds->Including(point) : Rect::FromCorners(point, point);
    }
  }
  // A sprite whose outline has no points still gives a size through its own bounds.
  const Rect unflipped = bounds.value_or(outline.sprite->bounds);
  // Boxes and circles leave the flip of their Outline at 1, so the mirroring has to happen here.
  // Only the centre moves: one at (0.2, 0) goes to (-0.2, 0) under flipX.
  return Rect::FromCenter(unflipped.Center() * outline.flip, unflipped.Size());
}

Rect BoxCollider2D::Area() const {
  if (rect) return *rect;
  return size ? Rect::FromCenter({0, 0}, *size) : SpriteBounds();
}

Collider2D::Outline BoxCollider2D::Describe() const {
  const Rect area = Area();
  const Vec2 min = area.Min(), max = area.Max();
  return {.points = {min, {max.x, min.y}, max, {min.x, max.y}}, .radius = edgeRadius};
}

float CircleCollider2D::Radius() const {
  if (radius) return *radius;
  const Rect bounds = SpriteBounds();
  return std::max(bounds.width, bounds.height) / 2;
}

Collider2D::Outline CircleCollider2D::Describe() const {
  // A given radius is centred on the object's origin, but one taken from the sprite is centred on
  // the sprite's bounds. Bounds of 2 by 3 give a radius of 1.5.
  if (radius) return {.kind = Outline::Kind::Disc, .points = {Vec2(0)}, .radius = *radius};
  // It runs for every step, so the sprite is looked at once.
  const Rect bounds = SpriteBounds();
  return {.kind = Outline::Kind::Disc,
          .points = {bounds.Center()},
          .radius = std::max(bounds.width, bounds.height) / 2};
}

Collider2D::Outline EdgeCollider2D::Describe() const {
  return {.kind = Outline::Kind::Line, .points = points, .radius = edgeRadius};
}

Collider2D::Outline PolygonCollider2D::Describe() const {
  return points.empty() ? SpriteOutline() : Outline{.points = points};
}

}  // namespace kk
