#include "engine/physics/broad_phase.h"

#include <algorithm>
#include <numeric>

namespace kk::physics {

// Sweeps upwards, as scenes are taller than wide: a box can meet only those that begin below its
// top.
std::vector<std::pair<size_t, size_t>> MeetingPairs(const std::vector<Rect>& boxes) {
  std::vector<size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](size_t index) { return boxes[index].y; });

  std::vector<std::pair<size_t, size_t>> pairs;
  for (auto first = order.begin(); first != order.end(); ++first) {
    const Vec2 min = boxes[*first].Min(), max = boxes[*first].Max();
    for (auto second = first + 1; second != order.end() && boxes[*second].y <= max.y; ++second) {
      const Rect& other = boxes[*second];
      if (other.x <= max.x && min.x <= other.Max().x) pairs.push_back(std::minmax(*first, *second));
    }
  }
  return pairs;
}

}  // namespace kk::physics
