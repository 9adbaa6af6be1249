#include "playtest/solver.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "levels/main/hairs/hairs.h"

namespace kk {
namespace {

// Takes a hair by its far end, pulls it away from its root until the root lets go, and flings it
// off the nearest side of the screen.
void Solve(Hand& hand) {
  const auto level = See<Level98>();
  const auto camera = Camera::Main();
  const Vec2 low(camera->ViewportToWorld(Vec3(0, 0, 0))),
      high(camera->ViewportToWorld(Vec3(1, 1, 0)));
  const auto inside = [&](Vec2 p, float margin) {
    return p.x > low.x + margin && p.x < high.x - margin && p.y > low.y + 2 &&
           p.y < high.y - margin;
  };

  for (const auto& hair : level->hairs) {
    if (hair->IsRemoved()) continue;
    const auto& pieces = hair->objs;
    const int root = hair->selectedAnchorIndex;
    // A pinned hair is taken by its far end; a loose one by whichever piece is in reach.
    auto piece = pieces[root < std::ssize(pieces) / 2 ? std::ssize(pieces) - 1 : 0];
    if (hair->isAnchorRemoved) {
      for (const auto& other : pieces) {
        if (inside(other->object()->Position2D(), 0.4f)) piece = other;
      }
    }
    if (!inside(piece->object()->Position2D(), 0.2f)) continue;
    if (!hand.Grab(piece)) continue;
    if (!hand.WaitUntil([&] { return piece->isDragging; }, 0.5f)) return hand.Release();

    if (!hair->isAnchorRemoved) {
      // Far enough from the piece for the pull to beat the root, with the screen's room in mind.
      const float unitsPerPixel = (high.x - low.x) / Screen::kWidth;
      const float reach = hair->nessessoryForce / piece->force * unitsPerPixel + 0.8f;
      const Vec2 from = piece->object()->Position2D();
      const Vec2 away = Normalized(from - pieces[root]->object()->Position2D());
      for (const float turn : {0.f, 45.f, -45.f, 90.f, -90.f, 135.f, -135.f, 180.f}) {
        const Vec2 to = from + Rotated(away, turn) * reach;
        if (!inside(to, 0.4f)) continue;
        hand.MoveTo(to);
        break;
      }
      hand.WaitUntil([&] { return hair->isAnchorRemoved; }, 1);
      if (!hair->isAnchorRemoved) return hand.Release();
    }

    // A run-up toward the nearer side, and a throw through it.
    const Vec2 at = piece->object()->Position2D();
    const float side = at.x - low.x < high.x - at.x ? -1 : 1;
    const float edgeX = side < 0 ? low.x + 0.2f : high.x - 0.2f;
    const Vec2 edge(edgeX, std::clamp(at.y, low.y + 2.5f, high.y - 1.5f));
    hand.MoveTo(edge - Vec2(side * 3, 0));
    hand.Wait(0.2f);
    for (int frame = 0; frame < 60 && Distance(hand.Position(), edge) > 0.3f; ++frame) {
      hand.Steer(edge);
    }
    hand.Release();
    hand.Wait(0.5f);
    return;
  }
  hand.Wait(0.2f);
}

}  // namespace

KK_SOLVER("Level82", Solve);

}  // namespace kk
