// How a player peels: the first sheet still on is taken by its turned-back end and pulled on,
// from its pinned point past the point where it lets go.
#pragma once

#include <vector>

#include "playtest/solver.h"
#include "utilities/fold_drag.h"

namespace kk::Plinkora {

inline void PeelFirstOf(Hand& hand, const std::vector<Ref<MeshFoldDraggable>>& sheetsOn) {
  if (sheetsOn.empty()) return hand.Wait(0.5f);
  const MeshFold& fold = *sheetsOn.front()->meshFold;
  const Vec2 pin = fold.pinPointTransform->Position2D();
  const Vec2 letGo = fold.detachPointTransform->Position2D();
  hand.Drag(fold.dragPointTransform->Position2D(), pin + (letGo - pin) * 2.6f);
  hand.Wait(0.3f);
}

}  // namespace kk::Plinkora
