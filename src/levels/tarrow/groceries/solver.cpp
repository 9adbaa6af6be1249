#include "playtest/solver.h"

#include "levels/tarrow/groceries/groceries.h"

namespace kk::Tarrow::Game::Level45 {
namespace {

bool StandsOnTheBox(int cellID) { return cellID == 2 || cellID == 3; }

// Puts the rice box in first, since the cups stand on it, and then each grocery in a free place
// of its kind; slides the cupboard door aside for what lies behind it.
void Solve(Hand& hand) {
  const auto level = See<Level45>();
  const auto box = See("/Stage/box4")->Get<Level45Item>();
  const bool boxIn = box->cellID != -1;
  for (const auto item : SeeAll<Level45Item>()) {
    if (item->cellID != -1 || (!boxIn && item != box && item->cellItem == CellItem::FastFood)) {
      continue;
    }
    for (const auto& cell : level->level45Cells) {
      const Level45CellConfig& config = cell->level45CellConfig;
      if (config.status || config.cellItem != item->cellItem) continue;
      if (!boxIn && StandsOnTheBox(config.cellID)) continue;
      if (!hand.Grab(item)) {
        const auto door = See("/Cupboard/door");
        const float way = door->LocalPosition().x < 0 ? 5.5f : -5.5f;
        hand.DragOnto(door, door->Position2D() + Vec2(way, 0));
        return hand.Wait(0.2f);
      }
      hand.Carry(item, Vec2(config.pos));
      hand.Release();
      return hand.Wait(0.3f);
    }
  }
  hand.Wait(0.5f);
}

}  // namespace

KK_SOLVER("Level45", Solve);

}  // namespace kk::Tarrow::Game::Level45
