/*
 * Copies x and y unchanged between the engine's vectors and Box2D's.
 */
#include "engine/physics2d/box2d_math.h"

#include <box2d/b2_math.h>

namespace kk::physics2d {

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace kk::physics2d
