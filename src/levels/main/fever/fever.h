// A feverish cat cools down under an ice bag, and its thermometer says so.
#pragma once

#include "core/level_base.h"
#include "engine/animation/animator.h"
#include "engine/physics2d/collider.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/drag_over_distance.h"

namespace kk {

class Level4 : public LevelBase {
 public:
  Event<> onEnd;  // the pad has reached its place
  Color colorThermoCooled{0, 0, 1, 1};
  Ref<SpriteRenderer> thermoFill;                // the column, tinted
  Ref<Collider2D> pad;                           // a child of its place
  Ref<Object> sick, healthy;                     // the two looks of the patient
  Ref<SpriteRenderer> head, neck;                // flushed until the end
  Ref<Object> body;                              // jumps up at the end
  Ref<Animator> animThermo;                      // with the state "ThermoThrow"
  float padRotationMult = 3;                     // degrees of tilt per unit of the pad's local x
  float jumpPower = 0.2f;                        // units
  Ref<Object> thermoMask;                        // its y scale shows the fever
  float maxThermoMaskY = 1;                      // with the pad far away
  float minThermoMaskY = 0.55f;                  // with the pad in place
  Ref<DragObjectOverDistanceWithSound> dragger;  // the pad's
  float maxDistanceSqr = 0;  // squared units at which the fever is full; set at the start

  void CheckEnd();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void GetWell();
};

}  // namespace kk
