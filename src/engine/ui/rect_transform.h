// Rectangles of the interface, in canvas units: pixels of the 900 x 1600 stage, with y up.
#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace kk {

// A sprite is shown on a canvas at this many canvas units for each of its world units.
inline constexpr float kCanvasUnitsPerUnit = 100;

// Ties an object to its parent's rectangle, and gives it a size. Moving the object in any other way
// changes its anchored position.
class RectTransform : public Component {
 public:
  // Fractions of the parent's rectangle. Along an axis on which they differ, this stretches.
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  // The object's place in its own rectangle, as fractions. See Pivot for the default.
  std::optional<Vec2> pivot;
  // Added to the distance between the anchors. See SizeDelta for the default.
  std::optional<Vec2> size;

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // From the lower anchor to the lower left corner, and from the upper one to the upper right.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  // Until a size is set, an Image that does not stretch has its sprite's size and pivot. Anything
  // else has no size, and its pivot in the middle.
  Vec2 SizeDelta() const;
  Vec2 Pivot() const;

  Rect LocalRect() const;  // around the pivot
  Vec2 Size() const { return LocalRect().Size(); }

  // Follows the anchors now. The canvas does this in every frame.
  void Place();

 protected:
  void OnEnable() override { Place(); }

 private:
  std::optional<Rect> NativeRect() const;
  void SetOffsets(Vec2 min, Vec2 max);

  std::optional<Vec2> unplacedPosition_;  // set before there was an object to move
  Vec2 anchorPoint_{0};                   // in the parent, when last placed
  std::optional<int> parentId_;
};

// A component that positions its object's children. The canvas calls it in every frame.
class LayoutGroup : public Component {
 public:
  virtual void Arrange() = 0;
};

namespace ui {

// The rectangle of any object on a canvas, around its position. Without a RectTransform it is that
// of its Image's sprite, or else as large as its parent's.
Rect LocalRect(Ref<const Object> object);

}  // namespace ui

namespace tween {

// These belong to the RectTransform, not to its object.
Tween AnchoredMoveX(Ref<RectTransform> rect, float to, float seconds);
Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds);

}  // namespace tween
}  // namespace kk
