// A keycap, which is carried onto its switch or slot.
#pragma once

#include "engine/pointer/pointer.h"
#include "levels/main/common/slot_controller.h"

namespace kk {

// The piece flag of a keycap. A tap on it raises `onClick`, for the level that picks keycaps by
// tapping them.
class Keycap : public PieceFlag, public PointerListener {
 public:
  bool IsPicked = false;  // chosen, and waiting for its switch
  Event<> onClick;

 private:
  void OnPointerClick() override { onClick(); }
};

}  // namespace kk
