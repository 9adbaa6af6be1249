/*
 * Numbers layer names in the order they are first asked for; the list only grows, so an index
 * keeps its meaning.
 */
#include "engine/scene/layer.h"

#include <algorithm>

#include "engine/base/error.h"

namespace kk {

int LayerIndex(std::string_view name) {
  constexpr size_t kMaxLayers = 32;
  static std::vector<std::string> names{"Default"};

  const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
  // Known names end at index 31, so 32 means a new name and a full list.
  if (index == kMaxLayers) Fail("no room for the layer '{}'", name);
  if (index == names.size()) names.emplace_back(name);
  return static_cast<int>(index);
}

}  // namespace kk
