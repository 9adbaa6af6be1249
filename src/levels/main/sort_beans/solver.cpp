#include <algorithm>

#include "levels/main/sort_beans/sort_beans.h"
#include "playtest/solver.h"

namespace kk {
namespace {

using WqScripts::BeanController;
using WqScripts::BoxController;

constexpr float kHalfWidth = 0.73f, kHeight = 1.9f;  // of a jar's inside

Vec2 From(const Ref<const BeanController>& bean, const Ref<const BoxController>& jar) {
  return bean->object()->Position2D() - jar->object()->Position2D();
}

bool IsIn(const Ref<const BeanController>& bean, const Ref<const BoxController>& jar) {
  const Vec2 at = From(bean, jar);
  return std::abs(at.x) < kHalfWidth && at.y > -0.2f && at.y < kHeight;
}

// Lifts the bean straight up out of wherever it lies, then carries it over to `to`: pulled
// sideways at once, it could catch under a rim.
void LiftOnto(Hand& hand, const Ref<const BeanController>& bean, Vec2 to) {
  if (!hand.Grab(bean)) return;
  hand.MoveTo(Spot(Vec2(bean->object()->Position().x, to.y)));
  hand.Carry(bean, Spot(to));
  hand.Release();
}

// Lifts the highest bean in sight that is not in its own jar, and lets it fall into that jar. A
// bean piled on its own jar waits until the strangers under it are out.
void Solve(Hand& hand) {
  std::vector<Ref<const BoxController>> jars;
  for (const auto& jar : SeeAll<BoxController>()) jars.push_back(jar);
  std::ranges::sort(jars, {}, [](const auto& jar) { return jar->typeBox; });

  Ref<const BeanController> lost, buried;
  for (const auto& bean : SeeAll<BeanController>()) {
    if (IsIn(bean, jars.at(bean->typeBean))) continue;
    if (!Hand::FreePixel(bean)) {
      buried = bean;
      continue;
    }
    const auto rank = [&](const auto& one) {
      const bool over = std::abs(From(one, jars.at(one->typeBean)).x) < kHalfWidth;
      return std::pair(!over, one->object()->Position().y);
    };
    if (!lost || rank(bean) > rank(lost)) lost = bean;
  }
  if (!lost && buried) {
    // Takes the top bean off its pile and sets it in the next jar for now.
    const auto pile = std::ranges::min_element(
        jars, {}, [&](const auto& jar) { return std::abs(From(buried, jar).x); });
    for (const auto& bean : SeeAll<BeanController>()) {
      if (!IsIn(bean, *pile) || !Hand::FreePixel(bean)) continue;
      if (!lost || bean->object()->Position().y > lost->object()->Position().y) lost = bean;
    }
    if (lost) {
      const auto& next = jars.at(((*pile)->typeBox + 1) % jars.size());
      LiftOnto(hand, lost, next->object()->Position2D() + Vec2(0, 3));
      hand.Wait(0.6f);
      return;
    }
  }
  if (!lost) {
    hand.Wait(0.5f);
    return;
  }
  LiftOnto(hand, lost, jars.at(lost->typeBean)->object()->Position2D() + Vec2(0, 3));
  hand.Wait(0.6f);
}

}  // namespace

KK_SOLVER("Level39", Solve);

}  // namespace kk
