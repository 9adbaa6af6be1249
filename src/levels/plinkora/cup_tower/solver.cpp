#include "playtest/solver.h"

#include <algorithm>
#include <cmath>

#include "levels/plinkora/cup_tower/cup_tower.h"

namespace kk::Plinkora::Levels::CupTower {
namespace {

using State = DragableCup::State;

constexpr float kBuildX = 1.5f;  // where the pyramid goes: to the right of the stack
constexpr float kGap = 0.08f;    // between neighbours in a layer
constexpr float kNear = 0.22f;   // a cup this close to its place, and upright, is left alone
constexpr float kDrop = 0.06f;   // let go this far above the place

// The places of the pyramid, bottom layer first, each layer from the left.
std::vector<Vec2> Places(const LvCupTower& level) {
  std::vector<Vec2> places;
  const Vec2 size = level.cupSize;
  for (size_t layer = 0; layer < level.numCupsEachLayerRequired.size(); ++layer) {
    const int count = level.numCupsEachLayerRequired[layer];
    for (int i = 0; i < count; ++i) {
      const float offset =
          (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (size.x + kGap);
      places.emplace_back(kBuildX + offset,
                          level.groundPositionY + (static_cast<float>(layer) + 0.5f) * size.y);
    }
  }
  return places;
}

bool IsLoose(Ref<const DragableCup> cup) { return cup->CurrentState() == State::DRAG_FREE; }

bool Stands(Ref<const DragableCup> cup, Vec2 place) {
  return Distance(cup->Rb()->Position(), place) < kNear &&
         std::abs(DeltaAngle(cup->Rb()->Rotation(), 0)) < 8;
}

bool AllStill() {
  return std::ranges::all_of(SeeAll<DragableCup>(), [](Ref<const DragableCup> cup) {
    return !IsLoose(cup) ||
           (Length(cup->Rb()->Velocity()) < 0.05f && std::abs(cup->Rb()->AngularVelocity()) < 3);
  });
}

// Takes a cup out of the stack, or picks up one that is out of place, and sets it on the first
// place of the pyramid that is still empty: over the top of the tower, then straight down.
void Solve(Hand& hand) {
  hand.WaitUntil(AllStill, 4);
  const auto level = See<LvCupTower>();
  const auto cups = SeeAll<DragableCup>();
  std::vector<Ref<const DragableCup>> spare;
  for (const auto cup : cups) {
    if (IsLoose(cup)) spare.push_back(cup);
  }

  const std::vector<Vec2> places = Places(*level);
  std::optional<Vec2> empty;
  for (const Vec2 place : places) {
    const auto there = std::ranges::find_if(spare, [&](auto cup) { return Stands(cup, place); });
    if (there == spare.end()) {
      empty = place;
      break;
    }
    spare.erase(there);
  }
  if (!empty) return hand.Wait(0.5f);  // built: it only has to be seen standing

  const auto layers = static_cast<float>(level->numCupsEachLayerRequired.size());
  const float overhead = level->groundPositionY + (layers + 1.2f) * level->cupSize.y;

  Ref<const DragableCup> cup;
  if (!spare.empty()) {
    cup = *std::ranges::min_element(
        spare, {}, [&](auto each) { return Distance(each->Rb()->Position(), *empty); });
    if (!hand.Grab(cup)) return;
    hand.MoveBy({0, std::max(0.f, overhead - cup->Rb()->Position().y)});
  } else {
    cup = See<CupStack>()->TopCup();
    if (!cup || cup->CurrentState() != State::DRAG_FROM_STACK || !hand.Grab(cup)) return;
    hand.MoveBy({0, cup->distanceDragFromStack + 0.4f});  // straight up, until it pops out
    if (!IsLoose(cup)) return hand.Release();
    hand.MoveBy({0, std::max(0.f, overhead - cup->Rb()->Position().y)});
  }
  hand.Carry(cup, Vec2(empty->x, overhead));
  hand.Carry(cup, *empty + Vec2(0, kDrop), 0.5f);
  hand.Wait(0.25f);
  hand.Carry(cup, *empty + Vec2(0, kDrop), 0.3f);
  hand.Release();
  hand.Wait(0.4f);
}

}  // namespace

KK_SOLVER("SpecialLevel3", Solve);

}  // namespace kk::Plinkora::Levels::CupTower
