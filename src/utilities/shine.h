#pragma once

#include "engine/render/sprite_renderer.h"

namespace kk {

// While enabled, sweeps a band of light across its object's sprite again and again. The sprite
// needs `material: {shader: Shine}`.
class Shine : public Component {
 public:
  float shinePosition = 0;     // The band crosses the sprite from 0 to 1.
  float speedShine = 1;        // its growth a second
  float timeBetweenShine = 5;  // the position at which it starts over

 protected:
  void OnCreate() override;
  void OnEnable() override { MoveTo(0); }
  void OnUpdate() override;
  void OnDisable() override { MoveTo(0); }

 private:
  void MoveTo(float position);

  Ref<SpriteRenderer> mat;  // holds the material
};

}  // namespace kk
