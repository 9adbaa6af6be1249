/*
 * Works out which of two things lies on top. A DrawOrder is a path of ranks from the outermost
 * sorting group down to the renderer, and two paths are compared at the first level where they
 * part. The sorter fixes the viewing direction and whether any groups run when it is made, so it
 * serves one frame or one query and has to be made anew after changes.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace kk {

std::partial_ordering DrawOrder::operator<=>(const DrawOrder& other) const {
  // Skips the groups that both share. With paths g1, a and g1, g2, b the comparison is a against
  // g2, so a whole group sorts as one thing among its siblings.
  size_t depth = 0;
  while (depth < groups.size() && groups[depth].id == other.At(depth).id) ++depth;
  return At(depth) <=> other.At(depth);
}

DrawSorter::DrawSorter(Ref<const Camera> camera) {
  if (camera) toViewer_ = -camera->object()->Forward();
  World::ForEachRunning<SortingGroup>([&](const SortingGroup&) { anyGroups_ = true; });
}

template <class Sorted>
DrawOrder::Rank DrawSorter::RankOf(const Sorted& sorted) const {
  // Nearness grows towards the viewer: looking along +z, an object at z = 2 gets -2 and one at z =
  // 5 gets -5, so the first is drawn later. The id settles what is still equal.
  return {sorted.sortingLayer, sorted.sortingOrder, Dot(sorted.object()->Position(), toViewer_),
          sorted.InstanceId()};
}

std::vector<DrawOrder::Rank> DrawSorter::GroupsOf(const Object& object) const {
  std::vector<DrawOrder::Rank> groups;
  for (Ref<const Object> at = &object; at && anyGroups_; at = at->Parent()) {
    const Ref<SortingGroup> group = at->Get<SortingGroup>();
    // The climb meets the innermost group first, so each is put in front of those found before.
    if (group && group->IsRunning()) groups.insert(groups.begin(), RankOf(*group));
  }
  return groups;
}

DrawOrder DrawSorter::Of(const Renderer& renderer) const {
  return {GroupsOf(*renderer.object()), RankOf(renderer)};
}

DrawOrder DrawSorter::Of(const Object& object) const {
  std::optional<DrawOrder> top;
  const auto consider = [&](const std::vector<Ref<Renderer>>& renderers) {
    for (const Ref<Renderer> renderer : renderers) {
      if (renderer->IsRunning() && (!top || *top < Of(*renderer))) top = Of(*renderer);
    }
  };
  consider(object.GetAll<Renderer>());
  if (!top) consider(object.GetAllInChildren<Renderer>());
  for (auto above = object.Parent(); above && !top; above = above->Parent()) {
    consider(above->GetAll<Renderer>());
  }
  if (top) return *top;
  return {GroupsOf(object),
          {.nearness = Dot(object.Position(), toViewer_), .id = object.InstanceId()}};
}

DrawOrder DrawOrderOf(Ref<const Object> object) { return DrawSorter(Camera::Main()).Of(*object); }

}  // namespace kk
