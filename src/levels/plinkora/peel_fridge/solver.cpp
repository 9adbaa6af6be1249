#include "playtest/solver.h"
#include "levels/plinkora/peel_fridge/peel_fridge.h"

namespace kk {
namespace {

using Plinkora::Levels::Lv34::ShineLevel;

// Takes the first film still on by its turned-back corner and pulls it on, from the pinned corner
// past the point where it lets go.
void Solve(Hand& hand) {
  const auto level = See<ShineLevel>();
  if (level->_meshFoldDragablesList.empty()) return hand.Wait(0.5f);
  const auto& sheet = *level->_meshFoldDragablesList.front();
  const Vec2 pin = sheet.meshFold->pinPointTransform->Position2D();
  const Vec2 letGo = sheet.meshFold->detachPointTransform->Position2D();
  hand.Drag(sheet.meshFold->dragPointTransform->Position2D(), pin + (letGo - pin) * 2.6f);
  hand.Wait(0.3f);
}

}  // namespace

KK_SOLVER("Level35", Solve);
KK_SOLVER("Level75", Solve);

}  // namespace kk
