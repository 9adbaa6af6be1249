/*
 * Advances the shine position each frame and writes it to the shader; with the defaults the band
 * crosses in one second and stays away for four.
 */
#include "utilities/shine.h"

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(Shine, Component, shinePosition, speedShine, timeBetweenShine);

void Shine::OnCreate() {
  mat = Get<SpriteRenderer>();
  MoveTo(shinePosition);
}

void Shine::OnUpdate() {
  const float next = shinePosition + speedShine * Time::Delta();
  MoveTo(next >= timeBetweenShine ? 0 : next);
}

void Shine::MoveTo(float position) {
  shinePosition = position;
  mat->material.SetFloat("_ShineLocation", position);
}

}  // namespace kk
