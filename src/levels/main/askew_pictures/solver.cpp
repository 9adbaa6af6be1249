#include <cmath>

#include "engine/render/camera.h"
#include "levels/main/askew_pictures/askew_pictures.h"
#include "playtest/solver.h"

namespace kk {
namespace {

// How far from straight a picture hangs, in degrees either way.
float Tilt(Ref<const PictureRotationController> controller) {
  float angle = controller->picture->object()->Angle();
  if (angle > 180) angle -= 360;
  return angle;
}

// Strokes across each crooked picture that can be reached, slowing down as it comes straight, and
// lets go when it looks straight.
void StraightenPictures(Hand& hand) {
  for (const auto controller : SeeAll<PictureRotationController>()) {
    if (controller->picture->IsCorrect || !Hand::FreePixel(controller)) continue;
    if (!hand.Grab(controller)) continue;
    for (int frame = 0; frame < 600 && std::abs(Tilt(controller)) > 0.4f; ++frame) {
      const float tilt = Tilt(controller);
      // The picture turns the other way from its tilt as the finger moves that way. At the edge of
      // the screen the finger lets go, to take hold again further back.
      const float stroke = std::clamp(std::abs(tilt) / 100, 0.003f, 0.05f);
      const float step = tilt > 0 ? -stroke : stroke;
      const Rect view = Camera::Main()->ViewRect();
      const float x = hand.Position().x + step;
      if (x < view.x + 0.3f || x > view.Max().x - 0.3f) break;
      hand.MoveBy({step, 0}, std::clamp(std::abs(tilt) / 40, 0.004f, 0.2f));
    }
    hand.Release();
    hand.Wait(0.6f);
  }
}

}  // namespace

KK_SOLVER("Level62", StraightenPictures);

}  // namespace kk
