#pragma once

#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace kk {

class Pen;

enum class SortingLayer { Background, Default, Foreground };  // back to front
SortingLayer SortingLayerNamed(std::string_view name);        // Throws at an unknown one.

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Something seen in the world. Its fields are read afresh for every frame that is drawn.
class Renderer : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;  // Within a layer, higher is on top.
  Color color;
  Material material;
  MaskInteraction maskInteraction = MaskInteraction::None;

  Rect Bounds() const;  // in the world
  virtual Rect LocalBounds() const = 0;

  // The pen comes with the object's matrix, the material and the masks. It has not been given
  // `color`. Drawing must not change the scene.
  virtual void Draw(Pen& pen) const = 0;
};

// The renderers at and below its object sort among themselves, and as one among all others.
class SortingGroup : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
};

}  // namespace kk
