#include "playtest/solver.h"

#include "levels/plinkora/dog_trim/dog_trim.h"

namespace kk::Plinkora::Levels::Lv29 {
namespace {

// Takes the trimmer and runs its blade down and up across one tuft that is still on the dog,
// until it falls; then the next.
void Solve(Hand& hand) {
  const auto level = See<Level0029>();
  const auto trimmer = level->trimmer;
  if (!hand.Grab(trimmer)) return;
  hand.Wait(0.3f);  // it stands up in the hand
  const Vec2 grip = hand.Position();
  const Vec2 blade = Vec2(level->forwardTriggerEvent->object()->Position()) - grip;
  for (int pass = 0; pass < 30; ++pass) {
    Ref<const Fur> fur;
    for (const auto candidate : SeeAll<Fur>()) {
      if (candidate->furCollider->Enabled()) fur = candidate;
    }
    if (!fur) break;
    const Vec2 at = Vec2(fur->object()->Position()) - blade;
    hand.MoveTo(at + Vec2(0, 0.9f));
    hand.MoveTo(at - Vec2(0, 0.9f));
  }
  hand.Release();
}

}  // namespace

KK_SOLVER("Level29", Solve);

}  // namespace kk::Plinkora::Levels::Lv29
