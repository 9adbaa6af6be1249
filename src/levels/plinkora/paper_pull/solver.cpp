#include "playtest/solver.h"

#include "levels/plinkora/paper_pull/paper_pull.h"

namespace kk::Plinkora::Levels::Lv38 {
namespace {

// Takes the tissue that has come up, or one left caught in the slot, by its top, pulls it up until
// it tears free, and flings it aside.
void Solve(Hand& hand) {
  const auto level = See<Level0038>();
  const auto paper = level->PaperTop();
  if (!paper) return;
  if (!hand.WaitUntil(
          [&] {
            const auto state = paper->CurrentState();
            return state == Paper::State::TWEEN_TOP || state == Paper::State::ON_TOP ||
                   state == Paper::State::STUCK;
          },
          3)) {
    return;
  }
  const Vec2 top = paper->object()->Position2D() + Vec2(hand.Chance().Range(-0.5f, 0.5f), 2);
  hand.Press(top);
  const float speed = hand.Chance().Range(0.5f, 1.2f);
  for (int tug = 0; tug < 12 && paper->CurrentState() != Paper::State::ON_AIR; ++tug) {
    hand.MoveBy({0, 0.4f}, speed);
  }
  const float side = hand.Chance().Range(0, 2) == 0 ? -1.f : 1.f;
  hand.Flick(hand.Position(), {side * 2.5f, hand.Chance().Range(-1.f, 1.f)});
  hand.Wait(0.2f);
}

}  // namespace

KK_SOLVER("Level38", Solve);

}  // namespace kk::Plinkora::Levels::Lv38
