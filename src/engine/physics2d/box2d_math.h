// Conversions for the files that talk to Box2D.
#pragma once

#include "engine/base/math.h"

struct b2Vec2;

namespace kk::physics2d {

b2Vec2 ToBox2D(Vec2 v);
Vec2 FromBox2D(b2Vec2 v);

}  // namespace kk::physics2d
