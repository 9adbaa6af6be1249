/*
 * Fades the main camera's background and starts the outline particles.
 */
#include "levels/main/common/pictures.h"

#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(Picture, PieceFlag);

Tween FadeBackground(Color color) {
  return tween::Field(Camera::Main(), &Camera::background, color, 1);
}

void LightOutlines(const std::vector<Ref<ParticleSystem>>& outLines) {
  for (const auto& outline : outLines) {
    // Shown before it is told to play, since its object may start out hidden.
    outline->object()->SetActive(true);
    outline->Play();
  }
}

}  // namespace kk
