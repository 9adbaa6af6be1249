#pragma once

#include <optional>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace kk {

// Draws a mesh that code builds, unlit. Its back faces lie over its front faces, like the flap of
// a folded sheet.
class MeshRenderer : public Renderer {
 public:
  Mesh mesh;
  Sprite sprite;  // Without one, the mesh is plain `color`.
  // The back looks like the front, but for those of these that are set.
  Sprite backSprite;
  std::optional<Color> backColor;
  float backPallor = 0;  // 0 to 1: how far the back is faded toward white

  Rect LocalBounds() const override;
  void Draw(Pen& pen) const override;
};

}  // namespace kk
