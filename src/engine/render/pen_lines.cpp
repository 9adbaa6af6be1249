// A line is a strip of ribs, laid out in pixels so that it always faces the viewer.
#include <algorithm>
#include <cmath>

#include "engine/render/pen.h"

namespace kk {
namespace {

constexpr float kArcStep = 15;          // degrees, at most, for a thick line
constexpr float kArcError = 0.1f;       // pixels between an arc and its chords
constexpr float kShortestStep = 0.05f;  // pixels

struct Node {
  DrawVertex left, right;  // both on the centre line, with the texture coordinates of the sides
  Vec2 pixel;
  float radius;  // pixels, without the fringe

  // The widest turn that one chord of the fringe's edge may take. A thin line needs few.
  float ArcStep() const {
    const float edge = radius + 1;
    return std::max(kArcStep, Degrees(2 * std::acos(std::max(1 - kArcError / edge, 0.f))));
  }
};

class Strip {
 public:
  explicit Strip(Pen& pen) : pen_(pen) {}

  // Half a disc from its tip to the node, or from the node to its tip.
  void Cap(const Node& node, Vec2 heading, bool atStart) {
    const float steps = std::ceil(90 / node.ArcStep());
    for (float step = 0; step <= steps; ++step) {
      const float angle = (atStart ? 180 : 90) - 90 * step / steps;
      Rib(node, Rotated(heading, angle), Rotated(heading, -angle));
    }
  }

  void Straight(const Node& node, Vec2 heading) {
    Rib(node, Perpendicular(heading), -Perpendicular(heading));
  }

  // An arc on the outside. The inner edges meet in one point when there is room, so that a
  // translucent line does not cover itself.
  void Join(const Node& node, Vec2 in, Vec2 out) {
    const float turn = SignedAngle(in, out);
    const Vec2 normal = Perpendicular(Normalized(in));
    const float half = Radians(std::abs(turn) / 2);
    const Vec2 mitre = Rotated(normal, turn / 2) / std::cos(half);
    const float arcStep = node.ArcStep();
    if (std::abs(turn) <= arcStep) return Rib(node, mitre, -mitre);

    const float room = std::min(Length(in), Length(out));
    const bool meets = (node.radius + 1) * std::abs(std::tan(half)) < room;
    const float steps = std::ceil(std::abs(turn) / arcStep);
    for (float step = 0; step <= steps; ++step) {
      const Vec2 side = Rotated(normal, turn * step / steps);
      Rib(node, meets && turn > 0 ? mitre : side, meets && turn < 0 ? -mitre : -side);
    }
  }

  void Emit() { pen_.Emit(vertices_, triangles_); }

 private:
  void Rib(const Node& node, Vec2 left, Vec2 right) {
    constexpr uint32_t kAcross = 4;
    const auto rib = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {pen_.Fringe(node.left, left * (node.radius + 1)),
                                       pen_.Shifted(node.left, left * node.radius),
                                       pen_.Shifted(node.right, right * node.radius),
                                       pen_.Fringe(node.right, right * (node.radius + 1))});
    if (rib == 0) return;
    for (uint32_t i = rib; i + 1 < rib + kAcross; ++i) {
      const uint32_t before = i - kAcross;
      triangles_.insert(triangles_.end(), {before, before + 1, i + 1, before, i + 1, i});
    }
  }

  Pen& pen_;
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> triangles_;
};

std::vector<Node> NodesOf(const Pen& pen, std::span<const LinePoint> points) {
  std::vector<Node> nodes;
  for (const LinePoint& point : points) {
    const DrawVertex center = pen.Project({point.position});
    const Vec2 pixel = pen.PixelOf(center);
    if (center.position.w <= 0 || !IsFinite(pixel)) continue;
    if (!nodes.empty() && Distance(nodes.back().pixel, pixel) < kShortestStep) continue;

    // The two fringes add up to one pixel, which is as thin as a line gets.
    const float width = point.width * pen.PixelsPerUnit(center);
    nodes.push_back({pen.Project({point.position, {point.u, 1}, point.color}),
                     pen.Project({point.position, {point.u, 0}, point.color}), pixel,
                     std::max(width - 1, 0.f) / 2});
  }
  return nodes;
}

}  // namespace

void Pen::Line(const Sprite& sprite, std::span<const LinePoint> points, bool roundCaps) {
  Begin(sprite);
  const std::vector<Node> nodes = NodesOf(*this, points);
  if (nodes.size() < 2) return;

  const auto step = [&](size_t to) { return nodes[to].pixel - nodes[to - 1].pixel; };
  Strip strip(*this);
  const auto end = [&](const Node& node, Vec2 heading, bool atStart) {
    roundCaps ? strip.Cap(node, heading, atStart) : strip.Straight(node, heading);
  };
  end(nodes.front(), Normalized(step(1)), true);
  for (size_t i = 1; i + 1 < nodes.size(); ++i) strip.Join(nodes[i], step(i), step(i + 1));
  end(nodes.back(), Normalized(step(nodes.size() - 1)), false);
  strip.Emit();
}

}  // namespace kk
