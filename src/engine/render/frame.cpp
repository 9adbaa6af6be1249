/*
 * Builds a whole frame as a DrawList. WorldPass ranks the running renderers, splits them into runs
 * of equal layer and order, and draws each run through one shared pen, solids before flat things.
 * Masks adds a mask picture to the list the first time that a renderer needs that combination. The
 * main picture then gets guides and overlays on top, while a camera with a target texture gets the
 * world alone.
 */
#include "engine/render/frame.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <map>

#include "engine/content/image.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/guides.h"
#include "engine/render/overlay.h"
#include "engine/render/pen.h"
#include "engine/render/solid.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace kk {
namespace {

// Gives the list one mask for each combination of sprite masks that some renderer is under.
class Masks {
 public:
  Masks(DrawList& list, const Mat4& view, const DrawSorter& sorter) : list_(list), view_(view) {
    World::ForEachRunning<SpriteMask>([&](const SpriteMask& mask) {
      // A mask without a sprite counts as absent.
      if (mask.sprite) all_.push_back({&mask, sorter.GroupsOf(*mask.object())});
    });
  }

  int IndexFor(const DrawOrder& order) {
    std::vector<const SpriteMask*> acting;
    for (const Scoped& scoped : all_) {
      if (scoped.ActsOn(order)) acting.push_back(scoped.mask);
    }
    if (acting.empty()) return DrawState::kNoMask;
    // The masks are always gathered in the order of all_, so the same combination gives the same
    // key. The size is the index that Add is about to fill: with two masks in the list, the new
    // one becomes index 2.
    const auto [entry, added] = indices_.try_emplace(acting, list_.masks.size());
    if (added) Add(acting);
    return entry->second;
  }

 private:
  struct Scoped {
    bool ActsOn(const DrawOrder& order) const {
      const size_t depth = groups.size();
      // A mask inside a group acts only within that group. Comparing the innermost group is
      // enough, as its id already settles which groups surround it.
      if (depth > 0 && order.At(depth - 1).id != groups.back().id) return false;
      // The rank just inside the mask's group: that of the renderer itself, or of the nested group
      // that holds it, which is then masked as a whole.
      const int rank = order.At(depth).order;
      // The range leaves out its back end and includes its front: from 0 to 5, order 5 is masked
      // and order 0 is not.
      return !mask->isCustomRangeActive ||
             (rank > mask->backSortingOrder && rank <= mask->frontSortingOrder);
    }

    const SpriteMask* mask;
    std::vector<DrawOrder::Rank> groups;
  };

  void Add(const std::vector<const SpriteMask*>& masks) {
    // A pen adds to the list's batches, so those of the picture are set aside while the mask is
    // drawn; otherwise the mask's quads would show up in the picture. Vertices and indices stay
    // shared.
    std::vector<DrawBatch> picture = std::exchange(list_.batches, {});
    Pen pen(list_, view_);
    for (const SpriteMask* mask : masks) {
      pen.SetMatrix(mask->object()->Matrix());
      pen.Quad(mask->sprite, mask->sprite->bounds, colors::kWhite);
    }
    // Takes the mask's batches out and puts the picture's back in one step.
    list_.masks.push_back(std::exchange(list_.batches, std::move(picture)));
  }

  DrawList& list_;
  Mat4 view_;
  std::vector<Scoped> all_;
  std::map<std::vector<const SpriteMask*>, int> indices_;
};

class WorldPass {
 public:
  // Members are initialised in the order of their declaration, and masks_ uses sorter_ while it is
  // being built, so sorter_ must stay declared before it.
  WorldPass(DrawList& list, const Camera& camera)
      : camera_(camera),
        sorter_(&camera),
        pen_(list, camera.WorldToClip()),
        masks_(list, camera.WorldToClip(), sorter_) {
    list.background = camera.background;
  }

