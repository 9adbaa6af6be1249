// For the 3D levels whose things are slid or thrown over a floor on the layer "Plane".
#pragma once

#include "engine/base/math.h"

namespace kk {

// Where the main camera sees the pointer on the first object of the layer "Plane" along its ray;
// without one, the point that lies `depth` world units in front of the camera.
Vec3 PointerOnPlane(float depth);

}  // namespace kk
