/*
 * Hands out one stored wait per duration; growth of the map leaves earlier references valid.
 */
#include "toolkit/wait_cache.h"

#include <unordered_map>

namespace kk::WaitForSecondCache {

const Wait& Get(float time) {
  static std::unordered_map<float, Wait> cache;
  return cache.try_emplace(time, Seconds(time)).first->second;
}

}  // namespace kk::WaitForSecondCache
