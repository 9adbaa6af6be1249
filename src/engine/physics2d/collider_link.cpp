/*
 * Mirrors a solid collider as Box2D fixtures. Push works out the settings, the placement in the
 * body's frame and the local pieces, and returns early when they match what is attached. Otherwise
 * Detach destroys the old fixtures and Attach makes at most one for each piece, because fixtures
 * are replaced here and not edited. Every fixture points back to its link, which is how Of finds
 * it.
 */
#include <box2d/box2d.h>

#include "engine/physics/checks.h"
#include "engine/physics2d/box2d_math.h"
#include "engine/physics2d/links.h"
#include "engine/physics2d/polygon.h"

namespace kk::physics2d {
namespace {

constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

// ToPolygonShape fills Box2D's fixed arrays without a bounds check, so a piece must never have
// more corners than they hold.
static_assert(Piece::kMaxCorners == b2_maxPolygonVertices);

// Without the corners that are too close together for the solver to tell apart.
Polygon Welded(const Piece& piece) {
  Polygon corners;
  for (const Vec2 corner : piece.Corners()) {
    // The first corner is compared too, because the outline is closed and the last corner is its
    // neighbour.
    const bool apart = corners.empty() || (Distance(corner, corners.back()) > b2_linearSlop &&
                                           Distance(corner, corners.front()) > b2_linearSlop);
    if (apart) corners.push_back(corner);
  }
  return corners;
}

// b2PolygonShape::Set would look for the hull again, and abort on a thin one.
b2PolygonShape ToPolygonShape(const Polygon& corners) {
  b2PolygonShape shape;
  shape.m_count = static_cast<int>(corners.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 side = corners[(i + 1) % corners.size()] - corners[i];
    shape.m_vertices[i] = ToBox2D(corners[i]);
    // Box2D wants normals that point outward. With counter-clockwise corners the outside is to the
    // right of each side, so a bottom side along (1, 0) gets (0, -1).
    shape.m_normals[i] = ToBox2D(-Perpendicular(Normalized(side)));
    // This is the mean of the corners, not the centre of the area; in a convex polygon it lies
    // inside all the same.
    shape.m_centroid += ToBox2D(corners[i] / static_cast<float>(corners.size()));
  }
  return shape;
}

}  // namespace

const ColliderLink& ColliderLink::Of(b2Fixture& fixture) {
  return *reinterpret_cast<const ColliderLink*>(fixture.GetUserData().pointer);
}

void ColliderLink::Push(b2World& world, SharedBody body, LayerMask ignored) {
  const Collider2D& source = *source_;
  if (source.WorldShape().Pieces().empty()) return Detach();

  const Object& object = *source.object();
  const Pose pose = Pose::Of(body ? *source.AttachedBody()->object() : object);
  if (!body) {
    // The static body is made once and then only moved. Its pose takes up position and angle, so
    // moving the collider leaves the relative placement as it was and the fixtures stay.
    if (!staticBody_) staticBody_ = std::make_shared<Body>(world);
    body = staticBody_;
    body->Teleport(pose);
  }

  const Settings settings{physics::CheckRange("friction", source.friction, 0),
                          physics::CheckRange("bounciness", source.bounciness, 0, 1), object.layer,
                          ignored};
  const Placement placement = pose.Relative(Placement::Of(object));
  const Shape& local = source.LocalShape();
  // placement_ is the one that the fixtures were built with, not that of the last step, so a slow
  // drift adds up until it counts as a change. An exact comparison would rebuild on mere rounding.
  if (body == body_ && settings == settings_ && placement.IsNear(placement_) &&
      local.Pieces() == pieces_) {
    return;
  }

  // The old fixtures belong to the old body, so they must go before body_ is replaced.
  Detach();
  body_ = std::move(body);
  settings_ = settings;
  placement_ = placement;
  pieces_ = local.Pieces();
  const Shape placed = local.Placed(placement);
  for (const Piece& piece : placed.Pieces()) Attach(piece);
  body_->massStale = true;
  body_->WakeWithNeighbours();
}

void ColliderLink::Attach(const Piece& piece) {
  const auto add = [&](const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = settings_.friction;
    definition.restitution = settings_.bounciness;
    // Box2D keeps this raw address, so the link must not move in memory while it has fixtures.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixtures_.push_back((*body_)->CreateFixture(&definition));
  };

  const Polygon corners = Welded(piece);
  // The test is on the piece's own count, since a polygon that was welded down to one corner must
  // not turn into a disc.
  if (piece.count == 1) {
    b2CircleShape disc;
    disc.m_p = ToBox2D(corners[0]);
    disc.m_radius = std::max(piece.radius, b2_linearSlop);
    add(disc);
  } else if (piece.count == 2 && corners.size() == 2) {
    b2EdgeShape line;
    line.SetTwoSided(ToBox2D(corners[0]), ToBox2D(corners[1]));
    // Added to the thin skin that Box2D gives the shape by default, not put in its place.
    line.m_radius += piece.radius;
    // Fewer than three corners have an area of 0, so lines and polygons that were welded away end
    // here without a fixture.
    add(line);
  } else if (SignedArea(corners) > kMinArea) {
    b2PolygonShape polygon = ToPolygonShape(corners);
    polygon.m_radius += piece.radius;
    add(polygon);
  }
}

void ColliderLink::Detach() {
  if (!body_) return;
  // Fixtures go first: dropping the last share of the body destroys it, and Box2D frees a body's
  // fixtures along with it.
  for (b2Fixture* fixture : fixtures_) (*body_)->DestroyFixture(fixture);
  fixtures_.clear();
  body_->massStale = true;
  body_.reset();
}

}  // namespace kk::physics2d