  void Draw() {
    std::vector<Item> items;
    World::ForEachRunning<Renderer>([&](const Renderer& renderer) {
      items.push_back({sorter_.Of(renderer), &renderer});
    });
    // Must be known before the first run is drawn, since AsSolid answers null without looking
    // while this is false.
    World::ForEachRunning<Solid>([&](const Solid&) { anySolids_ = true; });
    const auto below = [](const Item& a, const Item& b) { return a.order < b.order; };
    // The sort need not be stable, because ranks end in an id that tells equal renderers apart.
    if (!std::ranges::is_sorted(items, below)) std::ranges::sort(items, below);

    for (auto first = items.begin(); first != items.end();) {
      const auto last = std::find_if(first, items.end(), [&](const Item& item) {
        // Only the outermost rank counts, and nearness does not split a run: orders 0, 0, 1 make
        // two runs, whatever their depths.
        const DrawOrder::Rank &a = first->order.At(0), &b = item.order.At(0);
        return a.layer != b.layer || a.order != b.order;
      });
      DrawOneOrder({first, last});
      first = last;
    }
  }

 private:
  struct Item {
    DrawOrder order;
    const Renderer* renderer;
  };

  const Solid* AsSolid(const Item& item) const {
    return anySolids_ ? dynamic_cast<const Solid*>(item.renderer) : nullptr;
  }

  // Solids come first, so that they can hide the flat things behind them.
  void DrawOneOrder(std::span<const Item> items) {
    std::vector<const Solid*> solids;
    for (const Item& item : items) {
      if (const Solid* solid = AsSolid(item)) solids.push_back(solid);
    }
    // The previous run may have left a mask set on the shared pen.
    pen_.SetMask(DrawState::kNoMask, false);
    Guard(typeid(Solid), [&] { Solid::DrawTogether(solids, camera_, pen_); });

    // Flat things test depth without writing it, so among themselves the draw order alone decides.
    pen_.SetDepth(solids.empty() ? DrawState::Depth::Ignore : DrawState::Depth::Test);
    for (const Item& item : items) {
      if (!AsSolid(item)) DrawFlat(*item.renderer, item.order);
    }
  }

  void DrawFlat(const Renderer& renderer, const DrawOrder& order) {
    const MaskInteraction interaction = renderer.maskInteraction;
    // Looked up only for renderers that react to masks, so no mask picture is made for the others.
    const int mask =
        interaction == MaskInteraction::None ? DrawState::kNoMask : masks_.IndexFor(order);
    // With no mask acting on it, nothing of it is inside one. A renderer that shows outside masks
    // goes on and is drawn whole.
    if (interaction == MaskInteraction::VisibleInsideMask && mask == DrawState::kNoMask) return;

    pen_.SetMask(mask, interaction == MaskInteraction::VisibleOutsideMask);
    pen_.SetMatrix(renderer.object()->Matrix());
    pen_.SetMaterial(renderer.material);
    Guard(typeid(renderer), [&] { renderer.Draw(pen_); });
  }

  const Camera& camera_;
  DrawSorter sorter_;
  Pen pen_;
  Masks masks_;
  bool anySolids_ = false;
};

void DrawOverlays(DrawList& list) {
  std::vector<const Overlay*> overlays;
  World::ForEachRunning<Overlay>([&](const Overlay& overlay) { overlays.push_back(&overlay); });
  // Stable, so that overlays of equal order keep the order in which the World lists them.
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](auto* a, auto* b) { return a->OverlayOrder() < b->OverlayOrder(); });

  Mat4 view = glm::ortho(0.f, Screen::Width(), 0.f, Screen::Height());
  // With its z scale at 0, every point lands at the same clip depth, whatever its z.
  view[2].z = 0;  // Nothing is too near or too far.
  for (const Overlay* overlay : overlays) {
    // A new pen each time, so that no overlay inherits the state that another has set.
    Pen pen(list, view);
    Guard(typeid(*overlay), [&] { overlay->DrawOverlay(pen); });
  }
}

}  // namespace

DrawList BuildFrame(int width, int height) {
  DrawList list{width, height, kDefaultBackground};
  // Without a camera the frame still has the default background and its overlays.
  if (const Ref<Camera> camera = Camera::Main()) {
    WorldPass(list, *camera).Draw();
    Pen pen(list, camera->WorldToClip());
    guides::DrawAll(pen);
  }
  DrawOverlays(list);
  return list;
}

DrawList BuildFrame(const Camera& camera) {
  if (!camera.targetTexture) Fail("the camera '{}' has no target texture", camera.object()->name);
  DrawList list{camera.targetTexture->width, camera.targetTexture->height};
  CheckTextureSize(list.width, list.height);
  WorldPass(list, camera).Draw();
  return list;
}

}  // namespace kk
