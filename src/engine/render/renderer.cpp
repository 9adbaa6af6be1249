/*
 * Registers the rendering enums, records and components with their fields, finds a sorting layer
 * by name, and carries a renderer's local bounds into the world.
 */
#include "engine/render/renderer.h"

#include "engine/scene/describe.h"

namespace kk {

KK_ENUM(Shader, Default, Additive, Shine, Fill);
KK_RECORD(Material, shader, color, shineLocation, clipUvUp, rotation);
KK_ENUM(SortingLayer, Background, Default, Foreground);
KK_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);
KK_CLASS(Renderer, Component, sortingLayer, sortingOrder, color, material, maskInteraction);
KK_CLASS(SortingGroup, Component, sortingLayer, sortingOrder);

SortingLayer SortingLayerNamed(std::string_view name) {
  const EnumInfo& layers = EnumOf(typeid(SortingLayer));
  // `names` and `values` run in parallel, so a name's index finds its value. The comparison is
  // exact, case included.
  for (size_t i = 0; i < layers.names.size(); ++i) {
    if (layers.names[i] == name) return static_cast<SortingLayer>(layers.values[i]);
  }
  throw Error(UnknownName("sorting layer", name, layers.names));
}

Rect Renderer::Bounds() const { return LocalBounds().Transformed(object()->Matrix()); }

}  // namespace kk
