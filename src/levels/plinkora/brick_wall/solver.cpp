#include "playtest/solver.h"

#include <algorithm>
#include <optional>

#include "levels/plinkora/brick_wall/brick_wall.h"
#include "levels/plinkora/common/solver_settle.h"

namespace kk::Plinkora::Levels::PlaceBrick {
namespace {

// The first empty cell, from the bottom row up, so that nothing is carried through a laid brick.
std::optional<Vec2> NextCell(const LevelPlaceBrick& level, Vec2 size) {
  for (int row = 0; row < level.numBrickRow; ++row) {
    for (int column = 0; column < level.numBrickCol; ++column) {
      const Vec2 cell = level.CellCentre(row, column, size);
      const bool taken = std::ranges::any_of(level._bricks, [&](Ref<const Brick> brick) {
        return brick->IsInSatifyPosition() && Distance(brick->object()->Position2D(), cell) < 0.2f;
      });
      if (!taken) return cell;
    }
  }
  return {};
}

// Takes a brick off the heap, round the end of the plank, and lays it in the next cell. What is in
// the cell's way goes first: into the cell, or back onto the heap.
void Solve(Hand& hand) {
  const auto level = See<LevelPlaceBrick>();
  std::vector<Ref<const Brick>> loose;
  for (const auto brick : level->_bricks) {
    if (!brick->IsInSatifyPosition()) loose.push_back(brick);
  }
  if (loose.empty()) return hand.Wait(0.3f);
  const Vec2 size = loose.front()->Size();
  const auto cell = NextCell(*level, size);
  if (!cell) return hand.Wait(0.3f);
  const auto at = [](Ref<const Brick> brick) { return brick->object()->Position2D(); };

  // Laid bricks over the cell are taken out again, from the top; the last goes into the cell.
  std::vector<Ref<const Brick>> covering;
  for (const auto each : level->_bricks) {
    if (each->IsInSatifyPosition() && at(each).y > cell->y + 0.1f &&
        std::abs(at(each).x - cell->x) < size.x)
      covering.push_back(each);
  }

  const Rect room = Rect::FromCenter(*cell, size - 0.1f);
  const auto inTheWay = [&](Ref<const Brick> each) {
    const Rect bounds = each->boxCollider->Bounds();
    return bounds.x < room.Max().x && room.x < bounds.Max().x && bounds.y < room.Max().y &&
           room.y < bounds.Max().y;
  };
  // One alone in the cell's way goes into it; of several, the farthest goes back onto the heap.
  std::vector<Ref<const Brick>> intruders;
  for (const auto each : loose) {
    if (inTheWay(each)) intruders.push_back(each);
  }
  const auto from = [&](Ref<const Brick> each) { return Distance(at(each), *cell); };
  const auto height = [&](Ref<const Brick> each) { return at(each).y; };
  const auto pick = !covering.empty()      ? *std::ranges::max_element(covering, {}, height)
                    : intruders.size() > 1 ? *std::ranges::max_element(intruders, {}, from)
                    : intruders.empty()    ? *std::ranges::min_element(loose, {}, from)
                                           : intruders.front();
  // A brick lying on it, laid or not, comes off first.
  auto brick = pick;
  for (int climb = 0; climb < 4; ++climb) {
    for (const auto each : level->_bricks) {
      const Vec2 gap = at(each) - at(brick);
      if (std::abs(gap.x) < size.x && gap.y > 0.2f && gap.y < 1.5f * size.y) brick = each;
    }
  }
  const Rect plank = See("/Plank")->Get<BoxCollider2D>()->Bounds();
  const bool onPlank = at(brick).y > plank.y;
  const bool park = covering.size() > 1 || (covering.empty() && intruders.size() > 1) ||
                    (brick != pick && !onPlank);

  float heap = plank.Max().y;             // the height of a centre that passes over the heap
  float wall = cell->y + size.y + 0.25f;  // and over the laid rows, a row above the cell at least
  for (const auto each : level->_bricks) {
    if (each == brick) continue;
    if (at(each).y > plank.y && at(each).x < plank.Max().x + size.x)
      heap = std::max(heap, at(each).y + size.y + 0.2f);
    if (each->IsInSatifyPosition()) wall = std::max(wall, at(each).y + size.y + 0.15f);
  }
  const float aside = plank.Max().x + size.x / 2 + 0.5f;  // past the end of the plank

  hand.Press(at(brick));
  const auto body = brick->dragable->Rb();
  if (park) {
    SetDown(hand, body, {plank.Max().x - size.x / 2 - 0.1f, heap}, wall,
            {{aside, wall}, {aside, heap}});
  } else if (onPlank) {
    SetDown(hand, body, *cell, heap, {{aside, heap}, {aside, wall}, {cell->x, wall}});
  } else {
    SetDown(hand, body, *cell, wall, {{cell->x, wall}});
  }
  hand.Wait(0.35f);
}

}  // namespace

KK_SOLVER("SpecialLevel6", Solve);

}  // namespace kk::Plinkora::Levels::PlaceBrick
