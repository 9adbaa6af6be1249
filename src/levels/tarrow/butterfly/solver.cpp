#include "playtest/solver.h"

#include <algorithm>

#include "levels/tarrow/butterfly/butterfly.h"

namespace kk::Tarrow::Game::Level50 {
namespace {

// Lays the picture from the back: of the pieces that may go in, the deepest first. When nothing
// may go in, it lifts off a placed piece that lies over a missing one and sets it aside.
void Solve(Hand& hand) {
  const auto level = See<Level50>();
  std::vector<Ref<const Level50ButterflyPartCtr>> pieces = SeeAll<Level50ButterflyPartCtr>();
  std::ranges::sort(pieces,
                    [](auto a, auto b) { return a->bone.position[2] > b->bone.position[2]; });
  const auto placed = [&](auto piece) {
    const auto entry = level->dictBone.find(piece->object()->name);
    return entry != level->dictBone.end() && entry->second;
  };
  const auto place = [&](auto piece) {
    return Vec2(piece->bone.position[0], piece->bone.position[1]);
  };

  for (const auto piece : pieces) {
    if (placed(piece) || !piece->isCheckForPieceTrue()) continue;
    if (!hand.Grab(piece)) continue;
    hand.Wait(0.1f);
    hand.Carry(piece, place(piece));
    hand.Release();
    hand.Wait(0.2f);
    return;
  }
  // Everything missing is covered: the top-most placed piece comes out onto the blanket.
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    const auto piece = *it;
    if (!placed(piece) || !piece->isCheckForPieceTrue() || !hand.Grab(piece)) continue;
    hand.Wait(0.1f);
    const Vec2 aside(hand.Chance().Range(-1.5f, 1.5f), -2.4f);
    hand.MoveBy(aside - piece->object()->Position2D());
    hand.Release();
    hand.Wait(0.2f);
    return;
  }
  hand.Wait(0.3f);
}

}  // namespace

KK_SOLVER("SpecialLevel5", Solve);

}  // namespace kk::Tarrow::Game::Level50
