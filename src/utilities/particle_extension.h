// Playing effects that a scene may have left out: all of these pass over a missing system.
#pragma once

#include <vector>

#include "engine/particles/particle_system.h"

namespace kk::ParticleSystemExtension {

// Places it in the world first. Its up axis turns toward `lookDirection`, and `scale` replaces its
// local scale.
void PlayIfExisted(Ref<ParticleSystem> system);
void PlayIfExisted(Ref<ParticleSystem> system, Vec3 position);
void PlayIfExisted(Ref<ParticleSystem> system, Vec3 position, Vec2 lookDirection);
void PlayIfExisted(Ref<ParticleSystem> system, Vec3 position, float scale);
void PlayIfExisted(Ref<ParticleSystem> system, Vec3 position, Vec2 lookDirection, float scale);
void PlayIfExisted(Ref<ParticleSystem> system, Vec3 position, Quat rotation, float scale);
void StopIfExisted(Ref<ParticleSystem> system);

// From the last to the first.
void PlayParticlesGroup(const std::vector<Ref<ParticleSystem>>& systems);
void StopParticlesGroup(const std::vector<Ref<ParticleSystem>>& systems);

}  // namespace kk::ParticleSystemExtension
