#include "playtest/solver.h"

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "levels/plinkora/tube/tube.h"

namespace kk::Plinkora::Levels::Lv26 {
namespace {

// Presses just below the clip and slides down at an unhurried pace, a little faster or slower each
// stroke; lifts at the tube's shoulder and starts again under the clip.
void Solve(Hand& hand) {
  const auto tube = See<Level0026>();
  const Ref<const Camera> camera = Camera::Main();
  const float worldWidth =
      Length(camera->ScreenToWorld(Vec2(Screen::kWidth, 0)) - camera->ScreenToWorld(Vec2(0, 0)));
  for (int stroke = 0; stroke < 6 && !tube->_isFinishedUseTube; ++stroke) {
    const Vec3 clip = tube->pressBoneIKControlTransform->Position();
    const float worldSpeed = hand.Chance().Range(0.7f, 1.8f);
    hand.Press(Spot(clip.x, clip.y - 0.25f));
    hand.MoveTo(Spot(clip.x, 0.1f), worldSpeed / worldWidth);
    hand.Release();
    hand.Wait(0.2f);
  }
}

}  // namespace

KK_SOLVER("Level26", Solve);

}  // namespace kk::Plinkora::Levels::Lv26
