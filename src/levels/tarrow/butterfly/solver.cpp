#include "playtest/solver.h"

#include <algorithm>

#include "engine/physics2d/collider.h"
#include "levels/tarrow/butterfly/butterfly.h"

namespace kk::Tarrow::Game::Level50 {
namespace {

Rect BoundsOf(Ref<const Level50ButterflyPartCtr> piece) {
  return piece->object()->Get<Collider2D>()->Bounds();
}

// Slides a loose piece that lies in front of this one, hiding it, off it and aside.
void Uncover(Hand& hand, Ref<const Level50ButterflyPartCtr> hidden,
             const std::vector<Ref<const Level50ButterflyPartCtr>>& loose) {
  const Rect under = BoundsOf(hidden);
  for (const auto cover : loose) {
    if (cover == hidden || cover->object()->Position().z >= hidden->object()->Position().z ||
        !BoundsOf(cover).Overlaps(under) || !hand.Grab(cover)) {
      continue;
    }
    hand.Wait(0.1f);
    const Vec2 away = cover->object()->Position2D() - hidden->object()->Position2D();
    const float reach = Length(BoundsOf(cover).Size() + under.Size()) / 2;
    hand.MoveBy((Length(away) > 0.01f ? Normalized(away) : Vec2(1, 0)) * reach);
    hand.Release();
    hand.Wait(0.4f);  // time to drift back into reach
    return;
  }
  hand.Wait(0.3f);
}

// Lays the picture from the back: the deepest missing piece next. While something placed lies over
// it, the top-most such piece is lifted off and set aside; while loose pieces hide it, they are.
void Solve(Hand& hand) {
  const auto level = See<Level50>();
  std::vector<Ref<const Level50ButterflyPartCtr>> pieces = SeeAll<Level50ButterflyPartCtr>();
  std::ranges::sort(pieces,
                    [](auto a, auto b) { return a->bone.position[2] > b->bone.position[2]; });
  const auto placed = [&](auto piece) {
    const auto entry = level->dictBone.find(piece->object()->name);
    return entry != level->dictBone.end() && entry->second;
  };
  const auto place = [](auto piece) {
    return Vec2(piece->bone.position[0], piece->bone.position[1]);
  };

  const auto next = std::ranges::find_if(pieces, [&](auto piece) { return !placed(piece); });
  if (next == pieces.end()) return hand.Wait(0.3f);
  const auto piece = *next;
  if (piece->isCheckForPieceTrue()) {
    if (!hand.Grab(piece)) {
      std::vector<Ref<const Level50ButterflyPartCtr>> loose;
      std::ranges::copy_if(pieces, std::back_inserter(loose), [&](auto p) { return !placed(p); });
      return Uncover(hand, piece, loose);
    }
    hand.Wait(0.1f);
    hand.Carry(piece, place(piece));
    hand.Release();
    hand.Wait(0.2f);
    return;
  }

  for (auto above = pieces.rbegin(); above != pieces.rend(); ++above) {
    const auto cover = *above;
    if (!placed(cover) || !cover->isCheckForPieceTrue() || !hand.Grab(cover)) continue;
    hand.Wait(0.1f);
    // Straight out sideways first, for a way that passed over its place would put it back.
    const Vec2 from = cover->object()->Position2D();
    const float aside = from.x + (place(cover).x > 0 ? -1.2f : 1.2f);
    hand.MoveBy({aside - from.x, 0});
    hand.MoveBy(Vec2(aside, -2.4f) - cover->object()->Position2D());
    hand.Release();
    hand.Wait(0.3f);
    return;
  }
  hand.Wait(0.3f);
}

}  // namespace

KK_SOLVER("SpecialLevel5", Solve);

}  // namespace kk::Tarrow::Game::Level50
