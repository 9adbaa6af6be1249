/*
 * Builds the mesh of a folded sheet: it finds where the fold line crosses the rectangle, sorts the
 * corners into the part that stays and the part that is lifted, and mirrors the lifted part over
 * the line. The first mesh is built at the start, and later frames rebuild it if automatic updates
 * are on and the pin or drag point has moved. The distance, projection and mirror queries use the
 * stored fold line, so GenerateMesh() has to run before them.
 */
#include "utilities/mesh_fold.h"

#include <algorithm>
#include <numeric>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(MeshFold, Component, bound, pinPointTransform, dragPointTransform, detachPointTransform,
         isAutoUpdateMeshWhenPinPointOrDragPointChange)
    .Handler("GenerateMesh", [](MeshFold& sheet) { sheet.GenerateMesh(); });

namespace {

// Adds a convex part of a sheet as a fan, counter-clockwise as it lies when flat.
void AddFace(Mesh& mesh, std::vector<Vec2> corners, Vec2 size, Vec3 normal) {
  const int count = static_cast<int>(corners.size());
  const Vec2 center = std::accumulate(corners.begin(), corners.end(), Vec2(0)) / float(count);
  // The mean of a convex part's corners lies inside it, so sorting by the angle around it yields
  // the outline, whatever order the caller gave.
  std::ranges::sort(corners, {}, [&](Vec2 corner) { return AngleOf(corner - center); });

  const int first = static_cast<int>(mesh.vertices.size());
  const Vec2 half = size / 2.f;
  for (const Vec2 corner : corners) {
    mesh.vertices.emplace_back(corner, 0);
    mesh.normals.push_back(normal);
    // Taken from the flat position, so the picture stays fixed to the paper when the flap is
    // mirrored later. On a sheet 4 wide, x = 1 gives (1 + 2) / 4 = 0.75.
    mesh.uv.emplace_back(InverseLerp(-half.x, half.x, corner.x),
                         InverseLerp(-half.y, half.y, corner.y));
  }
  // Four corners with `first` at 4 give the triangles (4, 5, 6) and (4, 6, 7).
  for (int i = first + 1; i < first + count - 1; ++i) {
    mesh.triangles.insert(mesh.triangles.end(), {first, i, i + 1});
  }
}

}  // namespace

void MeshFold::OnCreate() {
  const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
  if (bound == Vec2(0) && renderer->sprite) bound = renderer->sprite->bounds.Size();
  if (!renderer->backSprite && renderer->backPallor == 0) renderer->backPallor = kBackPallor;
}

void MeshFold::OnUpdate() {
  if (!isAutoUpdateMeshWhenPinPointOrDragPointChange) return;
  if (!Approximately(currentPinPoint, PinPoint()) ||
      !Approximately(currentDragPoint, DragPoint())) {
    GenerateMesh();
  }
}

bool MeshFold::GenerateMesh() {
  const Vec3 normal = Normalized(-object()->Forward());
  meshPlane_ = {normal, -Dot(normal, object()->Position())};
  // Both points are stored before the attempt, so OnUpdate() doesn't retry a failed fold in every
  // frame, but waits until a point moves.
  currentPinPoint = PinPoint();
  currentDragPoint = DragPoint();
  return GenerateMesh(bound, currentPinPoint, currentDragPoint);
}

bool MeshFold::GenerateMesh(Vec2 size, Vec2 pinPoint, Vec2 dragPoint) {
  // With a 2 by 2 sheet, the pin at (1, 0) and the drag point at (0, 0), the fold is the vertical
  // line x = 0.5. The corners at x = 1 are lifted and land at x = 0.
  _foldLineCenter = (pinPoint + dragPoint) / 2.f;
  _foldLineDirectionNorm = MathExtension::GetPerpendicular(Normalized(dragPoint - pinPoint));
  const auto isLifted = [&](Vec2 point) { return IsNearerTo(point, pinPoint, dragPoint); };

  // Longer than the sheet's diagonal, so from a center on the sheet the line passes the edge both
  // ways.
  const Vec2 reach = _foldLineDirectionNorm * (2 * (size.x + size.y));
  const auto cuts = GeometryUtilities::CalculateIntersections(size, _foldLineCenter - reach,
                                                              _foldLineCenter + reach);
  // Equal cuts mean that the line merely touches the sheet. This check and the next come before
  // the mesh is cleared, which is what preserves the last fold.
  if (!cuts || cuts->front() == cuts->back()) return false;
  if (detachPointTransform && isLifted(Vec2(detachPointTransform->LocalPosition()))) return false;

  std::vector<Vec2> face(cuts->begin(), cuts->end()), flap = face;
  for (const Vec2 corner : GeometryUtilities::Corners(size)) {
    (isLifted(corner) ? flap : face).push_back(corner);
  }

  Mesh& mesh = Get<MeshRenderer>()->mesh;
  mesh = {};
  // The main part must go first: the loop below takes the vertices from face.size() on as the
  // flap's.
  AddFace(mesh, face, size, MainNormal);
  AddFace(mesh, flap, size, BackNormal);
  // Mirroring turns the flap's triangles over, so that they show the back.
  for (size_t i = face.size(); i < mesh.vertices.size(); ++i) {
    mesh.vertices[i] = Vec3(GetMirrorPointByFoldLine(Vec2(mesh.vertices[i])), 0);
  }
  return true;
}

float MeshFold::GetDistancToFoldLine(Vec2 point) const {
  return GeometryUtilities::CalculateDistanceFromPointToLine(point, _foldLineCenter,
                                                             _foldLineDirectionNorm);
}

Vec2 MeshFold::GetProjectedPointToFoldLine(Vec2 point) const {
  return GeometryUtilities::CalculateProjectFromPointToLine(point, _foldLineCenter,
                                                            _foldLineDirectionNorm);
}

Vec2 MeshFold::GetMirrorPointByFoldLine(Vec2 point) const {
  return GeometryUtilities::CalculateMirroredPoint(point, _foldLineCenter, _foldLineDirectionNorm);
}

// Tests against the flat rectangle of `bound`, so a place that the fold has left empty still
// counts as inside.
bool MeshFold::IsPointInsideExtrudedBound(Vec2 point, float extrudedRadius) const {
  return !RectExtension::IsNotContain(Area(extrudedRadius), point);
}

Vec2 MeshFold::ClampPointToBound(Vec2 point, float extrudedRadius) const {
  return Area(extrudedRadius).Clamp(point);
}

}  // namespace kk
