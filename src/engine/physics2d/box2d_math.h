// Conversions for the files that talk to Box2D.
#pragma once

#include <box2d/b2_math.h>

#include "engine/base/math.h"

namespace kk::physics2d {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace kk::physics2d
