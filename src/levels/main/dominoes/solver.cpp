#include "playtest/solver.h"

#include "engine/ui/rect_transform.h"
#include "levels/main/dominoes/dominoes.h"

namespace kk {
namespace {

// A spare domino stands in a gap when it is within this much of the gap's middle.
constexpr float kInGap = 0.2f;

// The gaps are where the row's steps are twice as long as the rest.
std::vector<Vec3> Gaps(const LevelConfig& row) {
  std::vector<Vec3> gaps;
  const auto& points = row.notePoints;
  for (size_t i = 1; i < points.size(); ++i) {
    if (Distance(points[i], points[i - 1]) > 1.5f * Distance(points[1], points[0])) {
      gaps.push_back((points[i] + points[i - 1]) / 2.f);
    }
  }
  return gaps;
}

// Fills each gap with a spare that it can reach, taps the red domino, and starts over when the run
// stops short.
void Solve(Hand& hand) {
  const auto level = See<Level16>();
  if (level->replayObject->IsActive()) {
    hand.Tap(level->replayObject);
    hand.WaitUntil([&] { return !level->replayObject->IsActive(); });
    return;
  }
  if (level->isStartMiniGame || level->isStartReset()) {
    hand.Wait(0.5f);
    return;
  }

  std::vector<Ref<const Object>> spares(level->dominoSelect.begin(), level->dominoSelect.end());
  for (const Vec3 gap : Gaps(*level->levelConfig)) {
    bool filled = false;
    for (const auto& spare : spares) {
      filled = filled || Distance(Vec2(spare->Position().x, spare->Position().z),
                                  Vec2(gap.x, gap.z)) < kInGap;
    }
    if (filled) continue;
    for (const auto& spare : spares) {
      const Vec3 at = spare->Position();
      const bool placed = [&] {
        for (const Vec3 other : Gaps(*level->levelConfig)) {
          if (Distance(Vec2(at.x, at.z), Vec2(other.x, other.z)) < kInGap) return true;
        }
        return false;
      }();
      // One that has fallen over or is out of reach is put back by a reset: the run goes
      // without it, stalls, and the replay button brings every spare home.
      if (placed || spare->Up().y < 0.9f || !Hand::FreePixel(spare)) continue;
      // Held by its middle, it is carried over the floor to the gap.
      const Vec3 grip = at + Vec3(0, 0.5f, 0);
      hand.Press(grip);
      hand.Carry(Spot(spare), Spot(gap));
      hand.Wait(0.1f);
      hand.Release();
      hand.Wait(0.3f);
      return;
    }
  }

  const auto first = level->levelConfig->object()->Child(0);
  hand.Tap(first);
  hand.Wait(1);
}

}  // namespace

KK_SOLVER("Level16", Solve);

}  // namespace kk
