#include "playtest/solver.h"

#include <algorithm>

#include "levels/plinkora/bottle_flip/bottle_flip.h"

namespace kk::Plinkora {
namespace {

bool AllStill() {
  return std::ranges::all_of(SeeAll<Rigidbody2D>(), [](Ref<const Rigidbody2D> body) {
    return body->IsKinematic() ||
           (Length(body->Velocity()) < 0.1f && std::abs(body->AngularVelocity()) < 5);
  });
}

bool Stands(Ref<const BodyDrag2D> bottle) {
  const auto level = See<BottleFlipLevel>();
  return std::abs(DeltaAngle(bottle->object()->Angle(), level->goalRotationWin)) <
         level->maxDeltaToGoalRotationAllowWin;
}

// One that has come to rest on top of the others cannot be grabbed until they are moved.
bool AnyStranded() {
  return std::ranges::any_of(SeeAll<BodyDrag2D>(), [](Ref<const BodyDrag2D> bottle) {
    return bottle->isPreventDrag.Value() && !Stands(bottle);
  });
}

// Flicks each fallen bottle upward, no two times alike, and watches it land.
void Solve(Hand& hand) {
  for (const auto bottle : SeeAll<BodyDrag2D>()) {
    hand.WaitUntil(AllStill, 5);
    if (bottle->isPreventDrag.Value() || (Stands(bottle) && !AnyStranded())) continue;

    const Vec2 along(bottle->object()->Up() * hand.Chance().Range(0.f, 1.f));
    const Vec2 flick(hand.Chance().Range(-0.4f, 0.4f), 3);
    hand.Flick(bottle->object()->Position2D() + along, flick, hand.Chance().Range(1.5f, 3.5f));
  }
}

}  // namespace

KK_SOLVER("Level6", Solve);
KK_SOLVER("SpecialLevel9", Solve);

}  // namespace kk::Plinkora
