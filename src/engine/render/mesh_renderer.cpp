/*
 * Draws one mesh in two passes, front faces and then back faces, so that the back can differ in
 * sprite, colour and pallor, and covers the front where both show.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/geometry.h"
#include "engine/render/pen.h"
#include "engine/scene/describe.h"

namespace kk {

KK_RECORD(Mesh, vertices, uv, normals, colors, triangles);
KK_CLASS(MeshRenderer, Renderer, mesh, sprite, backSprite, backColor, backPallor);

Rect MeshRenderer::LocalBounds() const { return BoundsOf(mesh.vertices); }

void MeshRenderer::Draw(Pen& pen) const {
  // A back colour of its own replaces the renderer's red, green and blue but still fades with its
  // alpha.
  const Color back = backColor ? backColor->WithAlpha(backColor->a * color.a) : color;
  pen.Triangles(sprite, mesh, color, Pen::Faces::Front);
  pen.Triangles(backSprite ? backSprite : sprite, mesh, back, Pen::Faces::Back, backPallor);
}

}  // namespace kk
