#include <cmath>

#include "levels/main/skewer/skewer.h"
#include "playtest/solver.h"

namespace kk {
namespace {

using Level_SkewerFood::FoodItem;

// The bite of a belt that is nearest the middle, where the skewer goes up.
Ref<const FoodItem> NearestMiddle(Ref<const ConveyerBelt> belt) {
  Ref<const FoodItem> nearest;
  float best = 1e9f;
  for (const Ref<Object> slot : belt->items) {
    if (!slot || slot->ChildCount() == 0) continue;
    const Ref<const FoodItem> food = slot->Child(0)->Get<FoodItem>();
    const float x = std::abs(slot->Position().x);
    if (food && x < best) best = x, nearest = food;
  }
  return nearest;
}

bool Ready(Ref<const FoodItem> food) {
  return food && !food->bowlSpawned && food->object()->LocalPosition() == Vec3(0);
}

// A bite that cannot go on the skewer as it is: knocked out of its dish, or under a bowl.
bool Spoiled(Ref<const FoodItem> food, bool special) {
  if (food->isSkewered || !food->beltAnchor || food->object()->Parent() != food->beltAnchor) {
    return false;
  }
  return special ? food->bowlSpawned : food->object()->LocalPosition() != Vec3(0);
}

// Mends the spoiled bites that are coming toward the middle, and sends the skewer up when the
// three bites at the middle are alike.
void Solve(Hand& hand) {
  const auto level = See<Level61>();
  const auto stick = level->currentStick;
  if (!stick || stick->isMovingUp || stick->isMovingBack || stick->isComplete) {
    hand.Wait(0.05f);
    return;
  }

  std::vector<Ref<const FoodItem>> middle;
  for (int belt = 0; belt < 3; ++belt) middle.push_back(NearestMiddle(level->conveyerBelts[belt]));
  const auto at = [](Ref<const FoodItem> food) { return food->beltAnchor->Position().x; };
  bool aligned = true;
  for (const auto& food : middle) aligned = aligned && food && std::abs(at(food)) < 0.3f;
  if (aligned && Ready(middle[0]) && Ready(middle[1]) && Ready(middle[2]) &&
      middle[0]->Kind() == middle[1]->Kind() && middle[1]->Kind() == middle[2]->Kind()) {
    hand.Tap(See("/StickButton"));
    return;
  }

  // The next three alike that will meet at the middle: their spoiled bites are mended first,
  // the soonest one first. A bite out of view waits.
  const auto bites = [](Ref<const ConveyerBelt> belt) {
    std::vector<Ref<const FoodItem>> all;
    for (const Ref<Object> slot : belt->items) {
      if (slot && slot->ChildCount() > 0 && slot->Child(0)->Get<FoodItem>()) {
        all.push_back(slot->Child(0)->Get<FoodItem>());
      }
    }
    return all;
  };
  const auto togo = [&](Ref<const FoodItem> food, float speed) {  // seconds to the middle
    const float ahead = (speed > 0 ? -at(food) : at(food)) + 0.3f;
    return (ahead >= 0 ? ahead : ahead + 18) / std::abs(speed);
  };
  const auto& belts = level->conveyerBelts;
  float soonest = 1e9f;
  std::vector<Ref<const FoodItem>> next;
  for (const auto& low : bites(belts[0])) {
    const float when = togo(low, belts[0]->speed);
    std::vector<Ref<const FoodItem>> three{low};
    for (int belt = 1; belt < 3; ++belt) {
      for (const auto& other : bites(belts[belt])) {
        if (other->Kind() == low->Kind() &&
            std::abs(togo(other, belts[belt]->speed) - when) < 0.2f) {
          three.push_back(other);
          break;
        }
      }
    }
    if (three.size() == 3 && when < soonest) soonest = when, next = three;
  }
  bool allReady = !next.empty();
  for (const auto& food : next) {
    if (!Spoiled(food, level->isSpecialLevel)) continue;
    allReady = false;
    if (std::abs(food->object()->Position().x) < 3.8f) {
      hand.Tap(food->core);
      return;
    }
  }
  // Close to their meeting, the finger waits on the skewer.
  if (allReady && soonest < 1.2f) {
    const Spot button(See("/StickButton"));
    hand.MoveTo(button, Hand::kTopSpeed);
    hand.WaitUntil([&] { return std::abs(at(next[0])) < 0.25f || !Ready(next[0]); }, 2);
    if (Ready(next[0]) && Ready(next[1]) && Ready(next[2])) hand.TapAt(button);
    return;
  }
  hand.Wait(0.05f);
}

}  // namespace

KK_SOLVER("Level61", Solve);
KK_SOLVER("SpecialLevel7", Solve);

}  // namespace kk
