#pragma once

#include "bake/cache.h"
#include "bake/drawing.h"

namespace kk::bake {

// Draws sprites into textures. Small ones share; backdrops, tiles and icons get one each.
Product BakeSprites(const std::vector<SpriteSource>& sources, Cache& cache);

}  // namespace kk::bake
