// Colouring particle systems, and replaying one at many places.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "toolkit/holders.h"

namespace kk {

class ParticleSystem;

namespace QxExtensionMethods {

// Scratch: the start colour that SetStartColorAlpha last wrote. Nothing reads it between calls.
inline Color _color;

// `withChildren` acts on the systems of the active objects at and below that of `ps`.
void SetStartColor(Ref<ParticleSystem> ps, Color c, bool withChildren = false);
void TintColor(Ref<ParticleSystem> ps, Color c, bool withChildren = false);  // takes the hue of `c`
void SetStartColorAlpha(Ref<ParticleSystem> ps, float alpha);

}  // namespace QxExtensionMethods

namespace QxUtils {

// The object "[QxUtils]" that plays the queued effects. It is made on first use, and ends with the
// active scene.
Ref<Component> instance();

// Moves `ps` to each position and plays it there: the first now, then one a frame. A call for a
// system that is still busy joins its queue. A missing system is ignored.
void PlayMultiFx(Ref<ParticleSystem> ps, const std::vector<QxPair_Vector3_AudioClip>& positions);

}  // namespace QxUtils
}  // namespace kk
