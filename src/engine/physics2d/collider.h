// The shapes of 2D physics. A collider belongs to the nearest Rigidbody2D on or above its object,
// or else is static. It follows its object's scale. Its fields may be written at any time.
//
// A collider that is given no size takes it from the sprite that its object shows, or last showed.
#pragma once

#include <optional>
#include <vector>

#include "engine/content/assets.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/physics2d/shape.h"

namespace kk {

class Collider2D : public Component {
 public:
  bool isTrigger = false;  // reports overlaps and stops nothing
  Vec2 offset;
  float friction = 0.4f;  // Two colliders use the geometric mean of theirs.
  float bounciness = 0;   // 0 to 1. Two colliders use the greater.
  float padding = 0;      // world units around it in which the pointer, and only that, still hits

  Ref<Rigidbody2D> AttachedBody() const { return object()->GetInParent<Rigidbody2D>(); }
  // Running, and not on an unsimulated body. Only then can it be touched or found.
  bool IsLive() const;

  // These three work in world space, live or not.
  Rect Bounds() const { return WorldShape().Bounds(); }
  bool OverlapPoint(Vec2 point) const { return WorldShape().IsWithin(0, point); }
  Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }

  // Whether the two were in contact, as solids or triggers, in the last physics step.
  bool IsTouching(Ref<const Collider2D> other) const;

  // Both are valid until the collider or its transform changes. Bad fields or a wild transform are
  // a fault, and give an empty shape.
  const physics2d::Shape& LocalShape() const;
  const physics2d::Shape& WorldShape() const;

 protected:
  // All that a shape is made from.
  struct Outline {
    enum class Kind { Polygons, Line, Disc };

    Kind kind = Kind::Polygons;
    std::vector<Vec2> points;
    float radius = 0;
    Sprite sprite;  // whose outline stands in for the points
    Vec2 flip{1};
    bool operator==(const Outline&) const = default;
  };

  virtual Outline Describe() const = 0;
  Outline SpriteOutline() const;
  Rect SpriteBounds() const;  // a unit square without a sprite

 private:
  static std::vector<physics2d::Piece> Cut(const Outline& outline);

  mutable Sprite lastSprite_;
  mutable Outline outline_;
  mutable Vec2 offset_;
  mutable std::optional<physics2d::Placement> placement_;
  mutable physics2d::Shape local_, world_;
};

class BoxCollider2D : public Collider2D {
 public:
  std::optional<Vec2> size;  // around the object's origin
  std::optional<Rect> rect;  // in place of `size`; in a scene, also local(Mark)
  float edgeRadius = 0;      // rounds it by growing, in world units

  Vec2 Size() const { return Area().Size(); }  // before scaling

 private:
  Rect Area() const;
  Outline Describe() const override;
};

// Stays round: it grows with the larger of its object's two scales.
class CircleCollider2D : public Collider2D {
 public:
  std::optional<float> radius;

  float Radius() const;  // before scaling

 private:
  Outline Describe() const override;
};

// A line through the points, with no inside. Repeat the first point to close it.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
  float edgeRadius = 0;  // half its thickness, in world units

 private:
  Outline Describe() const override;
};

// May be concave, and wind either way, but must not cross itself.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;

 private:
  Outline Describe() const override;
};

}  // namespace kk
