#pragma once

#include <compare>
#include <vector>

#include "engine/render/renderer.h"

namespace kk {

class Camera;

// Where something comes in the picture: the greater is drawn later, and so lies on top.
struct DrawOrder {
  struct Rank {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float nearness = 0;
    int id = 0;  // of the renderer or group

    auto operator<=>(const Rank&) const = default;
  };

  std::vector<Rank> groups;  // its sorting groups, the outermost first
  Rank own;

  // How it ranks inside `depth` of its groups.
  const Rank& At(size_t depth) const { return depth < groups.size() ? groups[depth] : own; }
  std::partial_ordering operator<=>(const DrawOrder& other) const;
};

// Works out draw orders as a camera sees them; without one, as seen along +z.
class DrawSorter {
 public:
  explicit DrawSorter(Ref<const Camera> camera);

  DrawOrder Of(const Renderer& renderer) const;
  // That of its own top-most running renderer, or else of one below it, or else of the nearest one
  // above it; with none, that of a renderer of order 0 in its place.
  DrawOrder Of(const Object& object) const;
  std::vector<DrawOrder::Rank> GroupsOf(const Object& object) const;

 private:
  template <class Sorted>
  DrawOrder::Rank RankOf(const Sorted& sorted) const;

  Vec3 toViewer_{0, 0, -1};
  bool anyGroups_ = false;
};

// For picking the top-most of several objects, as the main camera sees them.
DrawOrder DrawOrderOf(Ref<const Object> object);

}  // namespace kk
