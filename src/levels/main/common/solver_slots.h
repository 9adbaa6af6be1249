#pragma once

#include "levels/main/common/slot_controller.h"
#include "playtest/solver.h"

namespace kk {

// Carries each loose piece that can be reached to its slot.
inline void PlaceLoosePieces(Hand& hand) {
  for (const auto piece : SeeAll<SlotController>()) {
    if (!piece->Flag()->IsCorrect) hand.DragOnto(piece->Flag(), piece->Slot());
  }
}

}  // namespace kk
