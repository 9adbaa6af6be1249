/*
 * Fills a polygon with randomly placed copies of a prefab. SpawnObjects clears the last batch,
 * draws a count, lays a grid over the polygon's bounds, and uses up random cells until it has
 * enough copies or no cells are left.
 */
#include "toolkit/area_distributor.h"

#include <cmath>

#include "engine/scene/describe.h"

namespace kk {
namespace {

constexpr int kAttemptsPerObject = 10;
constexpr float kGuideLength = 2;

// Rounding up covers the whole width: 10 units in cells of 3 make 4 columns, the last centred at
// 10.5, beyond the edge.
std::vector<Vec2> CellCenters(const Rect& bounds, float cellSize) {
  std::vector<Vec2> centers;
  for (int column = 0; column < std::ceil(bounds.width / cellSize); ++column) {
    for (int row = 0; row < std::ceil(bounds.height / cellSize); ++row) {
      centers.push_back(bounds.Min() + (Vec2(column, row) + 0.5f) * cellSize);
    }
  }
  return centers;
}

}  // namespace

KK_CLASS(AreaDistributor, Component, prefab, spawnArea, minObjects, maxObjects, rotationRange,
         spawnOnStart, randomnessFactor, spawnedObjects, SpawnObjects);

void AreaDistributor::OnStart() {
  if (spawnOnStart) SpawnObjects();
}

void AreaDistributor::SpawnObjects() {
  for (const Ref<Object> copy : std::exchange(spawnedObjects, {})) DestroyNow(copy);

  // The upper end of an integer range is excluded, hence the + 1.
  const int count = Random().Range(minObjects, maxObjects + 1);
  const Rect bounds = spawnArea->Bounds();
  const float area = bounds.width * bounds.height;
  if (count <= 0 || area <= 0) return;

  // The side of a square cell such that `count` of them fill the bounds: an area of 100 for 25
  // objects gives 2.
  const float calculatedMinDistance = std::sqrt(area / count);
  std::vector<Vec2> cells = CellCenters(bounds, calculatedMinDistance);
  for (int attempt = 0; attempt < count * kAttemptsPerObject; ++attempt) {
    if (cells.empty() || std::ssize(spawnedObjects) >= count) break;

    const auto cell = cells.begin() + Random().Range(0, static_cast<int>(cells.size()));
    const Vec2 spot =
        *cell + Random().InsideUnitCircle() * calculatedMinDistance * randomnessFactor;
    // Erased before the overlap test, so a cell gets one try whether or not it makes a copy.
    cells.erase(cell);
    if (!spawnArea->OverlapPoint(spot)) continue;
    spawnedObjects.push_back(
        Instantiate(prefab, Vec3(spot, 0), RotationZ(rotationRange.RandomValue()), object()));
  }
}

void AreaDistributor::OnDrawGuides() {
  const Vec3 center(spawnArea->Bounds().Center(), 0);
  guides::SetColor(colors::kRed);
  for (const float angle : {rotationRange.min, rotationRange.max}) {
    guides::Line(center, center + Vec3(Direction(angle) * kGuideLength, 0));
  }
}

}  // namespace kk
