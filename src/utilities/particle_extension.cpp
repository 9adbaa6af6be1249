/*
 * Places, turns and scales an effect's object, then plays it, doing nothing for a missing system.
 * The longer overloads each set one property and pass the rest on, ending in the plain form, so
 * `Play` runs once and after the setters.
 */
#include "utilities/particle_extension.h"

#include <algorithm>
#include <cmath>

namespace kk::ParticleSystemExtension {
namespace {

// The angle is measured from the up axis, counterclockwise: (0, 1) gives 0 degrees and (1, 0)
// gives -90. A zero direction gives no turn.
Quat UpToward(Vec2 direction) { return RotationZ(Degrees(std::atan2(-direction.x, direction.y))); }

}  // namespace

void PlayIfExisted(Ref<ParticleSystem> system) {
  if (system) system->Play();
}

void PlayIfExisted(Ref<ParticleSystem> system, Vec3 position) {
  if (system) system->object()->SetPosition(position);
  PlayIfExisted(system);
}

void PlayIfExisted(Ref<ParticleSystem> system, Vec3 position, Vec2 lookDirection) {
  if (system) system->object()->SetRotation(UpToward(lookDirection));
  PlayIfExisted(system, position);
}

void PlayIfExisted(Ref<ParticleSystem> system, Vec3 position, float scale) {
  if (system) system->object()->SetLocalScale(scale);
  PlayIfExisted(system, position);
}

void PlayIfExisted(Ref<ParticleSystem> system, Vec3 position, Vec2 lookDirection, float scale) {
  PlayIfExisted(system, position, UpToward(lookDirection), scale);
}

void PlayIfExisted(Ref<ParticleSystem> system, Vec3 position, Quat rotation, float scale) {
  if (system) system->object()->SetRotation(rotation);
  PlayIfExisted(system, position, scale);
}

void StopIfExisted(Ref<ParticleSystem> system) {
  if (system) system->Stop();
}

void PlayParticlesGroup(const std::vector<Ref<ParticleSystem>>& systems) {
  // The lambda selects the overload with one argument. `StopIfExisted` has a single form and can
  // be passed by name.
  std::for_each(systems.rbegin(), systems.rend(), [](auto system) { PlayIfExisted(system); });
}

void StopParticlesGroup(const std::vector<Ref<ParticleSystem>>& systems) {
  std::for_each(systems.rbegin(), systems.rend(), StopIfExisted);
}

}  // namespace kk::ParticleSystemExtension
