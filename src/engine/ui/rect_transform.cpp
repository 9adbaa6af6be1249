/*
 * Works out the rectangles of interface objects and keeps their positions tied to their parents.
 * Place turns anchors, pivot and anchored position into a local position and remembers the anchor
 * point it used. From then on the anchored position is not stored but read back as the local
 * position less that point. Sizes come from ui::LocalRect, which asks the parent in turn when an
 * object stretches or has no size of its own to offer.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace kk {
namespace {

struct AnchorPreset {
  std::string_view name;
  Vec2 min, max;
};

// With y up, 1 is the top. Equal corners pin to a point; "fill-top" spans the width along the top
// edge.
const AnchorPreset kAnchorPresets[] = {
    {"top-left", {0, 1}, {0, 1}},           {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"left", {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},        {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-width", {0, 0.5f}, {1, 0.5f}},
    {"fill-bottom", {0, 0}, {1, 0}},        {"fill-height", {0.5f, 0}, {0.5f, 1}},
};

// Both anchors at once. A scene file gives them by the name of a preset.
struct Anchors {
  Vec2 min, max;
};

void ReadValue(const Node& node, Reader& reader, Anchors& anchors) {
  std::string name;
  ReadValue(node, reader, name);
  std::vector<std::string> known;
  for (const AnchorPreset& preset : kAnchorPresets) {
    if (preset.name == name) {
      anchors = {preset.min, preset.max};
      return;
    }
    // If no preset matches, this ends up holding all their names for the error message.
    known.emplace_back(preset.name);
  }
  node.Reject(UnknownName("anchor", name, known));
}

// In canvas units around the sprite's origin: bounds from (-0.5, 0) to (0.5, 2) become (-50, 0) to
// (50, 200). Empty without an Image or a sprite.
std::optional<Rect> SpriteRect(const Object& object) {
  const Ref<Image> image = object.Get<Image>();
  if (!image || !image->sprite) return {};
  const Rect& bounds = image->sprite->bounds;
  return Rect::FromCorners(bounds.Min() * kCanvasUnitsPerUnit, bounds.Max() * kCanvasUnitsPerUnit);
}

Rect ParentRect(const Object& object) {
  const Ref<Object> parent = object.Parent();
  return parent ? ui::LocalRect(parent) : Rect{};
}

}  // namespace

// A copy is given these in order, so those that only restate others come first.
KK_CLASS(RectTransform, Component)
    .Property(
        "anchor",
        [](RectTransform& rect) {
          return Anchors{rect.anchorMin, rect.anchorMax};
        },
        [](RectTransform& rect, Anchors anchors) {
          rect.anchorMin = anchors.min;
          rect.anchorMax = anchors.max;
        })
    .Property(
        "at", [](RectTransform& rect) { return rect.AnchoredPosition() / kCanvasUnitsPerUnit; },
        [](RectTransform& rect, Vec2 at) { rect.SetAnchoredPosition(at * kCanvasUnitsPerUnit); })
    .Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
    .Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
    .Add("anchorMin", &RectTransform::anchorMin)
    .Add("anchorMax", &RectTransform::anchorMax)
    .Add("pivot", &RectTransform::pivot)
    .Add("size", &RectTransform::size)
    .Property("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
KK_CLASS(LayoutGroup, Component);

Vec2 RectTransform::AnchoredPosition() const {
  if (unplacedPosition_) return *unplacedPosition_;
  // An object at x 120 whose anchor point is at 100 has an anchored x of 20.
  return object() ? Vec2(object()->LocalPosition()) - anchorPoint_ : Vec2(0);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  unplacedPosition_ = position;
  // Before the first Place there is no parent on record, and the position waits until Place takes
  // it up.
  if (parentId_) Place();
}

// With position (10, 0), a central pivot and size (100, 40), the offsets are (-40, -20) and (60,
// 20).
Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - Pivot() * SizeDelta(); }
Vec2 RectTransform::OffsetMax() const { return OffsetMin() + SizeDelta(); }
void RectTransform::SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
void RectTransform::SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The pivot has to be fixed before the size: once a size is set, NativeRect is empty and an
  // unset pivot would jump from the sprite's to the middle.
  pivot = Pivot();
  size = max - min;
  SetAnchoredPosition(min + *pivot * *size);
}

std::optional<Rect> RectTransform::NativeRect() const {
  // Stretching along either axis is enough to rule out the sprite's own size.
  if (size || anchorMin != anchorMax || !object()) return {};
  return SpriteRect(*object());
}

Vec2 RectTransform::SizeDelta() const {
  return size ? *size : NativeRect().value_or(Rect{}).Size();
}

Vec2 RectTransform::Pivot() const {
  if (pivot) return *pivot;
  const std::optional<Rect> native = NativeRect();
  // The sprite's origin as a fraction of its bounds: from (-20, 0) to (60, 40) gives (0.25, 0), so
  // the origin falls on the object's position.
  return native ? -native->Min() / native->Size() : Vec2(0.5f);
}

Rect RectTransform::LocalRect() const {
  Vec2 extent = SizeDelta();
  // Size -20 between anchors 0 and 1 in a parent 300 wide gives 280. An axis with equal anchors
  // adds nothing.
  if (anchorMin != anchorMax) extent += (anchorMax - anchorMin) * ParentRect(*object()).Size();
  const Vec2 min = -Pivot() * extent;
  return Rect::FromCorners(min, min + extent);
}

void RectTransform::Place() {
  Object& self = *object();
  if (self.Get<Canvas>()) return;

  const Rect parent = ParentRect(self);
  // Between stretched anchors the point lies at the pivot's fraction: anchors 0 and 1 with pivot
  // 0.25, in a parent from -100 to 100, give -50.
  const Vec2 anchorPoint =
      parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * Pivot());
  // Whoever gave it a new parent has chosen its place there.
  const bool reparented = parentId_ && parentId_ != self.Parent().id();
  // A position that was set always wins. Otherwise the object follows a moved anchor point: when
  // that goes from 100 to 150, an object at 80 goes to 130. On the first call the old point is
  // still zero, so the local position is taken as the anchored one.
  if (unplacedPosition_ || (!reparented && anchorPoint != anchorPoint_)) {
    // AnchoredPosition still relies on the waiting position or the old anchor point, so both must
    // be left alone until this is worked out.
    const Vec2 position = anchorPoint + AnchoredPosition();
    unplacedPosition_.reset();
    self.SetLocalPosition(position);
  }
  // After a change of parent this alone is renewed: the object stays put and its anchored position
  // changes instead.
  anchorPoint_ = anchorPoint;
  parentId_ = self.Parent().id();
}

// The order matters: a canvas decides before a RectTransform, and that before a sprite. The last
// case climbs until an ancestor has an answer, and centres that size on the object.
Rect ui::LocalRect(Ref<const Object> object) {
  if (const auto canvas = object->Get<Canvas>()) return canvas->LocalBounds();
  if (const auto rect = object->Get<RectTransform>()) return rect->LocalRect();
  if (const auto native = SpriteRect(*object)) return *native;
  return Rect::FromCenter({0, 0}, ParentRect(*object).Size());
}

namespace tween {

Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds) {
  return Value(
      rect, [=] { return rect->AnchoredPosition().x; }, to, seconds,
      [=](float x) {
        // y is read anew at each step, so a change made to it meanwhile is kept.
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
      });
}

Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds) {
  return Value(
      rect, [=] { return rect->SizeDelta(); }, sizeDelta, seconds,
      [=](Vec2 size) { rect->size = size; });
}

}  // namespace tween
}  // namespace kk
