// What the two picture walls share: the flag of a picture, and how they end.
#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "levels/main/common/slot_controller.h"

namespace kk {

// It hangs straight, in its place.
class Picture : public PieceFlag {};

// The room takes on `color` behind the wall's pattern, in a second.
Tween FadeBackground(Color color);
// The glints around the frames: each system's object is shown, and it plays.
void LightOutlines(const std::vector<Ref<ParticleSystem>>& outLines);

}  // namespace kk
