#include "playtest/solver.h"

#include "levels/tarrow/cabins/cabins.h"

namespace kk::Tarrow::Game::Level36 {
namespace {

constexpr float kPastTop = 0.8f;  // how far beyond the rail's top to push

// Pushes the first cabin that is not locked up over the top of its rail, and lets it settle.
void Solve(Hand& hand) {
  const auto level = See<Level36>();
  for (const char* name : {"Stack1", "Stack2", "Stack3"}) {
    if (level->dictStackCabin.at(name)) continue;
    const auto cabin = See(std::string("/Stage/Rail") + name[5] + "/" + name);
    const float height = cabin->LocalPosition().y;
    if (height > Level36::kRailTop) return hand.Wait(0.4f);  // settling
    hand.DragOnto(cabin, cabin->Position2D() + Vec2(0, Level36::kRailTop - height + kPastTop));
    return hand.Wait(0.4f);
  }
  hand.Wait(0.5f);
}

}  // namespace

KK_SOLVER("Level36", Solve);

}  // namespace kk::Tarrow::Game::Level36
