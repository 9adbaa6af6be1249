#pragma once

#include "bake/cache.h"

namespace kk::bake {

// Plays a tune in ABC notation into a clip named after its file.
Product BakeTune(const std::string& abc, const fs::path& fileName, Cache& cache);

}  // namespace kk::bake
