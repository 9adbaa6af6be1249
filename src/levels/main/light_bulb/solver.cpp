#include "playtest/solver.h"
#include "levels/main/light_bulb/light_bulb.h"

namespace kk {
namespace {

using Kelmar::Level69;

// Sparks mean the switch went on too soon: off it goes. Then the bulb is turned in, with strokes
// to the right across it, and the switch goes on.
void Solve(Hand& hand) {
  const auto level = See<Level69>();
  const auto bulb = level->_lightBulb;
  const auto lightSwitch = level->_lightSwitch;
  if (bulb->HasReachedTarget()) {
    if (!lightSwitch->IsOn()) hand.Tap(lightSwitch);
    return;
  }
  if (lightSwitch->IsOn()) {
    hand.Tap(lightSwitch);
    hand.Wait(0.2f);
    return;
  }
  const Vec2 middle = bulb->object()->Position2D();
  hand.Drag(middle - Vec2(1, 0), middle + Vec2(3, 0));
}

}  // namespace

KK_SOLVER("Level69", Solve);

}  // namespace kk
