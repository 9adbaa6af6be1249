#include <algorithm>

#include "engine/render/camera.h"
#include "levels/main/keyboard/keyboard.h"
#include "playtest/solver.h"

namespace kk {
namespace {

constexpr float kReach = 0.3f;          // how far inside the screen's edge a slot must be
constexpr float kLongestSlide = 0.85f;  // world units at one go

void Solve(Hand& hand) {
  const auto level = See<NewLv40>();
  const Rect view = Camera::Main()->ViewRect();
  for (const auto cap : SeeAll<KeycapController>()) {
    // One lying under another waits until that one is on the keyboard.
    if (cap->keycap->IsCorrect || !Hand::FreePixel(cap->keycap)) continue;

    const float slot = cap->frameHolder->Position().x;
    const float wanted = std::clamp(slot, view.x + kReach, view.Max().x - kReach);
    if (std::abs(wanted - slot) > 0.05f) {
      // Out of reach: slide the keyboard along first.
      if (!hand.Grab(level->keyBoard)) return;
      hand.MoveBy({std::clamp(wanted - slot, -kLongestSlide, kLongestSlide), 0});
      hand.Release();
    } else {
      hand.DragOnto(cap->keycap, cap->frameHolder);
    }
    return;
  }
  hand.Wait(0.2f);
}

}  // namespace

KK_SOLVER("Level48", Solve);

}  // namespace kk
