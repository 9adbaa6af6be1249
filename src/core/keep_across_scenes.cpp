/*
 * Registers KeepAcrossScenes as a component with no listed members.
 */
#include "core/keep_across_scenes.h"

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(KeepAcrossScenes, Component);

}  // namespace kk
